// The record panel's figures: this season's win rates from the counters, and a past season's
// saved record as the panel writes it.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "game/avatar/CAvatarChangeLayer.h"

namespace {

using Layer = game::CAvatarChangeLayer;

TEST(AvatarRecordTest, AWinRateIsAWholePercentShownWithOneDecimal) {
  struct Case {
    int wins, losses;
    const char* shown;
  };
  const Case cases[] = {
      {3, 1, "75.0"}, {1, 2, "33.0"}, {0, 0, "-"}, {0, 5, "0.0"}, {7, 0, "100.0"}, {2, 1, "66.0"},  // cut, never rounded up
  };
  for (const Case& c : cases) EXPECT_EQ(Layer::WinRateText(c.wins, c.losses), c.shown) << c.wins << " wins " << c.losses << " losses";
}

TEST(AvatarRecordTest, APastSeasonShowsItsSavedRecordAndADashForWhatItLacks) {
  struct Case {
    std::vector<int> saved;
    Layer::SeasonTexts shown;
  };
  const Case cases[] = {
      {{12, 3333, 5000, 0, 7}, {"12", "33.3", "50.0", "0.0", "7"}},
      {{}, {"-", "-", "-", "-", "-"}},
      {{0, 10000, 6667}, {"-", "100.0", "66.7", "-", "-"}},  // no rank reached; a list cut short
  };
  for (const Case& c : cases) {
    const Layer::SeasonTexts t = Layer::SeasonScoreTexts(c.saved);
    const std::vector<std::string> got{t.topRank, t.winRate, t.winRateArrow, t.winRateShield, t.bestStreak};
    const std::vector<std::string> want{c.shown.topRank, c.shown.winRate, c.shown.winRateArrow, c.shown.winRateShield, c.shown.bestStreak};
    EXPECT_EQ(got, want) << ::testing::PrintToString(c.saved);
  }
}

}  // namespace
