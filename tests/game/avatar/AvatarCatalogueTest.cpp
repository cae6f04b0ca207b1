/*
 * Pins down the catalogue of avatar parts: what the name lists hold and in which order, and the
 * conversions between part names, numeric ids and the status an avatar wears. An id is the
 * position of a name in its list, except that caps of the second set count from 1000. The lists
 * themselves are checked first, then the lookups, resource paths and lists of four ids that rest
 * on them. A name added or moved in the middle of a list shifts the ids after it, and a saved
 * avatar would then wear other parts.
 */
#include "game/avatar/AvatarPartCatalogue.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include "game/avatar/CAvatarChangeHelper.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "support/LogCapture.h"

using namespace game;
using Layer = CAvatarChangeLayer;

namespace {

// type is ignored when secondCaps is set, so only a caller asking for caps may pass true.
const std::vector<std::string>& ListOf(Layer::PARTS_TYPE type, bool secondCaps) {
  return secondCaps ? Layer::NAME_PARTS_CAP2 : Layer::NamesOf(type);
}

TEST(AvatarCatalogue, ListsHaveTheirSizesAndNoRepeatedName) {
  struct Case {
    const std::vector<std::string>& names;
    size_t size;
  };
  // Positions count from 0, so the last id is one below the size: bodies end at 236, heads at 256.
  const Case cases[] = {{Layer::NAME_PARTS_BODY, 237},
                        {Layer::NAME_PARTS_HEAD, 257},
                        {Layer::NAME_PARTS_ACCESSORY, 179},
                        {Layer::NAME_PARTS_CAP, 26},
                        {Layer::NAME_PARTS_CAP2, 54}};
  for (const Case& c : cases) {
    EXPECT_EQ(c.names.size(), c.size) << c.names.front();
    // A set keeps one of each name, so a repeat makes it smaller than the list.
    EXPECT_EQ(std::set<std::string>(c.names.begin(), c.names.end()).size(), c.names.size()) << c.names.front();
  }
  // Both counts leave out the 15 specials at the end: 237 - 15 = 222 bodies and 179 - 15 = 164
  // accessories. The same numbers are the ids of the first special of each kind.
  EXPECT_EQ(Layer::Get_bodyPartsNum(), 222);
  EXPECT_EQ(Layer::Get_accessoryPartsNum(), 164);
}

// Ids are saved and sent to other players: each of these must never move.
TEST(AvatarCatalogue, AnchorIdsNameTheirParts) {
  struct Case {
    Layer::PARTS_TYPE type;
    int id;
    const char* name;
  };
  // Many of the rows sit where one run of names meets the next: for bodies the early outfits end
  // at 6, the sorted ones go from 7 to 221 and the specials start at 222. A name slipped in or
  // lost shifts what follows, and the next anchor shows it, which also narrows down where the
  // change was made.
  const Case cases[] = {
      {Layer::BODY, 0, "Male White Naked"},
      {Layer::BODY, 2, "Male Brown Naked"},
      {Layer::BODY, 3, "Male White Archer 05 Purple"},
      {Layer::BODY, 6, "Male White Archer 05 Yellow"},
      {Layer::BODY, 7, "Female Black Archer 01 Black"},
      {Layer::BODY, 114, "Female White Archer 05 Yellow"},
      {Layer::BODY, 115, "Male Black Archer 01 Black"},
      {Layer::BODY, 221, "Male White Archer 05 Magenta"},
      {Layer::BODY, 222, "SpecialBody_1"},
      {Layer::BODY, 236, "SpecialBody_15"},
      {Layer::HEAD, 0, "Hair Female 01 Black"},
      {Layer::HEAD, 128, "Hair Female 18 Yellow"},
      {Layer::HEAD, 129, "Hair Male 01 Black"},
      {Layer::HEAD, 143, "Hair Male 03 Old Black"},
      {Layer::HEAD, 149, "Hair Male 03 Old Red"},
      {Layer::HEAD, 256, "Hair Male 18 Red"},
      {Layer::ACCESSORY, 0, "Antlers Blue"},
      {Layer::ACCESSORY, 64, "Elf Ears Black 01"},
      {Layer::ACCESSORY, 80, "Halo 01"},
      {Layer::ACCESSORY, 87, "Headband 01 Gold"},
      {Layer::ACCESSORY, 163, "Mask 03 Yellow"},
      {Layer::ACCESSORY, 164, "SpecialMedal (1)"},
      {Layer::ACCESSORY, 178, "SpecialMedal (15)"},
      {Layer::CAP, 0, "m_VikingHelmet01"},
      {Layer::CAP, 25, "m_TurbanHelmet01"},
      {Layer::CAP, 1000, "Second_m_WitchHat01"},
      {Layer::CAP, 1005, "Second_m_BeachHat01"},
      {Layer::CAP, 1053, "Second_m_WinterHat01"},
  };
  for (const Case& c : cases) {
    const std::string* name = Layer::FindName(c.type, c.id);
    // FindName answers null for an unknown id, so the test stops here before reading through the
    // pointer.
    ASSERT_NE(name, nullptr) << c.type << " " << c.id;
    EXPECT_EQ(*name, c.name) << c.type << " " << c.id;
    // The way back is checked as well, so a name must lead to the same id that led to it.
    EXPECT_EQ(Layer::IdOfName(c.type, c.name), c.id) << c.name;
  }
}

// Between the fixed heads and the specials every list runs in byte order ("Hood" after
// "Headband 09", capitals before small letters), whatever order the families were written in.
TEST(AvatarCatalogue, GeneratedRunsAreInByteOrder) {
  // first is included and end is not, so {7, 222} covers the bodies from id 7 to 221, without the
  // fixed ones before and the specials after. The hair list has neither and is one run from start
  // to end.
  struct Run {
    const std::vector<std::string>& names;
    int first;
    int end;
  };
  const Run runs[] = {{Layer::NAME_PARTS_BODY, 7, 222},
                      {Layer::NAME_PARTS_HEAD, 0, 257},
                      {Layer::NAME_PARTS_ACCESSORY, 0, 164}};
  // is_sorted compares with the operator< of std::string, which goes by byte value and knows no
  // locale.
  for (const Run& run : runs)
    EXPECT_TRUE(std::is_sorted(run.names.begin() + run.first, run.names.begin() + run.end)) << run.names.front();
}

TEST(AvatarCatalogue, OutfitAndHairExceptions) {
  const auto has = [](const std::vector<std::string>& names, const std::string& name) {
    return std::find(names.begin(), names.end(), name) != names.end();
  };
  // The gap is narrow: brown females have style 03 in magenta, and black females have it in
  // maroon, but brown with maroon does not exist. Checking the neighbours shows that neither the
  // whole style nor the whole colour was dropped.
  EXPECT_TRUE(has(Layer::NAME_PARTS_BODY, "Female Brown Archer 03 Magenta"));
  EXPECT_FALSE(has(Layer::NAME_PARTS_BODY, "Female Brown Archer 03 Maroon"));
  EXPECT_TRUE(has(Layer::NAME_PARTS_BODY, "Female Black Archer 03 Maroon"));
  EXPECT_FALSE(has(Layer::NAME_PARTS_BODY, "Male Black Archer 02 Black")) << "male style 02 has no black";
  EXPECT_EQ(std::count(Layer::NAME_PARTS_BODY.begin(), Layer::NAME_PARTS_BODY.end(), "Male White Archer 05 Red"), 1)
      << "the early outfits keep ids 3-6 and are not repeated among the sorted ones";
  EXPECT_FALSE(has(Layer::NAME_PARTS_HEAD, "Hair Male 03 Black"));
  EXPECT_TRUE(has(Layer::NAME_PARTS_HEAD, "Hair Male 17 Fire"));
  EXPECT_FALSE(has(Layer::NAME_PARTS_HEAD, "Hair Female 18 Grey"));
}

TEST(AvatarCatalogue, CapIdsFollowTheSetMark) {
  struct Case {
    std::string name;
    int id;
  };
  // The "Second_" mark is part of the name and sends the search to the second set, so a cap of the
  // first set with the mark put in front is not found at all.
  const Case cases[] = {
      {"m_VikingHelmet01", 0},
      {"m_TurbanHelmet01", 25},
      {"Second_m_WitchHat01", 1000},
      {"Second_m_WinterHat01", 1053},
      {"Second_m_VikingHelmet01", -1},  // marked for the second set, where no such cap is
      {"Second_", -1},
      {"m_vikinghelmet01", -1},  // names match case for case
      {"", -1},
  };
  for (const Case& c : cases) EXPECT_EQ(Layer::GetCapIdFromName(c.name), c.id) << c.name;
  // Covers the whole second set, from 1000 for position 0 to 1053 for position 53.
  for (int position = 0; position < static_cast<int>(Layer::NAME_PARTS_CAP2.size()); ++position)
    EXPECT_EQ(Layer::GetCapIdFromName(Layer::NAME_PARTS_CAP2[position]), 1000 + position);

  EXPECT_EQ(Layer::GetCapNameFromIdx(1000), "Second_m_WitchHat01");
  EXPECT_EQ(Layer::GetCapNameFromIdx(25), "m_TurbanHelmet01");
  // These lie just outside the two ranges, 0 to 25 and 1000 to 1053. GetCapNameFromIdx throws for
  // them while FindName answers null, so a caller has to be ready for the one it uses.
  for (const int unknown : {-1, 26, 999, 1054}) {
    EXPECT_THROW(Layer::GetCapNameFromIdx(unknown), std::out_of_range) << unknown;
    EXPECT_EQ(Layer::FindName(Layer::CAP, unknown), nullptr) << unknown;
  }
}

TEST(AvatarCatalogue, ResourcePathsOfEachKindAndCapSet) {
  EXPECT_EQ(Layer::ModelPath(Layer::HEAD, "Hair Female 01 Black"), "Prefab/CharaParts/head/Hair Female 01 Black");
  EXPECT_EQ(Layer::ModelPath(Layer::BODY, "Male White Naked"), "Prefab/CharaParts/body/Male White Naked");
  EXPECT_EQ(Layer::ModelPath(Layer::ACCESSORY, "Halo 01"), "Prefab/CharaParts/accessory/Halo 01");
  EXPECT_EQ(Layer::ModelPath(Layer::CAP, "m_PopeHat01"), "Prefab/CharaParts/Cap/m_PopeHat01");
  // A cap of the second set is looked for in Cap2 and keeps its mark in the file name. IconPath is
  // given the name alone, so the kind of part plays no role in it.
  const std::string beachHat = Layer::GetCapNameFromIdx(1005);
  EXPECT_EQ(Layer::ModelPath(Layer::CAP, beachHat), "Prefab/CharaParts/Cap2/Second_m_BeachHat01");
  EXPECT_EQ(Layer::IconPath(beachHat), "Texture/CharaParts/Second_m_BeachHat01");
  // This 1005 stands for head 5; it only happens to equal the cap id used above.
  EXPECT_EQ(Layer::NewMarkCode(Layer::HEAD, 5), 1005);
}

TEST(AvatarIdList, NamesAndIdsConvertBothWays) {
  // The four places are body, head, accessory and cap, in that order, and an empty name becomes
  // -1.
  const CAvatarChangeHelper::CharaPartsStatus starting{"Male White Naked", "Hair Female 01 Black", "", ""};
  EXPECT_EQ(CAvatarChangeHelper::ConvertToIntList(starting), (std::vector<int>{0, 0, -1, -1}));

  // Among these are the last id of each kind (236, 256, 178 and 1053), both sides of the gap
  // between the cap sets (25 and 1000) and an avatar that wears nothing.
  const std::vector<std::vector<int>> lists = {
      {0, 0, -1, -1}, {236, 256, 178, 1053}, {7, 143, 164, 25}, {221, 129, 0, 1000}, {-1, -1, -1, -1}};
  for (const std::vector<int>& ids : lists) {
    const CAvatarChangeHelper::CharaPartsStatus status = CAvatarChangeHelper::ConvertToStatus(ids);
    EXPECT_EQ(CAvatarChangeHelper::ConvertToIntList(status), ids) << status.m_bodyPartsName;
  }
  // Every name of every list comes back to its own id.
  for (const Layer::PARTS_TYPE type : {Layer::BODY, Layer::HEAD, Layer::ACCESSORY, Layer::CAP})
    for (const bool second : {false, true}) {
      // Only caps have a second set; without this line its names would be looked up as bodies,
      // heads and accessories too.
      if (second && type != Layer::CAP) continue;
      const std::vector<std::string>& names = ListOf(type, second);
      for (int position = 0; position < static_cast<int>(names.size()); ++position)
        ASSERT_EQ(Layer::IdOfName(type, names[position]), position + (second ? 1000 : 0)) << names[position];
    }
}

TEST(AvatarIdList, BadListsLeaveTheirPartsEmpty) {
  // Created before the first conversion, so the messages checked at the end are all caught.
  testsupport::LogCapture log;
  const CAvatarChangeHelper::CharaPartsStatus none;
  EXPECT_EQ(CAvatarChangeHelper::ConvertToStatus({}), none) << "an avatar without parts";
  // 237, 179 and 26 are each one past the last id of their list, while head 3 is good: a bad id
  // costs only its own part.
  const CAvatarChangeHelper::CharaPartsStatus bad = CAvatarChangeHelper::ConvertToStatus({237, 3, 179, 26});
  EXPECT_EQ(bad.m_bodyPartsName, "");
  EXPECT_EQ(bad.m_headPartsName, "Hair Female 01 Cyan");
  EXPECT_EQ(bad.m_accessoryPartsName, "");
  EXPECT_EQ(bad.m_helmet, "");
  // With fewer than four entries even ids that would be good are not used, so no part is put on
  // from a list that was cut off.
  EXPECT_EQ(CAvatarChangeHelper::ConvertToStatus({1, 2, 0}), none) << "a short list wears nothing";
  EXPECT_EQ(CAvatarChangeHelper::ConvertToStatus({1, 2, 0, 3, 9}).m_headPartsName, "Hair Female 01 Brown") << "a long one its first four";
  // FourIds judges a list the same way but gives back ids: four entries, with -1 for a bad id, or
  // in all four places when the list is short.
  EXPECT_EQ(CAvatarChangeHelper::FourIds({237, 3, 179, 26}), (std::vector<int>{-1, 3, -1, -1})) << "what is saved or sent on";
  EXPECT_EQ(CAvatarChangeHelper::FourIds({5, 1}), (std::vector<int>{-1, -1, -1, -1}));
  EXPECT_TRUE(log.Saw("has the id 237")) << "a bad id is told, not dropped silently";
  EXPECT_TRUE(log.Saw("3 entries; wearing no parts"));
  EXPECT_TRUE(log.Saw("5 entries; reading the first four"));
}

}  // namespace
