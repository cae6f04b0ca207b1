// The forged calls a cheating device might send, each with the refusal the service owes it. Both
// the in-process service and the real server are held to this one table.
#pragma once

#include <string>
#include <string_view>
#include <vector>

#include "rooms/ValidCalls.h"
#include "rooms/protocol/Codec.h"

namespace rooms::testing {

using protocol::CallArg;
using protocol::CallEntry;
using protocol::CallTable;
using protocol::Refusal;
using protocol::Sender;

// The room's actors in the order they came in: the master, the forger, and an honest third.
constexpr int32_t kMaster = 1, kGuest = 2, kOther = 3;

// One call as it would arrive: the actor number the service sees as its sender, the encoded bytes,
// and the one refusal that must come back. The text in what tells failing cases apart.
struct Forged {
  std::string what;
  int32_t sender;
  std::vector<uint8_t> frame;
  Refusal expected;
};

// The table relies on this encoding names and argument types that no row accepts, such as the
// unknown call and the shot sent as shorts.
inline std::vector<uint8_t> Call(std::string_view name, std::vector<CallArg> args) { return rooms::protocol::EncodeCall(name, args); }

inline std::vector<Forged> ForgedCalls() {
  std::vector<Forged> cases;
  // The arguments are valid for each row, so the guest as sender is the only thing wrong. A
  // master-only call added to the call table is covered here without a new case.
  for (const CallEntry& row : CallTable())
    if (row.sender == Sender::Master)
      cases.push_back({"non-master " + std::string(row.name), kGuest, Call(row.name, ValidArgs(row, kGuest)),
                       Refusal::NotMaster});
  // Element 0 is the shooter, which the ownership cases change; the range cases change elements 4
  // (weapon type), 5 (additional value) and 6 (weapon level).
  const auto attack = [](std::vector<int32_t> values) { return Call("ReceiveStartAttack", {CallArg::Ints(values)}); };
  // Starts from one 13-element status for the guest and replaces a single element, so status(4,
  // 237) differs from the base only in its body. The index is not checked and must stay within 0
  // to 12.
  const auto status = [](int at, int32_t value) {
    std::vector<int32_t> values = {kGuest, 0, 200, -1, 0, 0, -1, -1, 1500, 0, 0, 0, 1};
    values[at] = value;
    return Call("ReceiveStatusData", {CallArg::Ints(values)});
  };
  // At four bytes an int, 260 elements come to 1040 bytes, past 1024 before the call's name is
  // counted.
  std::vector<uint8_t> huge = Call("ReceiveTeamMemberIdList", {CallArg::Ints(std::vector<int32_t>(260, 1))});
  // Keep each row wrong in one way, or another refusal may answer first. The owner's element
  // differs by call: element 0 for a shot or a hit, element 1 for a cheer. The five score ints
  // make one whole row of four and one left over.
  const std::vector<Forged> rest = {
      {"shot for another human", kGuest, attack({kOther, 20, 0, 0, 0, 0, 1, 0}), Refusal::NotOwner},
      {"shot for a bot", kGuest, attack({1003, 20, 0, 0, 0, 0, 1, 0}), Refusal::NotOwner},
      {"hit on another's character", kGuest, Call("ReceiveDamaged", {CallArg::Shorts({kOther, 100, 0, kGuest})}),
       Refusal::NotOwner},
      {"cheer as another", kGuest, Call("ReceiveSendOuen", {CallArg::Shorts({0, kOther, 0})}), Refusal::NotOwner},
      {"unique id of another actor", kGuest, Call("ReceiveUniqId", {CallArg::Int(kOther), CallArg::Int(5)}),
       Refusal::NotOwner},
      {"shot as shorts", kGuest, Call("ReceiveStartAttack", {CallArg::Shorts({kGuest, 20, 0, 0, 0, 0, 1, 0})}),
       Refusal::WrongTypes},
      {"hold as an int", kGuest, Call("ReceiveArrowHold", {CallArg::Int(kGuest)}), Refusal::WrongTypes},
      {"shot one element short", kGuest, attack({kGuest, 20, 0, 0, 0, 0, 1}), Refusal::BadLength},
      {"score rows not of four", kMaster, Call("ReceiveFriendBattlePlayerInfo", {CallArg::Ints({7, 1, 0, 100, 9})}),
       Refusal::BadLength},
      {"too many score names", kMaster, Call("ReceiveFriendBattlePlayerName", {CallArg::Strings(std::vector<std::string>(33, "a"))}),
       Refusal::BadLength},
      {"score name with a control", kMaster, Call("ReceiveFriendBattlePlayerName", {CallArg::Strings({"a\x1b[2J"})}),
       Refusal::BadText},
      {"weapon type 7", kGuest, attack({kGuest, 20, 0, 0, 7, 0, 1, 0}), Refusal::OutOfRange},
      {"weapon level 11", kGuest, attack({kGuest, 20, 0, 0, 0, 0, 11, 0}), Refusal::OutOfRange},
      {"negative additional value", kGuest, attack({kGuest, 20, 0, 0, 0, -1, 1, 0}), Refusal::OutOfRange},
      {"healing damage", kGuest, Call("ReceiveDamaged", {CallArg::Shorts({kGuest, -100, 100, kOther})}),
       Refusal::OutOfRange},
      {"AI level 6", kMaster, status(3, 6), Refusal::OutOfRange},
      {"body past the catalogue", kGuest, status(4, 237), Refusal::OutOfRange},
      {"cap between the two sets", kGuest, status(7, 80), Refusal::OutOfRange},
      {"room mode 4", kMaster, Call("ReceiveRoomPlayerNumOK", {CallArg::Ints({4, 0, 0, 0, 0})}), Refusal::OutOfRange},
      {"over 1 KB", kMaster, huge, Refusal::TooLarge},
      {"unknown call", kGuest, Call("ReceiveFreeGold", {CallArg::Int(999999)}), Refusal::UnknownCall},
  };
  cases.insert(cases.end(), rest.begin(), rest.end());
  return cases;
}

}  // namespace rooms::testing
