#pragma once
// The colours that the words of part names stand for ("Hair Female 01 Blonde", "Antlers Dark"),
// one table for every kind of part, so a "Red" headband matches a "Red" vest.
#include <optional>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

namespace content::models {

// The space-separated words of a name, in order. A doubled or trailing space gives an empty
// word, so a name typed wrong does not read as a good one.
std::vector<std::string_view> WordsOf(std::string_view name);

// The colour a word names, in the game's toy palette: clear and a little soft. Words that are
// not colours give nothing.
std::optional<glm::vec4> ColourOfWord(std::string_view word);

// The colour of a word the caller knows to be one (a model's fixed paint); an unknown word is
// reported and reads white.
glm::vec4 NamedColour(std::string_view word);

// The first colour word of a name, read word by word; `otherwise` when it has none.
glm::vec4 ColourOfName(std::string_view name, const glm::vec4& otherwise);
// The colour words of a name in order ("Bunny Ears Black Blue" gives black, then blue).
std::vector<glm::vec4> ColoursOfName(std::string_view name);

// The three skins. Skin words are their own: a "Black" body or elf ear is a deep skin, not
// black cloth, so parts that show skin read these and not the cloth colours above.
struct SkinTone {
  std::string_view word;
  glm::vec4 skin;
  glm::vec4 cheeks;
};
const SkinTone* SkinOfWord(std::string_view word);
// The skin a name's words ask for; the fair one when none does.
const SkinTone& SkinOfName(std::string_view name);

// A shade of a colour: below 1 darker (a lip, a seam), above 1 lighter (a highlight), alpha kept.
glm::vec4 Shade(const glm::vec4& colour, float factor);

}  // namespace content::models
