// Remote calls: found by name and argument types, stamped with their sender, in one order on every
// device (the sender's own included), and checked again on arrival.
#include <deque>

#include "rooms/replica/Devices.h"

namespace rooms::testing {
namespace {

using protocol::ArgType;
using protocol::CallArg;
using protocol::MessageKind;
using protocol::MessageWriter;
using protocol::Target;
using replica::ReceivedCall;

// Records every call a device's handlers see, as "name sender values".
void Record(Device& d, std::string_view name, std::initializer_list<ArgType> types) {
  // The name is copied into the handler because the view may not outlive this call. The device is
  // held by reference, which stays good since each one sits behind its own unique_ptr and does not
  // move when the vector grows. A failed ASSERT leaves only this function, not the test that
  // called it.
  ASSERT_TRUE(d.session.Calls().On(name, types, [&d, name = std::string(name)](const ReceivedCall& call) {
    std::string line = name + " " + std::to_string(call.sender);
    // Single numbers and arrays are read alike, so the ints 1 and 20 from actor 1 give the name
    // followed by "1 1 20". Arguments that are not numeric add nothing.
    for (const protocol::Value& arg : call.args)
      for (size_t i = 0; protocol::IsNumeric(arg.type) && i < arg.count; ++i) line += " " + std::to_string(arg.At(i));
    d.heard.push_back(line);
  }));
}

TEST_F(DevicesTest, TwoHandlersShareANameAndEveryDeviceHearsTheSameOrder) {
  RoomOfThree();
  for (auto& d : devices) {
    Record(*d, "ReceiveRoomPlayerNumOK", {ArgType::IntArray});
    // Registered beside the int[] handler of the same name without replacing it; the types decide
    // which of the two runs.
    Record(*d, "ReceiveRoomPlayerNumOK", {});
    Record(*d, "ReceiveArrowHold", {ArgType::Short});
  }
  EXPECT_TRUE(D(0).session.Call("ReceiveRoomPlayerNumOK", Target::All, CallArg::Ints({1, 20, 1, 0, 0})));
  EXPECT_TRUE(D(1).session.Call("ReceiveArrowHold", Target::All, CallArg::Short(2)));
  EXPECT_TRUE(D(0).session.Call("ReceiveRoomPlayerNumOK", Target::All));
  EXPECT_TRUE(D(2).session.Call("ReceiveArrowHold", Target::All, CallArg::Short(3)));
  EXPECT_TRUE(D(0).heard.empty()) << "a call is heard at a dispatch, never inside the send";
  // All four calls were sent before this step, so even the device that dispatches first hears
  // every one.
  Step();
  // The number after each name is the sender: "ReceiveArrowHold 2 2" is actor 2 with the short 2.
  // The order is that of the Call lines above, across all three senders.
  const std::vector<std::string> order = {"ReceiveRoomPlayerNumOK 1 1 20 1 0 0", "ReceiveArrowHold 2 2",
                                          "ReceiveRoomPlayerNumOK 1", "ReceiveArrowHold 3 3"};
  for (auto& d : devices) EXPECT_EQ(d->heard, order);
}

TEST_F(DevicesTest, ACallToOthersSkipsItsSenderAndAMismatchedCallIsNotSent) {
  RoomOfThree();
  for (auto& d : devices) Record(*d, "ReceivePlayerNum", {ArgType::ByteArray});
  EXPECT_TRUE(D(0).session.Call("ReceivePlayerNum", Target::Others, CallArg::Bytes({3, 7})));
  EXPECT_FALSE(D(0).session.Call("ReceivePlayerNum", Target::All, CallArg::Bytes({3, 7}))) << "its row says others";
  EXPECT_FALSE(D(0).session.Call("ReceivePlayerNum", Target::Others, CallArg::Ints({3, 7}))) << "no row of int[]";
  EXPECT_FALSE(D(0).session.Call("NoSuchCall", Target::All));
  // The null handler never runs: no row has this name with a single int, so the registration
  // itself is refused.
  EXPECT_FALSE(D(0).session.Calls().On("ReceivePlayerNum", {ArgType::Int}, nullptr));
  Step();
  EXPECT_TRUE(D(0).heard.empty());
  EXPECT_EQ(D(1).heard, std::vector<std::string>{"ReceivePlayerNum 1 3 7"});
  EXPECT_EQ(D(2).heard, std::vector<std::string>{"ReceivePlayerNum 1 3 7"});
  // The mismatched calls were stopped on the device, so the service had nothing to refuse.
  EXPECT_EQ(D(0).session.RefusedByService(), 0u);
}

TEST_F(DevicesTest, AHandlerThatFailsEndsAloneAndTheNextCallIsHeard) {
  RoomOfThree();
  D(1).session.Calls().On("ReceiveStartGame", {}, [](const ReceivedCall&) { throw std::runtime_error("broken"); });
  Record(D(1), "ReceiveTimeData", {ArgType::Byte});
  // The failing call goes first, so hearing the second in the same step shows that dispatch
  // carried on.
  D(0).session.Call("ReceiveStartGame", Target::All);
  D(0).session.Call("ReceiveTimeData", Target::All, CallArg::Byte(42));
  Step();
  EXPECT_EQ(D(1).heard, std::vector<std::string>{"ReceiveTimeData 1 42"});
  EXPECT_EQ(engine::FaultCount(), 1);
  // TearDown expects no faults, so the one provoked here is cleared once it has been checked.
  engine::ResetFaultCount();
}

// A link that can slip frames of its own making in front of what the service sent, as a
// tampered relay would.
class ForgingLink : public client::Link {
 public:
  explicit ForgingLink(std::unique_ptr<client::Link> inner) : m_inner(std::move(inner)) {}
  client::LinkState State() const override { return m_inner->State(); }
  void Send(std::span<const uint8_t> frame) override { m_inner->Send(frame); }
  void Drain(int64_t nowMs, client::FrameSink& sink) override {
    // Forged frames go into the same sink, in the order they were queued, so the session cannot
    // tell them from real ones.
    for (const auto& frame : m_forged) sink.OnFrame(frame);
    // Each forged frame is delivered once; without this the next drain would repeat it and raise
    // the refusal count.
    m_forged.clear();
    m_inner->Drain(nowMs, sink);
  }
  void Close() override { m_inner->Close(); }
  client::LinkClose CloseReason() const override { return m_inner->CloseReason(); }

  // Stamps whatever sender it is given and bypasses the service, whose own checks therefore never
  // see the frame. It waits in the queue until the next drain.
  void Relay(int32_t sender, std::string_view name, std::vector<CallArg> args) {
    std::vector<uint8_t> frame;
    MessageWriter(frame, MessageKind::CallRelay).Number(sender).Call(name, args).Finish();
    m_forged.push_back(frame);
  }

 private:
  std::unique_ptr<client::Link> m_inner;
  std::deque<std::vector<uint8_t>> m_forged;
};

TEST_F(DevicesTest, AForgedSenderIsRefusedOnReceiptAndCounted) {
  Device& host = Add("Host");
  // Built by hand because Add would connect straight to the service, with no place for the forging
  // link. Listen is not called either, so only recorded calls end up in heard.
  devices.push_back(std::make_unique<Device>(replica::SessionOptions{.nickname = "Guest"}));
  Device& guest = *devices.back();
  auto forging = std::make_unique<ForgingLink>(service.Connect(now));
  // Kept so that frames can still be queued after the session has taken the link.
  ForgingLink& relay = *forging;
  guest.session.Connect(std::move(forging));
  host.session.CreateRoom({.name = "r"});
  Step();
  guest.session.JoinRoom("r");
  Step();
  Record(guest, "ReceiveEndGame", {ArgType::IntArray});
  Record(guest, "ReceiveDamaged", {ArgType::ShortArray});

  // The host created the room and is actor 1 and master; the guest is actor 2.
  relay.Relay(2, "ReceiveEndGame", {CallArg::Ints({0})});                  // master-only, from actor 2
  relay.Relay(2, "ReceiveDamaged", {CallArg::Shorts({1, 10, 90, 2})});     // actor 1's hit, said by 2
  relay.Relay(1, "ReceiveEndGame", {CallArg::Ints({5})});                  // out of range
  relay.Relay(1, "ReceiveEndGame", {CallArg::Ints({1})});                  // the master's own: heard
  Step();
  EXPECT_EQ(guest.heard, std::vector<std::string>{"ReceiveEndGame 1 1"});
  // Three of the four queued frames are refused, two for their sender and one for its value, and
  // one counter covers both reasons.
  EXPECT_EQ(guest.session.Calls().RefusedOnReceipt(), 3u);
  EXPECT_TRUE(guest.session.InRoom()) << "the room plays on";
}

}  // namespace
}  // namespace rooms::testing
