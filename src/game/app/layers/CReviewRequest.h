#pragma once
// The "would you rate us" dialog. Until the review screen joins, Show only counts and logs the
// request; once the player has answered (REQUEST_REVIEW saved) it does nothing.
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
