/*
 * Holds the pressed buttons as bits: a press sets its bit unless it starts too near a side edge,
 * while a release always clears it.
 */
#include "game/battle/CCharaCtrlBtn.h"

#include <cmath>
#include <string>

#include "engine/core/Log.h"

namespace game {

// Judged by the finger that pressed, not by whichever finger came down first.
bool CCharaCtrlBtn::IsOverView(float pressX, float screenWidth) {
  // On a screen 1080 wide, a press at -530 leaves 540 - 530 = 10, below 15, and is ignored.
  const float margin = screenWidth * 0.5f - std::abs(pressX);
  engine::log::Info("press x " + std::to_string(pressX) + " margine =" + std::to_string(margin));
  return margin < kEdgeMargin;
}

void CCharaCtrlBtn::OnPress_Left(float pressX, float screenWidth) {
  if (!IsOverView(pressX, screenWidth)) m_btnInfo |= kLeftBit;
}

void CCharaCtrlBtn::OnPress_Right(float pressX, float screenWidth) {
  if (!IsOverView(pressX, screenWidth)) m_btnInfo |= kRightBit;
}

bool CCharaCtrlBtn::IsKeyOn(KEY key) const {
  switch (key) {
    // Also true while both are held.
    case KEY::LEFT: return (m_btnInfo & kLeftBit) != 0;
    case KEY::RIGHT: return (m_btnInfo & kRightBit) != 0;
    case KEY::LEFT_AND_RIGHT: return m_btnInfo == kBothBits;
  }
  return false;
}

}  // namespace game
