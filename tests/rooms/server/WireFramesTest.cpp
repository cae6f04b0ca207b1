// The room connection's framing: what a client's frames become, and the headers the server writes.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "rooms/server/ClientFrames.h"
#include "rooms/server/WireFrames.h"

namespace rooms::server {
namespace {

// Above 125, so a payload right at the limit also needs the longer, 16-bit length field.
constexpr size_t kLimit = 1024;
// Joined with an opcode by |, it marks the last or only piece of a message; an opcode without it
// announces more pieces.
constexpr uint8_t kFinal = rooms::testing::kFinalFrame;
using rooms::testing::ClientFrame;

std::vector<uint8_t> Bytes(size_t count, uint8_t value = 7) { return std::vector<uint8_t>(count, value); }

struct Seen {
  WireEvent::Kind kind;
  std::vector<uint8_t> payload;
  uint16_t code = 0;
};

// Feeds `wire` in pieces of `step` bytes, as the server does until a close or a fault, and notes
// every event, copied before the next read.
std::vector<Seen> Read(const std::vector<uint8_t>& wire, size_t step) {
  FrameReader reader(kLimit);
  std::vector<Seen> seen;
  // This leans on the order of the enum: Close and the kinds after it end the reading, so Message
  // and Ping have to stay before it.
  const auto ended = [&] { return !seen.empty() && seen.back().kind >= WireEvent::Kind::Close; };
  for (size_t at = 0; at < wire.size() && !ended();) {
    const std::span<uint8_t> space = reader.Space();
    // With a step of 7 and 10 bytes left, the pieces are 7 and then 3, given enough space. An
    // empty Space() would leave `at` where it is and loop forever, so the reader must have room
    // again whenever Next() has run dry.
    const size_t count = std::min({step, space.size(), wire.size() - at});
    std::copy_n(wire.begin() + at, count, space.begin());
    reader.Commit(count);
    at += count;
    // One piece of wire may complete several frames, so events are taken until none is left.
    // ended() is asked first, so Next() is not called again after a close or an error.
    while (auto event = ended() ? std::nullopt : reader.Next())
      seen.push_back({event->kind, {event->payload.begin(), event->payload.end()}, event->code});
  }
  return seen;
}

std::vector<uint8_t> Joined(std::initializer_list<std::vector<uint8_t>> frames) {
  std::vector<uint8_t> wire;
  for (const auto& frame : frames) wire.insert(wire.end(), frame.begin(), frame.end());
  return wire;
}

TEST(WireFramesTest, MessagesArriveWholeAndUnmaskedHoweverTheBytesAreSplit) {
  // `large` is exactly kLimit bytes, the biggest message that must still pass.
  const std::vector<uint8_t> small{1, 2, 3}, large = Bytes(kLimit);
  const std::vector<uint8_t> wire = Joined({ClientFrame(kFinal | 0x2, small), ClientFrame(kFinal | 0x2, large),
                                            ClientFrame(kFinal | 0xA, {}), ClientFrame(kFinal | 0x1, small)});
  // Step 1 cuts every header and mask apart. Step 5 also straddles frames: the first is 2 + 4 + 3
  // = 9 bytes, so the second piece ends one byte into the next. The last step offers as much as
  // Space() will take.
  for (size_t step : {size_t(1), size_t(5), wire.size()}) {
    SCOPED_TRACE("step " + std::to_string(step));
    const std::vector<Seen> seen = Read(wire, step);
    ASSERT_EQ(seen.size(), 3u);  // the pong is taken silently
    EXPECT_EQ(seen[0].payload, small);
    EXPECT_EQ(seen[1].payload, large);
    EXPECT_EQ(seen[2].payload, small);
    for (const Seen& s : seen) EXPECT_EQ(s.kind, WireEvent::Kind::Message);
  }
}

TEST(WireFramesTest, APingBetweenPiecesComesFirstAndThePiecesMakeOneMessage) {
  // The message opens as 0x2 without the final bit, goes on as 0x0 and ends at the 0x0 that has
  // the bit. The ping is complete by itself, so it is reported while {1, 2} still waits for its
  // remaining pieces.
  const std::vector<Seen> seen = Read(Joined({ClientFrame(0x2, {1, 2}), ClientFrame(kFinal | 0x9, {9}),
                                              ClientFrame(0x0, {3}), ClientFrame(kFinal | 0x0, {4})}),
                                      3);
  ASSERT_EQ(seen.size(), 2u);
  EXPECT_EQ(seen[0].kind, WireEvent::Kind::Ping);
  EXPECT_EQ(seen[0].payload, std::vector<uint8_t>{9});
  EXPECT_EQ(seen[1].kind, WireEvent::Kind::Message);
  EXPECT_EQ(seen[1].payload, (std::vector<uint8_t>{1, 2, 3, 4}));
}

TEST(WireFramesTest, ACloseGivesItsCodeAndEndsTheReading) {
  // The code travels high byte first: 0x03 * 256 + 0xe9 = 768 + 233 = 1001. The message behind the
  // close must not show up as a second event.
  const std::vector<Seen> seen =
      Read(Joined({ClientFrame(kFinal | 0x8, {0x03, 0xe9}), ClientFrame(kFinal | 0x2, {1})}), 64);
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].kind, WireEvent::Kind::Close);
  EXPECT_EQ(seen[0].code, 1001);
  // A close with no payload carries no code, and the reader reports kCloseNormal in its place.
  EXPECT_EQ(Read(ClientFrame(kFinal | 0x8, {}), 64).at(0).code, kCloseNormal);
}

TEST(WireFramesTest, BrokenOrOversizedFramesEndTheConnectionWithTheirCode) {
  struct Case {
    const char* what;
    std::vector<uint8_t> wire;
    uint16_t code;
  };
  // The limit holds for the assembled message and not just for one frame: in the last case 1024
  // bytes pass as a first piece, and the single byte after them makes 1025.
  const Case cases[] = {
      {"unmasked", ClientFrame(kFinal | 0x2, {1}, false), kCloseProtocolError},
      {"reserved bit", ClientFrame(kFinal | 0x40 | 0x2, {1}), kCloseProtocolError},
      {"unknown opcode", ClientFrame(kFinal | 0x3, {1}), kCloseProtocolError},
      {"control in pieces", ClientFrame(0x9, {1}), kCloseProtocolError},
      {"piece with no start", ClientFrame(kFinal | 0x0, {1}), kCloseProtocolError},
      {"new message mid-message", Joined({ClientFrame(0x2, {1}), ClientFrame(kFinal | 0x2, {2})}), kCloseProtocolError},
      {"one frame over the limit", ClientFrame(kFinal | 0x2, Bytes(kLimit + 1)), kCloseTooBig},
      {"pieces over the limit", Joined({ClientFrame(0x2, Bytes(kLimit)), ClientFrame(kFinal | 0x0, {1})}), kCloseTooBig},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::vector<uint8_t> wire = c.wire;
    // A good frame follows each broken one, so a reader that merely skipped the broken one would
    // report a Message here and fail the checks.
    const std::vector<uint8_t> after = ClientFrame(kFinal | 0x2, {5});
    wire.insert(wire.end(), after.begin(), after.end());
    const std::vector<Seen> seen = Read(wire, 7);
    ASSERT_EQ(seen.size(), 1u);  // nothing is read after the fault
    EXPECT_EQ(seen[0].kind, WireEvent::Kind::Error);
    EXPECT_EQ(seen[0].code, c.code);
  }
}

TEST(WireFramesTest, ServerFramesCarryTheShortestLengthThatFits) {
  struct Case {
    size_t size;
    std::vector<uint8_t> header;
  };
  // The sizes sit at the edges of the length forms: 125 is the last to fit the second byte itself,
  // 126 the first to need the marker 126 and two bytes, 65536 the first to need 127 and eight.
  // 0x82 is the final bit with the binary opcode, and the length byte has no mask bit, as server
  // frames go unmasked.
  const Case cases[] = {
      {125, {0x82, 125}},
      {126, {0x82, 126, 0x00, 126}},
      {65536, {0x82, 127, 0, 0, 0, 0, 0, 1, 0, 0}},
  };
  for (const Case& c : cases) {
    std::vector<uint8_t> out{0xee};  // frames append to what is queued
    AppendFrame(out, WireOp::Binary, Bytes(c.size));
    // For 126 bytes that is 1 + 4 + 126 = 131, the leading 0xee included.
    ASSERT_EQ(out.size(), 1 + c.header.size() + c.size);
    EXPECT_EQ(std::vector<uint8_t>(out.begin() + 1, out.begin() + 1 + c.header.size()), c.header) << c.size;
  }
  std::vector<uint8_t> close;
  AppendClose(close, kCloseTooBig);
  // 0x88 is the final bit with the close opcode, 2 the payload's length, and 0x03f1 = 768 + 241 =
  // 1009 the code.
  EXPECT_EQ(close, (std::vector<uint8_t>{0x88, 2, 0x03, 0xf1}));
}

}  // namespace
}  // namespace rooms::server
