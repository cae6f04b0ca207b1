#include "game/data/CRatingUtility.h"

#include <algorithm>
#include <cstdint>
#include <cstdlib>

#include "game/data/CSaveData.h"
#include "game/net/CNetConnectManager.h"

// Every fraction here is single precision and every conversion truncates toward zero: the rewards
// players see depend on it (3 bots give 47 gold for a win, not 48). The build never fuses
// multiply-adds, so these lines give the same results on every machine.

namespace game {
namespace {

constexpr const char* kRankLetters[] = {"E", "D", "C", "B", "A", "S", "S2", "S3", "S4", "S5", "M", "GM"};
constexpr int kPercent = 100;
constexpr float kCoinCutPerBot = 0.2f;
constexpr float kCoinFloor = 0.2f;
constexpr int kStreakForBonus = 2;
constexpr int kStreakBonusCap = 10;

int Master(MASTER_DATA_KEY key) { return CSaveData::GetMasterData(key); }

// Ranked modes are the ten-player battle (0) and two-versus-two (1); friend rooms count nothing.
bool IsFriendRoom() { return CNetConnectManager::s_selectGameMode > 1; }

int ByPlace(int num, MASTER_DATA_KEY first, MASTER_DATA_KEY second, MASTER_DATA_KEY rest) {
  return Master(num == 0 ? first : num == 1 ? second : rest);
}

// A newcomer's win counts extra, less as the rating grows.
int WinBonusByRate(int nowRate) {
  if (nowRate < 100) return 14;
  if (nowRate < 300) return 12;
  if (nowRate < 600) return 10;
  if (nowRate < 1000) return 8;
  if (nowRate < 2000) return 6;
  return 0;
}

}  // namespace

std::string CRatingUtility::GetRankStr(int rate) { return kRankLetters[GetRankIdx(rate)]; }

int CRatingUtility::GetRankIdx(int rate) {
  for (size_t i = 0; i < NEED_RATE.size(); ++i)
    if (rate < NEED_RATE[i]) return static_cast<int>(i);
  return static_cast<int>(NEED_RATE.size());
}

int CRatingUtility::CalcAddRatingNew(int num, int isWinTeam, int mostHighRate_myTeam, int mostHighRate_otherTeam,
                                     int nowRate) {
  if (isWinTeam == -1 || IsFriendRoom()) return 0;
  if (isWinTeam == 0 && CSaveData::s_rate < NEED_RATE[1]) return 0;

  const float e = static_cast<float>(Master(MASTER_DATA_KEY::BIG_DIFF_SUB_RATE)) / kPercent;
  // The difference of two ratings can pass the int range: it is taken in 64 bits.
  const int64_t diff = std::abs(static_cast<int64_t>(mostHighRate_myTeam) - mostHighRate_otherTeam);
  const int bigDiffValue = Master(MASTER_DATA_KEY::BIG_DIFF_VALUE);
  const int64_t k = bigDiffValue != 0 ? diff / bigDiffValue : 0;
  float f = 1.0f - e * static_cast<float>(k);
  const float lowest = static_cast<float>(Master(MASTER_DATA_KEY::MOST_LOW_RATE)) / kPercent;
  if (f < lowest) f = lowest;

  const bool won = isWinTeam != 0;
  const int g = won ? ByPlace(num, MASTER_DATA_KEY::WinAddRate1, MASTER_DATA_KEY::WinAddRate2, MASTER_DATA_KEY::WinAddRate3)
                    : ByPlace(num, MASTER_DATA_KEY::LoseAddRate1, MASTER_DATA_KEY::LoseAddRate2, MASTER_DATA_KEY::LoseAddRate3);
  // The own team's higher top rating shrinks the change; e scales every change.
  const int change = mostHighRate_myTeam > mostHighRate_otherTeam
                         ? static_cast<int>(e * static_cast<float>(static_cast<int>(f * static_cast<float>(g))))
                         : static_cast<int>(e * static_cast<float>(g));
  if (!won) return change;
  return change + WinBonusByRate(nowRate);
}

int CRatingUtility::CalcAddCoin(int num, int isWinTeam, int cpuNum) {
  if (IsFriendRoom()) return 0;
  int g = 0;
  if (isWinTeam == 1)
    g = ByPlace(num, MASTER_DATA_KEY::WinAddCoin1, MASTER_DATA_KEY::WinAddCoin2, MASTER_DATA_KEY::WinAddCoin3);
  else if (isWinTeam == 0 || isWinTeam == -1)
    g = ByPlace(num, MASTER_DATA_KEY::LoseAddCoin1, MASTER_DATA_KEY::LoseAddCoin2, MASTER_DATA_KEY::LoseAddCoin3);
  const float m = std::max(1.0f - static_cast<float>(cpuNum) * kCoinCutPerBot, kCoinFloor);
  return static_cast<int>(m * static_cast<float>(g));
}

int CRatingUtility::CalcWinBonusCoin(int winNum) {
  if (winNum < kStreakForBonus) return 0;
  return std::min(winNum, kStreakBonusCap) * Master(MASTER_DATA_KEY::VALUE_COIN_CONTRI_WIN_BONUS);
}

float CRatingUtility::GetRankIdxRate(int rate) {
  return 1.0f + static_cast<float>(Master(MASTER_DATA_KEY::RATE_RANK_RATE)) / kPercent * static_cast<float>(GetRankIdx(rate));
}

}  // namespace game
