#pragma once
// One ghost: the form a fallen character takes above the arena. It is red above its own team's
// half and blue above the other, shows one model of that colour, and touches the characters it
// dives through: a red touch gives super gauge, a blue one tires. YureiManager moves it.
#include <vector>

#include "engine/contact/ContactListener.h"
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/tween/Tween.h"

namespace engine {
class Animator;
class Collider;
class Object;
}  // namespace engine

namespace game {

class CCharaController;

class CYurei : public engine::ContactListener {
 public:
  enum class YUREI_STATE : int { STOP, FOR_BASE, RIGHT, LEFT, FLYING, SLOW_FALLING, ATTACKING };
  enum class TYPE_MODEL : int { BLUE, RED };
  // Bots' characters, and so their ghosts, have ids from here.
  static constexpr int kBotIdFrom = 1000;
  // The physics layer of the characters' bodies.
  static constexpr int kBodyLayer = 8;

  // Red exactly above its own team's half: team 0 holds x > 0, team 1 the rest.
  static bool RedAt(int team, float x) { return team == 1 ? x <= 0.0f : x > 0.0f; }

  engine::Ref<engine::Collider> m_collider;      // the blue model's contact area
  engine::Ref<engine::Collider> m_collider_red;  // the red model's
  engine::Ref<engine::Object> m_youMark;         // over the own player's ghost
  engine::Ref<engine::Object> m_modelRed, m_modelBlue;

  int m_id = -1;  // the character it belongs to
  YUREI_STATE m_state = YUREI_STATE::STOP;
  int m_teamId = 0;
  float m_aiActionTime = 0.0f;  // a bot ghost's current move: seconds left
  int m_aiAction = -1;          // and which: 0 fall, 1 right, 2 left
  engine::Sequence m_beforeRunFallSeq;  // the slow fall
  int m_playingAnimHash = 0;            // the animation state last started; 0 none
  engine::Ref<engine::Animator> m_animator_red, m_animator_blue;  // one in each model
  engine::Sequence m_moveSeq;           // the rise, the return to height, the dive
  engine::Tween m_turn;

  TYPE_MODEL GetModelType() const { return m_isRed ? TYPE_MODEL::RED : TYPE_MODEL::BLUE; }
  bool IsBot() const { return m_id >= kBotIdFrom; }
  // The animator of the model shown now.
  engine::Animator* ActiveAnimator() const;
  bool IsSteered() const;
  // Switches on the contact area of the shown colour, the other off.
  void ActiveCollider();
  void CollidersOff();
  void ChangeModel(bool toRed);
  // Hidden and still: the state after set-up and after a dive.
  void Init();
  // A copy of a ghost steered on another device shows where its owner has it while it floats;
  // the rise and the dive every device plays itself.
  void FollowOwner();
  // A dive starts: every body may be touched once in it.
  void ForgetTouches() { m_touched.clear(); }

  void OnContactEnter(engine::Collider& other) override;

 protected:
  void OnCreate() override;

 private:
  void Touch(CCharaController& chara);

  bool m_isRed = true;
  bool m_diving = false;       // a contact area is on
  std::vector<int> m_touched;  // ids of the bodies this dive has touched
};

// Marks the ghost objects of bots.
class CYurei_CPU : public engine::Component {};

}  // namespace game
