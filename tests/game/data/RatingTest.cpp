/*
 * Pins the results of CRatingUtility for rating changes, gold, streak bonuses and rank letters,
 * and the way CSaveData reads its master data. The functions use shared statics besides their
 * arguments, so the fixture first sets the default master data and a rate of 500. The master data
 * test runs without the fixture and supplies its own short list.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Log.h"

#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/net/CNetConnectManager.h"
#include "game/support/FreshProcess.h"

using namespace game;

namespace {

class RatingTest : public ::testing::Test {
 protected:
  void SetUp() override {
    CSaveData::s_masterData.assign(kMasterDataDefaults.begin(), kMasterDataDefaults.end());
    CSaveData::s_rate = 500;
  }
  testsupport::FreshProcess fresh;
};

struct RatingCase {
  // Places count from 0. isWin is 1 for a win, 0 for a loss and -1 for no result, which changes no
  // rating.
  int place, isWin, myTop, otherTop, nowRate, expected;
};

TEST_F(RatingTest, RatingChangeFollowsTheWorkedNumbers) {
  // Each place further down costs 2 in the first rows: 24, 22, 20 for wins and -4, -6, -8 for
  // losses. The tops 1999 and 2000 sit on either side of a step, where the gain falls from 10 to
  // 8.
  const RatingCase cases[] = {
      {0, 1, 0, 0, 0, 24},  {1, 1, 0, 0, 0, 22},  {2, 1, 0, 0, 0, 20},  {5, 1, 0, 0, 150, 18},
      {0, 1, 0, 0, 2500, 10},
      {0, 0, 0, 0, 500, -4}, {1, 0, 0, 0, 500, -6}, {2, 0, 0, 0, 500, -8},
      {0, 1, 4500, 0, 2500, 6},   {0, 0, 4500, 0, 2500, -2},
      {0, 1, 6000, 0, 2500, 3},   // f x g is just under 20 in single precision: 19, then 3
      {0, 1, 10000, 0, 2500, 2},  {0, 0, 10000, 0, 2500, 0},
      {0, 1, 1999, 0, 2500, 10},  {0, 1, 2000, 0, 2500, 8},
      {0, 1, 0, 9000, 2500, 10},  // the other team far above: no reduction
      {0, -1, 0, 0, 0, 0},
  };
  for (const RatingCase& c : cases)
    EXPECT_EQ(CRatingUtility::CalcAddRatingNew(c.place, c.isWin, c.myTop, c.otherTop, c.nowRate), c.expected)
        << "place " << c.place << " win " << c.isWin << " tops " << c.myTop << "/" << c.otherTop << " rate " << c.nowRate;
}

TEST_F(RatingTest, ALossBelowTheShieldRatingCostsNothingAndFriendRoomsCountNothing) {
  CSaveData::s_rate = 200;
  EXPECT_EQ(CRatingUtility::CalcAddRatingNew(0, 0, 0, 0, 200), 0);
  CSaveData::s_rate = 500;
  for (int mode : {2, 3}) {
    CNetConnectManager::s_selectGameMode = mode;
    // The same win outside these modes gives 24 rating and 120 gold, so the zeros come from the
    // mode alone.
    EXPECT_EQ(CRatingUtility::CalcAddRatingNew(0, 1, 0, 0, 0), 0);
    EXPECT_EQ(CRatingUtility::CalcAddCoin(0, 1, 0), 0);
  }
}

TEST_F(RatingTest, GoldByPlaceAndBots) {
  // Each bot takes a fifth of the full 120 until four bots leave 24, where it stays. Fractions are
  // cut off, so a product just under 48 pays 47; the 7 in the losing row arises likewise.
  const int winFirst[] = {120, 96, 72, 47, 24, 24, 24};  // 3 bots: 47 in single precision, not 48
  const int loseSecond[] = {20, 16, 12, 7, 4};
  for (int bots = 0; bots < 7; ++bots) EXPECT_EQ(CRatingUtility::CalcAddCoin(0, 1, bots), winFirst[bots]) << bots;
  for (int bots = 0; bots < 5; ++bots) EXPECT_EQ(CRatingUtility::CalcAddCoin(1, 0, bots), loseSecond[bots]) << bots;
  EXPECT_EQ(CRatingUtility::CalcAddCoin(0, -1, 0), 40) << "no result pays as a loss";
  EXPECT_EQ(CRatingUtility::CalcAddCoin(0, 7, 0), 0);
}

TEST_F(RatingTest, StreakBonusAndRankLetters) {
  // The bonus fits 15 gold a win, starts at the second win and stops growing at 150.
  EXPECT_EQ(CRatingUtility::CalcWinBonusCoin(1), 0);
  EXPECT_EQ(CRatingUtility::CalcWinBonusCoin(2), 30);
  EXPECT_EQ(CRatingUtility::CalcWinBonusCoin(10), 150);
  EXPECT_EQ(CRatingUtility::CalcWinBonusCoin(25), 150);

  // Lower bounds are inclusive: 99 is still E and 100 is already D.
  const std::pair<int, const char*> ranks[] = {{0, "E"},      {99, "E"},     {100, "D"},    {299, "D"},  {300, "C"},
                                               {600, "B"},    {1000, "A"},   {2000, "S"},   {4000, "S2"}, {6000, "S3"},
                                               {8000, "S4"},  {10000, "S5"}, {14999, "M"},  {15000, "GM"}};
  for (const auto& [rate, letter] : ranks) EXPECT_EQ(CRatingUtility::GetRankStr(rate), letter) << rate;
  EXPECT_EQ(CRatingUtility::GetRankIdx(15000), 11);
  // A rate of 1000 is rank A, index 4 counting E as 0, which gives 1.8.
  EXPECT_FLOAT_EQ(CRatingUtility::GetRankIdxRate(1000), 1.0f + 0.2f * 4);
}

TEST(MasterDataTest, AShortStoredListReadsZeroPastItsEndAndLogsIt) {
  std::vector<std::string> errors;
  engine::log::SetSink([&](engine::log::Level level, std::string_view line) {
    if (level == engine::log::Level::Error) errors.emplace_back(line);
  });
  // Ten entries cover MaxAINum at index 0 but do not reach ShieldHP.
  CSaveData::s_masterData = {7, 1, 2, 3, 4, 5, 6, 7, 8, 9};
  EXPECT_EQ(CSaveData::GetMasterData(MASTER_DATA_KEY::MaxAINum), 7);
  EXPECT_TRUE(errors.empty());
  EXPECT_EQ(CSaveData::GetMasterData(MASTER_DATA_KEY::ShieldHP), 0);
  EXPECT_EQ(errors, (std::vector<std::string>{"マスターデータサイズおかしい"}));
  // The sink refers to the local errors vector, so it must be removed before the test returns.
  engine::log::SetSink(nullptr);
  EXPECT_EQ(kMasterDataDefaults[static_cast<size_t>(MASTER_DATA_KEY::LoseAddRate3)], -40);
}

}  // namespace
