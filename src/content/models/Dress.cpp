/*
 * Makes a dressed character in two steps: OutfitOf turns part names into ids and a weapon into a
 * soldier type, then Dress puts the result on an object. Dress reuses a status and controller
 * already on the object, so one object can be dressed again. The status is filled in before the
 * avatar loads, and the pose starts last.
 */
#include "content/models/Dress.h"

#include "engine/animation/Animator.h"
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/data/CSaveData.h"
#include "game/data/MasterData.h"

namespace content::models {
namespace {

// Scenes that show characters without the game's start-up still read the weapons' tuning (the
// shields' strength): give them the built-in values, kept in memory only.
void UseBuiltInTuningUntilLoaded() {
  // Values already present are kept, so this cannot overwrite loaded tuning.
  if (!game::CSaveData::s_masterData.empty()) return;
  game::CSaveData::s_masterData.assign(game::kMasterDataDefaults.begin(), game::kMasterDataDefaults.end());
}

}  // namespace

Outfit OutfitOf(std::string_view body, std::string_view head, std::string_view accessory, std::string_view cap,
                game::CWeaponInfoManager::TYPE_WEAPON weapon) {
  using Catalogue = game::AvatarPartCatalogue;
  Outfit outfit;
  outfit.avatar = {Catalogue::IdOfName(Catalogue::BODY, std::string(body)), Catalogue::IdOfName(Catalogue::HEAD, std::string(head)),
                   Catalogue::IdOfName(Catalogue::ACCESSORY, std::string(accessory)),
                   Catalogue::GetCapIdFromName(std::string(cap))};
  outfit.weapon = weapon;
  // The weapon alone decides the soldier: arrow types give ARCHER, all others SHIELD.
  outfit.soldier = game::CWeaponInfoManager::IsArrowType(weapon) ? game::CCharaStatus::ARCHER : game::CCharaStatus::SHIELD;
  return outfit;
}

game::CCharaController& Dress(engine::Object& chara, const Outfit& outfit, std::string_view pose, float cycle) {
  UseBuiltInTuningUntilLoaded();
  auto* status = chara.Get<game::CCharaStatus>();
  if (!status) status = &chara.Add<game::CCharaStatus>();
  // Reset comes before the soldier and weapon are set, so it cannot undo them.
  status->Reset();
  status->m_soldierType = outfit.soldier;
  status->SetWeaponType(outfit.weapon, 1);
  auto* controller = chara.Get<game::CCharaController>();
  if (!controller) controller = &chara.Add<game::CCharaController>();
  game::CAvatarChangeHelper::LoadAvatarFromList(nullptr, outfit.avatar, chara, 0.0f, controller);
  if (engine::Animator* animator = controller->animator.TryGet()) animator->Play(pose, cycle);
  return *controller;
}

}  // namespace content::models
