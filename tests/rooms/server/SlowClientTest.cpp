// A client that stops reading, on a real server on loopback: once what the server holds for it
// passes its bound it is dropped and counted, and its room plays on for the others.
#include "rooms/server/LoopbackRooms.h"
#include "rooms/server/RawRoomClient.h"

namespace rooms::testing {
namespace {

constexpr int32_t kMute = 3;              // the raw client's actor
constexpr int32_t kFirstObject = 10001;   // the host's objects, which it moves all at once
constexpr int kObjects = 256;             // enough that a room tick relays several frames of them
constexpr size_t kPlacementWireBytes = 28;  // a relayed placement's row, leaving out its frame's header
constexpr int kBatch = 200;
// Far past what the server and both kernels may hold for one client.
constexpr int kFloodPlacements = 16 * server::kMaxQueuedRoomBytes / kPlacementWireBytes;

class SlowClientTest : public LoopbackRooms {
 protected:
  // Host and Ben in a room of three, the raw client joined as the third, the host's character made.
  void SetUp() override {
    LoopbackRooms::SetUp();
    host_ = &Join("Host");
    ben_ = &Join("Ben");
    ASSERT_TRUE(Meet("hall", {host_, ben_}, 3));
    mute_ = std::make_unique<RawRoomClient>(server_->Port());
    ASSERT_TRUE(mute_->Ok());
    mute_->Send(MessageWriter(bytes_, MessageKind::Hello).Number(protocol::kProtocolVersion).Text(protocol::kAppName)
                    .Number(protocol::kClientVersion).Text("Mute").Finish());
    mute_->Send(MessageWriter(bytes_, MessageKind::JoinRoom).Text("hall").Finish());
    ASSERT_TRUE(PumpUntil([&] {
      return std::count(host_->heard.kinds.begin(), host_->heard.kinds.end(), MessageKind::ActorJoined) == 2;
    }));
    for (int32_t id = kFirstObject; id < kFirstObject + kObjects; ++id) {
      MessageWriter make(bytes_, MessageKind::CreateObject);
      make.Number(id).Text("Player").Number(0);
      for (int i = 0; i < 6; ++i) make.Number(0);
      host_->Send(make.Finish());
    }
    ASSERT_TRUE(PumpUntil([&] {
      return std::count(ben_->heard.kinds.begin(), ben_->heard.kinds.end(), MessageKind::ObjectCreated) == kObjects;
    }));
  }

  // Every one of the host's objects moved once, pumped until Ben has each new placement: only the
  // newest of an object goes out each tick, so a round waits for the last.
  void MoveHost() {
    for (int32_t id = kFirstObject; id < kFirstObject + kObjects; ++id) {
      MessageWriter move(bytes_, MessageKind::Position);
      move.Number(id).Number(++moves_);
      for (int v = 0; v < 5; ++v) move.Number(v);
      host_->Send(move.Finish());
    }
    ASSERT_TRUE(PumpUntil([&] { return ben_->heard.placements == size_t(moves_); }));
  }
  // Both the others have heard the mute one leave.
  bool MuteLeft() const { return !host_->heard.actorsLeft.empty() && !ben_->heard.actorsLeft.empty(); }

  // The mute one was dropped alone, counted, and the host's moves still reach Ben.
  void ExpectDroppedAndRoomPlaysOn() {
    EXPECT_EQ(host_->heard.actorsLeft, std::vector{kMute});
    EXPECT_EQ(ben_->heard.actorsLeft, std::vector{kMute});
    MoveHost();
    EXPECT_EQ(ben_->link->State(), LinkState::Open);
    StopServer();
    EXPECT_EQ(server_->RoomStats().droppedSlow, 1u);
  }

  Player* host_ = nullptr;
  Player* ben_ = nullptr;
  std::unique_ptr<RawRoomClient> mute_;
  int moves_ = 0;
};

TEST_F(SlowClientTest, RelayedTrafficItNeverReadsDropsIt) {
  while (!MuteLeft() && moves_ < kFloodPlacements) MoveHost();
  ASSERT_TRUE(PumpUntil([&] { return MuteLeft(); })) << "never dropped after " << moves_ << " placements";
  // Not before its bound was full: the kernel's buffers come on top of it.
  EXPECT_GT(size_t(moves_) * kPlacementWireBytes, server::kMaxQueuedRoomBytes);
  ExpectDroppedAndRoomPlaysOn();
}

TEST_F(SlowClientTest, AnswersToPingsItNeverReadsDropIt) {
  const std::vector<uint8_t> payload(125, 7);  // the largest a ping may carry
  for (int pings = 0; !MuteLeft() && mute_->Ok() && pings < kFloodPlacements; pings += kBatch) {
    for (int i = 0; i < kBatch; ++i) mute_->Ping(payload);
    PumpUntil([&] { return MuteLeft(); }, std::chrono::milliseconds(20));
  }
  ASSERT_TRUE(PumpUntil([&] { return MuteLeft(); }));
  ExpectDroppedAndRoomPlaysOn();
}

}  // namespace
}  // namespace rooms::testing
