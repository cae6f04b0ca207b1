#include "content/scenes/BattleControls.h"

#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"
#include "game/battle/BattleCalls.h"

namespace content {
namespace {

// The super button's flight value, in tenths of a second.
constexpr int kSuperButtonFlight = 20;

game::CCharaController* OwnChara() {
  return game::CGameManager::instance ? game::CGameManager::instance->m_myCharaInfo.TryGet() : nullptr;
}

}  // namespace

void ControlHalf::OnPress(const engine::Pointer& pointer) {
  game::CCharaCtrlBtn* buttons = buttons_.TryGet();
  const engine::Canvas* canvas = GetCanvas();
  if (!buttons || !canvas) return;
  const float perUnit = canvas->Fit().screenPerUnit;
  const float x = pointer.position.x * perUnit, width = canvas->FullRect().Size().x * perUnit;
  right_ ? buttons->OnPress_Right(x, width) : buttons->OnPress_Left(x, width);
}

void ControlHalf::Up() {
  if (game::CCharaCtrlBtn* buttons = buttons_.TryGet()) right_ ? buttons->OnUp_Right() : buttons->OnUp_Left();
}

void OwnCharaGauges::OnUpdate() {
  game::CCharaController* chara = OwnChara();
  const game::CCharaStatus* status = chara ? chara->m_status.TryGet() : nullptr;
  if (!status) return;
  const bool ready = status->m_super >= game::CCharaStatus::kFullSuper && !status->m_isDeath;
  if (engine::Gauge* g = m_stamina.TryGet()) g->SetValue(status->m_stamina / game::CCharaStatus::kFullStamina);
  if (engine::Gauge* g = m_super.TryGet()) g->SetValue(status->m_super / game::CCharaStatus::kFullSuper);
  if (engine::Gauge* g = m_life.TryGet()) g->SetValue(static_cast<float>(status->m_hp) / game::CCharaStatus::kFullHp);
  if (engine::Object* o = m_superReady.TryGet(); o && o->ActiveSelf() != ready) o->SetActive(ready);
  if (ready && GetScene().GetInput().KeyDown(engine::Key::Space)) FireSuper();
}

// The own super acts at once, then goes to everyone.
void OwnCharaGauges::FireSuper() {
  game::CCharaController* chara = OwnChara();
  game::CCharaStatus* status = chara ? chara->m_status.TryGet() : nullptr;
  const game::CGameManager* gm = game::CGameManager::instance;
  if (!status || status->m_isDeath || status->m_super < game::CCharaStatus::kFullSuper || !gm || !gm->IsGamePlaying()) return;
  game::AttackInfo info;
  info.id = chara->m_myId;
  info.arrowSpeed = kSuperButtonFlight;
  info.pos = chara->GetObject().LocalPosition().x;
  info._weaponType = status->m_equipWeaponType;
  info._level = status->m_weaponLevelAI;
  chara->SuperAttack(info.pos, status->m_team, info.id, &chara->GetObject(), info._weaponType, 0, info._level, info.arrowSpeed);
  game::BattleCalls::Current().SendStartSuperAttack(info);
}

}  // namespace content
