/*
 * Runs a state machine over a shared, read-only controller: setters write parameter values, and
 * each step advances the clocks and then looks for a transition whose conditions hold. The playing
 * state and the one fading in are each an index plus unwrapped seconds, and a fade is running
 * exactly while the second index is set. Timed fades and immediate cuts from transitions and
 * CrossFade meet in FadeTo, while Play sets the state directly. Parameter slots line up with the
 * controller's parameter list, so SetController has to run before anything else has an effect.
 */
#include "engine/animation/Animator.h"

#include <cmath>

#include <fmt/format.h>

#include "engine/core/Fault.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

constexpr int kNone = AnimatorController::kNone;

const char* TypeName(ParameterType type) {
  switch (type) {
    case ParameterType::Bool: return "bool";
    case ParameterType::Int: return "int";
    case ParameterType::Trigger: return "trigger";
  }
  return "?";
}

// Bools and triggers arrive as 0 or 1, so If and IfNot compare with zero and ignore the threshold.
bool Test(ConditionMode mode, int value, int threshold) {
  switch (mode) {
    case ConditionMode::If: return value != 0;
    case ConditionMode::IfNot: return value == 0;
    case ConditionMode::Equals: return value == threshold;
    case ConditionMode::NotEqual: return value != threshold;
    case ConditionMode::Greater: return value > threshold;
    case ConditionMode::Less: return value < threshold;
  }
  return false;
}

}  // namespace

void Animator::SetController(std::shared_ptr<const AnimatorController> controller) {
  controller_ = std::move(controller);
  values_.clear();
  // Both indices go back to kNone first, so with a null controller Step returns early and the
  // other methods never reach into its tables.
  current_ = next_ = {};
  if (!controller_) return;
  for (const ParameterDef& p : controller_->Parameters()) values_.push_back(p.initial);
  current_.state = controller_->DefaultState();
}

// ---- parameters

int Animator::Parameter(std::string_view name, ParameterType type) const {
  const int index = controller_ ? controller_->FindParameter(name) : kNone;
  // A right name with the wrong type ends in the same fault as an unknown name or a null
  // controller, so callers have only kNone to check.
  if (index != kNone && controller_->Parameters()[static_cast<size_t>(index)].type == type) return index;
  ReportFault(fmt::format("animator on {}: no {} parameter \"{}\"", GetObject().Name(), TypeName(type), name));
  return kNone;
}

void Animator::SetBool(std::string_view name, bool value) {
  if (const int p = Parameter(name, ParameterType::Bool); p != kNone) values_[static_cast<size_t>(p)] = value;
}
bool Animator::GetBool(std::string_view name) const {
  const int p = Parameter(name, ParameterType::Bool);
  return p != kNone && values_[static_cast<size_t>(p)] != 0;
}
void Animator::SetInteger(std::string_view name, int value) {
  if (const int p = Parameter(name, ParameterType::Int); p != kNone) values_[static_cast<size_t>(p)] = value;
}
int Animator::GetInteger(std::string_view name) const {
  const int p = Parameter(name, ParameterType::Int);
  return p != kNone ? values_[static_cast<size_t>(p)] : 0;
}
void Animator::SetTrigger(std::string_view name) {
  if (const int p = Parameter(name, ParameterType::Trigger); p != kNone) values_[static_cast<size_t>(p)] = 1;
}
void Animator::ResetTrigger(std::string_view name) {
  if (const int p = Parameter(name, ParameterType::Trigger); p != kNone) values_[static_cast<size_t>(p)] = 0;
}
bool Animator::GetTrigger(std::string_view name) const {
  const int p = Parameter(name, ParameterType::Trigger);
  return p != kNone && values_[static_cast<size_t>(p)] != 0;
}

// ---- states

void Animator::Play(std::string_view state, float normalizedTime) {
  const int index = FindState(state);
  if (index == kNone) {
    ReportFault(fmt::format("animator on {}: no state \"{}\" to play", GetObject().Name(), state));
    return;
  }
  // The stored clock is in seconds: 1.5 plays of a 0.8 s state start it at 1.2 s.
  current_ = {index, normalizedTime * controller_->States()[static_cast<size_t>(index)].seconds};
  // Without this, a running fade would go on and its end would replace the state just set.
  next_ = {};
}

void Animator::CrossFade(std::string_view state, float seconds) {
  const int index = FindState(state);
  if (index == kNone) {
    ReportFault(fmt::format("animator on {}: no state \"{}\" to fade to", GetObject().Name(), state));
    return;
  }
  FadeTo(index, seconds);
}

void Animator::FadeTo(int state, float seconds) {
  // Handling zero here means fadeSeconds_ is above 0 whenever next_ is set, which the division in
  // BlendWeight relies on.
  if (seconds <= 0) {
    current_ = {state, 0};
    next_ = {};
    return;
  }
  // Cut into a running fade from whichever side shows more: a pose jump of at most half a blend.
  if (InTransition() && BlendWeight() >= 0.5f) current_ = next_;
  // At weight 0.7 the incoming state has just become the current one and the old 0.3 is dropped;
  // at 0.3 the current state stays and the incoming one is overwritten here.
  next_ = {state, 0};
  fadeSeconds_ = seconds;
  fadeElapsed_ = 0;
}

std::string_view Animator::CurrentStateName() const {
  if (current_.state == kNone) return {};
  // The view points into the controller's own string, so it must not be kept past a change of
  // controller.
  return controller_->States()[static_cast<size_t>(current_.state)].fullName;
}

float Animator::BlendWeight() const { return InTransition() ? std::min(1.0f, fadeElapsed_ / fadeSeconds_) : 0.0f; }

float Animator::Normalized(const Playing& p) const {
  if (p.state == kNone) return 0;
  const float length = controller_->States()[static_cast<size_t>(p.state)].seconds;
  // A state of zero length counts as played once, so an exit time up to 1 is already met.
  return length > 0 ? p.seconds / length : 1.0f;
}

float Animator::ClipSeconds(const Playing& p) const {
  if (p.state == kNone) return 0;
  const AnimatorController::State& s = controller_->States()[static_cast<size_t>(p.state)];
  if (s.seconds <= 0) return 0;
  // At 2.0 s a 0.8 s clip reads 0.4 s if it loops and 0.8 s if not; the clock itself is left
  // unwrapped, since whole plays are counted from it.
  return s.loop ? std::fmod(p.seconds, s.seconds) : std::min(p.seconds, s.seconds);
}

AnimationSample Animator::Sample() const {
  return {current_.state, ClipSeconds(current_), next_.state, ClipSeconds(next_), BlendWeight()};
}

// ---- stepping

void Animator::OnUpdate() { Step(GetTime().deltaTime); }

void Animator::Step(float seconds) {
  if (current_.state == kNone) return;
  // Taken before the clock moves, because Holds needs both ends of the step to see an exit point
  // being passed.
  const float before = Normalized(current_);
  current_.seconds += seconds;
  if (InTransition()) {
    next_.seconds += seconds;
    fadeElapsed_ += seconds;
    if (fadeElapsed_ >= fadeSeconds_) {
      // The incoming state keeps the time it gathered during the fade, so its clip runs on without
      // a jump. Transitions wait for the following step.
      current_ = next_;
      next_ = {};
    }
    return;
  }
  TryTransitions(before);
}

bool Animator::Holds(const Transition& t, float normalizedBefore) const {
  // Without this, an any-state transition whose bool stays true would restart its own target again
  // and again.
  if (t.from == kNone && t.to == current_.state && !t.toSelf) return false;
  if (t.HasExitTime()) {
    const float now = Normalized(current_);
    if (now < t.exitTime) return false;
    // A looping state offers its exit once a play, in the step that passes the exit point again.
    const bool loop = controller_->States()[static_cast<size_t>(current_.state)].loop;
    // With exit time 0.9, a step from 1.85 to 1.95 changes the floor from 0 to 1 and may leave;
    // the next, from 1.95 to 2.05, stays within 1 and is refused until 2.9. A state that doesn't
    // loop skips this test and can leave at any time after its exit point.
    if (loop && std::floor(now - t.exitTime) == std::floor(normalizedBefore - t.exitTime) && normalizedBefore >= t.exitTime) return false;
  }
  for (const AnimatorController::Condition& c : t.conditions)
    if (!Test(c.mode, values_[static_cast<size_t>(c.parameter)], c.threshold)) return false;
  return true;
}

bool Animator::TryTransitions(float normalizedBefore) {
  const auto& table = controller_->Transitions();
  for (bool anyState : {true, false})
    for (const Transition& t : table) {
      // The first pass keeps only entries without a source, the second only those leaving the
      // current state.
      if ((t.from == kNone) != anyState || (!anyState && t.from != current_.state)) continue;
      if (!Holds(t, normalizedBefore)) continue;
      Begin(t);
      return true;
    }
  return false;
}

void Animator::Begin(const Transition& t) {
  // Only the triggers this transition tests are used up; others stay set for a later one.
  for (const AnimatorController::Condition& c : t.conditions)
    if (controller_->Parameters()[static_cast<size_t>(c.parameter)].type == ParameterType::Trigger) values_[static_cast<size_t>(c.parameter)] = 0;
  FadeTo(t.to, t.fadeSeconds);
}

}  // namespace engine
