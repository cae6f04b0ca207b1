#pragma once
// Short particle effects (hits, cheering power, the super attack, confetti), made from one
// template per kind and ended after a time. A count per kind of live effects lets a caller ask
// for a kind only while none of it is alive; the effects-off setting keeps only three kinds.
//
//   EffectManager::PlayEffectNew(chara, EffectManager::PARTICLE::LIGHT_AIR, {.isSetChild = true, .destroyTime = 0.5f});
#include <array>
#include <optional>
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/app/EffectList.h"

namespace game {

// How one effect is placed and ended; every field has the value most callers want.
struct EffectOptions {
  std::optional<glm::vec3> localPos;   // under the target for a child, else a world position; zero when none
  std::optional<glm::vec3> dirVec;     // local angles; the template's own when none
  bool isSetChild = false;
  std::optional<glm::vec3> scaleVec;   // multiplies the template's scale
  float destroyTime = 0.0f;            // 0: one second
  bool isSmallEnd = false;             // shrink away rather than vanish
  bool realTimeSmall = false;          // with isSmallEnd: shrink over the whole time
  bool isUniq = false;                 // only while none of the kind is alive
};

class EffectManager : public engine::Component {
 public:
  enum class PARTICLE : int {
#define ARROWFALL_PARTICLE_ID(kind) kind,
    ARROWFALL_PARTICLE_KINDS(ARROWFALL_PARTICLE_ID)
#undef ARROWFALL_PARTICLE_ID
    NUM
  };
  static constexpr size_t kKinds = static_cast<size_t>(PARTICLE::NUM);

  using Options = EffectOptions;


  // The template path of each kind: "Prefab/Effect/" + the kind's name in lower case.
  std::array<std::string, kKinds> particles = DefaultParticles();
  // Live effects of each kind started here.
  static inline std::array<int, kKinds> m_refCnt{};

  // Starts an effect at the target; returns the sequence that ends it, or an inactive handle when
  // nothing was started (a kind out of range, a unique kind already alive, effects off, no
  // manager, no template).
  static engine::Sequence PlayEffectNew(const engine::Ref<engine::Object>& target, PARTICLE effectType, const Options& options = {});

  // ---- variants without callers in the game (EffectManagerVariants.cpp)
  // A counted effect as the parent's child at `margine`, left running: its count comes down when
  // the effect object is destroyed, whoever destroys it.
  static engine::Ref<engine::Object> PlayEffectNoneTime(const engine::Ref<engine::Object>& parent, PARTICLE type,
                                                        const glm::vec3& margine, std::optional<glm::vec3> dirVec = {},
                                                        std::optional<glm::vec3> scaleVec = {}, bool isUniq = false);
  // A counted effect at a world point growing from one scale to another, destroyed after destroyTime (1 s when 0).
  static engine::Sequence PlayEffectNewScale(const glm::vec3& startPos, PARTICLE type, const glm::vec3& startScale,
                                             const glm::vec3& endScale, float scaleTime, float destroyTime);
  // An uncounted effect left running at the target.
  static engine::Ref<engine::Object> PlayEffectNew_loop(const engine::Ref<engine::Object>& target, PARTICLE type,
                                                        const glm::vec3& margine, bool isSetChild, float scale);
  // An uncounted effect moved by toPos (relative) in `time` after `delay`, destroyed after destroyTime (1 s when 0).
  static engine::Sequence PlayEffectMove(const glm::vec3& fromPos, const glm::vec3& toPos, const engine::Ref<engine::Object>& target,
                                         PARTICLE type, float time, float scale, float destroyTime, bool isSetChild, float delay);

  // Blinks the meshes under obj `num` times between col (by default the scene's GameLook flash)
  // and white, margine seconds each, on a routine of the host; stopFlashObject ends every blinking
  // the host runs and leaves them white.
  static void flashObjct(engine::Component& host, const engine::Ref<engine::Object>& obj, int num, float margine,
                         std::optional<glm::vec4> col = std::nullopt);
  static void stopFlashObject(engine::Component& host);

  static std::array<std::string, kKinds> DefaultParticles();
  // The last part of a kind's template path: the kind in lower case ("fire_exp"); empty for a
  // kind out of range.
  static std::string TemplateName(PARTICLE kind);

 private:
  // A copy of the kind's template, as the target's child when asked, else at the scene's top
  // level; none when the target is gone or the template is missing (logged).
  static engine::Object* Spawn(const engine::Ref<engine::Object>& target, PARTICLE kind, bool asChild);
  static engine::Object* SpawnIn(engine::Scene& scene, PARTICLE kind, engine::Object* parent);
  // True when the kind may start now.
  static bool Allowed(PARTICLE kind, bool isUniq);
  // Puts the effect in its kind's count until it ends (EffectCount.h).
  static void Count(engine::Object& effect, PARTICLE kind);
};

}  // namespace game
