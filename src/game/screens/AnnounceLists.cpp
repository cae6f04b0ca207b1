/*
 * Turns the match's characters into sorted entries, and the entries into the texts and flags of
 * the rows, without touching the layer's objects. TeamList copies each member's values, and Rows
 * passes every entry to LookOf with its index, so the order left by the sort decides medals and
 * places. Nothing is kept between calls.
 */
#include "game/screens/AnnounceLists.h"

#include <algorithm>
#include <cstdio>

#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CContributionManager.h"
#include "game/data/CRatingUtility.h"

namespace game::announce {
namespace {

std::string OneDecimal(float value) {
  // snprintf cuts an overlong number to 31 characters instead of writing past the buffer.
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

}  // namespace

CWeaponInfoManager::TYPE_WEAPON ValidWeapon(int type) {
  // The range is tested on the int before the cast, so -1 and NUM both become ARROW_NORMAL.
  if (type < 0 || type >= static_cast<int>(CWeaponInfoManager::NUM)) return CWeaponInfoManager::ARROW_NORMAL;
  return static_cast<CWeaponInfoManager::TYPE_WEAPON>(type);
}

std::vector<Info> TeamList(const CGameManager& root, int teamId, bool withContri) {
  const CContributionManager* points = CContributionManager::instance();
  std::vector<Info> list;
  for (const auto& ref : root.m_charaObjList) {
    const CCharaController* chara = ref.TryGet();
    const CCharaStatus* status = chara ? chara->m_status.TryGet() : nullptr;
    // A character whose object or status is gone is left out, so a list can be shorter than its
    // team.
    if (!status || status->m_team != teamId) continue;
    list.push_back({.id = chara->m_myId,
                    .name = chara->m_ownerName,
                    .rate = chara->m_rate,
                    .contri = withContri && points ? points->PointsOf(chara->m_myId) : 0.0f,
                    .streakWinsNum = status->GetStreakWinsNum(),
                    .weaponLv = status->GetWeaponTypeForAI().m_level,
                    .weaponType = ValidWeapon(status->GetEquipWeaponType())});
  }
  // With points hidden every contri is 0, so the sort has to be stable: std::sort would be free to
  // shuffle the whole list.
  std::stable_sort(list.begin(), list.end(), [](const Info& a, const Info& b) { return a.contri > b.contri; });
  return list;
}

RowLook LookOf(const Info& entry, size_t i, bool showContri, int winTeamId, int entryTeam, int ownId, bool friendRoom) {
  RowLook look;
  // Index 2 still gets a medal, while index 3 is the first to get a number, "4".
  if (showContri && static_cast<int>(i) < kMedals) look.medal = static_cast<int>(i);
  else if (showContri) look.place = std::to_string(i + 1);
  if (showContri) look.contri = OneDecimal(entry.contri);
  // A negative rating is raised to 0 before the rank lookup.
  look.rank = CRatingUtility::GetRankStr(std::max(entry.rate, 0));
  look.weaponLevel = entry.weaponLv > 0 ? "Lv." + std::to_string(entry.weaponLv) : "Lv.-";
  // With a winner known and points shown, a winner who came with a streak of 1 shows 2, just
  // enough to be displayed, and a loser shows 0. With a winner known but points hidden, the streak
  // keeps its default of 0.
  if (winTeamId < 0) look.streak = entry.streakWinsNum;
  else if (showContri) look.streak = entryTeam == winTeamId ? entry.streakWinsNum + 1 : 0;
  look.streakShown = look.streak >= kStreakShownFrom && !friendRoom;
  look.ownMark = entry.id == ownId;
  look.blockButton = showContri && !look.ownMark;
  return look;
}

std::vector<RowLook> Rows(const std::vector<Info>& list, bool showContri, int winTeamId, int team, int ownId, bool friendRoom,
                          size_t rows) {
  std::vector<RowLook> looks;
  // A list longer than the side's rows shows its first rows only.
  for (size_t i = 0; i < list.size() && i < rows; ++i)
    looks.push_back(LookOf(list[i], i, showContri, winTeamId, team, ownId, friendRoom));
  return looks;
}

}  // namespace game::announce
