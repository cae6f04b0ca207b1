#pragma once
// The 96 tuning integers. Readers scale them themselves (most are hundredths or tenths).
#include <array>
#include <cstdint>

namespace game {

enum class MASTER_DATA_KEY : int16_t {
  MaxAINum, MaxPlayerNum, MaxRoomNum,
  WinAddRate1, WinAddRate2, WinAddRate3, LoseAddRate1, LoseAddRate2, LoseAddRate3,
  WinAddCoin1, WinAddCoin2, WinAddCoin3, LoseAddCoin1, LoseAddCoin2, LoseAddCoin3,
  IsCheckBan, MasterDataMargine, ShieldHP,
  STAR_NUM_KILL, STAR_NUM_SHIELD, STAR_NUM_OUEN,
  GACHA_VALUE, NEED_CLIENT_VERSION, IS_MAINTENANCE, TIME_MATCH_WAITING, AD_INSTE_TIMES,
  NUM_COUNT_FOR_GET_COIN, TimeStartWait, RATE_RANK_RATE, BOT_DOWN_RATE, MARGINE_ARROW_SUPER_ATK,
  LOGIN_BONUS_CAP_NUM, LOSE_HIGH_MARGINE_TARGET, LOSE_HIGH_MARGINE_RATE, ROOM_DIV_MARGINE2on2,
  OPEN_2on2_NUM, RATE_GET_2ON2, TIME_MATCH_WAITING_EXPAND, IS_MAINTENANCE_IOS, IS_MAINTENANCE_AND,
  IS_MOVE_20n2, AD_REWARD_TIMES_1, AD_REWARD_TIMES_2, SUPER_OUEN_GET_DIV, SHOW_HIME_TOKKUN,
  SUPER_OUEN_GET_DIV2, MAX_ARROW_SPEED, IS_DEAD_BODY_SYSTEM, SHOW_FORCE_UPDATE, TIME_FLYING_DEAD,
  RATE_CHANCE_BATTLE, BIG_DIFF_SUB_RATE, BIG_DIFF_VALUE, MOST_LOW_RATE, PROV_CHANGE_BATTLE,
  VALUE_COIN_CONTRI_WIN_BONUS, S2_SHIELD_HP_REFLEC, S2_SHIELD_HP_HIGH_GURD, S2_SPEED_FAILY,
  S2_ARROW_SPEED_BASE, S2_ARROW_SPEED_LEVEL, S2_ARROW_BIG_RATE, S2_SHIELD_REFLEC_UP_SPEED,
  S2_SHIELD_HARD_TIME, S2_TIME_MAX_TAME, S2_MARGINE_ARROW_SUPER_ATK_BIG, S2_SHIELD_FIX_SPEED_REFLEC,
  S2_SHIELD_FIX_SPEED, S2_RATE_STAMINA_STEP, S2_RATE_STAMINA, S2_TIME_CAN_NOT_MOVE_HOLD_STEP,
  S2_TIME_CAN_NOT_MOVE_HOLD_POWER, S2_TIME_FOR_SHOT_STEP_BY_LEVEL, S2_MARGINE_STEP,
  S2_POWER_BOW_VAL_1, S2_POWER_BOW_VAL_2, S2_SEND_AVATAR_INFO, S2_SPEED_POWER_SUPER,
  S2_STAR_NUM_NORMALARROW, S2_STAR_NUM_BIG, S2_STAR_NUM_POWER, S2_STAR_NUM_STEP,
  S2_STAR_NUM_NORMALSHIELD, S2_STAR_NUM_HARD, S2_STAR_NUM_REFLEC, S2_SHIELD_FIX_SPEED_HARD,
  S2_STEP_STAMINA_BASE, S2_STEP_STAMINA_LEVEL, S2_TIME_TIRED_STEP, S2_IS_YUREI,
  S3_YUREI_SPEED_RED, S3_YUREI_SPEED_BLUE, S3_YUREI_REBORN_TAP_RATE, S3_YUREI_RED_GET_POWER,
  S3_YUREI_BLUE_TIME, S3_IS_CHEATER_CHECK,
  Num
};

inline constexpr int kMasterDataCount = static_cast<int>(MASTER_DATA_KEY::Num);
static_assert(kMasterDataCount == 96);

// Written to the save at the first start; a stored list is used unchanged afterwards, so a change
// here reaches new installations only. The two fair-play settings have no default: they stay 0.
inline constexpr std::array<int, kMasterDataCount> kMasterDataDefaults = {
    9, 10, 999,                       // players and rooms
    50, 40, 30, -20, -30, -40,        // rating change by place
    120, 100, 80, 40, 20, 0,          // gold by place
    0, 0, 3,                          // IsCheckBan, MasterDataMargine, ShieldHP
    100, 100, 5,                      // contribution stars
    200, 200, 0, 30, 2,               // gacha price, client version, maintenance, waiting, ads
    3, 20, 20, 12, 5,                 // NUM_COUNT_FOR_GET_COIN .. MARGINE_ARROW_SUPER_ATK
    1, 2000, 70, 3,                   // LOGIN_BONUS_CAP_NUM .. ROOM_DIV_MARGINE2on2
    0, 10, 10, 0, 0,                  // OPEN_2on2_NUM .. IS_MAINTENANCE_AND
    0, 2, 2, 250, 1,                  // IS_MOVE_20n2 .. SHOW_HIME_TOKKUN
    170, 12, 1, 0, 130,               // SUPER_OUEN_GET_DIV2 .. TIME_FLYING_DEAD
    300, 20, 2000, 20, 40,            // RATE_CHANCE_BATTLE .. PROV_CHANGE_BATTLE
    15, 3, 3, 15,                     // VALUE_COIN_CONTRI_WIN_BONUS .. S2_SPEED_FAILY
    80, 40, 14, 50,                   // S2_ARROW_SPEED_BASE .. S2_SHIELD_REFLEC_UP_SPEED
    15, 100, 2, 1750,                 // S2_SHIELD_HARD_TIME .. S2_SHIELD_FIX_SPEED_REFLEC
    2000, 1000, 1000, 20,             // S2_SHIELD_FIX_SPEED .. S2_TIME_CAN_NOT_MOVE_HOLD_STEP
    30, 0, 50,                        // S2_TIME_CAN_NOT_MOVE_HOLD_POWER .. S2_MARGINE_STEP
    60, 20, 1, 120,                   // S2_POWER_BOW_VAL_1 .. S2_SPEED_POWER_SUPER
    100, 80, 120, 100,                // S2_STAR_NUM_NORMALARROW .. S2_STAR_NUM_STEP
    30, 12, 20, 1750,                 // S2_STAR_NUM_NORMALSHIELD .. S2_SHIELD_FIX_SPEED_HARD
    700, 50, 300, 1,                  // S2_STEP_STAMINA_BASE .. S2_IS_YUREI
    400, 200, 70, 50,                 // S3_YUREI_SPEED_RED .. S3_YUREI_RED_GET_POWER
    350, 0,                           // S3_YUREI_BLUE_TIME, S3_IS_CHEATER_CHECK
};

}  // namespace game
