// Forged calls: each is refused and counted, its sender told why, nobody else sees it, and the
// room goes on relaying the next honest call.
#include "rooms/ValidCalls.h"
#include "rooms/service/Harness.h"

using namespace rooms::testing;
using rooms::protocol::CallArg;
using rooms::protocol::CallSpec;
using rooms::protocol::CallTable;
using rooms::protocol::Sender;

namespace {

constexpr int32_t kMaster = 1, kGuest = 2, kOther = 3;

struct Forged {
  std::string what;
  int32_t sender;
  std::vector<uint8_t> frame;
  Refusal expected;
};

std::vector<uint8_t> Call(std::string_view name, std::vector<CallArg> args) { return rooms::protocol::EncodeCall(name, args); }

std::vector<Forged> ForgedCalls() {
  std::vector<Forged> cases;
  for (const CallSpec& row : CallTable())
    if (row.sender == Sender::Master)
      cases.push_back({"non-master " + std::string(row.name), kGuest, Call(row.name, ValidArgs(row, kGuest)),
                       Refusal::NotMaster});
  const auto attack = [](std::vector<int32_t> values) { return Call("ReceiveStartAttack", {CallArg::Ints(values)}); };
  const auto status = [](int at, int32_t value) {
    std::vector<int32_t> values = {kGuest, 0, 200, -1, 0, 0, -1, -1, 1500, 0, 0, 0, 1};
    values[at] = value;
    return Call("ReceiveStatusData", {CallArg::Ints(values)});
  };
  std::vector<uint8_t> huge = Call("ReceiveTeamMemberIdList", {CallArg::Ints(std::vector<int32_t>(260, 1))});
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

struct Match {
  Harness h;
  ConnId conns[4]{};
  Match() {
    for (int32_t actor = 1; actor <= 3; ++actor) conns[actor] = h.Connect();
    h.Create(conns[1], {.name = "match"});
    h.JoinByName(conns[2], "match");
    h.JoinByName(conns[3], "match");
    h.Forget();
  }
  size_t RelaysTo(int32_t actor) { return h.Take(conns[actor]).Of(MessageKind::CallRelay).size(); }
};

}  // namespace

TEST(ForgedCalls, EachIsRefusedCountedAndTheRoomPlaysOn) {
  const auto cases = ForgedCalls();
  EXPECT_EQ(cases.size(), 9u + 21u);  // the nine master-only rows, then the rest
  for (const Forged& c : cases) {
    SCOPED_TRACE(c.what);
    Match m;
    m.h.Push(m.conns[c.sender], c.frame);
    EXPECT_EQ(m.h.Take(m.conns[c.sender]).Refusals(), std::vector<Refusal>{c.expected});
    EXPECT_EQ(m.h.service.Stats().Refused(c.expected), 1u);
    for (int32_t actor = 1; actor <= 3; ++actor) EXPECT_EQ(m.RelaysTo(actor), 0u) << "actor " << actor;
    m.h.Call(m.conns[kOther], "ReceiveArrowHold", {CallArg::Short(kOther)});
    for (int32_t actor = 1; actor <= 3; ++actor) EXPECT_EQ(m.RelaysTo(actor), 1u) << "actor " << actor;
  }
}

TEST(ForgedCalls, TheSameCallsFromTheirRightfulSendersPass) {
  Match m;
  for (const CallSpec& row : CallTable()) {
    const int32_t sender = row.sender == Sender::Master ? kMaster : kGuest;
    m.h.Push(m.conns[sender], rooms::protocol::EncodeCall(row.name, ValidArgs(row, sender)));
    EXPECT_TRUE(m.h.Take(m.conns[sender]).Refusals().empty()) << row.name;
    m.h.now += 100;  // well under the flood limit
  }
  m.h.Call(m.conns[kMaster], "ReceiveDamaged", {CallArg::Shorts({1004, 100, 0, kGuest})});  // a bot was hit
  EXPECT_TRUE(m.h.Take(m.conns[kMaster]).Refusals().empty());
  EXPECT_EQ(m.h.service.Stats().relayedCalls, CallTable().size() + 1);
}

TEST(ForgedCalls, AFloodIsCutAtThirtyASecondAndASustainedOneIsKicked) {
  Match m;
  const auto hold = rooms::protocol::EncodeCall("ReceiveArrowHold", std::vector<CallArg>{CallArg::Short(kGuest)});
  for (int i = 0; i < 40; ++i) m.h.Push(m.conns[kGuest], hold);
  EXPECT_EQ(m.RelaysTo(kOther), 30u);
  EXPECT_EQ(m.h.service.Stats().Refused(Refusal::Flood), 10u);

  m.h.now += 1000;  // a calm second clears the streak
  for (int i = 0; i < 10; ++i) m.h.Push(m.conns[kGuest], hold);
  EXPECT_EQ(m.RelaysTo(kOther), 10u);

  for (int second = 0; second < 3; ++second) {
    m.h.now += 1000;
    for (int i = 0; i < 31; ++i) m.h.Push(m.conns[kGuest], hold);
  }
  EXPECT_EQ(m.h.Take(m.conns[kGuest]).Of(MessageKind::Kicked).size(), 1u);
  EXPECT_EQ(m.h.Take(m.conns[kMaster]).Of(MessageKind::ActorLeft).size(), 1u);
  m.h.Call(m.conns[kOther], "ReceiveArrowHold", {CallArg::Short(kOther)});
  EXPECT_EQ(m.RelaysTo(kMaster), 1u);
}
