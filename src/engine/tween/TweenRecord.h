#pragma once
// The tween library's own record of one tween or sequence. Records are pooled and reused, so a
// steady frame allocates nothing; game code sees them only through Tween and Sequence handles.
#include <cstdint>
#include <functional>
#include <type_traits>
#include <variant>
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

// What each kind carries besides the clock, read or resolved when the tween starts.

// Moves, turns, scales and jumps.
struct MotionPayload {
  glm::vec3 from{0.0f}, to{0.0f};
  glm::vec3 change{0.0f};  // from `from` to `to`, the way the tween goes (a rotation the short way)
  float power = 0;         // jump height, or distance along an axis
  int hops = 1;
};

struct PathPayload {
  std::vector<glm::vec3> points;  // the start, then the given points
  std::vector<float> lengths;     // distance from the start to each point
};

struct ShakePayload {
  glm::vec3 from{0.0f};  // the rotation the shake swings about
  float strength = 0, vibrato = 0, randomness = 0;
  bool fadeOut = true;
  ShakeState walk;
};

struct FloatPayload {
  std::function<float()> get;
  std::function<void(float)> set;
  float from = 0, to = 0;
};

struct ColorPayload {
  std::function<glm::vec4()> get;
  std::function<void(const glm::vec4&)> set;
  glm::vec4 from{0.0f}, to{0.0f};
};

struct TimelinePayload {
  std::vector<SequenceItem> items;
  float length = 0;  // appended intervals reach this far
};

// Delays carry nothing.
using TweenPayload =
    std::variant<std::monostate, MotionPayload, PathPayload, ShakePayload, FloatPayload, ColorPayload, TimelinePayload>;
inline constexpr size_t kTweenPayloadCount = std::variant_size_v<TweenPayload>;

template <class T, class... Ts>
constexpr size_t IndexIn(const std::variant<Ts...>*) {
  size_t n = 0;
  (void)((std::is_same_v<T, Ts> ? true : (++n, false)) || ...);
  return n;
}
template <class T>
inline constexpr size_t kPayloadIndex = IndexIn<T>(static_cast<const TweenPayload*>(nullptr));

// Where a kind's payload stands in TweenPayload.
constexpr size_t PayloadIndexOf(TweenKind kind) {
  switch (kind) {
    case TweenKind::Path: return kPayloadIndex<PathPayload>;
    case TweenKind::ShakeRotation:
    case TweenKind::ShakePosition: return kPayloadIndex<ShakePayload>;
    case TweenKind::Float: return kPayloadIndex<FloatPayload>;
    case TweenKind::Color: return kPayloadIndex<ColorPayload>;
    case TweenKind::Sequence: return kPayloadIndex<TimelinePayload>;
    case TweenKind::Delay: return kPayloadIndex<std::monostate>;
    default: return kPayloadIndex<MotionPayload>;
  }
}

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

  TweenPayload payload;
  TweenCallback onComplete;

  bool Live() const { return state == TweenState::Active; }

  // The payload of the record's own kind (TweenSystem::Acquire gives every record its kind's).
  MotionPayload& Motion() { return *std::get_if<MotionPayload>(&payload); }
  PathPayload& PathPoints() { return *std::get_if<PathPayload>(&payload); }
  ShakePayload& Shake() { return *std::get_if<ShakePayload>(&payload); }
  FloatPayload& FloatValue() { return *std::get_if<FloatPayload>(&payload); }
  ColorPayload& ColorValue() { return *std::get_if<ColorPayload>(&payload); }
  // A sequence's timeline; nullptr for a tween.
  TimelinePayload* Timeline() { return std::get_if<TimelinePayload>(&payload); }
  const TimelinePayload* Timeline() const { return std::get_if<TimelinePayload>(&payload); }
};

}  // namespace engine
