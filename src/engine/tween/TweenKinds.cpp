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
  // fmod keeps the sign of its first argument, so a negative remainder is lifted by a full turn
  // before the half turn comes off again. 350 gives 530, then 170, then -10; -190 gives -10, then
  // 350, then 170. Exactly 180 comes out as -180.
  float turn = std::fmod(degrees + 180.0f, 360.0f);
  if (turn < 0) turn += 360.0f;
  return turn - 180.0f;
}

glm::vec3 ShortTurn(const glm::vec3& degrees) {
  return {ShortTurn(degrees.x), ShortTurn(degrees.y), ShortTurn(degrees.z)};
}

// The kinds that cannot play without a live target. Begin and Apply use the object pointer
// unchecked in the cases for these kinds, so a new kind without a target must be excluded here, or
// it is killed as soon as it starts.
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
  // Begin puts the start in front and gives it length 0, so neither list is empty here, even for a
  // path given no points.
  const float total = lengths.back();
  // With nothing but the start, or with all points in one place, there is no leg to measure along.
  if (points.size() < 2 || total <= 0) return points.back();
  const float distance = total * fraction;
  // The search stops at the last leg, so a distance past the end stays on it. With lengths 0, 2, 5
  // and a fraction of 0.8, the distance is 4, the leg is 1, and u is (4 - 2) / 3, about 0.67.
  size_t leg = 0;
  while (leg + 2 < points.size() && distance > lengths[leg + 1]) ++leg;
  const float legLength = lengths[leg + 1] - lengths[leg];
  // Two equal points in a row make a leg of no length; it counts as finished, which avoids
  // dividing by zero.
  const float u = legLength > 0 ? (distance - lengths[leg]) / legLength : 1.0f;
  return points[leg] + (points[leg + 1] - points[leg]) * u;
}

}  // namespace

// ---- making

Tween TweenSystem::TargetTween(TweenKind kind, const Ref<Object>& target, float seconds) {
  // The target is also the owner, so Seek ends the tween quietly once the target is gone.
  const uint32_t index = Acquire(kind, TweenOwner(target), seconds);
  At(index).target = target;
  return MakeTween(index);
}

// Only the destination is stored here. The start is read in Begin, after the delay or when a
// sequence reaches the tween, so it is wherever the target stands by then.
Tween TweenSystem::Move(const Ref<Object>& target, const glm::vec3& to, float seconds, Space space) {
  Tween tween = TargetTween(TweenKind::Move, target, seconds);
  At(tween.index_).Motion().to = to;
  At(tween.index_).space = space;
  return tween;
}

// Until Begin adds the start position, `to` holds the delta.
Tween TweenSystem::MoveBy(const Ref<Object>& target, const glm::vec3& delta, float seconds, Space space) {
  Tween tween = Move(target, delta, seconds, space);
  At(tween.index_).relative = true;
  return tween;
}

// The axis waits in `to` and the distance in `power` until Begin turns them into a world-space
// change. The direction is fixed at that moment, so turning the target later does not bend the
// move.
Tween TweenSystem::MoveAlongAxis(const Ref<Object>& target, const glm::vec3& localAxis, float distance, float seconds) {
  Tween tween = TargetTween(TweenKind::MoveAlongAxis, target, seconds);
  TweenRecord& r = At(tween.index_);
  r.Motion().to = localAxis;
  r.Motion().power = distance;
  r.space = Space::World;
  return tween;
}

Tween TweenSystem::Path(const Ref<Object>& target, std::vector<glm::vec3> points, float seconds, Space space) {
  Tween tween = TargetTween(TweenKind::Path, target, seconds);
  TweenRecord& r = At(tween.index_);
  PathPayload& path = r.PathPoints();
  path.points = std::move(points);
  path.points.reserve(path.points.size() + 1);  // the start goes in front when the tween begins
  // One length for each point, the start included, so that Begin can fill the list without
  // allocating.
  path.lengths.reserve(path.points.size() + 1);
  r.space = space;
  return tween;
}

Tween TweenSystem::JumpLocal(const Ref<Object>& target, const glm::vec3& end, float power, int hops, float seconds) {
  Tween tween = TargetTween(TweenKind::Jump, target, seconds);
  MotionPayload& jump = At(tween.index_).Motion();
  jump.to = end;
  jump.power = power;
  // A count of zero or less still gives one hop.
  jump.hops = std::max(hops, 1);
  return tween;
}

Tween TweenSystem::JumpBy(const Ref<Object>& target, const glm::vec3& delta, float power, int hops, float seconds) {
  Tween tween = JumpLocal(target, delta, power, hops, seconds);
  At(tween.index_).relative = true;
  return tween;
}

Tween TweenSystem::RotateTo(const Ref<Object>& target, const glm::vec3& euler, float seconds, Space space) {
  Tween tween = TargetTween(TweenKind::RotateTo, target, seconds);
  At(tween.index_).Motion().to = euler;
  At(tween.index_).space = space;
  return tween;
}

// The angles are not shortened, unlike in RotateTo: 720 really makes two turns.
Tween TweenSystem::RotateBy(const Ref<Object>& target, const glm::vec3& euler, float seconds) {
  Tween tween = TargetTween(TweenKind::RotateBy, target, seconds);
  At(tween.index_).Motion().to = euler;
  return tween;
}

Tween TweenSystem::Scale(const Ref<Object>& target, const glm::vec3& to, float seconds) {
  Tween tween = TargetTween(TweenKind::Scale, target, seconds);
  At(tween.index_).Motion().to = to;
  return tween;
}

Tween TweenSystem::Shake(TweenKind kind, const Ref<Object>& target, float seconds, const ShakeSettings& settings) {
  Tween tween = TargetTween(kind, target, seconds);
  ShakePayload& shake = At(tween.index_).Shake();
  shake.strength = settings.strength;
  shake.vibrato = settings.vibrato;
  // The walk draws its turn from both sides of straight back, so 180 already covers the full
  // circle.
  shake.randomness = std::clamp(settings.randomness, 0.0f, 180.0f);
  shake.fadeOut = settings.fadeOut;
  return tween;
}

Tween TweenSystem::ShakeRotation(const Ref<Object>& target, float seconds, const ShakeSettings& shake) {
  return Shake(TweenKind::ShakeRotation, target, seconds, shake);
}

Tween TweenSystem::ShakePosition(const Ref<Object>& target, float seconds, const ShakeSettings& shake) {
  return Shake(TweenKind::ShakePosition, target, seconds, shake);
}

// Both functions may be empty: without a getter the value starts from 0, and without a setter
// nothing is written.
Tween TweenSystem::Float(TweenOwner owner, std::function<float()> get, std::function<void(float)> set, float to, float seconds) {
  const uint32_t index = Acquire(TweenKind::Float, std::move(owner), seconds);
  FloatPayload& value = At(index).FloatValue();
  value.get = std::move(get);
  value.set = std::move(set);
  value.to = to;
  return MakeTween(index);
}

Tween TweenSystem::Color(TweenOwner owner, std::function<glm::vec4()> get, std::function<void(const glm::vec4&)> set,
                         const glm::vec4& to, float seconds) {
  const uint32_t index = Acquire(TweenKind::Color, std::move(owner), seconds);
  ColorPayload& value = At(index).ColorValue();
  value.get = std::move(get);
  value.set = std::move(set);
  value.to = to;
  return MakeTween(index);
}

Tween TweenSystem::DelayedCall(float seconds, std::function<void()> fn, TweenOwner owner) {
  // The owner is copied here because the callback needs it too. Even a delay of 0 is not run by
  // RunPhase in the frame that made it.
  const uint32_t index = Acquire(TweenKind::Delay, owner, seconds);
  At(index).onComplete = {std::move(fn), std::move(owner)};
  return MakeTween(index);
}

Sequence TweenSystem::NewSequence(TweenOwner owner) {
  // A sequence's own duration stays 0, as LoopLength works from its timeline instead.
  const uint32_t index = Acquire(TweenKind::Sequence, std::move(owner), 0);
  return Sequence(*this, index, At(index).generation);
}

// ---- starting: read the start values and resolve the relative modes

void TweenSystem::Begin(TweenRecord& r) {
  // Seek calls this once per record, when the delay has passed. It must not run twice: the
  // relative modes overwrite `to`, and a path would gain a second start point.
  Object* o = MovesTransform(r.kind) ? r.target.TryGet() : nullptr;
  if (MovesTransform(r.kind) && !o) {
    r.state = TweenState::Killed;
    return;
  }
  switch (r.kind) {
    case TweenKind::Move: {
      MotionPayload& m = r.Motion();
      m.from = PositionIn(*o, r.space);
      // From x = 1, a move by 2 ends with `to` at 3 and `change` at 2.
      if (r.relative) m.to += m.from;
      m.change = m.to - m.from;
      break;
    }
    case TweenKind::MoveAlongAxis: {
      MotionPayload& m = r.Motion();
      const glm::vec3 axis = o->TransformDirection(m.to);
      const float length = glm::length(axis);
      m.from = o->Position();
      // Dividing by the length makes `power` the true distance: an axis of length 2 and a distance
      // of 3 give a factor of 1.5. A zero axis leaves the target where it is.
      m.change = length > 0 ? axis * (m.power / length) : glm::vec3(0.0f);
      m.to = m.from + m.change;
      break;
    }
    case TweenKind::RotateTo: {
      MotionPayload& m = r.Motion();
      m.from = r.space == Space::World ? o->Euler() : o->LocalEuler();
      // `to` is left as given, so the last value set may differ from the path by a whole turn.
      // From 350 to 10 the change is 20: the angle climbs towards 370 and is then set to 10, the
      // same attitude.
      m.change = ShortTurn(m.to - m.from);
      break;
    }
    case TweenKind::RotateBy: {
      MotionPayload& m = r.Motion();
      m.from = o->LocalEuler();
      // `to` still holds the turn here, so it has to be copied before the next line makes it the
      // absolute end: from 30 by 720, it becomes 750.
      m.change = m.to;
      m.to = m.from + m.change;
      break;
    }
    case TweenKind::Scale: {
      MotionPayload& m = r.Motion();
      m.from = o->LocalScale();
      m.change = m.to - m.from;
      break;
    }
    case TweenKind::Jump: {
      MotionPayload& m = r.Motion();
      m.from = o->LocalPosition();
      if (r.relative) m.to += m.from;
      m.change = m.to - m.from;
      break;
    }
    case TweenKind::Path: {
      PathPayload& path = r.PathPoints();
      // The lengths are running totals that match the points one for one: (0,0,0), (3,0,0),
      // (3,4,0) give 0, 3, 7. PointOnPath relies on this pairing.
      path.points.insert(path.points.begin(), PositionIn(*o, r.space));
      path.lengths.push_back(0.0f);
      for (size_t i = 1; i < path.points.size(); ++i)
        path.lengths.push_back(path.lengths.back() + glm::length(path.points[i] - path.points[i - 1]));
      break;
    }
    case TweenKind::ShakeRotation:
      r.Shake().from = o->LocalEuler();
      break;
    // No start is kept, because ApplyShake adds only the change in offset to the current position.
    case TweenKind::ShakePosition:
      break;
    case TweenKind::Float: {
      FloatPayload& value = r.FloatValue();
      // If the guarded getter fails, the tween is killed before it has set anything, and Seek
      // returns without running onComplete.
      if (value.get && !RunGuarded("tween start", [&] { value.from = value.get(); })) r.state = TweenState::Killed;
      break;
    }
    case TweenKind::Color: {
      ColorPayload& value = r.ColorValue();
      if (value.get && !RunGuarded("tween start", [&] { value.from = value.get(); })) r.state = TweenState::Killed;
      break;
    }
    case TweenKind::Delay:
    case TweenKind::Sequence:
      break;
  }
}

// ---- playing: the target at time fraction t

void TweenSystem::Apply(TweenRecord& r, float t, bool atEnd) {
  // Looked up at each step, since the target can disappear between frames.
  Object* o = MovesTransform(r.kind) ? r.target.TryGet() : nullptr;
  if (MovesTransform(r.kind) && !o) {
    r.state = TweenState::Killed;
    return;
  }
  const float e = EaseValue(r.ease, t);
  switch (r.kind) {
    case TweenKind::Move:
    case TweenKind::MoveAlongAxis: {
      const MotionPayload& m = r.Motion();
      SetPositionIn(*o, r.space, atEnd ? m.to : m.from + m.change * e);
      break;
    }
    case TweenKind::Path: {
      const PathPayload& path = r.PathPoints();
      SetPositionIn(*o, r.space, atEnd ? path.points.back() : PointOnPath(path.points, path.lengths, e));
      break;
    }
    case TweenKind::RotateTo:
    case TweenKind::RotateBy: {
      const MotionPayload& m = r.Motion();
      const glm::vec3 euler = atEnd ? m.to : m.from + m.change * e;
      // RotateBy read its start from the local angles, so it is written back there whatever the
      // record's space.
      if (r.space == Space::World && r.kind == TweenKind::RotateTo)
        o->SetEuler(euler);
      else
        o->SetLocalEuler(euler);
      break;
    }
    case TweenKind::Scale: {
      const MotionPayload& m = r.Motion();
      o->SetLocalScale(atEnd ? m.to : m.from + m.change * e);
      break;
    }
    case TweenKind::Jump: {
      // The straight move (x, y and z) follows the ease. The hops follow plain time, so that each
      // is a true parabola whatever the ease: 4 * power * u * (1 - u), u the time through the
      // hop, which rises to exactly `power` halfway and is back to 0 at the hop's end.
      const MotionPayload& m = r.Motion();
      if (atEnd) {
        o->SetLocalPosition(m.to);
        break;
      }
      // With 2 hops, t = 0.25 gives a hop time of 0.5, so u = 0.5 and the full height; t = 0.625
      // gives 1.25, so u = 0.25 and three quarters of it.
      const float hopTime = t * static_cast<float>(m.hops);
      const float u = hopTime - std::floor(hopTime);
      glm::vec3 p = m.from + m.change * e;
      p.y += 4.0f * m.power * u * (1.0f - u);
      o->SetLocalPosition(p);
      break;
    }
    case TweenKind::ShakeRotation:
    case TweenKind::ShakePosition:
      // Shakes get the plain time t, not the eased e, so the tween's ease has no effect on them.
      ApplyShake(r, *o, t, atEnd);
      break;
    case TweenKind::Float: {
      FloatPayload& v = r.FloatValue();
      const float value = atEnd ? v.to : v.from + (v.to - v.from) * e;
      // A failing setter kills the tween. Seek checks for that after each render, so a failure on
      // the final value also keeps onComplete from running.
      if (v.set && !RunGuarded("tween", [&] { v.set(value); })) r.state = TweenState::Killed;
      break;
    }
    case TweenKind::Color: {
      ColorPayload& v = r.ColorValue();
      const glm::vec4 value = atEnd ? v.to : v.from + (v.to - v.from) * e;
      if (v.set && !RunGuarded("tween", [&] { v.set(value); })) r.state = TweenState::Killed;
      break;
    }
    // A delay needs only its clock, and Render hands sequences to RenderSequence before it would
    // get here.
    case TweenKind::Delay:
    case TweenKind::Sequence:
      break;
  }
}

}  // namespace engine
