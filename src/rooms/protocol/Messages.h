// Every message between a device and the room service: one row each, its fields in wire order.
// A frame is one message: its kind as a byte, then its fields, little-endian, nothing after.
#pragma once

#include <cstddef>
#include <cstdint>
#include <span>
#include <string_view>

#include "rooms/protocol/Schema.h"

namespace rooms::protocol {

// Raised whenever a frame's layout changes; a hello of another version is refused.
inline constexpr int32_t kProtocolVersion = 2;
// What a hello names: the application, and the game's version, which keeps players of different
// versions apart.
inline constexpr std::string_view kAppName = "arrowfall";
inline constexpr int32_t kClientVersion = 200;
// This long without a frame is a leave and a disconnect on both ends; a quiet client sends a
// heartbeat well within it.
inline constexpr int64_t kSilenceLimitMs = 10000;
inline constexpr int64_t kHeartbeatMs = 2000;
// The WebSocket path of the room service, on the same port as the browser build's page.
inline constexpr std::string_view kRoomsPath = "/rooms";
inline constexpr size_t kMaxMessageBytes = 1024;
inline constexpr int32_t kMaxRoomSize = 16;
inline constexpr uint8_t kNicknameChars = 16;
inline constexpr uint8_t kRoomNameChars = 32;
inline constexpr uint8_t kPropKeyChars = 16;
inline constexpr uint8_t kPropTextChars = 32;
inline constexpr size_t kMaxProps = 8;
// A position relay carries rows of an object id and its placement (x, y, z, rx, ry, rz), as many
// as fit one frame; a room tick with more moved objects sends more than one.
inline constexpr uint16_t kPlacementRowValues = 7;
inline constexpr uint16_t kMaxPlacementsPerRelay = 32;
static_assert(1 + 4 + kMaxPlacementsPerRelay * kPlacementRowValues * 4 <= kMaxMessageBytes);

#define ROOMS_MESSAGES(X) \
  X(Hello)                \
  X(Heartbeat)            \
  X(StatsRequest)         \
  X(CreateRoom)           \
  X(JoinRoom)             \
  X(JoinRandom)           \
  X(LeaveRoom)            \
  X(SetOpen)              \
  X(Kick)                 \
  X(Call)                 \
  X(CreateObject)         \
  X(DestroyObject)        \
  X(Position)             \
  X(Welcome)              \
  X(Refused)              \
  X(Joined)               \
  X(Left)                 \
  X(ActorJoined)          \
  X(ActorLeft)            \
  X(MasterChanged)        \
  X(RoomOpen)             \
  X(Kicked)               \
  X(CallRelay)            \
  X(ObjectCreated)        \
  X(ObjectDestroyed)      \
  X(PositionRelay)        \
  X(Stats)

enum class MessageKind : uint8_t {
#define ROOMS_MESSAGE_ENUM(name) name,
  ROOMS_MESSAGES(ROOMS_MESSAGE_ENUM)
#undef ROOMS_MESSAGE_ENUM
};

enum class Direction : uint8_t { ToServer, ToClient, Both };

struct MessageEntry {
  MessageKind kind;
  std::string_view name;
  Direction direction;
  ArgList fields;
  std::string_view about;
};

std::span<const MessageEntry> MessageTable();
const MessageEntry* FindMessage(uint8_t kind);  // null for a byte no row has
inline const MessageEntry& EntryOf(MessageKind kind) { return *FindMessage(static_cast<uint8_t>(kind)); }

}  // namespace rooms::protocol
