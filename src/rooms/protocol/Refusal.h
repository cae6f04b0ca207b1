// Why the service refused something. The sender hears the code; the service counts each kind.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string_view>

namespace rooms::protocol {

// The single list behind the enum, the count and the table of texts, so a new reason is added here
// once. Position sets the code: TooLarge is 1 and NoSuchObject 24. The code travels as a byte in
// Refused, so an entry put in the middle renumbers those after it, while one added at the end
// leaves the others as they are.
#define ROOMS_REFUSALS(X)                                                             \
  X(TooLarge, "a message over the size limit")                                        \
  X(Malformed, "bytes that do not decode as a message of the table")                  \
  X(UnknownMessage, "a message kind the table does not hold, or one for clients")     \
  X(UnknownCall, "a remote call whose name the table does not hold")                  \
  X(WrongTypes, "a known call name with argument types of no row")                    \
  X(BadLength, "an array or string of the wrong length")                              \
  X(OutOfRange, "a value outside its row's range")                                    \
  X(BadText, "text with control or format characters, or not UTF-8")                  \
  X(NotMaster, "a master-only request from another actor")                            \
  X(NotOwner, "an action for a character or object the sender does not own")         \
  X(Flood, "more calls a second than one actor may send")                             \
  X(NoHello, "a request before the hello, or a second hello")                         \
  X(VersionMismatch, "a hello from another application or version")                   \
  X(NotInRoom, "a room request from a connection outside a room")                     \
  X(AlreadyInRoom, "a join or create from a connection already in a room")            \
  X(NameTaken, "a room name that a live room has")                                    \
  X(NoSuchRoom, "no live room of that name")                                          \
  X(RoomClosed, "the room is closed")                                                 \
  X(RoomFull, "the room holds its maximum, or has given out every actor number")      \
  X(NoMatch, "no visible, open room matches")                                         \
  X(RateLimited, "joins by name faster than one connection may try")                  \
  X(NoSuchActor, "no such actor in the room")                                         \
  X(BadObjectId, "an object id outside the sender's range, or one already live")      \
  X(NoSuchObject, "no live object of that id")

// None stands outside the list and is 0, so a value-initialised Refusal means accepted. One byte
// matches the reason field of the Refused message.
enum class Refusal : uint8_t {
  None,
#define ROOMS_REFUSAL_ENUM(name, text) name,
  ROOMS_REFUSALS(ROOMS_REFUSAL_ENUM)
#undef ROOMS_REFUSAL_ENUM
};

// Expands to 1 + 1 + 1 and so on: the leading 1 for None, then one for each entry, 25 with the
// present 24. Valid codes are therefore 0 to kRefusalCount - 1.
inline constexpr size_t kRefusalCount = 1
#define ROOMS_REFUSAL_COUNT(name, text) +1
    ROOMS_REFUSALS(ROOMS_REFUSAL_COUNT)
#undef ROOMS_REFUSAL_COUNT
    ;

// The enumerator's own spelling, taken from the list by the preprocessor, so renaming an entry
// renames it on the protocol page too.
std::string_view RefusalName(Refusal refusal);
// The entry's sentence from the list. Like the name, it is a view of a string literal and stays
// valid for the whole run.
std::string_view RefusalText(Refusal refusal);

}  // namespace rooms::protocol
