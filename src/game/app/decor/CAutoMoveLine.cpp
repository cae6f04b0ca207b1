#include "game/app/decor/CAutoMoveLine.h"

#include "engine/scene/Object.h"

namespace game {

// The line keeps the height and depth the scene gave it; only x runs from start to end.
void CAutoMoveLine::OnCreate() {
  const glm::vec3 p = GetObject().LocalPosition();
  m_startPos = {m_startPosX, p.y, p.z};
  m_endPos = {m_endPosX, p.y, p.z};
}

void CAutoMoveLine::OnUpdate() {
  engine::Object& self = GetObject();
  glm::vec3 p = self.LocalPosition();
  p.x += GetTime().deltaTime * m_speed;
  self.SetLocalPosition(p.x > m_endPosX ? m_startPos : p);
}

}  // namespace game
