// The game's remote calls: one row each. A handler is chosen by name and argument types, so two
// rows may share a name. The service checks every call against its row before relaying it, and
// a client checks every call it receives against the same row.
#pragma once

#include <cstdint>
#include <span>
#include <string_view>

#include "rooms/protocol/Schema.h"

namespace rooms::protocol {

enum class Sender : uint8_t {
  Anyone,
  Master,  // match control: only the room master
  Owner,   // an action: only the owner of the character named by `owner`
};

enum class Target : uint8_t { All, Others };  // All comes back to the sender, in room order

// Which value names the acting character: argument `arg`, element `element` of an array.
struct OwnerRef {
  uint8_t arg = 0;
  uint8_t element = 0;
};

struct CallEntry {
  std::string_view name;
  ArgList args;
  Sender sender = Sender::Anyone;
  OwnerRef owner{};
  Target target = Target::All;
  bool queued = false;  // the game queues it for the fixed step instead of acting at once
  std::string_view about;
};

std::span<const CallEntry> CallTable();

// The row of that name and those argument types, or null; `nameKnown` tells the two misses apart.
const CallEntry* FindCall(std::string_view name, std::span<const ArgType> types, bool* nameKnown = nullptr);

// Character ids: a human's is its actor number (the low byte; actor numbers stop at 255), a bot's
// is 1000 x (level + 1) + the index of its name, and bots belong to the room master.
inline constexpr int32_t kFirstBotId = 1000;
inline constexpr int32_t kMaxActor = 255;
bool OwnsCharacter(int32_t characterId, int32_t senderActor, bool senderIsMaster);

}  // namespace rooms::protocol
