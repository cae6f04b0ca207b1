#pragma once
// The component on every character object of a match: the player's own, the copies of the
// other players' and the bots. It turns the two control buttons (or, for a bot, the input its
// brain writes) into running, holding and automatic attacks; spends stamina and fills the super
// gauge; keeps the character in its own half; turns it toward its movement; drives its animator;
// and takes hits, damage and death. What an attack does belongs to the soldier behaviour.
//
// The device that owns a character runs its owner step (input, moves, attacks, sends); every
// device runs the replica step (facing, the run animation and the hold pose of copies).
// Sources by topic: CCharaController.cpp (life cycle, queries, facing, animation),
// CharaOwnerStep.cpp, CharaReplicaStep.cpp, CharaStamina.cpp (tiredness, holds, the power bow's
// charge) and CharaHits.cpp (hits, damage, death).
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/animation/Animator.h"
#include "engine/contact/ContactListener.h"
#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/battle/BattleRecords.h"
#include "game/battle/CCharaStatus.h"

namespace game {

class CCharaBase;
class CCharaCtrlBtn;
class CPlayerNameObjController;

class CCharaController : public engine::ContactListener {
 public:
  enum INPUT_STATE : int { RIGHT = 0, LEFT = 1, HOLD = 2, NONE = 3 };
  enum ANIM_STATE : int { IDLE, TIRED, RUN, FIX_SHIELD, SHIELD, SUPER_SHIELD, SUPER_ATTACK, THROW_POSE1, THROW_POSE2 };

  static constexpr int DAMAGE_ARROW = 100;
  static constexpr int kCapHitDamage = 50;  // a worn cap takes half of a hit
  static constexpr float RATE_SUPER = 5.0f;
  static constexpr float HOLD_SHOT_TIME = 0.2f;
  static constexpr float kHitInvincibleSeconds = 1.0f;
  static constexpr int kBotIdBase = 1000;
  static constexpr int kMaxStuckArrows = 4;

  // ---- life cycle
  // Finds the animator, the status and the soldier behaviour, and remembers where the character
  // stands. The avatar loader runs it again after a new model.
  void Init();
  // From now on its model plays the match's motions, a model put on by a later dress too.
  void UseMatchMotions();
  // Stamina use and tiredness for the equipped weapon (match set-up).
  void SetStaminaRate();
  // The name shown over the character.
  void SetPlayerName(std::string_view name);

  // ---- queries
  // The local human player's own character: owned by this device and not a bot.
  bool IsOwnPlayer() const { return m_isMine && !m_isAI; }
  // The same, and true for the tutorial's character: HUD, sounds and sends hang on it.
  bool IsMyCharaNotAI() const;
  // Within 0.7 of either limit of its own half.
  bool IsMostEnd() const;
  engine::Animator* GetAnimator() const { return animator.TryGet(); }
  CCharaBase* Soldier() const { return m_charaCmp.TryGet(); }
  bool IsAlive() const { return m_status && !m_status->m_isDeath; }
  // The equipped weapon's level as an attack sends it.
  int GetEquipWeaponLevel() const;

  // ---- actions, local and replayed from the queues
  void Attack(int speedX10, float posX, int team, bool isHoldShot, int ownerId, CWeaponInfoManager::TYPE_WEAPON weaponType,
              int additionalVal, int level, bool isRightAttack);
  void SuperAttack(float posX, int team, int ownerId, engine::Object* effectParent, CWeaponInfoManager::TYPE_WEAPON weaponType,
                   int additionalVal, int level, int speedX10);
  void LastAttack(const LastAttackInfo& info);
  // The owner's side of tiredness: sends it, then applies it here. Ghost id -1 is none.
  void StaminaOutFuncMyChara(int yureiId);
  void StaminaOutAction(engine::Object* yurei);
  // Ends tiredness at once.
  void RefleshStaminaForce();
  void TurnForEnemy();
  void SetCanAttackTimeTrue();
  void SetInputState(INPUT_STATE state) { m_inputState = state; }
  void SetMyCharaZPos();

  // ---- animation
  void StartAnim(std::string_view name);
  void StopAllAnim();
  void ForceAnimStart(ANIM_STATE state, float seconds);
  // 0 standing, 1 tired, 2 repairing; nothing when a set is missing.
  void ChangeCollider(int idx);
  // The own stamina gauge over the character goes; a screen opening over the match hides it.
  void HideStaminaObjSet();
  // The own mark and guide line go, as the character falls.
  void HideOwnMarks();
  // The animator plays the match's motions (a look scene's plain pose controller does not).
  bool HasMatchMotions() const;

  // ---- holds and the power bow's charge
  void StopHold();
  void PowerBowAction(bool isMine);
  void StopBodyShake();

  // ---- hits, damage, death
  void SetMuteki(float seconds);
  // A received hit: every device applies it from its queue.
  void Damaged(int damage);
  void OnContactEnter(engine::Collider& other) override;

  // ---- the fixed step's two halves
  void UpdateMyChara();
  void UpdateAllChara();
  INPUT_STATE GetKeyInputState() const;

  // ---- wired when the character is built
  engine::Ref<engine::Object> m_inModel;      // the model; avatar parts hang below it
  engine::Ref<engine::Object> m_weaponModel;  // filled by the avatar loader
  engine::Ref<engine::Object> m_staminaSlider;  // the own stamina gauge; its parent is shown and turned
  // Over the own character only, both hidden until the set-up: a mark, and a guide line that rises
  // from it to the sky so that the player finds its archer among the others. The start's pointer
  // leaves one of them up for the match, as the settings ask.
  engine::Ref<engine::Object> m_myCharaMark, m_myCharaGuideLine;
  engine::Ref<engine::Object> m_starObj;        // the star over the own character once it scores; turned upright
  engine::Ref<CPlayerNameObjController> m_playerNameController;  // turned with the character
  engine::Ref<engine::Object> m_colliderParentUp, m_colliderParentCenter, m_colliderParentDown;
  engine::Ref<CCharaCtrlBtn> m_ctrlBtn;  // the control buttons the own character reads

  float RATE_STAMINA = 10.0f;  // stamina a second of running
  float TIME_TIRED = 3.0f;     // seconds a tired character stays down

  short m_myId = 0;
  std::string m_ownerName;
  int m_rate = 0;
  bool m_canAttack_move = false;
  bool m_canAttack_time = true;
  bool m_canStep_time = true;
  bool m_isRight = true;
  bool m_isRight_old = false;
  bool m_isAI = false;
  // Owned by this device; with no room service, every character is.
  bool m_isMine = true;
  glm::vec3 m_oldPos{0.0f};
  engine::Ref<CCharaStatus> m_status;
  engine::Ref<engine::Animator> animator;
  bool m_matchMotions = false;
  bool m_cannotMove = false;
  INPUT_STATE m_inputState = NONE;
  INPUT_STATE m_inputState_old = NONE;
  int m_isLastRunToRight = -1;  // 1 right, 0 left, -1 a hold
  engine::Ref<CCharaBase> m_charaCmp;
  bool m_staminaOut = false;
  bool m_isHoldShot = false;
  bool m_isDeathJumping = false;
  std::vector<engine::Ref<engine::Object>> m_dethArrow;
  bool m_isMuteki = false;
  engine::Sequence mutekiSeq;
  double m_mutekiEnd = 0.0;  // scene time the invincibility ends
  float m_noPressTimeCnt = 0.0f;
  float m_arrowHoldTime = 0.0f;  // seconds the current hold has lasted
  float m_noPressTimeCntForStep = -1.0f;  // -1: stopped
  bool m_nextStepNoTime = false;
  bool m_isPowerBowAction = false;
  engine::Sequence m_powerBowSeq;
  glm::vec3 m_powerBowStartRot{0.0f}, m_powerBowStartPos{0.0f};
  int m_lastChargeSound = -1;
  engine::Tween m_tiredTimer;

 protected:
  void OnCreate() override { Init(); }
  void OnStart() override { GetObject().SetLocalScale(1.0f); }
  void OnFixedStep() override;

 private:
  bool IsTutorial() const;
  void EndTiredness();
  void ClampToHalf();
  void Run(float dir, float dt);
  // The step bow's rules and the automatic attack when no button is held; true to attack now.
  bool DecideAttackOnRelease(float dt);
  void SendAndApplyAttack();
  void TurnTo(bool right);
  void Die();
  void HitLiving(class CArrow& arrow);
  void HitDeadBody(class CArrow& arrow);
  void StickIntoBody(engine::Object& arrow);
  void KnockAwayThrownShield(class CArrow& shield);
  void ShowDamage(int damage);
};

}  // namespace game
