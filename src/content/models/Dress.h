#pragma once
// A character dressed the way a match dresses one, for scenes that show characters: a status
// naming the soldier and the weapon, a controller, the avatar's models and the weapon in hand.
#include <string_view>
#include <vector>

#include "engine/scene/Object.h"
#include "game/battle/CCharaController.h"

namespace content::models {

struct Outfit {
  std::vector<int> avatar;  // body, head, accessory and cap ids; -1 for none
  game::CCharaStatus::TYPE_SOLDIER soldier = game::CCharaStatus::ARCHER;
  game::CWeaponInfoManager::TYPE_WEAPON weapon = game::CWeaponInfoManager::ARROW_NORMAL;
};

// Dresses `chara` and plays `pose` from `cycle` (0..1) of its loop. The character faces the
// way its own object turns; the model inside it is not turned.
game::CCharaController& Dress(engine::Object& chara, const Outfit& outfit, std::string_view pose, float cycle = 0.0f);

}  // namespace content::models
