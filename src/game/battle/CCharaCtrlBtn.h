#pragma once
// The two on-screen control buttons, the left and the right half of the screen, as one set of
// held bits: 1 the left button, 2 the right (3 both). A press within 15 px of the screen's side
// edges is ignored, so a finger resting on the phone's rim does not run.
#include <glm/glm.hpp>

#include "engine/scene/Component.h"

namespace game {

class CCharaCtrlBtn : public engine::Component {
 public:
  enum class KEY : int { LEFT = 0, RIGHT = 1, LEFT_AND_RIGHT = 2 };
  static constexpr int kLeftBit = 1, kRightBit = 2, kBothBits = 3;
  static constexpr float kEdgeMargin = 15.0f;  // screen pixels

  // `pressX` is the pressing finger's x from the screen's centre, in screen pixels.
  void OnPress_Left(float pressX, float screenWidth);
  void OnPress_Right(float pressX, float screenWidth);
  void OnUp_Left() { m_btnInfo &= ~kLeftBit; }
  void OnUp_Right() { m_btnInfo &= ~kRightBit; }
  // Whether a press at this x (from the centre) lies within the margin of a side edge.
  static bool IsOverView(float pressX, float screenWidth);
  bool IsKeyOn(KEY key) const;
  void ResetBtnFlg() { m_btnInfo = 0; }

  int m_btnInfo = 0;
};

}  // namespace game
