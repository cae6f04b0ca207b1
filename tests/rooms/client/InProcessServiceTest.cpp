// The in-process service carries frames both ways on the game's clock, and a link reads Closed
// once either side has ended it.
#include <gtest/gtest.h>

#include <vector>

#include "rooms/client/InProcessService.h"
#include "rooms/protocol/Codec.h"

namespace rooms::client {
namespace {

using protocol::Message;
using protocol::MessageKind;
using protocol::MessageWriter;

struct Collect : FrameSink {
  std::vector<MessageKind> kinds;
  void OnFrame(std::span<const uint8_t> frame) override {
    Message m;
    ASSERT_EQ(protocol::Decode(frame, m), protocol::Refusal::None);
    kinds.push_back(m.Kind());
  }
};

void Hello(Link& link, int32_t version = 200) {
  std::vector<uint8_t> bytes;
  link.Send(MessageWriter(bytes, MessageKind::Hello).Number(protocol::kProtocolVersion).Text("arrowfall")
                .Number(version).Text("Aoi").Finish());
}

TEST(InProcessService, AHelloIsWelcomedAtTheNextDrain) {
  InProcessService service;
  auto link = service.Connect(0);
  EXPECT_EQ(link->State(), LinkState::Open);
  Hello(*link);
  Collect got;
  link->Drain(16, got);
  EXPECT_EQ(got.kinds, std::vector<MessageKind>{MessageKind::Welcome});
  EXPECT_EQ(service.Stats().online, 1);
}

TEST(InProcessService, ARefusedHelloClosesTheLinkAfterItsReasonIsRead) {
  InProcessService service;
  auto link = service.Connect(0);
  Hello(*link, 199);
  Collect got;
  link->Drain(16, got);
  ASSERT_FALSE(got.kinds.empty());
  EXPECT_EQ(got.kinds.front(), MessageKind::Refused);
  EXPECT_EQ(link->State(), LinkState::Closed);
  EXPECT_EQ(link->CloseReason().code, LinkCloseCode::ClosedByService);
}

TEST(InProcessService, SilenceOnTheGameClockIsALeave) {
  InProcessService service;
  auto quiet = service.Connect(0);
  Hello(*quiet);
  Collect got;
  quiet->Drain(20000, got);
  EXPECT_EQ(quiet->State(), LinkState::Closed);
  EXPECT_EQ(service.Stats().online, 0);
}

// The way back into a room after leaving one: the old link closes and a new one greets at once,
// before its first drain, with the game's clock long past the silence limit.
TEST(InProcessService, ANewLinkGreetingBeforeItsFirstDrainIsHeardAtTheClockItOpenedAt) {
  InProcessService service;
  auto old = service.Connect(0);
  Hello(*old);
  Collect got;
  for (int64_t ms = 0; ms <= 10500; ms += 500) old->Drain(ms, got);
  old->Close();

  auto fresh = service.Connect(10500);
  Hello(*fresh);
  Collect heard;
  fresh->Drain(10516, heard);
  EXPECT_EQ(fresh->State(), LinkState::Open);
  EXPECT_EQ(heard.kinds, std::vector<MessageKind>{MessageKind::Welcome});
}

TEST(InProcessService, ALinkOutlivingItsServiceReadsClosed) {
  auto service = std::make_unique<InProcessService>();
  auto link = service->Connect(0);
  service.reset();
  EXPECT_EQ(link->State(), LinkState::Closed);
  Hello(*link);  // dropped, never a crash
  Collect got;
  link->Drain(16, got);
  EXPECT_TRUE(got.kinds.empty());
}

TEST(InProcessService, ClosingALinkLeavesTheService) {
  InProcessService service;
  auto link = service.Connect(0);
  Hello(*link);
  link->Close();
  EXPECT_EQ(link->State(), LinkState::Closed);
  EXPECT_EQ(service.Stats().online, 0);
}

}  // namespace
}  // namespace rooms::client
