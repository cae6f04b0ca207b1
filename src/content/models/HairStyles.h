#pragma once
// The hair styles, one row each: the shell's outline and the pieces added to it. A head's name
// picks its row by gender and number ("Hair Female 03 Red" is the row "Female 03") and its
// colours by its last word.
#include <string_view>

#include "content/models/HairPieces.h"
#include "content/models/HairShell.h"

namespace content::models {

struct HairStyle {
  std::string_view key;  // "Female 03", "Male 17"
  Hairline line;
  void (*pieces)(engine::MeshBuilder& b, const HairTones& tones) = nullptr;
  bool old = false;  // greyed, whatever its colour
};

// The row for a key; nullptr when there is none.
const HairStyle* FindHairStyle(std::string_view key);

}  // namespace content::models
