/*
 * Aims a test bubble at the canvas position of this bubble's RIGHT_DOWN tail, and does nothing
 * when that tail is unset or gone.
 */
#include "game/app/popup/PopupShippo.h"

#include "game/app/GameUtilityPopup.h"

namespace game {
namespace {

constexpr float kDebugSeconds = 5.0f;
constexpr size_t kDebugTail = static_cast<size_t>(PopupShippo::POS_SHIPPO::RIGHT_DOWN);

}  // namespace

void PopupShippo::Debug_show() const {
  const engine::Object* tail = m_shippoObjArr[kDebugTail].TryGet();
  if (!tail) return;
  GameUtility::ShowGeneralPopup("テスト表示", GameUtility::GetCanvasPos(*tail), kDebugSeconds);
}

}  // namespace game
