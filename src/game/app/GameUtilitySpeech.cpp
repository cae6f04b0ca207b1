/*
 * Places a text popup either on the main canvas or under a given parent. The world point is turned
 * into a canvas position first, then the template is made, placed, filled and set bobbing. A popup
 * whose template has no label or no FuwaFuwaShun is still returned, just without the text or the
 * bobbing.
 */
#include "game/app/GameUtilitySpeech.h"

#include "engine/render/ui/Label.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/decor/FuwaFuwaShun.h"

namespace game::GameUtility {

engine::Object* ShowTextPopup(const std::string& str, const glm::vec3& worldPos, const glm::vec3& localPosMargine,
                              const engine::Ref<engine::Object>& parentTrans, float scale) {
  CGameManager* root = CGameManager::instance;
  if (!root || !root->m_mainCanvas) return nullptr;
  const glm::vec2 p = GetScreenPos(worldPos, *root->m_mainCanvas);
  engine::Object* popup = CreateUIObj(kTextPopupTemplate, glm::vec3(0.0f), glm::vec3(1.0f));
  if (!popup) return nullptr;
  SetLocalPos(*popup, glm::vec3(p, 0.0f) + localPosMargine);
  popup->SetActive(true);
  if (engine::Object* parent = parentTrans.TryGet()) {
    popup->SetParent(parent, false);
    // Under a parent the canvas position set above has no meaning, so the margin alone becomes the
    // local position.
    SetLocalPos(*popup, localPosMargine);
  }
  if (engine::Label* text = popup->GetInChildren<engine::Label>(true)) text->SetText(str);
  if (FuwaFuwaShun* bob = popup->Get<FuwaFuwaShun>()) {
    bob->m_scale = scale;
    bob->StartFuwafuwa();
  }
  return popup;
}

}  // namespace game::GameUtility
