/*
 * Puts the in-match widgets into the state a match begins with. Init runs as the component is
 * created and takes the super button's position from the save; SuperButton later turns that index
 * into a button. Each handle goes through TryGet, so a widget that was never wired is skipped.
 */
#include "game/screens/ViewInGameUILayer.h"

#include "game/app/CLauncherScript.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

constexpr int kArcher = 0;  // the soldier type chosen on the title

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.TryGet()) object->SetActive(shown);
}

}  // namespace

// The index comes from the save, so it is checked against the wired buttons at each call: with two
// buttons, a saved 2 gives null.
engine::Object* ViewInGameUILayer::SuperButton() const {
  if (m_superBtnIdx < 0 || m_superBtnIdx >= static_cast<int>(m_superBtnArr.size())) return nullptr;
  return m_superBtnArr[static_cast<size_t>(m_superBtnIdx)].TryGet();
}

void ViewInGameUILayer::Init() {
  // Without a save (a tool's scene) the first position.
  m_superBtnIdx = SaveLoad::Store() ? SaveLoad::Load<int>(SAVE_KEY::BTN_POS_SUPER) : 0;
  if (engine::Gauge* g = m_slider_stamina.TryGet()) g->SetValue(1.0f);
  if (engine::Gauge* g = m_slider_super.TryGet()) g->SetValue(0.0f);
  for (const auto& heart : m_hartIcon) SetShown(heart, true);
  if (CLauncherScript::s_selectingType == kArcher)
    for (const auto& shield : m_shieldIcon) SetShown(shield, false);
  // All positions are hidden, not just the saved one, so no button stays up after the index
  // changes.
  for (const auto& button : m_superBtnArr) SetShown(button, false);
  SetShown(m_ouenBtn, false);
  ParkCenterPillars();
  SetShown(m_classicBtlText, false);
  SetShown(m_noHelmetBtlText, false);
}

void ViewInGameUILayer::ParkCenterPillars() {
  // Index 0 goes to x -0.75 and index 1 to 0.75.
  for (size_t i = 0; i < m_fallPillerArr.size(); ++i)
    if (engine::Object* pillar = m_fallPillerArr[i].TryGet())
      pillar->SetLocalPosition({i == 0 ? -kPillarParkX : kPillarParkX, kPillarParkHeight, pillar->LocalPosition().z});
}

}  // namespace game
