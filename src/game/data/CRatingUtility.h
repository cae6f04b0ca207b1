#pragma once
// Ratings: rank letters and the rating and gold a finished match gives. Pure functions of their
// arguments, the master data, the player's rating and the game mode.
#include <array>
#include <string>

namespace game {

class CRatingUtility {
 public:
  // Entry i is the lowest rating of rank i + 1. Entry 1 also opens the shield soldier and is the
  // floor below which a loss costs nothing.
  static constexpr std::array<int, 11> NEED_RATE = {100, 300, 600, 1000, 2000, 4000, 6000, 8000, 10000, 12000, 15000};

  static std::string GetRankStr(int rate);
  static int GetRankIdx(int rate);
  // num: place in the match ranking (0 first); isWinTeam: 1 won, 0 lost, -1 no result.
  static int CalcAddRatingNew(int num, int isWinTeam, int mostHighRate_myTeam, int mostHighRate_otherTeam, int nowRate);
  static int CalcAddCoin(int num, int isWinTeam, int cpuNum);
  static int CalcWinBonusCoin(int winNum);
  static float GetRankIdxRate(int rate);
};

}  // namespace game
