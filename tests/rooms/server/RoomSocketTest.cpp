// The room endpoint on a real server on loopback, with native links talking to it as games do.
#include "rooms/server/LoopbackRooms.h"

namespace rooms::testing {
namespace {

using RoomSocketTest = LoopbackRooms;

TEST_F(RoomSocketTest, PlayersMeetInARoomByNameAndHearEveryCallInOneOrder) {
  Player& aoi = Join("Aoi");
  Player& ben = Join("Ben");
  Player& cho = Join("Cho");
  ASSERT_TRUE(Meet("castle", {&aoi, &ben, &cho}));

  // Each sends at once; the server picks one order and everybody, senders too, hears that one.
  constexpr int kRounds = 5;
  // The senders take turns, 1, 2, 3, for five rounds, and no round waits for the last. players_ is
  // in Join order and Meet gave out actor numbers in that same order, hence the index actor - 1.
  for (int round = 0; round < kRounds; ++round)
    for (int32_t actor = 1; actor <= 3; ++actor)
      players_[actor - 1]->Send(protocol::EncodeCall("ReceiveArrowHold", std::vector{CallArg::Short(actor)}));
  // The lists can only be compared once all three are full, at 3 * 5 = 15 calls each; an earlier
  // look could catch them at different lengths.
  ASSERT_TRUE(PumpUntil([&] {
    for (auto& player : players_)
      if (player->heard.callSenders.size() < 3 * kRounds) return false;
    return true;
  }));
  EXPECT_EQ(ben.heard.callSenders, aoi.heard.callSenders);
  EXPECT_EQ(cho.heard.callSenders, aoi.heard.callSenders);
  // Equal lists could still all lack the same call, so actor 2's share is counted too.
  EXPECT_EQ(std::count(aoi.heard.callSenders.begin(), aoi.heard.callSenders.end(), 2), kRounds);
}

TEST_F(RoomSocketTest, AnotherVersionHearsItsRefusalBeforeTheServerCloses) {
  Player& old = Join("Old", protocol::kClientVersion - 1);
  ASSERT_TRUE(PumpUntil([&] { return old.link->State() == LinkState::Closed; }));
  // Matching the whole list shows that no Welcome came before the refusal, and stops the test
  // before front() is called on an empty list.
  ASSERT_EQ(old.heard.kinds, std::vector{MessageKind::Refused});
  Message refused;
  ASSERT_EQ(protocol::Decode(old.heard.frames.front(), refused), protocol::Refusal::None);
  EXPECT_EQ(refused[0].Number(), static_cast<int32_t>(protocol::Refusal::VersionMismatch));
  EXPECT_EQ(old.link->CloseReason().code, LinkCloseCode::ClosedByService);
}

TEST_F(RoomSocketTest, ALostConnectionIsALeaveForTheOthers) {
  Player& host = Join("Host");
  Player& guest = Join("Guest");
  ASSERT_TRUE(Meet("den", {&host, &guest}));

  // PumpUntil skips a player whose link is null, so from here only the host is drained.
  guest.link.reset();  // the game is gone without a word: its socket just closes
  ASSERT_TRUE(PumpUntil([&] { return !host.heard.actorsLeft.empty(); }));
  EXPECT_EQ(host.heard.actorsLeft, std::vector{2});
}

TEST_F(RoomSocketTest, AFrameOverTheLimitClosesTheConnectionAndIsCounted) {
  Player& big = Join("Big");
  Player& calm = Join("Calm");
  ASSERT_TRUE(Greeted(big) && Greeted(calm));
  big.Send(std::vector<uint8_t>(protocol::kMaxMessageBytes + 1, uint8_t(MessageKind::Heartbeat)));
  ASSERT_TRUE(PumpUntil([&] { return big.link->State() == LinkState::Closed; }));
  EXPECT_EQ(big.link->CloseReason().code, LinkCloseCode::FrameTooLarge);
  EXPECT_EQ(calm.link->State(), LinkState::Open);

  // The figures are read after the server's thread has been joined. TearDown calls StopServer
  // again, which then returns at once.
  StopServer();
  const server::RoomServerStats stats = server_->RoomStats();
  EXPECT_EQ(stats.oversized, 1u);
  EXPECT_EQ(stats.connections, 2u);
}

TEST_F(RoomSocketTest, ANameNoServerAnswersIsUnreachable) {
  // The port has to be read while the server object still exists.
  const uint16_t port = server_->Port();
  StopServer();
  server_.reset();  // the port is free and nobody listens
  // Join would expect the link to open, so this player is added by hand; it must be in players_,
  // because PumpUntil drains only the links held there.
  players_.push_back(std::make_unique<Player>());
  Player& lonely = *players_.back();
  lonely.link = client::OpenLink({.url = "ws://127.0.0.1:" + std::to_string(port), .nowMs = NowMs()});
  ASSERT_TRUE(PumpUntil([&] { return lonely.link->State() == LinkState::Closed; }));
  EXPECT_EQ(lonely.link->CloseReason().code, LinkCloseCode::Unreachable);
}

}  // namespace
}  // namespace rooms::testing
