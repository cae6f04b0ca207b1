/*
 * Reads touches from the root scene's input and turns them into phases, pixels, world points or
 * offsets from the screen's centre. Each call asks the input afresh, so a result holds for the
 * moment of the call. The world and centre helpers go through GetTouchPosition, so they update
 * TouchPosition as well when a finger is down.
 */
#include "game/app/InputCtrl.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/render/Screen.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityRay.h"

namespace game {
namespace {
const engine::Input* RootInput() {
  engine::Scene* scene = CGameManager::RootScene();
  return scene ? &scene->GetInput() : nullptr;
}

InputCtrl::TouchInfo InfoOf(engine::TouchPhase phase) {
  switch (phase) {
    case engine::TouchPhase::Began: return InputCtrl::TouchInfo::Began;
    case engine::TouchPhase::Moved: return InputCtrl::TouchInfo::Moved;
    case engine::TouchPhase::Stationary: return InputCtrl::TouchInfo::Stationary;
    case engine::TouchPhase::Ended: return InputCtrl::TouchInfo::Ended;
    case engine::TouchPhase::Canceled: return InputCtrl::TouchInfo::Canceled;
  }
  return InputCtrl::TouchInfo::None;
}
}  // namespace

InputCtrl::TouchInfo InputCtrl::GetTouch() {
  const engine::Input* input = RootInput();
  if (!input || input->TouchCount() == 0) return TouchInfo::None;
  return InfoOf(input->Touches().front().phase);
}

glm::vec2 InputCtrl::GetTouchPosition(int idx) {
  const engine::Input* input = RootInput();
  if (!input || input->TouchCount() == 0) return glm::vec2(0.0f);
  const int last = input->TouchCount() - 1;
  // The count is at least 1 here, so the clamp has a valid range; a negative idx gives the first
  // touch.
  TouchPosition = input->Touches()[static_cast<size_t>(std::clamp(idx, 0, last))].position;
  return TouchPosition;
}

std::optional<glm::vec3> InputCtrl::GetTouchWorldPosition(const engine::Camera& camera) {
  // Tested first because a missing touch reads as (0, 0), which is also a real point on the
  // screen.
  if (GetTouch() == TouchInfo::None) return std::nullopt;
  return GameUtility::ScreenRay(camera, GetTouchPosition(0)).origin;
}

glm::ivec2 GameUtility::GetTouchScreenPos(const glm::ivec2& screenSize) {
  const glm::vec2 p = InputCtrl::GetTouchPosition(0);
  const glm::ivec2 half = screenSize / 2;
  // On a 1080 x 1920 screen a touch at (800, 480) gives (800 - 540, 1920 - 480 - 960) = (260,
  // 480). With no finger down the zero position comes out as the top left corner, (-540, 960).
  const int x = static_cast<int>(p.x) - half.x;
  const int yUp = screenSize.y - static_cast<int>(p.y);
  return {x, yUp - half.y};
}

glm::ivec2 GameUtility::GetTouchScreenPos() {
  engine::Scene* scene = CGameManager::RootScene();
  const engine::Screen* screen = scene ? scene->GetService<engine::Screen>() : nullptr;
  return GetTouchScreenPos(screen ? screen->size : engine::Screen{}.size);
}

}  // namespace game
