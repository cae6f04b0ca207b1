// A real server on loopback, port 0, on a thread of its own, with native links talking to it as
// games do.
#pragma once

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "rooms/client/LinkFactory.h"
#include "rooms/protocol/Codec.h"
#include "rooms/server/HttpServer.h"

namespace rooms::testing {

using client::Link;
using client::LinkCloseCode;
using client::LinkState;
using protocol::CallArg;
using protocol::Message;
using protocol::MessageKind;
using protocol::MessageWriter;

constexpr std::chrono::milliseconds kPatience = std::chrono::seconds(5);

inline int64_t NowMs() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// What one game heard, decoded as it arrived.
struct Heard : client::FrameSink {
  std::vector<MessageKind> kinds;
  std::vector<std::vector<uint8_t>> frames;
  std::vector<int32_t> callSenders;  // the sender stamped on each relayed call, in order
  std::vector<int32_t> actorsLeft;
  std::vector<protocol::Refusal> refusals;
  size_t placements = 0;             // relayed placements, over all position frames
  void OnFrame(std::span<const uint8_t> frame) override {
    Message m;
    ASSERT_EQ(protocol::Decode(frame, m), protocol::Refusal::None);
    kinds.push_back(m.Kind());
    frames.emplace_back(frame.begin(), frame.end());
    if (m.Kind() == MessageKind::CallRelay) callSenders.push_back(m[0].Number());
    if (m.Kind() == MessageKind::ActorLeft) actorsLeft.push_back(m[0].Number());
    if (m.Kind() == MessageKind::PositionRelay) placements += m[0].count / protocol::kPlacementRowValues;
    if (m.Kind() == MessageKind::Refused) refusals.push_back(static_cast<protocol::Refusal>(m[0].Number()));
  }
  bool Got(MessageKind kind) const { return std::find(kinds.begin(), kinds.end(), kind) != kinds.end(); }
};

struct Player {
  std::unique_ptr<Link> link;
  Heard heard;
  void Send(std::span<const uint8_t> frame) { link->Send(frame); }
};

class LoopbackRooms : public ::testing::Test {
 protected:
  virtual server::HttpServerOptions Options() const { return {.bindAddress = "127.0.0.1", .port = 0}; }
  void SetUp() override {
    server_ = std::make_unique<server::HttpServer>(Options());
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
  bool PumpUntil(const std::function<bool()>& done, std::chrono::milliseconds patience = kPatience) {
    const auto deadline = std::chrono::steady_clock::now() + patience;
    while (std::chrono::steady_clock::now() < deadline) {
      for (auto& player : players_)
        if (player->link) player->link->Drain(NowMs(), player->heard);
      if (done()) return true;
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return false;
  }

  bool Greeted(Player& player) { return PumpUntil([&] { return player.heard.Got(MessageKind::Welcome); }); }

  // The first player makes room `name` (of `seats`, or just enough), and the rest come in one after
  // the other, so that player i is actor i + 1.
  bool Meet(std::string_view name, const std::vector<Player*>& players, int32_t seats = 0) {
    for (Player* player : players)
      if (!Greeted(*player)) return false;
    players.front()->Send(MessageWriter(bytes_, MessageKind::CreateRoom).Text(name).Number(0).Number(1)
                              .Number(seats > 0 ? seats : int32_t(players.size())).Props({}).Texts({}).Finish());
    if (!PumpUntil([&] { return players.front()->heard.Got(MessageKind::Joined); })) return false;
    for (size_t i = 1; i < players.size(); ++i) {
      players[i]->Send(MessageWriter(bytes_, MessageKind::JoinRoom).Text(name).Finish());
      if (!PumpUntil([&] { return players[i]->heard.Got(MessageKind::Joined); })) return false;
    }
    return true;
  }

  std::vector<uint8_t> bytes_;
  std::unique_ptr<server::HttpServer> server_;
  std::thread thread_;
  std::vector<std::unique_ptr<Player>> players_;
};

}  // namespace rooms::testing
