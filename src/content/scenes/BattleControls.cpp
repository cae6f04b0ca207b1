/*
 * Links the battle on one device to its display. ControlHalf passes presses to the control
 * buttons, OwnCharaFeed sends the own character's state to the display each frame, and BattleClock
 * counts down and closes the match. They look their targets up again at each call and do nothing
 * when one they need is missing.
 */
#include "content/scenes/BattleControls.h"

#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"

namespace content {
namespace {

game::CCharaController* OwnChara() {
  return game::CGameManager::instance ? game::CGameManager::instance->m_myCharaInfo.TryGet() : nullptr;
}

bool Shown(const engine::Object* o) { return o && o->ActiveInHierarchy(); }

}  // namespace

void ControlHalf::OnPress(const engine::Pointer& pointer) {
  game::CCharaCtrlBtn* buttons = buttons_.TryGet();
  const engine::Canvas* canvas = GetCanvas();
  if (!buttons || !canvas) return;
  const float perUnit = canvas->Fit().screenPerUnit;
  // Both values are scaled alike, so their ratio stays that of the canvas: at 2 per unit, 300 of
  // 1000 becomes 600 of 2000.
  const float x = pointer.position.x * perUnit, width = canvas->FullRect().Size().x * perUnit;
  right_ ? buttons->OnPress_Right(x, width) : buttons->OnPress_Left(x, width);
}

void ControlHalf::Up() {
  if (game::CCharaCtrlBtn* buttons = buttons_.TryGet()) right_ ? buttons->OnUp_Right() : buttons->OnUp_Left();
}

void OwnCharaFeed::OnUpdate() {
  game::CInGameUILayer* display = display_.TryGet();
  game::CCharaController* chara = OwnChara();
  const game::CCharaStatus* status = chara ? chara->m_status.TryGet() : nullptr;
  if (!display || !status || !display->IsOpen()) return;
  display->UpdateStaminaUI(status->m_stamina / game::CCharaStatus::kFullStamina);
  display->UpdateSuperUI(status->m_super / game::CCharaStatus::kFullSuper);
  // shownHp_ starts at -1, so a first reading of zero or more is sent; after that only a change
  // is.
  if (status->m_hp != shownHp_) {
    shownHp_ = status->m_hp;
    display->UpdateLifeUIByHP(status->m_hp);
  }
  const bool ready = status->m_super >= game::CCharaStatus::kFullSuper && !status->m_isDeath && !chara->m_staminaOut;
  if (ready) display->ShowSuperButtonIf();
  else display->HideSuperButton();
  // With ghosts the cheer button waits for the ghost's dive.
  const bool ghosts = game::CGameManager::instance && game::CGameManager::instance->m_isYureiSystem;
  // down_ still holds the last frame's state here, so the button is asked for once per fall, not
  // on each frame spent down.
  if (status->m_isDeath && !down_ && !ghosts) display->ShowOuenBtn();
  down_ = status->m_isDeath;
  if (!GetScene().GetInput().KeyDown(engine::Key::Space) || !display->m_view) return;
  if (Shown(display->m_view->SuperButton())) display->OnClick_superBtn();
  else if (Shown(display->m_view->m_ouenBtn.TryGet())) display->OnClickOuenBtn();
}

void BattleClock::OnUpdate() {
  // The clock stops with the match, however it ended.
  const game::CGameManager* root = game::CGameManager::instance;
  if (left_ <= 0 || (root && !root->IsGamePlaying())) return;
  sinceTick_ += GetTime().deltaTime;
  if (sinceTick_ < 1.0f) return;
  // Keeping the remainder stops drift: 1.25 leaves 0.25. A frame of 2.5 seconds ticks once and
  // leaves 1.5, so the next frame ticks again.
  sinceTick_ -= 1.0f;
  --left_;
  Tick();
}

// OnStart calls this before any time is counted, so the full starting number is shown first.
void BattleClock::Tick() {
  game::CGameManager* root = game::CGameManager::instance;
  game::CInGameUILayer* display = display_.TryGet();
  if (!root || !display) return;
  root->UpdateTimeCntText(left_);
  if (left_ > 0) return;
  root->m_gameState = game::CGameManager::STATE_GAME::RESULT;
  display->HideHomeBtn();
  display->HideOuenBtn();
  display->HideSuperButton();
  display->HideDangerMarks();
}

}  // namespace content
