// The room endpoint on a real server on loopback, with native links talking to it as games do.
#include <gtest/gtest.h>

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "rooms/client/LinkFactory.h"
#include "rooms/protocol/Codec.h"
#include "rooms/server/HttpServer.h"

namespace rooms {
namespace {

using client::Link;
using client::LinkCloseCode;
using client::LinkState;
using protocol::CallArg;
using protocol::Message;
using protocol::MessageKind;
using protocol::MessageWriter;

constexpr auto kPatience = std::chrono::seconds(5);

int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// What one game heard, decoded as it arrived.
struct Heard : client::FrameSink {
  std::vector<MessageKind> kinds;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<int32_t> callSenders;  // the sender stamped on each relayed call, in order
  std::vector<int32_t> actorsLeft;
  void OnFrame(std::span<const uint8_t> frame) override {
    Message m;
    ASSERT_EQ(protocol::Decode(frame, m), protocol::Refusal::None);
    kinds.push_back(m.Kind());
    frames.emplace_back(frame.begin(), frame.end());
    if (m.Kind() == MessageKind::CallRelay) callSenders.push_back(m[0].Number());
    if (m.Kind() == MessageKind::ActorLeft) actorsLeft.push_back(m[0].Number());
  }
  bool Got(MessageKind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }
};

struct Player {
  std::unique_ptr<Link> link;
  Heard heard;
  void Send(std::span<const uint8_t> frame) { link->Send(frame); }
};

class RoomSocketTest : public ::testing::Test {
 protected:
  void SetUp() override {
    server_ = std::make_unique<server::HttpServer>(server::HttpServerOptions{.bindAddress = "127.0.0.1", .port = 0});
    thread_ = std::thread([this] { server_->Run(); });
  }
  void TearDown() override { StopServer(); }
  void StopServer() {
    if (!thread_.joinable()) return;
    server_->Stop();
    thread_.join();
  }

  Player& Join(std::string nickname, int32_t version = protocol::kClientVersion) {
    players_.push_back(std::make_unique<Player>());
    Player& player = *players_.back();
    player.link = client::OpenLink({.url = "ws://127.0.0.1:" + std::to_string(server_->Port()) + "/rooms", .nowMs = NowMs()});
    EXPECT_TRUE(PumpUntil([&] { return player.link->State() == LinkState::Open; }));
    player.Send(MessageWriter(bytes_, MessageKind::Hello).Number(protocol::kProtocolVersion).Text(protocol::kAppName)
                    .Number(version).Text(nickname).Finish());
    return player;
  }

  // Drains every link, as the game's frames would, until `done` holds or patience runs out.
  bool PumpUntil(const std::function<bool()>& done) {
    const auto deadline = std::chrono::steady_clock::now() + kPatience;
    while (std::chrono::steady_clock::now() < deadline) {
      for (auto& player : players_)
        if (player->link) player->link->Drain(NowMs(), player->heard);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  bool Greeted(Player& player) { return PumpUntil([&] { return player.heard.Got(MessageKind::Welcome); }); }

  std::vector<uint8_t> bytes_;
  std::unique_ptr<server::HttpServer> server_;
  std::thread thread_;
  std::vector<std::unique_ptr<Player>> players_;
};

TEST_F(RoomSocketTest, PlayersMeetInARoomByNameAndHearEveryCallInOneOrder) {
  Player& aoi = Join("Aoi");
  Player& ben = Join("Ben");
  Player& cho = Join("Cho");
  for (Player* player : {&aoi, &ben, &cho}) ASSERT_TRUE(Greeted(*player));

  aoi.Send(MessageWriter(bytes_, MessageKind::CreateRoom).Text("castle").Number(0).Number(1).Number(4)
               .Props({}).Texts({}).Finish());
  ASSERT_TRUE(PumpUntil([&] { return aoi.heard.Got(MessageKind::Joined); }));
  for (Player* guest : {&ben, &cho}) {  // one after the other, so Ben is actor 2 and Cho 3
    guest->Send(MessageWriter(bytes_, MessageKind::JoinRoom).Text("castle").Finish());
    ASSERT_TRUE(PumpUntil([&] { return guest->heard.Got(MessageKind::Joined); }));
  }

  // Each sends at once; the server picks one order and everybody, senders too, hears that one.
  constexpr int kRounds = 5;
  for (int round = 0; round < kRounds; ++round)
    for (int32_t actor = 1; actor <= 3; ++actor)
      players_[actor - 1]->Send(protocol::EncodeCall("ReceiveArrowHold", std::vector{CallArg::Short(actor)}));
  ASSERT_TRUE(PumpUntil([&] {
    for (auto& player : players_)
      if (player->heard.callSenders.size() < 3 * kRounds) return false;
    return true;
  }));
  EXPECT_EQ(ben.heard.callSenders, aoi.heard.callSenders);
  EXPECT_EQ(cho.heard.callSenders, aoi.heard.callSenders);
  EXPECT_EQ(std::count(aoi.heard.callSenders.begin(), aoi.heard.callSenders.end(), 2), kRounds);
}

TEST_F(RoomSocketTest, AnotherVersionHearsItsRefusalBeforeTheServerCloses) {
  Player& old = Join("Old", protocol::kClientVersion - 1);
  ASSERT_TRUE(PumpUntil([&] { return old.link->State() == LinkState::Closed; }));
  ASSERT_EQ(old.heard.kinds, std::vector{MessageKind::Refused});
  Message refused;
  ASSERT_EQ(protocol::Decode(old.heard.frames.front(), refused), protocol::Refusal::None);
  EXPECT_EQ(refused[0].Number(), static_cast<int32_t>(protocol::Refusal::VersionMismatch));
  EXPECT_EQ(old.link->CloseReason().code, LinkCloseCode::ClosedByService);
}

TEST_F(RoomSocketTest, ALostConnectionIsALeaveForTheOthers) {
  Player& host = Join("Host");
  Player& guest = Join("Guest");
  ASSERT_TRUE(Greeted(host) && Greeted(guest));
  host.Send(MessageWriter(bytes_, MessageKind::CreateRoom).Text("den").Number(0).Number(1).Number(4).Props({}).Texts({}).Finish());
  ASSERT_TRUE(PumpUntil([&] { return host.heard.Got(MessageKind::Joined); }));
  guest.Send(MessageWriter(bytes_, MessageKind::JoinRoom).Text("den").Finish());
  ASSERT_TRUE(PumpUntil([&] { return host.heard.Got(MessageKind::ActorJoined); }));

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

  StopServer();
  const server::RoomServerStats stats = server_->RoomStats();
  EXPECT_EQ(stats.oversized, 1u);
  EXPECT_EQ(stats.connections, 2u);
}

TEST_F(RoomSocketTest, ANameNoServerAnswersIsUnreachable) {
  const uint16_t port = server_->Port();
  StopServer();
  server_.reset();  // the port is free and nobody listens
  players_.push_back(std::make_unique<Player>());
  Player& lonely = *players_.back();
  lonely.link = client::OpenLink({.url = "ws://127.0.0.1:" + std::to_string(port), .nowMs = NowMs()});
  ASSERT_TRUE(PumpUntil([&] { return lonely.link->State() == LinkState::Closed; }));
  EXPECT_EQ(lonely.link->CloseReason().code, LinkCloseCode::Unreachable);
}

}  // namespace
}  // namespace rooms
