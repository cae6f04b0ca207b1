// What every link does for the game on its clock: greet, keep the service hearing from it, give up
// on a silent service, read a refused version, and fall back when a url never opens.
#include <gtest/gtest.h>

#include <deque>
#include <memory>
#include <vector>

#include "rooms/client/InProcessService.h"
#include "rooms/client/LinkFactory.h"
#include "rooms/client/RoomsUrl.h"
#include "rooms/client/SessionLink.h"
#include "rooms/protocol/Codec.h"

namespace rooms::client {
namespace {

using protocol::MessageKind;

// Runs session links over a silent carrier whose state the test sets by hand, and over the
// in-process service, which answers. Time is just the number passed to Drain, so a timeout is
// reached by jumping the clock. What the link sends is read from the carrier's log, and what the
// game would hear from the sink.
struct Kinds : FrameSink {
  std::vector<MessageKind> got;
  void OnFrame(std::span<const uint8_t> frame) override { got.push_back(static_cast<MessageKind>(frame[0])); }
};

// A carrier that opens when told and records what is sent; it never answers.
struct QuietCarrier : Link {
  LinkState state = LinkState::Connecting;
  // Belongs to the test and must outlive the carrier; the log stays readable after the carrier has
  // moved into the link.
  std::vector<MessageKind>* sent;
  explicit QuietCarrier(std::vector<MessageKind>* log) : sent(log) {}
  LinkState State() const override { return state; }
  void Send(std::span<const uint8_t> frame) override { sent->push_back(static_cast<MessageKind>(frame[0])); }
  void Drain(int64_t, FrameSink&) override {}
  void Close() override { state = LinkState::Closed; }
  LinkClose CloseReason() const override { return {}; }
};

TEST(SessionLink, GreetsOnceOpenThenHeartbeatsAndGivesUpOnASilentService) {
  std::vector<MessageKind> sent;
  auto carrier = std::make_unique<QuietCarrier>(&sent);
  // Taken before the move, which empties the unique_ptr; the reference still reaches the object
  // the link then owns.
  QuietCarrier& wire = *carrier;
  SessionLink link(std::move(carrier), {.nickname = "Aoi", .clientVersion = protocol::kClientVersion}, 0);
  Kinds kinds;
  link.Drain(100, kinds);
  EXPECT_EQ(link.State(), LinkState::Connecting);
  EXPECT_TRUE(sent.empty()) << "nothing goes out before the carrier opens";

  wire.state = LinkState::Open;
  link.Drain(200, kinds);
  EXPECT_EQ(sent, std::vector{MessageKind::Hello});
  EXPECT_EQ(link.State(), LinkState::Open);

  // The hello went out at 200, so one interval later a heartbeat is due.
  link.Drain(200 + protocol::kHeartbeatMs, kinds);
  EXPECT_EQ(sent.back(), MessageKind::Heartbeat);
  // Nothing has arrived since the opening at 200. Because the carrier did open, the silence counts
  // as Lost and not as Unreachable.
  link.Drain(200 + protocol::kSilenceLimitMs, kinds);
  EXPECT_EQ(link.State(), LinkState::Closed);
  EXPECT_EQ(link.CloseReason().code, LinkCloseCode::Lost);
  EXPECT_EQ(link.CloseReason().textId, CloseOf(LinkCloseCode::Lost).textId);
  EXPECT_EQ(wire.state, LinkState::Closed) << "the carrier is closed with it";
}

TEST(SessionLink, ACarrierThatNeverOpensIsUnreachable) {
  std::vector<MessageKind> sent;
  SessionLink link(std::make_unique<QuietCarrier>(&sent), {}, 0);
  Kinds kinds;
  // The link started at 0 and its carrier is still connecting, so this single drain lands exactly
  // on the limit, which already counts as too late.
  link.Drain(protocol::kSilenceLimitMs, kinds);
  EXPECT_EQ(link.CloseReason().code, LinkCloseCode::Unreachable);
}

TEST(SessionLink, HeartbeatsKeepAQuietGameInTheServiceAndStayOutOfItsFrames) {
  InProcessService service;
  auto link = OpenLink({.inProcess = &service, .nickname = "Aoi"});
  Kinds kinds;
  // The game sends nothing of its own, so after three silence limits only the link's heartbeats
  // can have kept it online.
  for (int64_t now = 0; now <= 3 * protocol::kSilenceLimitMs; now += 500) link->Drain(now, kinds);
  EXPECT_EQ(link->State(), LinkState::Open);
  EXPECT_EQ(service.Stats().online, 1);
  EXPECT_EQ(kinds.got, std::vector{MessageKind::Welcome});
}

TEST(SessionLink, ARefusedVersionReadsAsUpdateTheGame) {
  InProcessService service;
  auto link = OpenLink({.inProcess = &service, .clientVersion = protocol::kClientVersion + 1});
  Kinds kinds;
  // Two drains leave room for the hello to go out in one and the refusal to arrive in the next.
  link->Drain(16, kinds);
  link->Drain(32, kinds);
  EXPECT_EQ(kinds.got, std::vector{MessageKind::Refused}) << "the game still hears the refusal itself";
  EXPECT_EQ(link->CloseReason().code, LinkCloseCode::UpdateTheGame);
}

TEST(SessionLink, AUrlThatNeverOpensFallsBackToTheServiceInProcess) {
  InProcessService service;
  auto link = OpenLink({.url = "not a url", .inProcess = &service, .fallBackInProcess = true, .nickname = "Solo"});
  Kinds kinds;
  // How many drains the fallback takes is left open: the loop stops at the first frame and tries
  // at most seven times, at 0 to 96 ms.
  for (int64_t now = 0; now < 100 && kinds.got.empty(); now += 16) link->Drain(now, kinds);
  EXPECT_EQ(kinds.got, std::vector{MessageKind::Welcome});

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
  // A bad address gives nullopt as a whole, never a partial reading: host:80x is not taken as port
  // 80. The url is printed so that a failing row names itself.
  for (const auto& c : cases) EXPECT_EQ(ParseRoomsUrl(c.url), c.address) << c.url;
}

}  // namespace
}  // namespace rooms::client
