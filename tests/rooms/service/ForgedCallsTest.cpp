// Forged calls: each is refused and counted, its sender told why, nobody else sees it, and the
// room goes on relaying the next honest call.
#include "rooms/ForgedCalls.h"
#include "rooms/ValidCalls.h"
#include "rooms/service/Harness.h"

using namespace rooms::testing;

namespace {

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
  for (const CallEntry& row : CallTable()) {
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
