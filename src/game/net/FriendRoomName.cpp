#include "game/net/FriendRoomName.h"

#include "rooms/protocol/Text.h"

namespace game::FriendRoomName {
namespace {

// Spaces at either end, the full-width one among them.
constexpr std::string_view kSpaces[] = {" ", "\t", "\u3000"};
// Label markup: line-break tags and text placeholders.
constexpr std::string_view kMarkup = "<>{}";

bool TrimOne(std::string_view& text) {
  for (std::string_view space : kSpaces) {
    if (text.starts_with(space)) {
      text.remove_prefix(space.size());
      return true;
    }
    if (text.ends_with(space)) {
      text.remove_suffix(space.size());
      return true;
    }
  }
  return false;
}

}  // namespace

std::optional<std::string> Clean(std::string_view typed) {
  while (TrimOne(typed)) {
  }
  if (typed.empty() || typed.find_first_of(kMarkup) != std::string_view::npos) return std::nullopt;
  if (rooms::protocol::CheckText(typed, kMaxChars) != rooms::protocol::Refusal::None) return std::nullopt;
  return std::string(typed);
}

}  // namespace game::FriendRoomName
