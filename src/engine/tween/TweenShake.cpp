// Shakes: a random walk of offsets about the start, one straight segment after another. Each
// new offset points roughly back the way the last one came (straight back, turned by up to the
// randomness), so the target swings to and fro rather than drifting. With fade out each offset
// is smaller than the one before; the last segment always returns to the start. Every draw comes
// from the scene's presentation stream, so a shake never changes a match.
#include <algorithm>
#include <cmath>

#include <glm/gtc/quaternion.hpp>

#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// Out and back at the least, however short or slow the shake.
constexpr int kMinShakeSegments = 2;
constexpr float kTwoPi = 6.28318530718f;
constexpr float kDegenerate = 1e-4f;

glm::vec3 RandomDirection(RandomStream& random) {
  const float z = random.Range(-1.0f, 1.0f);
  const float angle = random.Range(0.0f, kTwoPi);
  const float ring = std::sqrt(std::max(0.0f, 1.0f - z * z));
  return {ring * std::cos(angle), ring * std::sin(angle), z};
}

// Straight back from `last`, turned by up to `randomness` degrees about a random axis across it.
glm::vec3 NextDirection(RandomStream& random, const glm::vec3& last, float randomness) {
  const glm::vec3 back = -last;
  glm::vec3 axis = glm::cross(back, RandomDirection(random));
  if (glm::length(axis) < kDegenerate) axis = glm::cross(back, glm::vec3(1, 0, 0));
  if (glm::length(axis) < kDegenerate) axis = glm::cross(back, glm::vec3(0, 1, 0));
  const float turn = glm::radians(random.Range(-randomness, randomness));
  return glm::angleAxis(turn, glm::normalize(axis)) * back;
}

}  // namespace

void TweenSystem::NextShakeSegment(TweenRecord& r) {
  ShakePayload& shake = r.Shake();
  ShakeState& s = shake.walk;
  RandomStream& random = scene_.LookRandom();
  ++s.segment;
  s.fromOffset = s.toOffset;
  if (s.segment >= s.segments - 1) {
    s.toOffset = glm::vec3(0.0f);
    return;
  }
  // Faded by the time at the segment's end.
  const float fade = shake.fadeOut ? 1.0f - static_cast<float>(s.segment + 1) / static_cast<float>(s.segments) : 1.0f;
  if (r.kind == TweenKind::ShakePosition) {
    // In the x-y plane: depth is left alone.
    const float turn = s.segment == 0 ? random.Range(0.0f, 360.0f) : 180.0f + random.Range(-shake.randomness, shake.randomness);
    s.angle = std::fmod(s.angle + turn, 360.0f);
    const float radians = glm::radians(s.angle);
    s.direction = {std::cos(radians), std::sin(radians), 0.0f};
  } else {
    s.direction = s.segment == 0 ? RandomDirection(random) : NextDirection(random, s.direction, shake.randomness);
  }
  s.toOffset = s.direction * (shake.strength * fade);
}

void TweenSystem::ApplyShake(TweenRecord& r, Object& o, float t, bool atEnd) {
  ShakePayload& shake = r.Shake();
  ShakeState& s = shake.walk;
  if (s.segments == 0) s.segments = std::max(kMinShakeSegments, static_cast<int>(shake.vibrato * r.duration));
  glm::vec3 offset(0.0f);
  if (!atEnd && t < 1.0f) {
    const float along = t * static_cast<float>(s.segments);
    const int segment = std::min(static_cast<int>(along), s.segments - 1);
    while (s.segment < segment) NextShakeSegment(r);
    offset = s.fromOffset + (s.toOffset - s.fromOffset) * (along - static_cast<float>(segment));
  }
  if (r.kind == TweenKind::ShakeRotation) {
    o.SetLocalEuler(atEnd ? shake.from : shake.from + offset);
    return;
  }
  // Only the change of offset is added, so other movement of the target during the shake stays.
  o.SetLocalPosition(o.LocalPosition() + (offset - s.applied));
  s.applied = offset;
}

}  // namespace engine
