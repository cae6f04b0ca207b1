/*
 * Answers yes or no about a received call's sender and its numbers, changing nothing. Ownership is
 * settled from the character's network object where there is one and from the id otherwise, and
 * the value checks compare with the game's weapon, part and name tables. The checks do not call
 * for one another, so a handler has to combine those its record needs: WeaponFitsSoldier, for one,
 * leaves the range to WeaponOk.
 */
#include "game/net/NetReceiveRules.h"

#include <algorithm>
#include <vector>

#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/avatar/AvatarPartCatalogue.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CCpuAI.h"
#include "game/data/CWeaponInfoManager.h"
#include "rooms/protocol/Calls.h"
#include "rooms/replica/NetView.h"
#include "rooms/replica/RoomSession.h"

namespace game::NetReceiveRules {
namespace {

constexpr int kBotIdStep = 1000;  // a bot's id is 1000 x (level + 1) + the index of its name

const CCharaController* FindChara(const CGameManager* root, int id) {
  if (!root) return nullptr;
  for (const auto& ref : root->m_charaObjList)
    if (const CCharaController* chara = ref.TryGet(); chara && chara->m_myId == id) return chara;
  return nullptr;
}

bool PartOk(AvatarPartCatalogue::PARTS_TYPE type, int id, bool noneAllowed) {
  // Decided before the lookup, so -1 is not searched for in the catalogue.
  if (id == kNoPart) return noneAllowed;
  return AvatarPartCatalogue::FindName(type, id) != nullptr;
}

}  // namespace

bool FromMaster(const rooms::replica::ReceivedCall& call, const rooms::replica::RoomSession& session) {
  // Outside a room nobody counts as the master, whatever actor the session still names.
  return session.InRoom() && call.sender == session.MasterActor();
}

bool SenderOwns(const rooms::replica::ReceivedCall& call, int charaId, const rooms::replica::RoomSession& session,
                const CGameManager* root) {
  const bool fromMaster = FromMaster(call, session);
  // The network object outranks the id. A room-owned one obeys the master, any other obeys its
  // owner alone, so even the master is refused for a character somebody else owns.
  if (const CCharaController* chara = FindChara(root, charaId))
    if (const auto* view = chara->GetObject().Get<rooms::replica::NetView>())
      return view->RoomOwned() ? fromMaster : view->Owner() == call.sender;
  // Reached when this device has no such character yet, or has it without a network view.
  return rooms::protocol::OwnsCharacter(charaId, call.sender, fromMaster);
}

bool WeaponOk(int weaponType, int level) {
  return weaponType >= 0 && weaponType < CWeaponInfoManager::NUM && level >= 0 &&
         level <= CWeaponInfoManager::MAX_LEVEL;
}

bool AdditionalValueOk(int value) {
  // 0 to 999 pass as a charge, which takes in kSuperVolley (777); 9998 and 9999 pass as
  // reflections; -1 and 1000 fail.
  return (value >= 0 && value <= kMaxCharge) || value == kReflectedShield || value == kReflectedArrow;
}

bool AvatarOk(std::span<const int32_t, 4> ids) {
  using P = AvatarPartCatalogue;
  return PartOk(P::BODY, ids[0], false) && PartOk(P::HEAD, ids[1], false) && PartOk(P::ACCESSORY, ids[2], true) &&
         PartOk(P::CAP, ids[3], true);
}

bool AiLevelOk(int charaId, int aiLevel) {
  if (charaId < rooms::protocol::kFirstBotId) return aiLevel == kHumanAiLevel;
  // For a bot with id 3002, 3002 / 1000 is 3, so its level must be 2, and 3002 % 1000 is 2, which
  // must lie below the number of names for level 2. The level's range is tested first, so
  // NameCount is asked only about levels 0 to 5.
  return aiLevel >= 0 && aiLevel <= kMaxBotLevel && charaId / kBotIdStep == aiLevel + 1 &&
         charaId % kBotIdStep < CCpuAI::NameCount(aiLevel);
}

bool WeaponFitsSoldier(int soldierType, int weaponType) {
  // Relies on the enum's order: everything from SHIELD_NORMAL upwards counts as a shield.
  const bool shield = weaponType >= CWeaponInfoManager::SHIELD_NORMAL;
  return shield == (soldierType == CCharaStatus::SHIELD);
}

bool StatusNumbersOk(int soldierType, int rate, int streak) {
  return (soldierType == CCharaStatus::ARCHER || soldierType == CCharaStatus::SHIELD) && rate >= 0 && streak >= 0;
}

bool TeamListOk(std::span<const int> ids, int roomSize) {
  // The size is compared as an int, so a negative roomSize refuses the list instead of turning
  // into a huge unsigned limit.
  if (static_cast<int>(ids.size()) > roomSize) return false;
  std::vector<int> sorted(ids.begin(), ids.end());
  std::sort(sorted.begin(), sorted.end());
  // Sorting the copy puts equal ids side by side: {3, 1, 3} becomes {1, 3, 3} and is refused. An
  // empty list has no pair and passes.
  return std::adjacent_find(sorted.begin(), sorted.end()) == sorted.end();
}

bool DamageOk(int damage, int remainHp) {
  return damage >= 0 && remainHp >= 0 && remainHp <= CCharaStatus::kFullHp;
}

bool CheerSenderOk(int senderId, bool isBot) { return isBot == (senderId >= rooms::protocol::kFirstBotId); }

}  // namespace game::NetReceiveRules
