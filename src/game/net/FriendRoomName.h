#pragma once
// The friend-room name the players agree on: it names the room for everybody who types it and is
// shown on the waiting room, so it is trimmed, kept short, and refused when it holds characters
// that never show or that the labels would read as markup.
#include <optional>
#include <string>
#include <string_view>

namespace game::FriendRoomName {

inline constexpr size_t kMaxChars = 16;

// The name as the room is called, or none when it cannot name one.
std::optional<std::string> Clean(std::string_view typed);

}  // namespace game::FriendRoomName
