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

// The rates these tests lean on: a guest's own, and a master's in a room of ten with three humans.
const rooms::service::ServiceOptions kRates;
const double kGuestRate = kRates.callsPerSecond;
const double kMasterRate = kRates.callsPerSecond + 7 * kRates.callsPerSecondPerBot;
const auto kHold = [](int32_t actor) {
  return rooms::protocol::EncodeCall("ReceiveArrowHold", std::vector<CallArg>{CallArg::Short(actor)});
};

// Sends `perSecond` calls a second from `actor`, evenly, for `seconds`.
void Steady(Match& m, int32_t actor, double perSecond, double seconds) {
  const auto hold = kHold(actor);
  const int calls = static_cast<int>(perSecond * seconds);
  const int64_t start = m.h.now;
  for (int i = 0; i < calls; ++i) {
    m.h.now = start + static_cast<int64_t>(i * 1000 / perSecond);
    m.h.Push(m.conns[actor], hold);
  }
  m.h.now = start + static_cast<int64_t>(seconds * 1000);
}

TEST(ForgedCalls, ABurstPastTheBucketIsCutAndACalmRefillsIt) {
  Match m;
  const auto burst = static_cast<size_t>(kGuestRate * kRates.callBurstSeconds);
  for (size_t i = 0; i < burst + 10; ++i) m.h.Push(m.conns[kGuest], kHold(kGuest));
  EXPECT_EQ(m.RelaysTo(kOther), burst);
  EXPECT_EQ(m.h.service.Stats().Refused(Refusal::Flood), 10u);

  m.h.now += 1000;  // a calm second earns a second's worth back
  for (int i = 0; i < kGuestRate + 1; ++i) m.h.Push(m.conns[kGuest], kHold(kGuest));
  EXPECT_EQ(m.RelaysTo(kOther), size_t(kGuestRate));
  EXPECT_TRUE(m.h.Take(m.conns[kGuest]).Of(MessageKind::Kicked).size() == 0u);
}

TEST(ForgedCalls, ASustainedFloodIsKickedAndTheRoomPlaysOn) {
  Match m;
  Steady(m, kGuest, 2 * kGuestRate, kRates.floodSecondsToKick + kRates.callBurstSeconds + 1);
  EXPECT_EQ(m.h.Take(m.conns[kGuest]).Of(MessageKind::Kicked).size(), 1u);
  EXPECT_EQ(m.h.Take(m.conns[kMaster]).Of(MessageKind::ActorLeft).size(), 1u);
  m.h.Call(m.conns[kOther], "ReceiveArrowHold", {CallArg::Short(kOther)});
  EXPECT_EQ(m.RelaysTo(kMaster), 1u);
}

// A master speaks for the room's seven bots: its calls come at about twenty a second, and a stalled
// link hands them over all at once when it wakes. None of them may be refused; the same bunch from
// a guest, who speaks for one character, is cut.
TEST(ForgedCalls, AStalledMastersBunchedCallsAllPass) {
  constexpr double kMatchRate = 20, kStallSeconds = 5;
  struct Case {
    const char* what;
    int32_t sender;
    bool cut;
  };
  for (const Case& c : {Case{"the master", kMaster, false}, Case{"a guest", kGuest, true}}) {
    SCOPED_TRACE(c.what);
    Match m;
    Steady(m, c.sender, kMatchRate / 4, 1);
    m.h.now += static_cast<int64_t>(kStallSeconds * 1000);
    const auto bunched = static_cast<size_t>(kMatchRate * kStallSeconds);
    for (size_t i = 0; i < bunched; ++i) m.h.Push(m.conns[c.sender], kHold(c.sender));
    Steady(m, c.sender, kMatchRate, 10);  // and the match goes on at its pace
    EXPECT_EQ(m.h.service.Stats().Refused(Refusal::Flood) > 0, c.cut);
    EXPECT_TRUE(m.h.Take(m.conns[c.sender]).Of(MessageKind::Kicked).size() == 0u);
  }
  EXPECT_GT(kMasterRate * kRates.callBurstSeconds, kMatchRate * kStallSeconds);
}
