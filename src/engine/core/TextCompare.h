#pragma once
// Comparing names that people type or content writes in either case ("space", "Idle").
#include <cctype>
#include <string_view>

namespace engine {

// Equal letter for letter, ignoring ASCII case.
inline bool SameLetters(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  for (size_t i = 0; i < a.size(); ++i)
    if (std::tolower(static_cast<unsigned char>(a[i])) != std::tolower(static_cast<unsigned char>(b[i]))) return false;
  return true;
}

}  // namespace engine
