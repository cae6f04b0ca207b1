// Heads are hair: a shell over the skull and the pieces of its style, hung on the head prop at
// the skull's centre with no turn of its own.
#include <string>
#include <unordered_map>
#include <vector>

#include "content/models/ColourWords.h"
#include "content/models/HairStyles.h"
#include "content/models/ModelTemplates.h"
#include "content/models/Rig.h"
#include "engine/core/Fault.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace content::models {
namespace {

using Catalogue = game::AvatarPartCatalogue;

constexpr glm::vec4 kNoColour{0.5f, 0.5f, 0.5f, 1.0f};  // a name without a colour word: plain grey
constexpr float kOldGrey = 0.5f;         // how far old men's hair has gone white
constexpr float kDarkTie = 0.35f;        // hair darker than this gets a bright tie
constexpr float kTieShade = 0.6f;
constexpr float kStubbleShade = 0.7f;
// Where two-tone hair turns to its ends' colour: distance from the skull's centre.
constexpr float kEndsFrom = 0.42f, kEndsTo = 0.8f;

glm::vec4 Word(std::string_view word) { return ColourOfWord(word).value_or(kNoColour); }

HairTones TonesOf(std::string_view name, Tone tone) {
  HairTones t;
  t.hair = ColourOfName(name, kNoColour);
  t.ends = t.hair;
  if (name.ends_with(" Fire")) {  // flames: deep red at the roots, yellow at the tips
    t.hair = glm::mix(Word("Fire"), Word("Red"), 0.55f);
    t.ends = glm::mix(Word("Fire"), Word("Yellow"), 0.7f);
  }
  if (tone == Tone::Old) {
    const glm::vec4 white = glm::mix(Word("White"), Word("Grey"), 0.35f);
    t.hair = t.ends = glm::mix(t.hair, white, kOldGrey);
  }
  const float light = glm::dot(glm::vec3(t.hair), glm::vec3(0.3f, 0.59f, 0.11f));
  t.tie = light < kDarkTie ? Word("Red") : Shade(t.hair, kTieShade);
  return t;
}

// Two-tone hair: the far ends of the shell take the ends' colour.
void ColourTheEnds(engine::Mesh& shell, const HairTones& t) {
  for (engine::Vertex& v : shell.vertices) {
    const float f = glm::clamp((glm::length(v.position) - kEndsFrom) / (kEndsTo - kEndsFrom), 0.0f, 1.0f);
    v.color = glm::mix(t.hair, t.ends, f);
  }
}

// "Hair Female 03 Red" and "Hair Male 03 Old Red" are the style "Female 03" and "Male 03".
engine::MeshPtr HairMesh(std::string_view name) {
  const std::vector<std::string_view> words = WordsOf(name);
  if (words.size() < 4 || words[0] != "Hair") return nullptr;
  const std::string key = std::string(words[1]) + " " + std::string(words[2]);
  const HairStyle* style = FindHairStyle(key);
  if (!style) return nullptr;
  const HairTones tones = TonesOf(name, style->tone);
  const glm::vec4 stubble = style->tone == Tone::Shaved ? Shade(tones.hair, kStubbleShade) : tones.hair;
  engine::Mesh shell = HairShell(style->line, stubble);
  if (tones.ends != tones.hair) ColourTheEnds(shell, tones);
  engine::MeshBuilder b;
  b.Add(shell);
  if (style->pieces) style->pieces(b, tones);
  return b.Build();
}

}  // namespace

void RegisterHeadModels(engine::Templates& templates) {
  for (const std::string& name : Catalogue::NAME_PARTS_HEAD)
    templates.Register(Catalogue::ModelPath(Catalogue::HEAD, name), [name] {
      // Built on first use and shared by every copy.
      static std::unordered_map<std::string, engine::MeshPtr> cache;
      auto [it, fresh] = cache.try_emplace(name);
      if (fresh) it->second = HairMesh(name);
      if (!it->second) engine::ReportFault("heads: no hair style for \"" + name + "\"");
      return PartRoot(name, it->second);
    });
}

}  // namespace content::models
