/*
 * Keeps the tuning keys and their defaults in one macro list and expands it twice: into an enum
 * whose values are list positions, and into an array of defaults in the same order.
 * SaveLoad::LoadMasterData fills CSaveData::s_masterData from the store, or from the defaults when
 * the stored list is empty, and clamps what it read to kMasterDataBound. CSaveData::GetMasterData
 * then indexes that list by key. The load therefore has to come before the first read, since an
 * empty list answers 0 for any key.
 */
#pragma once
// The 96 tuning integers, one row each: X(key, default). Readers scale them themselves (most are
// hundredths or tenths). The defaults are written to the save at the first start; a stored list
// is used afterwards (each value within kMasterDataBound), so a change here reaches new
// installations only. The two
// fair-play settings have no default: they stay 0. A row's place is its key's position in the
// stored list: add at the end.
#include <array>
#include <cstdint>

// Removing, inserting or swapping a row moves other keys onto values stored for their neighbours.
// Without MaxRoomNum, which is position 2, WinAddRate1 would move from 3 to 2 and read the 999 of
// a list stored earlier instead of its 50. A row added at the end lies past the end of such a
// list, so GetMasterData logs and returns 0 for it while the list is that short. The group notes
// must stay in block form: the backslashes join all the rows into one line, and a line comment
// would swallow the rest of it.
#define ARROWFALL_MASTER_DATA(X)                                \
  /* players and rooms */                                       \
  X(MaxAINum, 9)                                                \
  X(MaxPlayerNum, 10)                                           \
  X(MaxRoomNum, 999)                                            \
  /* rating change by place */                                  \
  X(WinAddRate1, 50)                                            \
  X(WinAddRate2, 40)                                            \
  X(WinAddRate3, 30)                                            \
  X(LoseAddRate1, -20)                                          \
  X(LoseAddRate2, -30)                                          \
  X(LoseAddRate3, -40)                                          \
  /* gold by place */                                           \
  X(WinAddCoin1, 120)                                           \
  X(WinAddCoin2, 100)                                           \
  X(WinAddCoin3, 80)                                            \
  X(LoseAddCoin1, 40)                                           \
  X(LoseAddCoin2, 20)                                           \
  X(LoseAddCoin3, 0)                                            \
  X(IsCheckBan, 0)                                              \
  X(MasterDataMargine, 0)                                       \
  X(ShieldHP, 3)                                                \
  /* contribution stars */                                      \
  X(STAR_NUM_KILL, 100)                                         \
  X(STAR_NUM_SHIELD, 100)                                       \
  X(STAR_NUM_OUEN, 5)                                           \
  /* gacha price, client version, maintenance, waiting, ads */  \
  X(GACHA_VALUE, 200)                                           \
  X(NEED_CLIENT_VERSION, 200)                                   \
  X(IS_MAINTENANCE, 0)                                          \
  X(TIME_MATCH_WAITING, 30)                                     \
  X(AD_INSTE_TIMES, 2)                                          \
  X(NUM_COUNT_FOR_GET_COIN, 3)                                  \
  X(TimeStartWait, 20)                                          \
  X(RATE_RANK_RATE, 20)                                         \
  X(BOT_DOWN_RATE, 12)                                          \
  X(MARGINE_ARROW_SUPER_ATK, 5)                                 \
  X(LOGIN_BONUS_CAP_NUM, 1)                                     \
  X(LOSE_HIGH_MARGINE_TARGET, 2000)                             \
  X(LOSE_HIGH_MARGINE_RATE, 70)                                 \
  X(ROOM_DIV_MARGINE2on2, 3)                                    \
  X(OPEN_2on2_NUM, 0)                                           \
  X(RATE_GET_2ON2, 10)                                          \
  X(TIME_MATCH_WAITING_EXPAND, 10)                              \
  X(IS_MAINTENANCE_IOS, 0)                                      \
  X(IS_MAINTENANCE_AND, 0)                                      \
  X(IS_MOVE_20n2, 0)                                            \
  X(AD_REWARD_TIMES_1, 2)                                       \
  X(AD_REWARD_TIMES_2, 2)                                       \
  X(SUPER_OUEN_GET_DIV, 250)                                    \
  X(SHOW_HIME_TOKKUN, 1)                                        \
  X(SUPER_OUEN_GET_DIV2, 170)                                   \
  X(MAX_ARROW_SPEED, 12)                                        \
  X(IS_DEAD_BODY_SYSTEM, 1)                                     \
  X(SHOW_FORCE_UPDATE, 0)                                       \
  X(TIME_FLYING_DEAD, 130)                                      \
  X(RATE_CHANCE_BATTLE, 300)                                    \
  X(BIG_DIFF_SUB_RATE, 20)                                      \
  X(BIG_DIFF_VALUE, 2000)                                       \
  X(MOST_LOW_RATE, 20)                                          \
  X(PROV_CHANGE_BATTLE, 40)                                     \
  X(VALUE_COIN_CONTRI_WIN_BONUS, 15)                            \
  X(S2_SHIELD_HP_REFLEC, 3)                                     \
  X(S2_SHIELD_HP_HIGH_GURD, 3)                                  \
  X(S2_SPEED_FAILY, 15)                                         \
  X(S2_ARROW_SPEED_BASE, 80)                                    \
  X(S2_ARROW_SPEED_LEVEL, 40)                                   \
  X(S2_ARROW_BIG_RATE, 14)                                      \
  X(S2_SHIELD_REFLEC_UP_SPEED, 50)                              \
  X(S2_SHIELD_HARD_TIME, 15)                                    \
  X(S2_TIME_MAX_TAME, 100)                                      \
  X(S2_MARGINE_ARROW_SUPER_ATK_BIG, 2)                          \
  X(S2_SHIELD_FIX_SPEED_REFLEC, 1750)                           \
  X(S2_SHIELD_FIX_SPEED, 2000)                                  \
  X(S2_RATE_STAMINA_STEP, 1000)                                 \
  X(S2_RATE_STAMINA, 1000)                                      \
  X(S2_TIME_CAN_NOT_MOVE_HOLD_STEP, 20)                         \
  X(S2_TIME_CAN_NOT_MOVE_HOLD_POWER, 30)                        \
  X(S2_TIME_FOR_SHOT_STEP_BY_LEVEL, 0)                          \
  X(S2_MARGINE_STEP, 50)                                        \
  X(S2_POWER_BOW_VAL_1, 60)                                     \
  X(S2_POWER_BOW_VAL_2, 20)                                     \
  X(S2_SEND_AVATAR_INFO, 1)                                     \
  X(S2_SPEED_POWER_SUPER, 120)                                  \
  X(S2_STAR_NUM_NORMALARROW, 100)                               \
  X(S2_STAR_NUM_BIG, 80)                                        \
  X(S2_STAR_NUM_POWER, 120)                                     \
  X(S2_STAR_NUM_STEP, 100)                                      \
  X(S2_STAR_NUM_NORMALSHIELD, 30)                               \
  X(S2_STAR_NUM_HARD, 12)                                       \
  X(S2_STAR_NUM_REFLEC, 20)                                     \
  X(S2_SHIELD_FIX_SPEED_HARD, 1750)                             \
  X(S2_STEP_STAMINA_BASE, 700)                                  \
  X(S2_STEP_STAMINA_LEVEL, 50)                                  \
  X(S2_TIME_TIRED_STEP, 300)                                    \
  X(S2_IS_YUREI, 1)                                             \
  X(S3_YUREI_SPEED_RED, 400)                                    \
  X(S3_YUREI_SPEED_BLUE, 200)                                   \
  X(S3_YUREI_REBORN_TAP_RATE, 70)                               \
  X(S3_YUREI_RED_GET_POWER, 50)                                 \
  X(S3_YUREI_BLUE_TIME, 350)                                    \
  X(S3_IS_CHEATER_CHECK, 0)

namespace game {

// No enumerator has a value of its own, so they count up from 0 in row order: MaxAINum is 0,
// MaxPlayerNum is 1, S3_IS_CHEATER_CHECK is 95. Num follows the last row and is the count, 96, not
// a key; GetMasterData finds no entry for it.
enum class MASTER_DATA_KEY : int16_t {
// Keeps the key and drops the default: X(MaxAINum, 9) becomes "MaxAINum,". The comma after the
// last row is what lets Num follow.
#define ARROWFALL_MASTER_DATA_KEY(key, value) key,
  ARROWFALL_MASTER_DATA(ARROWFALL_MASTER_DATA_KEY)
#undef ARROWFALL_MASTER_DATA_KEY
  Num
};

// Derived from the enum, so it follows the rows by itself; the array of defaults takes its size
// from it.
inline constexpr int kMasterDataCount = static_cast<int>(MASTER_DATA_KEY::Num);
// Stops the build when a row is added or dropped, so that the effect on stored lists is considered
// before the number is changed. It sees only the count: two swapped rows, or one removed and
// another inserted, still pass.
static_assert(kMasterDataCount == 96);

// The counterpart of the key macro: it keeps the default and drops the key, so X(MaxAINum, 9)
// becomes "9,". Both helpers are undefined right after use and do not reach the files that include
// this header.
#define ARROWFALL_MASTER_DATA_DEFAULT(key, value) value,
// The size and the values come from the same rows, so no element is left to be filled with 0, and
// kMasterDataDefaults[i] belongs to the key with value i: element 2 is 999, for MaxRoomNum.
// LoadMasterData copies the whole array into the save when the stored list is empty, and uses its
// size as the longest list it keeps.
inline constexpr std::array<int, kMasterDataCount> kMasterDataDefaults = {ARROWFALL_MASTER_DATA(ARROWFALL_MASTER_DATA_DEFAULT)};
#undef ARROWFALL_MASTER_DATA_DEFAULT

// Every tuning value a save holds is read within this bound, five times the largest default.
inline constexpr int kMasterDataBound = 10'000;

}  // namespace game
