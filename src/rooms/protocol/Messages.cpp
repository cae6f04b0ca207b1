/*
 * Holds the constant table that gives each message its direction, fields and limits, and the two
 * functions that hand it out. A message's kind byte is also its row's index, so a lookup is one
 * bounds test and one array access, and a compile-time check keeps rows and enum in step. Adding a
 * message takes a name in ROOMS_MESSAGES and a row at the same position here. The table is never
 * written and lives as long as the program, so pointers and spans into it stay valid.
 */
#include "rooms/protocol/Messages.h"

namespace rooms::protocol {
namespace {

using T = ArgType;
using K = MessageKind;
using D = Direction;

// Flags travel as a byte, and this range leaves 0 and 1 as the only values a row with it accepts.
constexpr ValueRange kFlag{.lo = 0, .hi = 1};
constexpr ValueRange kRoomSize{.lo = 1, .hi = kMaxRoomSize};
// Starts at 1 because 0 is no actor: in an object's owner field it stands for the room.
constexpr ValueRange kActor{.lo = 1, .hi = 255};
// For ObjectCreated's owner only, where 0 means that the room owns the object.
constexpr ValueRange kActorOrRoom{.lo = 0, .hi = 255};
// Only a lower bound: whose id it is does not show in the range. By the numbering of CreateObject,
// id 30005 is actor 3's (3 x 10000 + 5), and actor 255 reaches 2559999, more than a Short holds,
// so ids travel as Int.
constexpr ValueRange kObjectId{.lo = 1};

// Shared by CreateRoom, JoinRoom and Joined, so a name that can be created can also be joined and
// reported under the same limit.
constexpr ArgRule kRoomName = Named("room", Text(kRoomNameChars));
// Shared by CreateRoom, JoinRandom and Joined, which keeps one limit on the number of properties
// in all three.
constexpr ArgRule kProps = Named("props", {.type = T::Props, .maxCount = kMaxProps});
// A relayed placement: the object's id, then its placement as in ROOMS_PLACEMENT.
constexpr ValueRange kPlacementRow[] = {kObjectId, {}, {}, {}, {}, {}, {}};

// Position and rotation of a network object: local coordinates and Euler degrees, times 1000.
#define ROOMS_PLACEMENT                                                                                 \
  Named("x", Scalar(T::Int)), Named("y", Scalar(T::Int)), Named("z", Scalar(T::Int)),                   \
      Named("rx", Scalar(T::Int)), Named("ry", Scalar(T::Int)), Named("rz", Scalar(T::Int))

// Each row is kind, name, direction, fields and the sentence printed on the protocol page. The
// order of fields is the wire order and also the index readers use: CheckReceivedCall takes
// CallRelay's field 0 as the sender, so moving a field changes both the frame layout and such
// readers. Hello's nickname is declared without a length because the service trims it, while
// nicknames sent to clients are held to kNicknameChars. The largest PositionRelay takes 1 kind
// byte, a 2-byte count and 32 x 7 x 4 = 896 bytes of numbers, 899 in all, below kMaxMessageBytes.
constexpr MessageEntry kMessages[] = {
    {K::Hello, "Hello", D::ToServer,
     {Named("protocol", Scalar(T::Short)), Named("app", Text(32)), Named("clientVersion", Scalar(T::Int)),
      Named("nickname", {.type = T::String})},
     "first message of a connection; the service trims and filters the nickname"},
    {K::Heartbeat, "Heartbeat", D::Both, {}, "keeps the connection alive; the service answers each one"},
    {K::StatsRequest, "StatsRequest", D::ToServer, {}, "asks for the service's figures"},
    {K::CreateRoom, "CreateRoom", D::ToServer,
     {kRoomName, Named("visible", Scalar(T::Byte, kFlag)), Named("open", Scalar(T::Byte, kFlag)),
      Named("maxPlayers", Scalar(T::Byte, kRoomSize)), kProps, Named("matchKeys", Texts(kMaxProps, kPropKeyChars))},
     "creates a room (an empty name gets one made up) and joins it as actor 1, the master"},
    {K::JoinRoom, "JoinRoom", D::ToServer, {kRoomName}, "joins a live room by name, visible or not"},
    {K::JoinRandom, "JoinRandom", D::ToServer, {kProps, Named("maxPlayers", Scalar(T::Byte, kRoomSize))},
     "joins the fullest, then oldest, visible open room whose matching properties equal these"},
    {K::LeaveRoom, "LeaveRoom", D::ToServer, {}, "leaves the room"},
    {K::SetOpen, "SetOpen", D::ToServer, {Named("open", Scalar(T::Byte, kFlag))}, "master: opens or closes the room; asking for the flag it already has does nothing"},
    {K::Kick, "Kick", D::ToServer, {Named("actor", Scalar(T::Short, kActor))}, "master: removes another actor"},
    {K::Call, "Call", D::ToServer, {Named("call", {.type = T::Call})}, "a remote call of the call table"},
    {K::CreateObject, "CreateObject", D::ToServer,
     {Named("id", Scalar(T::Int, kObjectId)), Named("template", Text(kRoomNameChars)),
      Named("roomOwned", Scalar(T::Byte, kFlag)), ROOMS_PLACEMENT},
     "creates a network object; ids are actor x 10000 + n, the room's own 1 to 9999 (master only)"},
    {K::DestroyObject, "DestroyObject", D::ToServer, {Named("id", Scalar(T::Int, kObjectId))},
     "destroys an object the sender owns"},
    {K::Position, "Position", D::ToServer, {Named("id", Scalar(T::Int, kObjectId)), ROOMS_PLACEMENT},
     "the owner's newest placement of an object, about 15 times a second"},
    {K::Welcome, "Welcome", D::ToClient, {}, "the hello was accepted"},
    {K::Refused, "Refused", D::ToClient,
     {Named("reason", Scalar(T::Byte)), Named("message", Scalar(T::Byte))},
     "a request was refused: the reason and the kind of the refused message"},
    {K::Joined, "Joined", D::ToClient,
     {kRoomName, Named("actor", Scalar(T::Short, kActor)), Named("master", Scalar(T::Short, kActor)),
      Named("maxPlayers", Scalar(T::Byte, kRoomSize)), Named("open", Scalar(T::Byte, kFlag)),
      Named("visible", Scalar(T::Byte, kFlag)), kProps,
      Named("actors", List(T::ShortArray, kActor, kMaxRoomSize)), Named("nicknames", Texts(kMaxRoomSize, kNicknameChars))},
     "the room was joined; the room's objects follow in id order"},
    {K::Left, "Left", D::ToClient, {}, "the sender is out of its room"},
    {K::ActorJoined, "ActorJoined", D::ToClient,
     {Named("actor", Scalar(T::Short, kActor)), Named("nickname", Text(kNicknameChars))}, "another actor joined"},
    {K::ActorLeft, "ActorLeft", D::ToClient, {Named("actor", Scalar(T::Short, kActor))},
     "an actor left; its objects were destroyed before this"},
    {K::MasterChanged, "MasterChanged", D::ToClient, {Named("actor", Scalar(T::Short, kActor))},
     "a new master; the room's objects are now its"},
    {K::RoomOpen, "RoomOpen", D::ToClient, {Named("open", Scalar(T::Byte, kFlag))}, "the master opened or closed the room"},
    {K::Kicked, "Kicked", D::ToClient, {}, "the master removed the receiver from the room"},
    {K::CallRelay, "CallRelay", D::ToClient,
     {Named("sender", Scalar(T::Short, kActor)), Named("call", {.type = T::Call})},
     "a remote call with its sender's actor, in the room's one order"},
    {K::ObjectCreated, "ObjectCreated", D::ToClient,
     {Named("owner", Scalar(T::Short, kActorOrRoom)), Named("id", Scalar(T::Int, kObjectId)),
      Named("template", Text(kRoomNameChars)), ROOMS_PLACEMENT},
     "a network object, owned by an actor or by the room (0)"},
    {K::ObjectDestroyed, "ObjectDestroyed", D::ToClient, {Named("id", Scalar(T::Int, kObjectId))}, "an object is gone"},
    {K::PositionRelay, "PositionRelay", D::ToClient,
     {Named("placements", Rows(T::IntArray, kPlacementRow, kMaxPlacementsPerRelay))},
     "the newest placements since the room's last tick, from their owners: rows of id, x, y, z, rx, ry, rz"},
    {K::Stats, "Stats", D::ToClient,
     {Named("online", Scalar(T::Int)), Named("rooms", Scalar(T::Int)), Named("inRooms", Scalar(T::Int))},
     "players online, live rooms, players in rooms"},
};
#undef ROOMS_PLACEMENT

// Compares each row's kind with its index, so Hello must be row 0 and Kick row 8.
constexpr bool RowsFollowTheKinds() {
  for (size_t i = 0; i < std::size(kMessages); ++i)
    if (static_cast<size_t>(kMessages[i].kind) != i) return false;
  return true;
}
// Two swapped rows stop the build here; without this, FindMessage would return one message's row
// for the other's kind byte.
static_assert(RowsFollowTheKinds(), "message rows must follow MessageKind's order");

}  // namespace

std::span<const MessageEntry> MessageTable() { return kMessages; }

// The bound lets the caller pass a byte straight from a frame: 26 finds Stats, the last row, and
// 27 gives null. EntryOf dereferences the result without a test, so each MessageKind needs its
// row.
const MessageEntry* FindMessage(uint8_t kind) { return kind < std::size(kMessages) ? &kMessages[kind] : nullptr; }

}  // namespace rooms::protocol
