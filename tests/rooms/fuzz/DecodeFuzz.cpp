// Any bytes through the decoder: it refuses or yields views that stay inside the frame.
#include <cstddef>
#include <cstdint>

#include "rooms/protocol/Codec.h"
#include "rooms/protocol/Permission.h"

using namespace rooms::protocol;

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  Message message;
  if (Decode({data, size}, message) != Refusal::None) return 0;
  // Read every value the way the service and the clients do.
  for (size_t i = 0; i < message.fieldCount; ++i) {
    const Value& value = message[i];
    if (value.type == ArgType::Props) (void)value.Props();
    else if (value.type == ArgType::StringArray) (void)value.Texts();
    else if (IsNumeric(value.type)) (void)value.Numbers();
  }
  if (message.call.entry) {
    (void)CheckSender(message.call, 2, false);
    std::vector<uint8_t> relay;
    MessageWriter(relay, MessageKind::CallRelay).Number(2).Call(message.call).Finish();
    Message again;
    if (Decode(relay, again) != Refusal::None || again.call.entry != message.call.entry) __builtin_trap();
  }
  return 0;
}
