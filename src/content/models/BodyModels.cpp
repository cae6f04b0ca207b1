// Every avatar body by name: the three starting bodies in the plain clothes, the archers'
// outfits ("Female Brown Archer 03 Olive": gender, skin, style and dye) and the special costumes
// ("SpecialBody_7"). Each body's meshes are made the first time it is asked for and shared by
// every copy after that.
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "content/models/BodyStyles.h"
#include "content/models/ColourWords.h"
#include "content/models/ModelTemplates.h"
#include "engine/core/Fault.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace content::models {
namespace {

using Catalogue = game::AvatarPartCatalogue;

constexpr std::string_view kSpecialPrefix = "SpecialBody_";

// Eyes a little deeper than the plain body's, so they read on the deepest skin too.
constexpr vec4 kEyes{0.12f, 0.09f, 0.16f, 1.0f};


// What a body's name asks for.
struct BodyOrder {
  enum class Kind { Plain, Archer, Special } kind = Kind::Plain;
  bool female = false;
  const SkinTone* skin = &SkinOfName("");
  int style = 0;  // the archer style, or the special costume
  std::optional<vec4> dye;
};

std::optional<int> Number(std::string_view digits) {
  int n = 0;
  const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), n);
  if (error != std::errc() || end != digits.data() + digits.size()) return std::nullopt;
  return n;
}

std::optional<BodyOrder> ReadName(std::string_view name) {
  BodyOrder order;
  if (name.substr(0, kSpecialPrefix.size()) == kSpecialPrefix) {
    const std::optional<int> index = Number(name.substr(kSpecialPrefix.size()));
    const SpecialCostume* costume = index ? FindSpecial(*index) : nullptr;
    if (!costume) return std::nullopt;
    order.kind = BodyOrder::Kind::Special;
    order.female = costume->female;
    order.skin = SkinOfWord(costume->skin);
    order.style = *index;
    return order.skin ? std::optional(order) : std::nullopt;
  }
  const std::vector<std::string_view> w = WordsOf(name);
  if (w.size() < 3 || (w[0] != "Female" && w[0] != "Male")) return std::nullopt;
  order.female = w[0] == "Female";
  order.skin = SkinOfWord(w[1]);
  if (!order.skin) return std::nullopt;
  if (w.size() == 3 && w[2] == "Naked") return order;
  if (w.size() != 5 || w[2] != "Archer") return std::nullopt;
  const std::optional<int> style = Number(w[3]);
  if (!style) return std::nullopt;
  order.kind = BodyOrder::Kind::Archer;
  order.style = *style;
  order.dye = ColourOfWord(w[4]);
  return order.dye ? std::optional(order) : std::nullopt;
}

engine::BodyLook LookOf(const SkinTone& skin) {
  engine::BodyLook look;
  look.skin = skin.skin;
  look.cheeks = skin.cheeks;
  look.eyes = kEyes;
  look.hair.a = 0.0f;  // hair is the head part's
  return look;
}

// The plain body of a skin, for the skull and face every body keeps.
const BodyParts& BareOf(const SkinTone& skin) {
  static std::unordered_map<std::string_view, BodyParts> bare;
  auto [it, fresh] = bare.try_emplace(skin.word);
  if (fresh) it->second = DefaultBodyParts(LookOf(skin));
  return it->second;
}

std::optional<BodyParts> Tailor(const BodyOrder& order) {
  BodyDraft draft(BareOf(*order.skin), order.skin->skin, order.female);
  if (order.kind == BodyOrder::Kind::Plain) {
    DressPlain(draft);
  } else if (order.kind == BodyOrder::Kind::Special) {
    FindSpecial(order.style)->dress(draft);
  } else if (!DressArcher(draft, order.style, *order.dye)) {
    return std::nullopt;
  }
  return draft.Build();
}

// The parts of a body by name; a name no style reads is reported and wears the starting
// clothes, so the character still shows.
const BodyParts& PartsOf(const std::string& name) {
  static std::unordered_map<std::string, BodyParts> made;
  auto [it, fresh] = made.try_emplace(name);
  if (!fresh) return it->second;
  const std::optional<BodyOrder> order = ReadName(name);
  std::optional<BodyParts> parts = order ? Tailor(*order) : std::nullopt;
  if (!parts) {
    engine::ReportFault("bodies: no style for \"" + name + "\"");
    parts = Tailor(BodyOrder{});
  }
  it->second = std::move(*parts);
  return it->second;
}

}  // namespace

void RegisterBodyModels(engine::Templates& templates) {
  for (const std::string& name : Catalogue::NAME_PARTS_BODY)
    templates.Register(Catalogue::ModelPath(Catalogue::BODY, name), [name] { return MakeBodyModel(name, PartsOf(name)); });
}

}  // namespace content::models
