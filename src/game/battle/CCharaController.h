#pragma once
// The component on every character object of a match: the player's own, the copies of the
// other players' and the bots. So far it holds what dressing a character and reading its weapon
// need: the model, the weapon model, the status record, the animator, who owns it and how long
// the current hold has lasted. Running, attacks and the replica steps join it with the battle.
#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "game/battle/CCharaStatus.h"

namespace game {

class CCharaController : public engine::Component {
 public:
  // Finds the animator among the object's children and the status record on the object, and
  // remembers where the character stands. The avatar loader runs it again after a new model.
  void Init();

  // The local human player's own character: owned by this device and not a bot.
  bool IsOwnPlayer() const { return m_isMine && !m_isAI; }

  engine::Ref<engine::Object> m_inModel;      // the model; avatar parts hang below it
  engine::Ref<engine::Object> m_weaponModel;  // filled by the avatar loader
  short m_myId = 0;
  bool m_isAI = false;
  // Owned by this device; with no room service, every character is.
  bool m_isMine = true;
  glm::vec3 m_oldPos{0.0f};
  engine::Ref<CCharaStatus> m_status;
  engine::Ref<engine::Animator> animator;
  float m_arrowHoldTime = 0.0f;  // seconds the current hold has lasted

 protected:
  void OnCreate() override { Init(); }
};

}  // namespace game
