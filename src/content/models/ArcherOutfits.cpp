// The archers' outfits: five cuts for each gender, one row each. The name's colour dyes the main
// cloth; each row keeps its trim and its dark colour (belts, boots, leggings) fixed, picked from
// colours no outfit is dyed in, so the dye always reads against them.
#include <string_view>

#include "content/models/BodyStyles.h"
#include "content/models/ColourWords.h"

namespace content::models {
namespace {

// Heights on the chest bone: the waist at 0, the shoulders at 0.41.
constexpr float kBeltY = 0.02f;
constexpr float kBeltHeight = 0.065f;
constexpr float kQuiltSeams[] = {0.13f, 0.23f, 0.33f};
constexpr float kQuiltSeamHeight = 0.022f;
constexpr float kCapeShade = 0.72f;  // a cloak a little darker than the cloth under it

void Quilting(BodyDraft& d, const vec4& cloth) {
  for (float y : kQuiltSeams) Band(d, Shade(cloth, 0.78f), y, kQuiltSeamHeight);
}

// A belted tunic with a short cape, leggings and tall boots.
void CapedTunic(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  Sleeves(d, c.main, true);
  Skirt(d, c.main, 0.2f, 0.27f);
  Band(d, c.trim, kBeltY, kBeltHeight, NamedColour("Gold"));
  Cape(d, Shade(c.main, kCapeShade), 0.38f, NamedColour("Gold"));
  Trousers(d, NamedColour("Light"));
  TallBoots(d, c.dark, Shade(c.dark, 1.3f));
}

// A hooded jerkin with a quiver strap and bracers, trousers and short boots.
void HoodedJerkin(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  Sleeves(d, Shade(c.main, 0.85f), true);
  Skirt(d, c.main, 0.12f, 0.25f);
  HoodDown(d, Shade(c.main, 0.85f));
  Sash(d, c.trim, 0.065f);
  Band(d, c.trim, kBeltY, 0.055f, NamedColour("Silver"));
  Bracers(d, c.trim);
  Trousers(d, NamedColour("Grey"));
  Shoes(d, c.dark);
}

// A long coat with a standing collar, gold buttons, tails to the knees and a sash.
void LongCoat(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  Sleeves(d, c.main, true);
  Bracers(d, c.trim);
  Collar(d, c.trim, 0.09f);
  Buttons(d, c.trim, {0.3f, 0.2f, 0.1f}, -0.07f);
  CoatTails(d, c.main, 0.36f);
  Sash(d, c.trim, 0.08f);
  Band(d, c.dark, kBeltY, kBeltHeight, c.trim);
  Trousers(d, c.dark);
  TallBoots(d, Shade(c.dark, 0.8f), NamedColour("Brown"));
}

// A quilted gambeson with steel pauldrons, a short skirt, puffed breeches and gloves.
void Gambeson(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  Quilting(d, c.main);
  Sleeves(d, c.main, true);
  Collar(d, Shade(c.main, 0.78f), 0.07f);
  Pauldrons(d, c.trim);
  Band(d, c.dark, kBeltY, kBeltHeight, c.trim);
  Skirt(d, c.main, 0.14f, 0.26f);
  Trousers(d, NamedColour("Light"), true);
  TallBoots(d, c.dark, Shade(c.dark, 1.3f));
  Gloves(d, c.dark);
}

// A short-sleeved tunic with a scarf, shorts and sandals: the light skirmisher.
void Skirmisher(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  Sleeves(d, c.main, false);
  Scarf(d, c.trim);
  Band(d, c.dark, kBeltY, 0.05f);
  Shorts(d, NamedColour("Light"));
  Bracers(d, NamedColour("White"));
  Sandals(d, c.dark);
}

// A dress with puffed sleeves and an apron, white socks and shoes.
void ApronDress(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  PuffSleeves(d, c.main);
  Skirt(d, c.main, 0.26f, 0.34f, 10);
  FrontPanel(d, c.trim, {0.22f, 0.16f}, 0.11f);
  HipPanel(d, c.trim, 0.3f, 0.25f, 22.0f);
  Band(d, c.dark, kBeltY + 0.01f, 0.05f);
  Socks(d, NamedColour("White"));
  Shoes(d, c.dark);
}

// A tunic dress with a round shoulder cape, a short skirt, leggings and tall boots.
void CapeletDress(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  Sleeves(d, c.main, true);
  Capelet(d, Shade(c.main, kCapeShade));
  Band(d, c.trim, kBeltY, kBeltHeight, NamedColour("Gold"));
  Skirt(d, c.main, 0.18f, 0.3f);
  Trousers(d, NamedColour("Black"));
  TallBoots(d, c.trim, NamedColour("Light"));
}

// A hooded robe to the calves, tied with a rope belt.
void HoodedRobe(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  Sleeves(d, c.main, true);
  HoodDown(d, Shade(c.main, 0.85f));
  Skirt(d, c.main, 0.34f, 0.31f);
  Band(d, c.trim, kBeltY, 0.04f);
  Bracers(d, c.dark);
  Shoes(d, c.dark);
}

// A quilted gambeson with pauldrons and steel tassets over leggings and tall boots.
void ShieldMaiden(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  Quilting(d, c.main);
  Sleeves(d, c.main, true);
  Pauldrons(d, c.trim, 0.9f);
  Band(d, c.dark, kBeltY, kBeltHeight, NamedColour("Gold"));
  Tassets(d, c.trim, 0.17f);
  Trousers(d, NamedColour("Black"));
  TallBoots(d, c.dark, c.trim);
  Gloves(d, c.dark);
}

// A sleeveless top with a wide sash, puffed shorts, leg wraps and sandals.
void Wanderer(BodyDraft& d, const Cloth& c) {
  Torso(d, c.main);
  Sash(d, c.trim, 0.1f);
  Band(d, c.dark, kBeltY, 0.05f);
  Trousers(d, Shade(c.main, 0.75f), true);
  Socks(d, NamedColour("White"));
  Bracers(d, NamedColour("White"));
  Sandals(d, c.dark);
}

struct ArcherStyle {
  bool female;
  int style;
  std::string_view trim;
  std::string_view dark;
  void (*cut)(BodyDraft&, const Cloth&);
};

constexpr ArcherStyle kStyles[] = {
    {false, 1, "Brown", "Dark", &CapedTunic},   {false, 2, "Brown", "Dark", &HoodedJerkin},
    {false, 3, "Gold", "Black", &LongCoat},     {false, 4, "Silver", "Brown", &Gambeson},
    {false, 5, "Orange", "Brown", &Skirmisher}, {true, 1, "White", "Dark", &ApronDress},
    {true, 2, "Brown", "Dark", &CapeletDress},  {true, 3, "Light", "Brown", &HoodedRobe},
    {true, 4, "Silver", "Dark", &ShieldMaiden}, {true, 5, "Orange", "Brown", &Wanderer},
};

}  // namespace

void DressPlain(BodyDraft& d) {
  const engine::BodyLook plain;
  Torso(d, plain.vest);
  Sleeves(d, plain.vest, false);
  Band(d, Shade(plain.shorts, 0.7f), kBeltY, 0.06f);
  Shorts(d, plain.shorts);
  Shoes(d, plain.boots);
}

bool DressArcher(BodyDraft& d, int style, const vec4& dye) {
  for (const ArcherStyle& s : kStyles)
    if (s.female == d.Female() && s.style == style) {
      s.cut(d, Cloth{dye, NamedColour(s.trim), NamedColour(s.dark)});
      return true;
    }
  return false;
}

}  // namespace content::models
