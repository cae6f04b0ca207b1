// The relay's steady state, where the load lands: a full room's positions and calls allocate
// nothing once the room is set up, and the room stays small.
#include <gtest/gtest.h>

#include "rooms/ValidCalls.h"
#include "rooms/service/Service.h"
#include "support/AllocationCounter.h"

using namespace rooms;

namespace {

class CountingOutbox : public service::Outbox {
 public:
  void Send(service::ConnId, std::span<const uint8_t> frame) override { bytes += frame.size(); }
  void Close(service::ConnId) override {}
  uint64_t bytes = 0;
};

}  // namespace

TEST(SteadyState, AFullRoomRelaysWithoutAllocating) {
  constexpr int kPlayers = 10;
  CountingOutbox outbox;
  service::Service rooms(outbox);
  std::vector<uint8_t> bytes;
  int64_t now = 0;
  for (service::ConnId conn = 1; conn <= kPlayers; ++conn) {
    rooms.OnConnect(conn, now);
    rooms.OnMessage(conn, protocol::MessageWriter(bytes, protocol::MessageKind::Hello).Number(protocol::kProtocolVersion)
                              .Text("arrowfall").Number(200).Text("Player").Finish(), now);
    if (conn == 1) {
      rooms.OnMessage(conn, protocol::MessageWriter(bytes, protocol::MessageKind::CreateRoom).Text("load").Number(1)
                                .Number(1).Number(kPlayers).Props({}).Texts({}).Finish(), now);
    } else {
      rooms.OnMessage(conn, protocol::MessageWriter(bytes, protocol::MessageKind::JoinRoom).Text("load").Finish(), now);
    }
    // Each device's character and ghost.
    for (int32_t n = 1; n <= 2; ++n) {
      protocol::MessageWriter out(bytes, protocol::MessageKind::CreateObject);
      out.Number(static_cast<int32_t>(conn) * 10000 + n).Text("Player").Number(0);
      for (int i = 0; i < 6; ++i) out.Number(0);
      rooms.OnMessage(conn, out.Finish(), now);
    }
  }
  std::vector<std::vector<uint8_t>> positions, calls;
  for (int32_t conn = 1; conn <= kPlayers; ++conn) {
    protocol::MessageWriter out(bytes, protocol::MessageKind::Position);
    out.Number(conn * 10000 + 1);
    for (int i = 0; i < 6; ++i) out.Number(conn * 100 + i);
    const auto frame = out.Finish();
    positions.emplace_back(frame.begin(), frame.end());
    calls.push_back(protocol::EncodeCall("ReceiveStartAttack",
                                         std::vector{protocol::CallArg::Ints({conn, 20, 1500, 0, 0, 0, 1, 0})}));
  }
  // One placement from every device and a room tick: the placements relayed in one frame each.
  const auto round = [&](int n) {
    now += 66;
    for (int conn = 1; conn <= kPlayers; ++conn) {
      rooms.OnMessage(conn, positions[conn - 1], now);
      if (n % 5 == 0) rooms.OnMessage(conn, calls[conn - 1], now);
    }
    rooms.Tick(now);
  };
  round(0);  // the tick's lists reach their size
  const auto relayed = rooms.Stats().relayedPositions;
  const uint64_t before = testsupport::AllocationCount();
  for (int n = 1; n <= 150; ++n) round(n);  // ten seconds of a match at 15 placements a second
  EXPECT_EQ(testsupport::AllocationCount() - before, 0u);
  EXPECT_EQ(rooms.Stats().relayedPositions - relayed, 150u * kPlayers);
  EXPECT_LT(rooms.RoomBytes("load"), 64u * 1024);
}
