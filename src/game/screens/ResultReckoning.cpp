/*
 * Turns a finished match into rating, coins, streak and rank change, then stores them.
 * ReckonResult fills a ResultPoints without saving anything, and ApplyResult writes that to the
 * save. Rate, coins and streaks are stored as finished totals while the win, loss and first-place
 * counters go up by one, so ApplyResult must run once per match.
 */
#include "game/screens/ResultReckoning.h"

#include <algorithm>

#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetConnectManager.h"

namespace game {
namespace {

constexpr int kMedalPlaces = 3;
constexpr int kShownStreakFrom = 2;  // a broken streak shorter than this is not worth a line
constexpr float kPercent = 100.0f;

// Places count from 0, so the first in the list has place 0.
int PlaceIn(const std::vector<ResultRow>& list, int charaId) {
  for (size_t i = 0; i < list.size(); ++i)
    if (list[i].id == charaId) return static_cast<int>(i);
  return ResultPoints::kNoPlace;
}

int Outcome(int winTeamId, int myTeam) {
  // A winning team of -1 is a draw and stays -1; otherwise 1 is a win and 0 a loss.
  if (winTeamId == -1) return -1;
  return winTeamId == myTeam ? 1 : 0;
}

// Friend rooms neither pay nor count.
bool CountsRecords() {
  const int mode = CNetConnectManager::s_selectGameMode;
  return mode == CNetConnectManager::TEN_PLAYER || mode == CNetConnectManager::TWO_ON_TWO;
}

void Streak(ResultPoints& p, const MatchResultInput& in) {
  p.streak = in.streak;
  p.bestStreak = in.bestStreak;
  // In modes that don't count, the streak passes through unchanged and no win bonus is worked out.
  if (!p.countsRecords) return;
  if (p.isWin == 0) {
    if (in.streak >= kShownStreakFrom) p.streakBroken = in.streak;
    p.streak = 0;
  } else if (p.isWin == 1) {
    p.streak = in.streak + 1;
    p.bestStreak = std::max(in.bestStreak, p.streak);
    p.streakShown = p.streak;
  }
  // A draw keeps the streak, and with it its bonus.
  p.winBonusCoin = CRatingUtility::CalcWinBonusCoin(p.streak);
}

void Increment(SAVE_KEY key) { SaveLoad::Save(key, SaveLoad::Load<int>(key) + 1); }

}  // namespace

ResultPoints ReckonResult(const MatchResultInput& in) {
  ResultPoints p;
  p.isWin = Outcome(in.winTeamId, in.myTeam);
  // A forced end skips the search and leaves myRank at its default.
  if (!in.isForceEnd) p.myRank = PlaceIn(in.teamLists[in.myTeam == 1 ? 1 : 0], in.myCharaId);
  p.addRate = CRatingUtility::CalcAddRatingNew(p.myRank, p.isWin, in.myTopRate, in.otherTopRate, in.nowRate);
  p.addCoin = CRatingUtility::CalcAddCoin(p.myRank, p.isWin, in.botsInOtherTeam);
  // The chance bonus comes on top of the base: a rate of 200 pays the base twice again.
  if (in.chanceBattleRate > 0 && p.isWin == 1) {
    p.chanceRate = static_cast<float>(in.chanceBattleRate) / kPercent;
    // Fractions are dropped: a rate of 50 on 15 coins adds 7.
    p.addCoinChance = static_cast<int>(p.chanceRate * static_cast<float>(p.addCoin));
    p.addRateChance = static_cast<int>(p.chanceRate * static_cast<float>(p.addRate));
  }
  p.countsRecords = CountsRecords();
  Streak(p, in);
  // The rating can't fall below 0, and the rank change below is judged on this limited value.
  p.newRate = std::max(0, in.nowRate + p.addRate + p.addRateChance);
  p.newCoin = in.nowCoin + p.addCoin + p.addCoinChance + p.winBonusCoin;
  p.medal = p.isWin == 1 && p.myRank < kMedalPlaces;
  const int before = CRatingUtility::GetRankIdx(in.nowRate), after = CRatingUtility::GetRankIdx(p.newRate);
  p.rankChange = after > before ? 1 : after < before ? -1 : 0;
  return p;
}

void ApplyResult(const MatchResultInput& in, const ResultPoints& p) {
  if (p.countsRecords) {
    // First place counts whatever the team's outcome.
    if (p.myRank == 0) Increment(SAVE_KEY::NUM_NO1);
    if (p.isWin == 0) {
      Increment(SAVE_KEY::NUM_LOSE);
      Increment(in.shieldSoldier ? SAVE_KEY::NUM_LOSE_SHIELD : SAVE_KEY::NUM_LOSE_ARROW);
    } else if (p.isWin == 1) {
      SaveLoad::Save(SAVE_KEY::MAX_NUM_CONSECUTIVE_WIN, p.bestStreak);
      Increment(SAVE_KEY::NUM_WIN);
      Increment(in.shieldSoldier ? SAVE_KEY::NUM_WIN_SHIELD : SAVE_KEY::NUM_WIN_ARROW);
    }
    // Saved for every outcome, since a loss must store the 0.
    SaveLoad::Save(SAVE_KEY::NUM_CONSECUTIVE_WIN, p.streak);
  }
  CSaveData::s_rate = p.newRate;
  CSaveData::s_coin = p.newCoin;
  CSaveData::Save();
  // Cleared last, after the results are saved.
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::ABNORMAL_END_FLG, false);
}

}  // namespace game
