#pragma once
// The tween library's own record of one tween or sequence. Records are pooled and reused, so a
// steady frame allocates nothing; game code sees them only through Tween and Sequence handles.
#include <cstdint>
#include <functional>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenOwner.h"

namespace engine {

enum class TweenKind : uint8_t {
  Move,           // position to `to` (or by `to`, relative)
  MoveAlongAxis,  // by `power` units along the target's own axis `to`, in world space
  RotateTo,       // Euler angles to `to`, each axis the short way round
  RotateBy,       // Euler angles by `to`, any number of turns
  Scale,          // local scale to `to`
  Jump,           // local position to `to` (or by `to`) with hops
  Path,           // position through `points`
  ShakeRotation,  // local Euler angles about their start
  ShakePosition,  // position, as an offset that composes with other movement
  Float,          // a property through a getter and a setter
  Color,
  Delay,          // nothing but time: delayed calls
  Sequence,
};

enum class TweenState : uint8_t { Free, Active, Done, Killed };

// One entry on a sequence's timeline: a child record or a callback.
struct SequenceItem {
  uint32_t child = kNoTween;
  float at = 0;
  TweenCallback callback;
  bool fired = false;
};

// The random walk of a shake: from one offset to the next, a segment at a time.
struct ShakeState {
  int segment = -1;
  int segments = 0;
  glm::vec3 direction{0.0f};  // of the last offset (rotation shakes)
  float angle = 0;            // of the last offset, degrees in the x-y plane (position shakes)
  glm::vec3 fromOffset{0.0f}, toOffset{0.0f};
  glm::vec3 applied{0.0f};  // the position offset in place now
};

struct TweenRecord {
  uint32_t generation = 0;
  TweenState state = TweenState::Free;
  TweenKind kind = TweenKind::Delay;
  Space space = Space::Local;
  Ease ease = kDefaultEase;
  bool relative = false;
  bool unscaled = false;
  bool paused = false;
  bool started = false;
  uint32_t parent = kNoTween;  // the sequence that plays it
  int id = kNoTweenId;
  uint64_t createdFrame = 0;

  Ref<Object> target;
  TweenOwner owner;  // the target or the owner: the tween ends quietly when it is gone

  // Time: `position` counts from creation (the delay included) or, inside a sequence, from the
  // moment the sequence reaches it; `loopStart` is where the current loop began after the delay.
  float duration = 0;
  float delay = 0;
  float position = 0;
  float loopStart = 0;
  int loops = 1;
  int loopsDone = 0;

  // Values, read or resolved when the tween starts.
  glm::vec3 from{0.0f}, to{0.0f};
  glm::vec3 change{0.0f};  // from `from` to `to`, the way the tween goes (a rotation the short way)
  glm::vec4 valueFrom{0.0f}, valueTo{0.0f};
  float power = 0;  // jump height, or distance along an axis
  int hops = 1;
  float strength = 0, vibrato = 0, randomness = 0;
  bool fadeOut = true;
  ShakeState shake;
  std::vector<glm::vec3> points;    // path: the start, then the given points
  std::vector<float> pathLengths;   // path: distance from the start to each point

  std::function<float()> getFloat;
  std::function<void(float)> setFloat;
  std::function<glm::vec4()> getColor;
  std::function<void(const glm::vec4&)> setColor;

  std::vector<SequenceItem> items;
  float sequenceLength = 0;

  TweenCallback onComplete;

  bool Live() const { return state == TweenState::Active; }
};

}  // namespace engine
