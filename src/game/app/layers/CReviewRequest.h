#pragma once
// The "would you rate us" request. Show only counts and logs it, as there is no review screen to
// open; once the player has answered (REQUEST_REVIEW saved) it does nothing.
#include "engine/scene/Component.h"

namespace game {

class CReviewRequest : public engine::Component {
 public:
  void Show();
  int ShownCount() const { return m_shownCount; }

 private:
  int m_shownCount = 0;
};

}  // namespace game
