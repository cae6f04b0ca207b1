#include "game/app/layers/CReviewRequest.h"

#include "engine/core/Log.h"
#include "game/data/SaveLoad.h"

namespace game {

void CReviewRequest::Show() {
  if (SaveLoad::Load<bool>(SAVE_KEY::REQUEST_REVIEW)) return;  // answered once: never again
  ++m_shownCount;
  engine::log::Info("レビュー依頼を表示");
}

}  // namespace game
