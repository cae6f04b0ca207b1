/*
 * Names what the save holds: numbered keys, positions of one-time flags, and paths of flags kept
 * outside the numbered keys. The key rows are a macro list that is expanded here into the SAVE_KEY
 * enum and again in SaveLoad.cpp into the table of tags, so a key's number and tag cannot drift
 * apart. SaveLoad takes a SAVE_KEY, finds its tag and uses that for the store, while a
 * FIRST_FLAG_KEY is an index into the one bool list under FIRST_FLAGS_LIST.
 */
#pragma once
// The numbered keys of the player's save file, one row each. The numbers and tags are in players'
// saves and never change: the numbers are positions in the list of store paths, and a gap names
// no key.
#include <cstdint>

// KEY(ID, number) is stored under the tag "KEY_" + ID; RENAMED(ID, number, tag) under its own
// tag. Each number and each tag belongs to one row (SaveLoad.cpp checks both as it compiles).
#define ARROWFALL_SAVE_KEYS(KEY, RENAMED)                             \
  KEY(USER_NAME, 0)                                                   \
  RENAMED(COIN, 1, "KEYCOIN")                                         \
  KEY(RATE, 2)                                                        \
  KEY(AVATAR, 3)                                                      \
  KEY(HAVE_ITEM_LIST_BODY, 4)                                         \
  KEY(HAVE_ITEM_LIST_HEAD, 5)                                         \
  KEY(HAVE_ITEM_LIST_ACCESSORY, 6)                                    \
  KEY(HAVE_ITEM_LIST_CAP, 7)                                          \
  RENAMED(SOUND_VOLUME_BGM, 8, "KEY_SOUND_VOLUME")                    \
  RENAMED(FIRST_FLAGS_LIST, 9, "KEY_FIRST_FLAGS_LIST2")               \
  KEY(OBJ_ID_USER_DATA, 10)                                           \
  KEY(MASTER_DATA_INT_LIST, 11)                                       \
  KEY(IS_BAN, 12)                                                     \
  KEY(PLAY_AREA_SIZE_FLOAT, 13)                                       \
  KEY(LAST_MASTER_DATA_GET_DAY, 14)                                   \
  KEY(LANGUAGE, 15)                                                   \
  KEY(BTN_POS_SUPER, 16)                                              \
  RENAMED(NUM_PLAY_GAME, 18, "KEY_NUM_PLAY_GAME2")                    \
  RENAMED(NUM_PLAY_GAME_ONCE, 19, "KEY_NUM_PLAY_GAME_ONCE2")          \
  KEY(REQUEST_REVIEW, 20)                                             \
  KEY(SOUND_VOLUME_SE, 21)                                            \
  KEY(IS_DONE_LOT_LUCKY_CM, 22)                                       \
  KEY(IS_AGREE_PRIVACY, 23)                                           \
  KEY(SAVED_MASTER_DATE_VERSION, 24)                                  \
  KEY(SETTING_MATCH_VIVE_NOT, 25)                                     \
  KEY(LAST_GET_LOGIN_BONUS_DAY, 26)                                   \
  KEY(NUM_CONSECUTIVE_WIN, 27)                                        \
  KEY(MAX_NUM_CONSECUTIVE_WIN, 28)                                    \
  KEY(NUM_KILL, 29)                                                   \
  KEY(NUM_WIN, 30)                                                    \
  KEY(NUM_LOSE, 31)                                                   \
  RENAMED(MOST_TOP_RANK, 32, "KEY_NUM_MOST_TOP_RANK")                 \
  KEY(SETTING_RECORD_REPLAY, 33)                                      \
  KEY(IS_SUPER_OUEN_MODE, 34)                                         \
  KEY(NUM_HIME_TALK, 35)                                              \
  KEY(HIME_TALK_ID_LIST, 36)                                          \
  KEY(SCORE_HIMETOKKUN, 37)                                           \
  KEY(NUM_NO1, 38)                                                    \
  KEY(RECORD_HIMETOKKUN2, 39)                                         \
  RENAMED(WEAPON_LEVEL_LIST, 40, "KEY_WEAPON_ATTACK_LEVEL_LIST")      \
  RENAMED(WEAPON_MODEL_LIST, 41, "KEY_WEAPON_ATTACK_MODEL_LIST")      \
  RENAMED(WEAPON_EQUIP_ARROW, 42, "KEY_WEAPON_ATTACK_EQUIP_ARROW")    \
  RENAMED(WEAPON_EQUIP_SHIELD, 43, "KEY_WEAPON_ATTACK_EQUIP_SHIELD")  \
  KEY(SETTING_NO_VOCALOID, 44)                                        \
  KEY(NUM_WIN_ARROW, 45)                                              \
  KEY(NUM_LOSE_ARROW, 46)                                             \
  KEY(NUM_WIN_SHIELD, 47)                                             \
  KEY(NUM_LOSE_SHIELD, 48)                                            \
  KEY(NEW_MARK_AVATAR_LIST, 49)                                       \
  KEY(SCORE_SEASON1_LIST, 50)                                         \
  KEY(LAST_HIME_TOKKUN_RETRY_DAY, 51)                                 \
  KEY(GET_BONUS_ID_LIST, 52)                                          \
  KEY(NUM_RESET_TICKET, 53)                                           \
  KEY(SETTING_EFFECT_OFF, 54)                                         \
  KEY(FRIEND_BATTLE_SCORE, 55)                                        \
  KEY(FAV_CAP_ID_LIST, 56)                                            \
  KEY(SCORE_SEASON2_LIST, 57)                                         \
  KEY(LAST_GET_RANK_IDX, 58)                                          \
  KEY(NUM_CHEAT_SEND, 59)                                             \
  KEY(NUM_HIKKOSHI_INPORT, 60)                                        \
  KEY(NUM_HIKKOSHI_EXPORT, 61)                                        \
  KEY(NUM_LOGIN, 62)                                                  \
  KEY(LAST_LOGIN_DAY, 63)                                             \
  KEY(USER_ID, 64)                                                    \
  KEY(NUM_BAN_GET, 65)                                                \
  KEY(SCORE_SEASON3_LIST, 66)                                         \
  KEY(SETTING_MATCH_WITH_BAN_PLAYER, 67)                              \
  KEY(BAN_USER_ID_LIST, 68)

namespace game {

// Changing the ID of a KEY row also changes its tag, and values saved under the old tag would no
// longer be found. To rename RATE, turn its row into a RENAMED one with number 2 and the tag
// "KEY_RATE". The values have a gap at 17, so code must not walk them by counting; SaveLoad throws
// for a number without a row.
enum class SAVE_KEY : int16_t {
// The "..." takes the tag that RENAMED passes and KEY does not, so one helper serves both kinds of
// row: USER_NAME gives "USER_NAME = 0," and COIN gives "COIN = 1,".
#define ARROWFALL_SAVE_KEY_ID(id, number, ...) id = number,
  // The helper is passed twice, once for each kind of row, because the enum has no use for the
  // tag. SaveLoad.cpp passes two different helpers, since there the tag matters.
  ARROWFALL_SAVE_KEYS(ARROWFALL_SAVE_KEY_ID, ARROWFALL_SAVE_KEY_ID)
#undef ARROWFALL_SAVE_KEY_ID
};

// One-time flags: positions in the bool list stored under FIRST_FLAGS_LIST.
enum class FIRST_FLAG_KEY : int16_t {
  // These values are stored positions: giving a flag another number makes it read whatever was
  // saved for that place. A new flag needs no change to existing saves, because LoadFirstFlag
  // answers false for a position past the end of the stored list.
  GET_TURTORIAL_COIN = 0,
  OPEN_SHIELD = 1,
  BOW_TUTORIAL_DONE = 2,
  SHIELD_TUTORIAL_DONE = 3,
  SUPER_OUEN = 4,
  SHOW_ATT_DIALOG = 5,
  SUPER_OUEN_EXP = 6,
  SHOW_ATT_DIALOG2 = 7,
  HIME_TALK_DONE = 8,
  HIME_RETRY_CM = 9,
  // Position 10 has no name. It still takes up a place in the list, so the flags from here on must
  // keep their explicit numbers.
  ABNORMAL_END_FLG = 11,
  SEASON2_EFFECT = 12,
  SHOW_TICKET_EXP = 13,
  SEASON3_EFFECT = 14,
  SETTING_NO_USE_GUIDE_LINE = 15,
  DONE_GOLD_REWARD = 16,
  // The highest position so far; once it is saved, the list holds at least 18 entries.
  IS_SEASON4_EFFECT = 17,
};

// Paths of the two once-flags kept beside the save file.
inline constexpr const char* kOnceFlagCapBlendPopup = "FLG_CAP_BLEND_POPUP";
// SaveLoad::GetOneceFlgAndSetTrue tells such flags apart by path alone, so each path must differ
// from the others.
inline constexpr const char* kOnceFlagCapFavPopup = "FLG_CAP_FAV_POPUP";

}  // namespace game
