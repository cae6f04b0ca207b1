#pragma once
// The speech bubble: a short text that points with a tail at a place on the screen and goes away
// by itself (GameUtility::ShowGeneralPopup). It has one tail object per corner; Init shows the one
// that points at the place.
#include <array>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class PopupShippo : public engine::Component {
 public:
  enum class POS_SHIPPO : int { LEFT_UP, LEFT_DOWN, RIGHT_UP, RIGHT_DOWN, NONE };

  engine::Ref<engine::Label> m_text;
  std::array<engine::Ref<engine::Object>, 4> m_shippoObjArr;  // by POS_SHIPPO

  // Sets the text and shows only the tail of that corner (none for NONE).
  void Init(std::string_view text, POS_SHIPPO tail) {
    if (m_text) m_text->SetText(text);
    for (size_t i = 0; i < m_shippoObjArr.size(); ++i)
      if (m_shippoObjArr[i]) m_shippoObjArr[i]->SetActive(static_cast<int>(i) == static_cast<int>(tail));
  }

  // A bubble of its own reading "テスト表示", aimed at this one's last tail, for a few seconds:
  // to check the tail art and the aiming by eye.
  void Debug_show() const;
};

}  // namespace game
