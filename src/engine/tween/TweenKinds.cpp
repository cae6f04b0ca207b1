// What each kind of tween does: how it is made, what it reads when it starts, and where it puts
// its target at a time fraction t. All of it is plain float arithmetic, so that a step lands in
// the same place on every platform: a value is from + change * eased t, and the end value is set
// as given rather than computed.
#include <algorithm>
#include <cmath>

#include "engine/core/Fault.h"
#include "engine/tween/TweenSystem.h"

namespace engine {
namespace {

// The same turn the short way round: into [-180, 180).
float ShortTurn(float degrees) {
  float turn = std::fmod(degrees + 180.0f, 360.0f);
  if (turn < 0) turn += 360.0f;
  return turn - 180.0f;
}

glm::vec3 ShortTurn(const glm::vec3& degrees) {
  return {ShortTurn(degrees.x), ShortTurn(degrees.y), ShortTurn(degrees.z)};
}

bool MovesTransform(TweenKind kind) {
  return kind != TweenKind::Float && kind != TweenKind::Color && kind != TweenKind::Delay && kind != TweenKind::Sequence;
}

glm::vec3 PositionIn(const Object& o, Space space) { return space == Space::World ? o.Position() : o.LocalPosition(); }

void SetPositionIn(Object& o, Space space, const glm::vec3& p) {
  if (space == Space::World)
    o.SetPosition(p);
  else
    o.SetLocalPosition(p);
}

// The point at a fraction of the path's length. Fractions outside [0, 1] (an overshooting ease)
// carry on along the first or the last leg.
glm::vec3 PointOnPath(const std::vector<glm::vec3>& points, const std::vector<float>& lengths, float fraction) {
  const float total = lengths.back();
  if (points.size() < 2 || total <= 0) return points.back();
  const float distance = total * fraction;
  size_t leg = 0;
  while (leg + 2 < points.size() && distance > lengths[leg + 1]) ++leg;
  const float legLength = lengths[leg + 1] - lengths[leg];
  const float u = legLength > 0 ? (distance - lengths[leg]) / legLength : 1.0f;
  return points[leg] + (points[leg + 1] - points[leg]) * u;
}

}  // namespace

// ---- making

Tween TweenSystem::TargetTween(TweenKind kind, const Ref<Object>& target, float seconds) {
  const uint32_t index = Acquire(kind, TweenOwner(target), seconds);
  At(index).target = target;
  return MakeTween(index);
}

Tween TweenSystem::Move(const Ref<Object>& target, const glm::vec3& to, float seconds, Space space) {
  Tween tween = TargetTween(TweenKind::Move, target, seconds);
  At(tween.index_).to = to;
  At(tween.index_).space = space;
  return tween;
}

Tween TweenSystem::MoveBy(const Ref<Object>& target, const glm::vec3& delta, float seconds, Space space) {
  Tween tween = Move(target, delta, seconds, space);
  At(tween.index_).relative = true;
  return tween;
}

Tween TweenSystem::MoveAlongAxis(const Ref<Object>& target, const glm::vec3& localAxis, float distance, float seconds) {
  Tween tween = TargetTween(TweenKind::MoveAlongAxis, target, seconds);
  TweenRecord& r = At(tween.index_);
  r.to = localAxis;
  r.power = distance;
  r.space = Space::World;
  return tween;
}

Tween TweenSystem::Path(const Ref<Object>& target, std::vector<glm::vec3> points, float seconds, Space space) {
  Tween tween = TargetTween(TweenKind::Path, target, seconds);
  TweenRecord& r = At(tween.index_);
  r.points = std::move(points);
  r.points.reserve(r.points.size() + 1);  // the start goes in front when the tween begins
  r.pathLengths.reserve(r.points.size() + 1);
  r.space = space;
  return tween;
}

Tween TweenSystem::JumpLocal(const Ref<Object>& target, const glm::vec3& end, float power, int hops, float seconds) {
  Tween tween = TargetTween(TweenKind::Jump, target, seconds);
  TweenRecord& r = At(tween.index_);
  r.to = end;
  r.power = power;
  r.hops = std::max(hops, 1);
  return tween;
}

Tween TweenSystem::JumpBy(const Ref<Object>& target, const glm::vec3& delta, float power, int hops, float seconds) {
  Tween tween = JumpLocal(target, delta, power, hops, seconds);
  At(tween.index_).relative = true;
  return tween;
}

Tween TweenSystem::RotateTo(const Ref<Object>& target, const glm::vec3& euler, float seconds, Space space) {
  Tween tween = TargetTween(TweenKind::RotateTo, target, seconds);
  At(tween.index_).to = euler;
  At(tween.index_).space = space;
  return tween;
}

Tween TweenSystem::RotateBy(const Ref<Object>& target, const glm::vec3& euler, float seconds) {
  Tween tween = TargetTween(TweenKind::RotateBy, target, seconds);
  At(tween.index_).to = euler;
  return tween;
}

Tween TweenSystem::Scale(const Ref<Object>& target, const glm::vec3& to, float seconds) {
  Tween tween = TargetTween(TweenKind::Scale, target, seconds);
  At(tween.index_).to = to;
  return tween;
}

Tween TweenSystem::ShakeRotation(const Ref<Object>& target, float seconds, const ShakeSettings& shake) {
  Tween tween = TargetTween(TweenKind::ShakeRotation, target, seconds);
  TweenRecord& r = At(tween.index_);
  r.strength = shake.strength;
  r.vibrato = shake.vibrato;
  r.randomness = std::clamp(shake.randomness, 0.0f, 180.0f);
  r.fadeOut = shake.fadeOut;
  return tween;
}

Tween TweenSystem::ShakePosition(const Ref<Object>& target, float seconds, const ShakeSettings& shake) {
  Tween tween = ShakeRotation(target, seconds, shake);
  At(tween.index_).kind = TweenKind::ShakePosition;
  return tween;
}

Tween TweenSystem::Float(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  const uint32_t index = Acquire(TweenKind::Float, std::move(owner), seconds);
  TweenRecord& r = At(index);
  r.getFloat = std::move(get);
  r.setFloat = std::move(set);
  r.valueTo = glm::vec4(to, 0, 0, 0);
  return MakeTween(index);
}

Tween TweenSystem::Color(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                         const glm::vec4& to, float seconds) {
  const uint32_t index = Acquire(TweenKind::Color, std::move(owner), seconds);
  TweenRecord& r = At(index);
  r.getColor = std::move(get);
  r.setColor = std::move(set);
  r.valueTo = to;
  return MakeTween(index);
}

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> fn, TweenOwner owner) {
  const uint32_t index = Acquire(TweenKind::Delay, owner, seconds);
  At(index).onComplete = {std::move(fn), std::move(owner)};
  return MakeTween(index);
}

Sequence TweenSystem::NewSequence(TweenOwner owner) {
  const uint32_t index = Acquire(TweenKind::Sequence, std::move(owner), 0);
  return Sequence(*this, index, At(index).generation);
}

// ---- starting: read the start values and resolve the relative modes

void TweenSystem::Begin(TweenRecord& r) {
  Object* o = MovesTransform(r.kind) ? r.target.TryGet() : nullptr;
  if (MovesTransform(r.kind) && !o) {
    r.state = TweenState::Killed;
    return;
  }
  switch (r.kind) {
    case TweenKind::Move:
      r.from = PositionIn(*o, r.space);
      if (r.relative) r.to += r.from;
      r.change = r.to - r.from;
      break;
    case TweenKind::MoveAlongAxis: {
      const glm::vec3 axis = o->TransformDirection(r.to);
      const float length = glm::length(axis);
      r.from = o->Position();
      r.change = length > 0 ? axis * (r.power / length) : glm::vec3(0.0f);
      r.to = r.from + r.change;
      break;
    }
    case TweenKind::RotateTo:
      r.from = r.space == Space::World ? o->Euler() : o->LocalEuler();
      r.change = ShortTurn(r.to - r.from);
      break;
    case TweenKind::RotateBy:
      r.from = o->LocalEuler();
      r.change = r.to;
      r.to = r.from + r.change;
      break;
    case TweenKind::Scale:
      r.from = o->LocalScale();
      r.change = r.to - r.from;
      break;
    case TweenKind::Jump:
      r.from = o->LocalPosition();
      if (r.relative) r.to += r.from;
      r.change = r.to - r.from;
      break;
    case TweenKind::Path:
      r.from = PositionIn(*o, r.space);
      r.points.insert(r.points.begin(), r.from);
      r.pathLengths.push_back(0.0f);
      for (size_t i = 1; i < r.points.size(); ++i)
        r.pathLengths.push_back(r.pathLengths.back() + glm::length(r.points[i] - r.points[i - 1]));
      r.to = r.points.back();
      break;
    case TweenKind::ShakeRotation:
      r.from = o->LocalEuler();
      break;
    case TweenKind::ShakePosition:
      break;
    case TweenKind::Float:
      if (r.getFloat && !RunGuarded("tween start", [&] { r.valueFrom.x = r.getFloat(); })) r.state = TweenState::Killed;
      break;
    case TweenKind::Color:
      if (r.getColor && !RunGuarded("tween start", [&] { r.valueFrom = r.getColor(); })) r.state = TweenState::Killed;
      break;
    case TweenKind::Delay:
    case TweenKind::Sequence:
      break;
  }
}

// ---- playing: the target at time fraction t

void TweenSystem::Apply(TweenRecord& r, float t, bool atEnd) {
  Object* o = MovesTransform(r.kind) ? r.target.TryGet() : nullptr;
  if (MovesTransform(r.kind) && !o) {
    r.state = TweenState::Killed;
    return;
  }
  const float e = EaseValue(r.ease, t);
  switch (r.kind) {
    case TweenKind::Move:
    case TweenKind::MoveAlongAxis:
    case TweenKind::Path: {
      glm::vec3 p = r.to;
      if (!atEnd) p = r.kind == TweenKind::Path ? PointOnPath(r.points, r.pathLengths, e) : r.from + r.change * e;
      SetPositionIn(*o, r.space, p);
      break;
    }
    case TweenKind::RotateTo:
    case TweenKind::RotateBy: {
      const glm::vec3 euler = atEnd ? r.to : r.from + r.change * e;
      if (r.space == Space::World && r.kind == TweenKind::RotateTo)
        o->SetEuler(euler);
      else
        o->SetLocalEuler(euler);
      break;
    }
    case TweenKind::Scale:
      o->SetLocalScale(atEnd ? r.to : r.from + r.change * e);
      break;
    case TweenKind::Jump: {
      // The straight move (x, y and z) follows the ease. The hops follow plain time, so that each
      // is a true parabola whatever the ease: 4 * power * u * (1 - u), u the time through the
      // hop, which rises to exactly `power` halfway and is back to 0 at the hop's end.
      if (atEnd) {
        o->SetLocalPosition(r.to);
        break;
      }
      const float hopTime = t * static_cast<float>(r.hops);
      const float u = hopTime - std::floor(hopTime);
      glm::vec3 p = r.from + r.change * e;
      p.y += 4.0f * r.power * u * (1.0f - u);
      o->SetLocalPosition(p);
      break;
    }
    case TweenKind::ShakeRotation:
    case TweenKind::ShakePosition:
      ApplyShake(r, *o, t, atEnd);
      break;
    case TweenKind::Float: {
      const float value = atEnd ? r.valueTo.x : r.valueFrom.x + (r.valueTo.x - r.valueFrom.x) * e;
      if (r.setFloat && !RunGuarded("tween", [&] { r.setFloat(value); })) r.state = TweenState::Killed;
      break;
    }
    case TweenKind::Color: {
      const glm::vec4 value = atEnd ? r.valueTo : r.valueFrom + (r.valueTo - r.valueFrom) * e;
      if (r.setColor && !RunGuarded("tween", [&] { r.setColor(value); })) r.state = TweenState::Killed;
      break;
    }
    case TweenKind::Delay:
    case TweenKind::Sequence:
      break;
  }
}

}  // namespace engine
