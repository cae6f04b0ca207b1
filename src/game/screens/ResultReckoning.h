#pragma once
// What a finished match gives the player: the outcome, the place in the own team, the rating and
// gold with their bonuses, and the win streak. Pure, so the result screen only shows it; applying
// it to the player's data is one separate call.
#include <optional>
#include <string>
#include <vector>

#include "game/screens/AnnounceLists.h"

namespace game {

// One row of a team's name list, highest contribution first: the announcements' rows.
using ResultRow = announce::Info;

// The match as it ended and the player's records before it.
struct MatchResultInput {
  int winTeamId = -1;  // 0 or 1, -1 a draw
  bool isForceEnd = false;
  int chanceBattleRate = 0;  // percent; 0 when the match was no chance battle
  int myTeam = 0;
  int myCharaId = 0;
  // The name lists by team number; both empty when the match ended by force.
  std::vector<ResultRow> teamLists[2];
  int myTopRate = 0, otherTopRate = 0;  // the best rating in each team, the own one included
  int botsInOtherTeam = 0;
  bool shieldSoldier = false;
  // The player's records before the match.
  int nowRate = 0, nowCoin = 0;
  int streak = 0, bestStreak = 0;
};

struct ResultPoints {
  static constexpr int kNoPlace = 99;

  int isWin = 0;  // 1 won, 0 lost, -1 a draw
  int myRank = kNoPlace;
  int addRate = 0, addCoin = 0;
  float chanceRate = 0.0f;  // 1.5 for a chance battle at 150
  int addRateChance = 0, addCoinChance = 0;
  int winBonusCoin = 0;
  int newRate = 0, newCoin = 0;
  // The streak after the match; the counters move only in the modes that count.
  bool countsRecords = false;
  int streak = 0, bestStreak = 0;
  // The streak line: the new streak after a win, or the streak a loss broke (2 or more).
  std::optional<int> streakShown, streakBroken;
  bool medal = false;   // place 1 to 3 of a winning team
  int rankChange = 0;   // +1 the rank letter rose, -1 it fell
};

// Reads the game mode (CNetConnectManager::s_selectGameMode), as the rating calculations do.
ResultPoints ReckonResult(const MatchResultInput& in);
// The rating, the gold and the counters written to the player's data, all at once, before any of
// it is shown; the abnormal-end flag comes down with them.
void ApplyResult(const MatchResultInput& in, const ResultPoints& points);

}  // namespace game
