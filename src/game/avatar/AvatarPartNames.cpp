// The name lists of the part catalogue, made from the rules the art follows (families of
// variants, sorted by byte order) rather than typed out, so each rule and its exceptions stay
// readable. Built once at start-up and never changed.
#include <algorithm>
#include <string>
#include <vector>

#include "game/avatar/AvatarPartCatalogue.h"

namespace game {
namespace {

using Names = std::vector<std::string>;

// A family and the words that finish its names ("Antlers" + "Blue" is "Antlers Blue").
struct Family {
  // Each stem is crossed with the whole variants list, so stems share a row only when they come in
  // exactly the same variants: Beard 04 has its own row because its colours differ from those of
  // Beard 01 to 03.
  std::vector<std::string> stems;
  Names variants;
};

// Names are appended in table order and not sorted here, so the caller sorts once all families are
// in. The space between stem and variant is added here and belongs in neither of them.
void AddFamilies(const std::vector<Family>& families, Names& out) {
  for (const Family& family : families)
    for (const std::string& stem : family.stems)
      for (const std::string& variant : family.variants) out.push_back(stem + " " + variant);
}

// Strings compare as unsigned bytes whatever the locale: a space comes before digits, digits
// before capitals, and capitals before small letters.
void SortByBytes(Names& names) { std::sort(names.begin(), names.end()); }

// Counts from 1 up to and including kSpecialPartsNum, without padding, as in "SpecialBody_1" or
// "SpecialMedal (1)". The callers append these after sorting, because by bytes a 10 would land
// before a 2.
Names Specials(const std::string& prefix, const std::string& suffix) {
  Names names;
  for (int i = 1; i <= AvatarPartCatalogue::kSpecialPartsNum; ++i) names.push_back(prefix + std::to_string(i) + suffix);
  return names;
}

// The head is taken by value, so passing a constant such as kFirstBodies extends a copy and leaves
// the constant as it was.
Names Join(Names head, const Names& tail) {
  head.insert(head.end(), tail.begin(), tail.end());
  return head;
}

// --- Bodies ---

// The three naked starting bodies, then the first outfits ever made, which kept their early ids.
const Names kFirstBodies = {"Male White Naked", "Male Black Naked", "Male Brown Naked"};
// The Male 05 row of kOutfitStyles also yields these four names for the white skin. BuildBodies
// skips them there, or each would be listed twice.
const Names kEarlyOutfits = {"Male White Archer 05 Purple", "Male White Archer 05 Red",
                             "Male White Archer 05 White", "Male White Archer 05 Yellow"};

// Globals in one source file are built from top to bottom, so this list must stay above
// kOutfitStyles and kAccessoryFamilies, which copy it.
const Names kEightColours = {"Black", "Blue", "Green", "Magenta", "Purple", "Red", "White", "Yellow"};

struct OutfitStyle {
  std::string gender;
  std::string style;
  Names colours;
};

// Each row applies to all three skins, so one more colour in a row adds three bodies. The rows
// hold 73 colours, which makes 219 names, four of them the early outfits.
const std::vector<OutfitStyle> kOutfitStyles = {
    {"Female", "01", {"Black", "Blue", "Green", "Magenta", "Purple", "White"}},
    {"Female", "02", {"Black", "Blue", "Green", "Lime", "Magenta", "Purple", "White"}},
    {"Female", "03", {"Black", "Blue", "Green", "Maroon", "Olive", "Purple", "White"}},
    {"Female", "04", kEightColours},
    {"Female", "05", kEightColours},
    {"Male", "01", {"Black", "Blue", "Green", "Maroon", "Olive", "Purple", "White"}},
    {"Male", "02", {"Blue", "Green", "Olive", "Purple", "Red", "White"}},
    {"Male", "03", kEightColours},
    {"Male", "04", kEightColours},
    {"Male", "05", kEightColours},
};
const Names kSkins = {"Black", "Brown", "White"};

// The brown female style 03 was dyed Magenta where the other skins have Maroon.
std::string OutfitColour(const OutfitStyle& style, const std::string& skin, const std::string& colour) {
  const bool brownFemale03 = style.gender == "Female" && style.style == "03" && skin == "Brown";
  // The Female 03 row has no Magenta of its own, so the swap cannot make the same name twice.
  // Adding Magenta to that row would give the brown skin a duplicate.
  return brownFemale03 && colour == "Maroon" ? "Magenta" : colour;
}

// The list has four blocks: the naked bodies at 0 to 2, the early outfits at 3 to 6, the other 215
// outfits at 7 to 221, and the special bodies from 222 on. A new outfit colour shifts every name
// that sorts after it, the special ones included.
Names BuildBodies() {
  Names outfits;
  for (const OutfitStyle& style : kOutfitStyles)
    for (const std::string& skin : kSkins)
      for (const std::string& colour : style.colours) {
        // The dyed colour goes in before the check and the sort, so both see the final name, such
        // as "Female Brown Archer 03 Magenta".
        std::string name = style.gender + " " + skin + " Archer " + style.style + " " + OutfitColour(style, skin, colour);
        if (std::find(kEarlyOutfits.begin(), kEarlyOutfits.end(), name) == kEarlyOutfits.end())
          outfits.push_back(std::move(name));
      }
  // The loops take style before skin, but the names put skin before style, so they are not yet in
  // byte order. Only the outfits are sorted: sorting the joined list would put the Female names
  // ahead of the naked bodies.
  SortByBytes(outfits);
  return Join(Join(Join(kFirstBodies, kEarlyOutfits), outfits), Specials("SpecialBody_", ""));
}

// --- Heads ---

constexpr int kHairStyles = 18;
const Names kHairFirst = {"Black", "Blonde", "Brown", "Cyan", "Purple", "Red", "White"};
// Differs from kHairFirst only in having Grey where that one has White.
const Names kHairCommon = {"Black", "Blonde", "Brown", "Cyan", "Grey", "Purple", "Red"};
const Names kHairSeventeen = {"Aqua", "Black", "Blonde", "Brown", "Cyan", "Fire", "Grey", "Purple", "Red"};

// Style 17 is tested first because it holds for both genders; male styles 01 and 18 fall through
// to the common colours. The result refers to a global list, so it stays valid after the call.
const Names& HairColours(const std::string& gender, int style) {
  if (style == 17) return kHairSeventeen;
  if (gender == "Female" && style == 1) return kHairFirst;
  if (gender == "Female" && style == 18) return kEightColours;
  return kHairCommon;
}

// The padding makes byte order agree with number order: "02" sorts before "10", where a bare 2
// would sort after it.
std::string TwoDigits(int n) { return (n < 10 ? "0" : "") + std::to_string(n); }

Names BuildHeads() {
  Names heads;
  for (const std::string gender : {"Female", "Male"})
    for (int style = 1; style <= kHairStyles; ++style) {
      // The male style 03 is the old men's hair, and says so in its names.
      const std::string stem = "Hair " + gender + " " + TwoDigits(style) + (gender == "Male" && style == 3 ? " Old" : "");
      for (const std::string& colour : HairColours(gender, style)) heads.push_back(stem + " " + colour);
    }
  // The loops already give byte order while each colour list is alphabetical; the sort keeps the
  // rule if a colour is added out of place.
  SortByBytes(heads);
  return heads;
}

// --- Accessories ---

const Names kBeardColours = {"Black", "Blonde", "Brown", "Cyan", "Grey", "Purple", "Red"};
const Names kSixColours = {"Blue", "Green", "Purple", "Red", "White", "Yellow"};

// A stem may itself hold a colour: "Headband 01 Black" gives "Headband 01 Black Blue", while the
// plain "Headband 01" row adds only the Gold one. Row order has no effect, since BuildAccessories
// sorts the 164 names.
const std::vector<Family> kAccessoryFamilies = {
    {{"Antlers"}, {"Blue", "Dark", "Green", "Light", "Purple", "Red"}},
    {{"Beard 01", "Beard 02", "Beard 03"}, kBeardColours},
    {{"Beard 04"}, {"Black", "Blonde", "Blue", "Brown", "Purple", "Red", "White"}},
    {{"Bunny Ears Black"}, {"Blue", "Pink", "Purple"}},
    {{"Bunny Ears Strips"}, {"Black", "Blue", "Brown", "Purple"}},
    {{"Bunny Ears White"}, {"Pink", "Purple"}},
    {{"Cat Ears Black"}, {"Blue", "Green", "Pink", "Purple", "Red", "Yellow"}},
    {{"Cat Ears White"}, {"Blue", "Purple", "Red", "Yellow"}},
    {{"Crown 01 Sorceress"}, {"Blue", "Green", "Red", "White"}},
    {{"Crown 02"}, {"Blue", "Cyan", "Green", "Purple", "Red", "White"}},
    {{"Crown 03"}, {"Gold"}},
    {{"Elf Ears"}, {"Black 01", "Brown 01", "White 01"}},
    {{"Face Black", "Face Brown", "Face White"}, {"16", "17", "18"}},
    {{"Glasses 01"}, {"Blue", "Green", "Purple", "Red"}},
    {{"Halo"}, {"01"}},
    {{"Headband 01 Black"}, kSixColours},
    {{"Headband 01"}, {"Gold"}},
    {{"Headband 02"}, kSixColours},
    {{"Headband 03"}, {"Blue", "Green", "Purple", "Red", "Yellow"}},
    {{"Headband 04"}, {"Blue", "Green", "Purple", "Red"}},
    {{"Headband 05"}, {"Black", "Blue", "Green", "Purple", "Red", "White"}},
    {{"Headband 06"}, {"Blue", "Green", "Magenta", "Purple", "Red", "White", "Yellow"}},
    {{"Headband 07"}, {"Black", "Blue", "Green", "Magenta", "Purple", "Red", "Yellow"}},
    {{"Headband 08"}, kEightColours},
    {{"Headband 09"}, {"Blue", "Green", "Magenta", "Purple", "Red", "Yellow"}},
    {{"Hood 01"}, {"Black", "Blue", "Brown", "Green", "Magenta", "Purple", "Red", "White"}},
    {{"Jaw 01"}, {"Black", "Blue", "Green", "Purple", "Red"}},
    {{"Mask 01"}, {"Blue", "Brown", "Green", "Purple", "Red"}},
    {{"Mask 02"}, {"Blue", "Purple", "Red", "Yellow"}},
    {{"Mask 03"}, {"Blue", "Green", "Purple", "Red", "Yellow"}},
};

Names BuildAccessories() {
  Names regular;
  AddFamilies(kAccessoryFamilies, regular);
  SortByBytes(regular);
  return Join(regular, Specials("SpecialMedal (", ")"));
}

}  // namespace

const Names AvatarPartCatalogue::NAME_PARTS_BODY = BuildBodies();
// Heads have no special parts, so OwnedPartsText counts this whole list, 257 names, towards its
// total.
const Names AvatarPartCatalogue::NAME_PARTS_HEAD = BuildHeads();
const Names AvatarPartCatalogue::NAME_PARTS_ACCESSORY = BuildAccessories();

// The caps were made one by one and keep the order they were added in.
const Names AvatarPartCatalogue::NAME_PARTS_CAP = {
    "m_VikingHelmet01",   "m_WingedHelmet01",   "m_BigHornedHelmet01", "m_CrownHat02",
    "m_DevilHorns01",     "m_DivingHelmet01",   "m_ExecutionerHat01",  "m_GladiatorHelmet01",
    "m_GladiatorHelmet02", "m_GreatHelm01",     "m_JesterHat01",       "m_KettleHat01",
    "m_KnightHelmet01",   "m_KnightHelmet02",   "m_LeatherCap01",      "m_MinerHat01",
    "m_MongolianHat01",   "m_MorionHelmet01",   "m_PopeHat01",         "m_RiceHat01",
    "m_RobinHoodHat01",   "m_RussianHat01",     "m_SamuraiHelmet01",   "m_SmallHornedHelmet01",
    "m_SpikyHat01",       "m_TurbanHelmet01",
};

// The "Second_" in each name is needed: AddCapParts looks for it to choose the folder the model is
// loaded from.
const Names AvatarPartCatalogue::NAME_PARTS_CAP2 = {
    "Second_m_WitchHat01",        "Second_m_ArmyHelmet01",      "Second_m_AstronautHelmet01",
    "Second_m_BachelorHat01",     "Second_m_BaseballHat01",     "Second_m_BeachHat01",
    "Second_m_BeerHat01",         "Second_m_BikeHelmet01",      "Second_m_CactusHat01",
    "Second_m_CandleHat01",       "Second_m_CaptainsHat01",     "Second_m_ChefHat01",
    "Second_m_ChristmasElfHat01", "Second_m_CowboyHat01",       "Second_m_CrownHat01",
    "Second_m_CylinderHat01",     "Second_m_DetectiveHat01",    "Second_m_DinosaurHat01",
    "Second_m_EiffeltowerHat01",  "Second_m_ElephantHat01",     "Second_m_FanHat01",
    "Second_m_FBIHat01",          "Second_m_FirefighterHat01",  "Second_m_FlamingoHat01",
    "Second_m_Flowerpot01",       "Second_m_FruitHat01",        "Second_m_HardHat01",
    "Second_m_Helmet01",          "Second_m_LeprechaunHat01",   "Second_m_MafiaHat01",
    "Second_m_MelonHat01",        "Second_m_MushroomHat01",     "Second_m_NurseHat01",
    "Second_m_Paperbag01",        "Second_m_PartyHat01",        "Second_m_PharaohHat01",
    "Second_m_PirateHat01",       "Second_m_PoliceHat01",       "Second_m_RugbyHelmet01",
    "Second_m_SafariHat01",       "Second_m_SailorHat01",       "Second_m_SantaHat01",
    "Second_m_ShamanHat01",       "Second_m_SharkHat01",        "Second_m_SleepyHat01",
    "Second_m_SombreroHat01",     "Second_m_SpiderHat01",       "Second_m_TinfoilHat01",
    "Second_m_ToyWinderHat01",    "Second_m_TrafficCone01",     "Second_m_UmbrellaHat01",
    "Second_m_UncleSamHat01",     "Second_m_UnicornHat01",      "Second_m_WinterHat01",
};

}  // namespace game
