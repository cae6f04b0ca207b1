// Opening links: a url that never opens falls back to the service in this process when asked, and
// the addresses a player may type.
#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "rooms/client/InProcessService.h"
#include "rooms/client/LinkFactory.h"
#include "rooms/client/RoomsUrl.h"
#include "rooms/protocol/Codec.h"

namespace rooms::client {
namespace {

using protocol::MessageKind;

// Opens links from a url that cannot be used and drains them by hand on a made-up clock, keeping
// the first byte of each frame as its message kind. The link is drained once before its state is
// checked and again after the hello, because replies reach the sink only inside a drain. The
// address test stands apart and runs a table of urls through the parser.
struct Kinds : FrameSink {
  std::vector<MessageKind> got;
  void OnFrame(std::span<const uint8_t> frame) override { got.push_back(static_cast<MessageKind>(frame[0])); }
};

TEST(LinkFactory, AUrlThatNeverOpensFallsBackToTheServiceInProcess) {
  InProcessService service;
  const RoomLinkFactory factory({.url = "not a url", .inProcess = &service, .fallBackInProcess = true});
  auto link = factory.Open(0);
  Kinds kinds;
  link->Drain(16, kinds);
  ASSERT_EQ(link->State(), LinkState::Open);
  std::vector<uint8_t> hello;
  // The test greets by hand, in the row's field order; the single Welcome expected below is the
  // answer to this hello.
  link->Send(protocol::MessageWriter(hello, MessageKind::Hello).Number(protocol::kProtocolVersion)
                 .Text(protocol::kAppName).Number(protocol::kClientVersion).Text("Solo").Finish());
  link->Drain(32, kinds);
  EXPECT_EQ(kinds.got, std::vector{MessageKind::Welcome});

  // The service is still handed over, but without the fallback flag it must stay unused.
  auto without = OpenLink({.url = "not a url", .inProcess = &service});
  without->Drain(16, kinds);
  EXPECT_EQ(without->CloseReason().code, LinkCloseCode::Unreachable);
}

TEST(RoomsUrl, ReadsPlainWebSocketAddresses) {
  const struct {
    const char* url;
    std::optional<RoomsAddress> address;
  } cases[] = {
      {"ws://192.168.1.20:8080", RoomsAddress{"192.168.1.20", 8080, "/rooms"}},
      {"ws://game.local/rooms", RoomsAddress{"game.local", 80, "/rooms"}},
      {"ws://localhost:9000/other?x=1", RoomsAddress{"localhost", 9000, "/other?x=1"}},
      {"wss://secure:443", std::nullopt},
      {"http://localhost:8080", std::nullopt},
      {"ws://:8080", std::nullopt},
      {"ws://host:", std::nullopt},
      {"ws://host:0", std::nullopt},
      {"ws://host:65536", std::nullopt},
      {"ws://host:80x", std::nullopt},
      {"ws://user@host:80", std::nullopt},
  };
  // A missing port becomes 80 and a missing path /rooms, while a query stays in the path. Ports 0
  // and 65536 lie just outside the accepted range.
  for (const auto& c : cases) EXPECT_EQ(ParseRoomsUrl(c.url), c.address) << c.url;
}

}  // namespace
}  // namespace rooms::client
