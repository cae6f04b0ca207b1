// Arguments that a call's row accepts, made from the row itself, so a test covers every row.
#pragma once

#include <vector>

#include "rooms/protocol/Codec.h"

namespace rooms::testing {

inline int32_t LowestOf(const protocol::ValueRange& range) { return range.lo == INT32_MIN ? 0 : range.lo; }

// Every element at its range's low end, the owner's element set to `characterId`.
inline std::vector<protocol::CallArg> ValidArgs(const protocol::CallEntry& call, int32_t characterId) {
  using protocol::ArgType;
  std::vector<protocol::CallArg> args;
  for (const protocol::ArgRule& entry : call.args.View()) {
    protocol::CallArg arg{entry.type};
    if (entry.type == ArgType::StringArray) {
      arg.texts = {"Ann", "Bo"};
    } else {
      const size_t count = protocol::IsArray(entry.type) ? std::max<size_t>(entry.minCount, entry.stride) : 1;
      for (size_t i = 0; i < count; ++i) arg.numbers.push_back(LowestOf(entry.RangeAt(i)));
    }
    args.push_back(std::move(arg));
  }
  if (call.sender == protocol::Sender::Owner) args[call.owner.arg].numbers[call.owner.element] = characterId;
  return args;
}

}  // namespace rooms::testing
