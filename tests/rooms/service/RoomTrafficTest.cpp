// Inside a room: one order of calls with the sender stamped, object id ranges, the late joiner's
// replay, and positions relayed only from an object's owner.
#include "rooms/service/Harness.h"

using namespace rooms::testing;
using rooms::protocol::CallArg;
namespace protocol = rooms::protocol;

namespace {

// "sender:name" of every relayed call a connection got.
std::vector<std::string> Relayed(const Harness::Received& got) {
  // Field 0 of a relayed call is the actor number the service stamped on it.
  std::vector<std::string> out;
  for (const Message& m : got.Of(MessageKind::CallRelay))
    out.push_back(std::to_string(m[0].Number()) + ":" + std::string(m.call.name));
  return out;
}

// The ids and x values of the placements in a player's position frames.
std::vector<std::pair<int32_t, int32_t>> Placements(const Harness::Received& got) {
  // Field 0 of a frame is one flat list of numbers, a fixed count for each placement, beginning
  // with the id and x. Stepping by anything but the row size would read other values as ids.
  std::vector<std::pair<int32_t, int32_t>> out;
  for (const Message& m : got.Of(MessageKind::PositionRelay).messages)
    for (size_t row = 0; row < m[0].count; row += protocol::kPlacementRowValues)
      out.emplace_back(m[0].At(row), m[0].At(row + 1));
  return out;
}

}  // namespace

TEST(RoomTraffic, CallsReachEveryoneInOneOrderWithTheirSender) {
  Room3 r;
  r.h.Call(r.two, "ReceiveArrowHold", {CallArg::Short(2)});
  r.h.Call(r.one, "ReceiveStartGame", {});
  r.h.Call(r.three, "ReceiveRenewShield", {CallArg::Short(3)});
  r.h.Call(r.one, "ReceivePlayerNum", {CallArg::Bytes({3, 7})});  // to others only
  const std::vector<std::string> order = {"2:ReceiveArrowHold", "1:ReceiveStartGame", "3:ReceiveRenewShield"};
  // Callers hear their own calls back in the shared order, except for ReceivePlayerNum, which its
  // sender doesn't get.
  EXPECT_EQ(Relayed(r.h.Take(r.one)), order);
  auto withNum = order;
  withNum.push_back("1:ReceivePlayerNum");
  EXPECT_EQ(Relayed(r.h.Take(r.two)), withNum);
  EXPECT_EQ(Relayed(r.h.Take(r.three)), withNum);
  // Counts each call once, however many receive it: 4 here, though 3 + 4 + 4 = 11 messages went
  // out.
  EXPECT_EQ(r.h.service.Stats().relayedCalls, 4u);
}

// The cases show the limits for actor 2: ids 20001 to 29999 are its own, and 30000 already isn't.
// Low ids such as 5 are for room objects, which only the master may create, and the id must agree
// with the roomOwned flag.
TEST(RoomTraffic, ObjectIdsComeFromTheSendersRange) {
  const struct {
    const char* what;
    bool byMaster;
    int32_t id;
    bool roomOwned;
    Refusal expected;
  } cases[] = {
      {"guest, first of its range", false, 20001, false, Refusal::None},
      {"guest, last of its range", false, 29999, false, Refusal::None},
      {"guest, next actor's range", false, 30000, false, Refusal::BadObjectId},
      {"guest, master's range", false, 10001, false, Refusal::BadObjectId},
      {"guest, a room object", false, 5, true, Refusal::NotMaster},
      {"master, a room object", true, 5, true, Refusal::None},
      {"master, room id as its own", true, 5, false, Refusal::BadObjectId},
      {"master, own id as the room's", true, 10001, true, Refusal::BadObjectId},
  };
  for (const auto& c : cases) {
    // A fresh room for each case, as an id still in use would be refused whatever its range.
    Room3 r;
    const ConnId sender = c.byMaster ? r.one : r.two;
    r.h.CreateObject(sender, c.id, c.roomOwned);
    const auto got = r.h.Take(sender);
    // The creator gets ObjectCreated too, so success can be read from the sender's own messages.
    if (c.expected == Refusal::None) EXPECT_EQ(got.Of(MessageKind::ObjectCreated).size(), 1u) << c.what;
    else EXPECT_EQ(got.Refusals(), std::vector<Refusal>{c.expected}) << c.what;
  }
  Room3 r;
  r.h.CreateObject(r.two, 20001);
  // The id is in range both times; the second request fails because the object is still alive.
  r.h.CreateObject(r.two, 20001);
  EXPECT_EQ(r.h.Take(r.two).Refusals(), std::vector<Refusal>{Refusal::BadObjectId});
}

TEST(RoomTraffic, ALateJoinerGetsEveryLiveObjectInIdOrderWhereItIsNow) {
  Room3 r;
  // Created out of id order on purpose, so that a replay in creation order would fail the check.
  r.h.CreateObject(r.three, 30001);
  r.h.CreateObject(r.one, 7, true);
  r.h.CreateObject(r.two, 20002);
  r.h.CreateObject(r.two, 20001);
  r.h.CreateObject(r.one, 3, true);
  r.h.WithNumber(r.two, MessageKind::DestroyObject, 20002);
  // No tick follows, yet the joiner must see 4500: the service stores a placement when it arrives
  // and only its relaying waits.
  r.h.Move(r.two, 20001, 4500);

  const ConnId late = r.h.Connect("Late");
  r.h.Forget();
  r.h.JoinByName(late, "r");
  const auto got = r.h.Take(late);
  std::vector<int32_t> ids;
  // Field 0 is the owner, with 0 for the room, field 1 the id and field 3 the x. Index 2 below is
  // therefore object 20001.
  for (const Message& m : got.Of(MessageKind::ObjectCreated)) ids.push_back(m[1].Number());
  EXPECT_EQ(ids, (std::vector<int32_t>{3, 7, 20001, 30001}));
  EXPECT_EQ(got.Of(MessageKind::ObjectCreated)[2][3].Number(), 4500);  // its newest x
  EXPECT_EQ(got.Of(MessageKind::ObjectCreated)[0][0].Number(), 0);     // owned by the room
  // Joined has to come before the objects, so the client knows its room when they arrive.
  EXPECT_EQ(got.Kinds().front(), MessageKind::Joined);
}

TEST(RoomTraffic, PositionsGoFromTheOwnerToTheOthersOnTheRoomsTick) {
  Room3 r;
  r.h.CreateObject(r.two, 20001);
  r.h.Forget();
  r.h.Move(r.two, 20001, 1234);
  // Refused, and it must leave no trace: the others later see 1234, not 9999.
  r.h.Move(r.three, 20001, 9999);
  r.h.Move(r.three, 40001, 0);
  EXPECT_EQ(r.h.Take(r.three).Refusals(), (std::vector<Refusal>{Refusal::NotOwner, Refusal::NoSuchObject}));
  EXPECT_TRUE(r.h.Take(r.one).messages.empty());  // nothing before the tick
  r.h.service.Tick(r.h.now);
  // The mover isn't sent its own placement.
  EXPECT_TRUE(r.h.Take(r.two).messages.empty());
  using Seen = std::vector<std::pair<int32_t, int32_t>>;
  EXPECT_EQ(Placements(r.h.Take(r.one)), (Seen{{20001, 1234}}));
  EXPECT_EQ(Placements(r.h.Take(r.three)), (Seen{{20001, 1234}}));
  // The first tick used up the pending placements, so a second one has nothing to send.
  r.h.service.Tick(r.h.now);
  EXPECT_TRUE(r.h.Take(r.one).messages.empty());  // nothing moved since
}

// One tick: every player gets one frame with the newest placement of each object the others moved,
// in the order they first moved; an object destroyed meanwhile is left out; calls do not wait.
TEST(RoomTraffic, ATicksPlacementsGoInOneFrameTheNewestOfEachObjectWinning) {
  Room3 r;
  r.h.CreateObject(r.one, 10001);
  r.h.CreateObject(r.two, 20001);
  r.h.CreateObject(r.two, 20002);
  r.h.CreateObject(r.one, 5, true);
  r.h.Forget();
  r.h.Move(r.two, 20002, 1);
  r.h.Move(r.one, 10001, 2);
  r.h.Move(r.two, 20001, 3);
  // Replaces the x of 1 sent earlier but keeps that object's first place in the order.
  r.h.Move(r.two, 20002, 4);
  r.h.Move(r.one, 5, 5);
  r.h.Call(r.two, "ReceiveArrowHold", {CallArg::Short(2)});
  r.h.WithNumber(r.two, MessageKind::DestroyObject, 20001);
  // Both arrive before the tick, ahead of placements that were sent earlier.
  EXPECT_EQ(r.h.Take(r.three).Kinds(), (std::vector<MessageKind>{MessageKind::CallRelay, MessageKind::ObjectDestroyed}));
  r.h.service.Tick(r.h.now);

  using Seen = std::vector<std::pair<int32_t, int32_t>>;
  const auto three = r.h.Take(r.three);
  EXPECT_EQ(three.Of(MessageKind::PositionRelay).size(), 1u);
  // Object 20001 is missing because it was destroyed before the tick. The other two players get
  // this same list without the objects they moved themselves.
  EXPECT_EQ(Placements(three), (Seen{{20002, 4}, {10001, 2}, {5, 5}}));
  EXPECT_EQ(Placements(r.h.Take(r.one)), (Seen{{20002, 4}}));
  EXPECT_EQ(Placements(r.h.Take(r.two)), (Seen{{10001, 2}, {5, 5}}));
  // Counts placements, not deliveries: 3, although the frames carried 3 + 1 + 2 = 6. The replaced
  // and the dropped ones don't count.
  EXPECT_EQ(r.h.service.Stats().relayedPositions, 3u);
}

// More moved objects than one frame holds go out in several full frames.
TEST(RoomTraffic, AManyObjectTickSplitsIntoFramesThatFit) {
  Room3 r;
  // Two full frames and one placement over, hence three frames. The ids run from 20001, so this
  // count must stay within actor 2's range of 9999.
  constexpr int kObjects = protocol::kMaxPlacementsPerRelay * 2 + 1;
  for (int32_t n = 1; n <= kObjects; ++n) r.h.CreateObject(r.two, 20000 + n);
  r.h.Forget();
  for (int32_t n = 1; n <= kObjects; ++n) r.h.Move(r.two, 20000 + n, n);
  r.h.service.Tick(r.h.now);
  const auto got = r.h.Take(r.one);
  ASSERT_EQ(got.Of(MessageKind::PositionRelay).size(), 3u);
  const auto seen = Placements(got);
  ASSERT_EQ(seen.size(), size_t(kObjects));
  // Each x equals its n, so this catches a placement lost, repeated or moved where one frame ends
  // and the next begins.
  for (int32_t n = 1; n <= kObjects; ++n) EXPECT_EQ(seen[n - 1], std::make_pair(20000 + n, n));
}
