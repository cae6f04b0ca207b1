#include "game/battle/CCharaController.h"

#include "engine/scene/Object.h"

namespace game {

void CCharaController::Init() {
  engine::Object& o = GetObject();
  animator = o.GetInChildren<engine::Animator>(true);
  m_status = o.Get<CCharaStatus>();
  m_oldPos = o.LocalPosition();
}

}  // namespace game
