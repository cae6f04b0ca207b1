// Saves that read well but hold values the game never writes: each is brought into its range at
// launch, with a warning, and a value of the wrong type counts as absent.
#include <filesystem>
#include <limits>

#include "game/app/CGameManager.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/CWeaponInfoManager.h"

#include "game/support/PlayerDataTest.h"
#include "support/LogCapture.h"

using namespace game;
using W = CWeaponInfoManager;

namespace {

struct RangeCase {
  const char* fixture;
  engine::Language system;
  int coin, rate, language;
  std::vector<int> bodies, caps;
  float bgm, se;
  W::TYPE_WEAPON bow, shield;
  std::vector<int> levels;
  const char* warned;  // one of the warnings the launch gives
};

void PrintTo(const RangeCase& c, std::ostream* out) { *out << c.fixture; }

class SavedRangesTest : public testsupport::PlayerDataTest, public ::testing::WithParamInterface<RangeCase> {
 protected:
  engine::Object& root = scene.CreateObject("GameRoot");
  CGameManager& manager = root.Add<CGameManager>();
};

TEST_P(SavedRangesTest, EveryValueIsBroughtIntoItsRange) {
  const RangeCase& c = GetParam();
  std::filesystem::copy_file(std::string(ARROWFALL_DATA_FIXTURES) + "/" + c.fixture, dataDir / "save.json");
  OpenStore();
  ASSERT_EQ(store->LastLoad().outcome, engine::SaveLoadOutcome::Loaded);
  W& weapons = root.Add<W>();
  manager.m_lastAttackDataManager = &weapons;
  testsupport::LogCapture logs;

  CSaveData::LoadLangSetting(c.system);
  CSaveData::Load(true);
  ASSERT_TRUE(CSaveData::s_isLoadedSave);
  EXPECT_EQ(CSaveData::s_coin, c.coin);
  EXPECT_EQ(CSaveData::s_rate, c.rate);
  EXPECT_EQ(CSaveData::s_settedLang, c.language);
  EXPECT_EQ(CSaveData::s_haveItemList_body, c.bodies);
  EXPECT_EQ(CSaveData::s_haveItemList_cap, c.caps);
  EXPECT_EQ(CGameManager::s_volume_bgm, c.bgm);
  EXPECT_EQ(CGameManager::s_volume_se, c.se);
  EXPECT_EQ(W::GetEquipedWeaponType(false), c.bow);
  EXPECT_EQ(W::GetEquipedWeaponType(true), c.shield);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::WEAPON_EQUIP_SHIELD), c.shield) << "a shield that is none is repaired in the save";
  for (int t = 0; t < W::NUM; ++t) EXPECT_EQ(weapons.GetMyWeaponInfo(static_cast<W::TYPE_WEAPON>(t))->m_level, c.levels[t]) << t;
  EXPECT_TRUE(logs.Saw(c.warned));
  EXPECT_EQ(engine::FaultCount(), 0);
}

constexpr float kNoVolume = 0.0f, kFullVolume = 1.0f, kFirstBgm = 0.3f, kFirstSe = 0.7f;

INSTANTIATE_TEST_SUITE_P(
    Fixtures, SavedRangesTest,
    ::testing::Values(
        // The largest ints, unknown and repeated parts, a NaN and a string for volumes, no such weapons.
        RangeCase{"values-past-their-ends.json", engine::Language::English, CSaveData::kMaxCoin, CSaveData::kMaxRate, 1,
                  {0, 1}, {1003, 5, 5, 5}, kFirstBgm, kFirstSe, W::ARROW_NORMAL, W::SHIELD_NORMAL,
                  {0, W::MAX_LEVEL, W::MAX_LEVEL, 3, 0, 0, 0}, "\"KEY_SOUND_VOLUME_SE\" holds a value of type string"},
        // Below every start: negative gold and rating, volumes past both ends, a list of the wrong type.
        RangeCase{"values-below-their-starts.json", engine::Language::Japanese, 0, 0, 1, {0, 1, 2}, {}, kFullVolume,
                  kNoVolume, W::ARROW_NORMAL, W::SHIELD_NORMAL, {W::MAX_LEVEL, 0, 0, 0, 0, 0, 0},
                  "KEY_RATE holds -2147483648, outside 0 to 999999999"}),
    [](const auto& info) {
      std::string name = info.param.fixture;
      name = name.substr(0, name.find('.'));
      for (char& ch : name)
        if (ch == '-') ch = '_';
      return name;
    });

// Capped copies: a list of one cap far past any real count keeps the most one can own.
TEST_F(SavedRangesTest, CopiesOfOneCapStopAtTheirBound) {
  SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_CAP, std::vector<int>(CSaveData::kMaxCopiesPerCap * 3, 5));
  manager.m_lastAttackDataManager = &root.Add<W>();
  CSaveData::Load(true);
  EXPECT_EQ(CSaveData::s_haveItemList_cap, std::vector<int>(CSaveData::kMaxCopiesPerCap, 5));
}

// Tuning values at the ends of the int range, which the rating step multiplies together.
TEST_F(SavedRangesTest, TuningValuesStayWithinTheirBoundAndTheRatingStepWithinAnInt) {
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  struct Case {
    int stored, read, ratingStep;
  };
  // All at the top bound: e = 100, f floored at 100, g = 10000, so 100 x (100 x 10000).
  for (const Case c : {Case{kMax, kMasterDataBound, 100'000'000}, Case{kMin, -kMasterDataBound, -100'000'000}}) {
    SCOPED_TRACE(c.stored);
    SaveLoad::SaveList(SAVE_KEY::MASTER_DATA_INT_LIST, std::vector<int>(kMasterDataDefaults.size(), c.stored));
    testsupport::LogCapture logs;
    SaveLoad::LoadMasterData();
    EXPECT_EQ(CSaveData::s_masterData, std::vector<int>(kMasterDataDefaults.size(), c.read));
    EXPECT_TRUE(logs.Saw("KEY_MASTER_DATA_INT_LIST holds 96 entries outside -10000 to 10000"));
    CSaveData::s_rate = 500;
    EXPECT_EQ(CRatingUtility::CalcAddRatingNew(0, 1, kMax, kMin, 2500), c.ratingStep);
  }
}

TEST(RatingRanges, TheRatingStepCannotOverflowOnExtremeTops) {
  const testsupport::FreshProcess fresh;
  CSaveData::s_masterData.assign(kMasterDataDefaults.begin(), kMasterDataDefaults.end());
  CSaveData::s_rate = 500;
  constexpr int kMax = std::numeric_limits<int>::max(), kMin = std::numeric_limits<int>::min();
  // The widest gap floors the factor at its lowest: 0.2 x 50 = 10, then 0.2 x 10 = 2.
  EXPECT_EQ(CRatingUtility::CalcAddRatingNew(0, 1, kMax, kMin, 2500), 2);
  EXPECT_EQ(CRatingUtility::CalcAddRatingNew(0, 1, kMin, kMax, 2500), 10) << "no reduction when the other team is above";
}

}  // namespace
