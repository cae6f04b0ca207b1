// The forged-call table against a real server: each call is refused and counted, only its sender
// hears of it, and the room goes on relaying the next honest call to everybody.
#include <algorithm>
#include <map>

#include "rooms/ForgedCalls.h"
#include "rooms/server/LoopbackRooms.h"

namespace rooms::testing {
namespace {

using ForgedCallsServerTest = LoopbackRooms;

size_t CallsFrom(const Player& player, int32_t actor) {
  return std::count(player.heard.callSenders.begin(), player.heard.callSenders.end(), actor);
}

TEST_F(ForgedCallsServerTest, EachIsRefusedCountedAndTheRoomPlaysOn) {
  std::map<Refusal, uint64_t> owed;
  int room = 0;
  for (const Forged& c : ForgedCalls()) {
    SCOPED_TRACE(c.what);
    players_.clear();  // a fresh room for each case, so no case feeds the flood limit of the next
    Player* actors[] = {nullptr, &Join("Master"), &Join("Guest"), &Join("Other")};
    ASSERT_TRUE(Meet("forged " + std::to_string(room++), {actors[kMaster], actors[kGuest], actors[kOther]}));
    Player& forger = *actors[c.sender];
    forger.Send(c.frame);

    const bool overTheFrameLimit = c.frame.size() > protocol::kMaxMessageBytes;
    if (overTheFrameLimit) {
      // The socket reads no frame past the limit: the forger is cut off and leaves the room.
      ASSERT_TRUE(PumpUntil([&] { return forger.link->State() == LinkState::Closed; }));
      EXPECT_EQ(forger.link->CloseReason().code, LinkCloseCode::FrameTooLarge);
      ASSERT_TRUE(PumpUntil([&] { return actors[kOther]->heard.actorsLeft == std::vector{c.sender}; }));
    } else {
      ASSERT_TRUE(PumpUntil([&] { return !forger.heard.refusals.empty(); }));
      EXPECT_EQ(forger.heard.refusals, std::vector{c.expected});
      ++owed[c.expected];
    }

    actors[kOther]->Send(Call("ReceiveArrowHold", {CallArg::Short(kOther)}));
    std::vector<Player*> stayed;
    for (int32_t actor = kMaster; actor <= kOther; ++actor)
      if (!overTheFrameLimit || actor != c.sender) stayed.push_back(actors[actor]);
    ASSERT_TRUE(PumpUntil([&] {
      return std::all_of(stayed.begin(), stayed.end(), [](Player* p) { return CallsFrom(*p, kOther) == 1; });
    }));
    for (Player* player : stayed) EXPECT_EQ(player->heard.callSenders, std::vector{kOther});
  }

  players_.clear();
  StopServer();
  const server::RoomServerStats stats = server_->RoomStats();
  for (const auto& [refusal, count] : owed) EXPECT_EQ(stats.service.Refused(refusal), count) << protocol::RefusalName(refusal);
  EXPECT_EQ(stats.oversized, 1u);
  EXPECT_EQ(stats.service.relayedCalls, uint64_t(room));
}

TEST_F(ForgedCallsServerTest, AFloodIsCutAndCountedWhileTheOthersPlayOn) {
  Player& master = Join("Master");
  Player& flooder = Join("Flooder");
  Player& other = Join("Other");
  ASSERT_TRUE(Meet("flood", {&master, &flooder, &other}));

  // Sent in one burst, so the server reads them within a second or two at most: the flooder's
  // bucket passes what it holds and what it earns meanwhile.
  constexpr size_t kBurst = 300;
  const service::ServiceOptions rates;
  const auto held = static_cast<size_t>(rates.callsPerSecond * rates.callBurstSeconds);
  const auto hold = Call("ReceiveArrowHold", {CallArg::Short(kGuest)});
  for (size_t i = 0; i < kBurst; ++i) flooder.Send(hold);
  ASSERT_TRUE(PumpUntil([&] {
    return CallsFrom(master, kGuest) + flooder.heard.refusals.size() == kBurst &&
           CallsFrom(other, kGuest) == CallsFrom(master, kGuest);
  }));
  const size_t relayed = CallsFrom(master, kGuest);
  EXPECT_GE(relayed, held);
  EXPECT_LE(relayed, held + 2 * static_cast<size_t>(rates.callsPerSecond));
  EXPECT_EQ(CallsFrom(other, kGuest), relayed);
  EXPECT_TRUE(std::all_of(flooder.heard.refusals.begin(), flooder.heard.refusals.end(),
                          [](Refusal r) { return r == Refusal::Flood; }));

  other.Send(Call("ReceiveArrowHold", {CallArg::Short(kOther)}));
  ASSERT_TRUE(PumpUntil([&] { return CallsFrom(master, kOther) == 1 && CallsFrom(flooder, kOther) == 1; }));

  const size_t refused = flooder.heard.refusals.size();
  players_.clear();
  StopServer();
  EXPECT_EQ(server_->RoomStats().service.Refused(Refusal::Flood), refused);
}

}  // namespace
}  // namespace rooms::testing
