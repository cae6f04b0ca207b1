#pragma once
// One cell of the avatar part grid: the part's icon and its marks. The layout builds the widgets
// and sets these references; SetData shows a record on them.
#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "game/avatar/CInfScrollControllerAvatar.h"

namespace game {

class ViewListIcon : public engine::Component {
 public:
  engine::Ref<engine::Image> m_iconImg;
  engine::Ref<engine::Object> m_iconBG2;        // behind a second-set cap
  engine::Ref<engine::Object> m_selectIconObj;  // the worn frame
  engine::Ref<engine::Button> m_button;
  engine::Ref<engine::Object> m_lockMark, m_newMark, m_black;
  engine::Ref<engine::Label> m_capNumText;  // its parent is the count badge
  engine::Ref<engine::Button> m_favButton;
  engine::Ref<engine::Object> m_favMark;  // the filled heart
  int m_index = -1;  // the record shown, in the grid's order

  // Shows a record, or a dark empty cell for none (a row past the last record).
  void SetData(const CInfScrollControllerAvatar::Data* data);
  void ShowWorn(bool worn);
  void ShowFavourite(bool favourite);
  void HideNew();
};

}  // namespace game
