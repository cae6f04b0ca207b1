#pragma once
// The two teams' name lists of the announcements: who is in each team, ordered by contribution,
// and what each row shows (medal or place, points, rank letter, weapon level, streak, the block
// button, the own mark). The layer draws the rows from these looks.
#include <string>
#include <vector>

#include "game/data/CWeaponInfoManager.h"

namespace game {

class CGameManager;

namespace announce {

// One character in a list.
struct Info {
  int id = 0;
  std::string name;
  int rate = 0;
  float contri = 0.0f;
  int streakWinsNum = 0;
  int weaponLv = 0;
  CWeaponInfoManager::TYPE_WEAPON weaponType = CWeaponInfoManager::ARROW_NORMAL;
};

// What one row shows.
struct RowLook {
  int medal = -1;          // 0 to 2 for the first three places with points shown; else -1
  std::string place;       // "4", "5"... with points shown; empty otherwise
  std::string contri;      // one decimal, or empty
  std::string rank;        // the rank letter of the rating
  std::string weaponLevel; // "Lv.3", or "Lv.-" for none
  int streak = 0;          // the streak the row shows
  bool streakShown = false;
  bool blockButton = false;
  bool ownMark = false;
};

// Medals for the first three places.
inline constexpr int kMedals = 3;
// Rows each side holds: the block buttons' indices expect ten.
inline constexpr size_t kRowsPerSide = 10;
// A streak shows from two wins on.
inline constexpr int kStreakShownFrom = 2;

// A weapon type read off the wire: one of the table's, else the plain bow.
CWeaponInfoManager::TYPE_WEAPON ValidWeapon(int type);

// The team's members of the match in list order, then ordered by points, highest first (equal
// points keep the list order). Points come from the contribution table when shown.
std::vector<Info> TeamList(const CGameManager& root, int teamId, bool withContri);

// The row of entry i. winTeamId -1 is the match start (the own streak stands); with points shown
// the winners' streak goes up by one and the losers' to none.
RowLook LookOf(const Info& entry, size_t i, bool showContri, int winTeamId, int entryTeam, int ownId, bool friendRoom);

// The looks of the list's rows, no more than the side's rows.
std::vector<RowLook> Rows(const std::vector<Info>& list, bool showContri, int winTeamId, int team, int ownId, bool friendRoom,
                          size_t rows = kRowsPerSide);

}  // namespace announce
}  // namespace game
