// Any sequence of frames from four devices, with the clock moving, through the service's handler.
// Input: repeated [device][milliseconds to wait][length][frame bytes].
#include <cstddef>
#include <cstdint>
#include <vector>

#include "rooms/protocol/Codec.h"
#include "rooms/service/Service.h"

using namespace rooms;

namespace {

class CheckingOutbox : public service::Outbox {
 public:
  // Everything the service sends must decode under its own table.
  void Send(service::ConnId, std::span<const uint8_t> frame) override {
    protocol::Message message;
    if (protocol::Decode(frame, message) != protocol::Refusal::None) __builtin_trap();
  }
  void Close(service::ConnId) override {}
};

std::vector<uint8_t> Hello() {
  std::vector<uint8_t> bytes;
  protocol::MessageWriter(bytes, protocol::MessageKind::Hello).Number(protocol::kProtocolVersion).Text("arrowfall")
      .Number(200).Text("Fuzz").Finish();
  return bytes;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  constexpr service::ConnId kDevices = 4;
  CheckingOutbox outbox;
  service::Service rooms(outbox);
  int64_t now = 0;
  const std::vector<uint8_t> hello = Hello();
  for (service::ConnId conn = 1; conn <= kDevices; ++conn) {
    rooms.OnConnect(conn, now);
    rooms.OnMessage(conn, hello, now);
  }
  size_t at = 0;
  while (at + 3 <= size) {
    const service::ConnId conn = 1 + data[at] % kDevices;
    now += data[at + 1] * 50;
    const size_t length = std::min<size_t>(data[at + 2], size - at - 3);
    rooms.OnMessage(conn, {data + at + 3, length}, now);
    rooms.Tick(now);
    at += 3 + length;
  }
  return 0;
}
