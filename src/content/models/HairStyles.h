#pragma once
// The hair styles, one row each: the shell's outline and the pieces added to it. A head's name
// picks its row by gender and number ("Hair Female 03 Red" is the row "Female 03") and its
// colours by its last word.
#include <string_view>

#include "content/models/HairPieces.h"
#include "content/models/HairShell.h"

namespace content::models {

// How a style takes the colour of its name.
enum class Tone {
  Plain,
  Old,     // gone white-grey
  Shaved,  // the shell is stubble, darker than the pieces left long
};

struct HairStyle {
  std::string_view key;  // "Female 03", "Male 17"
  Hairline line;
  void (*pieces)(engine::MeshBuilder& b, const HairTones& tones) = nullptr;
  Tone tone = Tone::Plain;
};

// The row for a key; nullptr when there is none.
const HairStyle* FindHairStyle(std::string_view key);

}  // namespace content::models
