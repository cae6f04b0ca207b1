// The avatar screen's cheer-game switch: whether a fallen player cheers in rhythm or by tapping.
// It is offered once the player has met the cheer game, and only while the game runs without
// ghosts (with ghosts a fallen player rises as one instead of cheering).
#include "engine/render/ui/Label.h"
#include "game/app/CGameManager.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.TryGet()) object->SetActive(shown);
}

}  // namespace

void CAvatarChangeLayer::ShowCheerSwitch() {
  SetShown(m_view.m_superOuenNotMark, !SaveLoad::Load<bool>(SAVE_KEY::IS_SUPER_OUEN_MODE));
  const CGameManager* root = CGameManager::instance;
  const bool ghosts = root && root->m_isYureiSystem;
  const bool offered = !ghosts && SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::SUPER_OUEN);
  SetShown(m_view.m_superOuenBtnParent, offered);
  if (!offered || SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::SUPER_OUEN_EXP)) return;
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::SUPER_OUEN_EXP, true);
  if (FuwaFuwaShun* hint = m_view.m_firstExpSuperOuen.TryGet()) hint->StartFuwafuwa();
}

void CAvatarChangeLayer::OnClick_superOuenBtn() {
  const bool on = !SaveLoad::Load<bool>(SAVE_KEY::IS_SUPER_OUEN_MODE);
  SaveLoad::Save(SAVE_KEY::IS_SUPER_OUEN_MODE, on);
  SetShown(m_view.m_superOuenNotMark, !on);
  FuwaFuwaShun* hint = m_view.m_superOuenExplain.TryGet();
  if (!hint) return;
  if (engine::Label* text = hint->GetObject().GetInChildren<engine::Label>(true))
    text->SetText(CSaveData::s_textTable.GetTextData(on ? kCheerOnRow : kCheerOffRow));
  hint->StartFuwafuwa();
}

}  // namespace game
