#pragma once
// The scene's tweens. Every tween advances in the frame's tween phase (after routines) by the
// frame's scaled time, starting on the frame after the one that made it, and reads its start
// values when it begins playing. Targets and owners are held weakly: a tween goes on while its
// target is inactive and ends quietly (no fault, no callback) once its target or owner is gone.
//
//   TweenSystem& tweens = TweenSystem::Of(scene);
//   Sequence flight = tweens.NewSequence(arrow);
//   flight.AppendInterval(0.2f)
//       .Append(tweens.JumpLocal(arrow, landing, 9.0f, 1, seconds).SetEase(Ease::Linear))
//       .Join(tweens.RotateBy(arrow, {0, 0, 160}, seconds).SetEase(Ease::Linear));
//
// One system per scene: it registers itself as the scene's service and must be destroyed before
// the scene.
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Scene.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenRecord.h"

namespace engine {

// Shake settings. Vibrato is shakes a second; randomness (degrees, 0 to 180) is how far each
// shake's direction strays from straight back the other way.
struct ShakeSettings {
  float strength = 1.0f;
  float vibrato = 10.0f;
  float randomness = 90.0f;
  bool fadeOut = true;
};

class TweenSystem : public FrameSystem, public Living {
 public:
  explicit TweenSystem(Scene& scene);
  ~TweenSystem() override;

  // The scene's tween system; a fault (an exception) when the scene has none.
  static TweenSystem& Of(Scene& scene);

  // ---- moves
  Tween Move(const Ref<Object>& target, const glm::vec3& to, float seconds, Space space = Space::World);
  Tween MoveLocal(const Ref<Object>& target, const glm::vec3& to, float seconds) { return Move(target, to, seconds, Space::Local); }
  Tween MoveBy(const Ref<Object>& target, const glm::vec3& delta, float seconds, Space space = Space::Local);
  // By distance along the target's own local axis (as it points when the move starts).
  Tween MoveAlongAxis(const Ref<Object>& target, const glm::vec3& localAxis, float distance, float seconds);
  Tween Path(const Ref<Object>& target, std::vector<glm::vec3> points, float seconds, Space space = Space::World);

  // ---- jumps: a straight move to the end with hops of the given height on top, in local space
  Tween JumpLocal(const Ref<Object>& target, const glm::vec3& end, float power, int hops, float seconds);
  Tween JumpBy(const Ref<Object>& target, const glm::vec3& delta, float power, int hops, float seconds);

  // ---- rotation (Euler degrees) and scale
  // Each axis turns the short way round and ends exactly on the given angles.
  Tween RotateTo(const Ref<Object>& target, const glm::vec3& euler, float seconds, Space space = Space::Local);
  // Adds the angles to the local Euler angles: 360 is a whole turn.
  Tween RotateBy(const Ref<Object>& target, const glm::vec3& euler, float seconds);
  Tween Scale(const Ref<Object>& target, const glm::vec3& to, float seconds);
  Tween Scale(const Ref<Object>& target, float to, float seconds) { return Scale(target, glm::vec3(to), seconds); }

  // ---- shakes: random, from the scene's presentation stream; both end where they began
  Tween ShakeRotation(const Ref<Object>& target, float seconds, const ShakeSettings& shake);
  // World-space offsets in x and y (z untouched), added to whatever else moves the target.
  Tween ShakePosition(const Ref<Object>& target, float seconds, const ShakeSettings& shake);

  // ---- properties of anything: the getter is read when the tween starts
  Tween Float(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds);
  Tween Color(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
              const glm::vec4& to, float seconds);

  // ---- time
  Tween DelayedCall(float seconds, std::function<void()> fn, TweenOwner owner = {});
  // An empty sequence; with an owner it ends quietly when the owner is gone.
  Sequence NewSequence(TweenOwner owner = {});

  // Kills every tween and sequence bound to the target (or owner), as Kill(complete) would, and
  // says how many. Tweens inside a sequence belong to the sequence: kill the sequence to stop them.
  int KillAllOf(const TweenOwner& target, bool complete = false);
  // The same for every tween and sequence given this id.
  int KillById(int id, bool complete = false);
  void KillAll();
  // Grows the pool to `count` records at once, so that a busy screen allocates none while it plays.
  void Reserve(size_t count);

  // Live tweens and sequences, those inside sequences included.
  size_t ActiveCount() const;

  void RunPhase(Phase phase) override;

 private:
  template <class Self>
  friend class TweenControls;
  friend class Sequence;

  // ---- pool (TweenSystem.cpp)
  uint32_t Acquire(TweenKind kind, TweenOwner owner, float seconds);
  TweenRecord& At(uint32_t index) { return *records_[index]; }
  TweenRecord* Find(uint32_t index, uint32_t generation);
  void Free(uint32_t index);
  void Sweep();
  Tween MakeTween(uint32_t index) { return Tween(*this, index, records_[index]->generation); }
  Tween TargetTween(TweenKind kind, const Ref<Object>& target, float seconds);

  // ---- playing (TweenPlay.cpp)
  void Seek(uint32_t index, float position);
  void Render(uint32_t index, float local, bool atEnd);
  void RenderSequence(uint32_t index, float local, bool atEnd);
  void RestartLoop(uint32_t index);
  void Complete(uint32_t index);
  void Kill(uint32_t index, bool complete);
  bool EndIfOwnerGone(uint32_t index);
  void EndQuietly(uint32_t index);
  // Seconds of one loop; and of the whole tween as a sequence item (delay and loops included).
  float LoopLength(uint32_t index) const;
  float ItemLength(uint32_t index) const;
  // Loops to play: inside a sequence an endless tween plays once, as the sequence has an end.
  int LoopsToPlay(const TweenRecord& r) const;
  const TweenRecord& At(uint32_t index) const { return *records_[index]; }
  void Place(uint32_t sequence, uint32_t child, Placement where, float at);
  void PlaceCallback(uint32_t sequence, TweenCallback callback, Placement where, float at);
  void PlaceInterval(uint32_t sequence, float seconds);

  // ---- kinds (TweenKinds.cpp)
  Tween Shake(TweenKind kind, const Ref<Object>& target, float seconds, const ShakeSettings& settings);
  void Begin(TweenRecord& r);
  void Apply(TweenRecord& r, float t, bool atEnd);
  void ApplyShake(TweenRecord& r, Object& o, float t, bool atEnd);
  void NextShakeSegment(TweenRecord& r);

  Scene& scene_;
  std::vector<std::unique_ptr<TweenRecord>> records_;
  std::array<std::vector<uint32_t>, kTweenPayloadCount> free_;  // by the payload each last carried
  std::vector<uint32_t> top_;  // records played by the system itself, not by a sequence
};

}  // namespace engine
