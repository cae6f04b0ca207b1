/*
 * Turns words of part names into colours and skin tones by exact, case-sensitive lookup in two
 * constant tables. ColourOfName and ColoursOfName split a name with WordsOf and try each word in
 * ColourOfWord, while SkinOfName does the same through SkinOfWord. White, Brown and Black stand in
 * both tables with different values, so the choice of function decides which one a caller gets.
 */
#include "content/models/ColourWords.h"

#include <algorithm>
#include <string>

#include "engine/core/Fault.h"

namespace content::models {
namespace {

// Reads 0xRRGGBB and gives channels in 0..1 with alpha 1: 0x3d8bff becomes 61/255, 139/255 and
// 255/255, about (0.24, 0.55, 1).
constexpr glm::vec4 Hex(unsigned rgb) {
  return {static_cast<float>((rgb >> 16) & 0xff) / 255.0f, static_cast<float>((rgb >> 8) & 0xff) / 255.0f,
          static_cast<float>(rgb & 0xff) / 255.0f, 1.0f};
}

struct Named {
  std::string_view word;
  glm::vec4 colour;
};

// Hair and cloth share the table; skins are their own words ("Male Brown Naked" is a skin, and
// bodies read it before asking here).
constexpr Named kColours[] = {
    {"Black", Hex(0x3a3444)},   {"Blue", Hex(0x3d8bff)},   {"Green", Hex(0x39a96b)},  {"Magenta", Hex(0xd6409f)},
    {"Purple", Hex(0x8a5cd6)},  {"Red", Hex(0xe8453c)},    {"White", Hex(0xf4f1ea)},  {"Yellow", Hex(0xffd23c)},
    {"Lime", Hex(0x9bdc3c)},    {"Maroon", Hex(0x8c2f3c)}, {"Olive", Hex(0x8a8f3a)},  {"Blonde", Hex(0xf2cf6b)},
    {"Brown", Hex(0x8a5a3a)},   {"Cyan", Hex(0x3cc8dc)},   {"Grey", Hex(0x9a98a0)},   {"Aqua", Hex(0x5fe0c8)},
    {"Fire", Hex(0xff6a1c)},    {"Pink", Hex(0xff8fc0)},   {"Gold", Hex(0xffc93c)},   {"Dark", Hex(0x4a3a32)},
    {"Light", Hex(0xd9b98a)},   {"Orange", Hex(0xff9f1c)}, {"Silver", Hex(0xc8ccd4)},
};

constexpr SkinTone kSkins[] = {
    {"White", {1.0f, 0.86f, 0.72f, 1.0f}, {1.0f, 0.6f, 0.62f, 1.0f}},  // the plain body's
    {"Brown", {0.8f, 0.56f, 0.38f, 1.0f}, {0.93f, 0.45f, 0.42f, 1.0f}},
    {"Black", {0.52f, 0.34f, 0.23f, 1.0f}, {0.78f, 0.36f, 0.34f, 1.0f}},
};

constexpr glm::vec4 kMissing{1, 0, 1, 1};  // loud, so a mistyped word shows at once

}  // namespace

std::vector<std::string_view> WordsOf(std::string_view name) {
  std::vector<std::string_view> words;
  size_t start = 0;
  // The test is <= so that the end of the text still yields a word: "Red " gives "Red" and an
  // empty word, and an empty name gives one empty word. The words are views into the name, so its
  // characters must outlive them.
  while (start <= name.size()) {
    size_t end = name.find(' ', start);
    if (end == std::string_view::npos) end = name.size();
    words.push_back(name.substr(start, end - start));
    start = end + 1;
  }
  return words;
}

const SkinTone* SkinOfWord(std::string_view word) {
  for (const SkinTone& s : kSkins)
    if (s.word == word) return &s;
  return nullptr;
}

const SkinTone& SkinOfName(std::string_view name) {
  for (std::string_view word : WordsOf(name))
    if (const SkinTone* found = SkinOfWord(word)) return *found;
  // The reference points into the constant table, so it stays valid after the call.
  return kSkins[0];
}

std::optional<glm::vec4> ColourOfWord(std::string_view word) {
  for (const Named& n : kColours)
    if (n.word == word) return n.colour;
  return std::nullopt;
}

glm::vec4 NamedColour(std::string_view word) {
  if (auto colour = ColourOfWord(word)) return *colour;
  engine::ReportFault("colour words: no colour \"" + std::string(word) + "\"");
  return kMissing;
}

glm::vec4 ColourOfName(std::string_view name, const glm::vec4& otherwise) {
  for (std::string_view word : WordsOf(name))
    if (std::optional<glm::vec4> colour = ColourOfWord(word)) return *colour;
  return otherwise;
}

std::vector<glm::vec4> ColoursOfName(std::string_view name) {
  std::vector<glm::vec4> colours;
  for (std::string_view word : WordsOf(name))
    if (std::optional<glm::vec4> colour = ColourOfWord(word)) colours.push_back(*colour);
  return colours;
}

glm::vec4 Shade(const glm::vec4& colour, float factor) {
  // Each channel is clamped alone, so strong lightening shifts the hue: Yellow (1, 0.82, 0.24)
  // times 1.3 becomes (1, 1, 0.31).
  const glm::vec3 c = glm::clamp(glm::vec3(colour) * factor, 0.0f, 1.0f);
  return {c, colour.a};
}

}  // namespace content::models
