#include "content/models/Dress.h"

#include "engine/animation/Animator.h"
#include "game/avatar/CAvatarChangeHelper.h"

namespace content::models {

game::CCharaController& Dress(engine::Object& chara, const Outfit& outfit, std::string_view pose, float cycle) {
  auto* status = chara.Get<game::CCharaStatus>();
  if (!status) status = &chara.Add<game::CCharaStatus>();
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
