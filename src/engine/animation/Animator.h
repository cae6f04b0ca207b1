#pragma once
// Plays an animation controller on an object: holds the parameter values, the current state and
// a cross-fade into the next one, and steps them in the frame update.
//
// Triggers stay set until a transition that tests them starts, which clears them. Transitions are
// tried only while no cross-fade runs: any-state transitions first, then those of the current
// state, each in table order; the first that holds starts. A cross-fade, once begun, runs to its
// end unless Play or CrossFade cuts in.
//
// The renderer reads Sample(): the state fading out, the one fading in, how far the fade is and
// where each clip is, which is all a skeleton needs to be posed.
#include <memory>
#include <string_view>
#include <vector>

#include "engine/animation/AnimatorController.h"
#include "engine/scene/Component.h"

namespace engine {

struct AnimationSample {
  int from = AnimatorController::kNone;
  float fromSeconds = 0;  // time into the clip, looped or held at its end
  int to = AnimatorController::kNone;  // kNone when no fade runs
  float toSeconds = 0;
  float blend = 0;  // weight of `to`
};

class Animator : public Component {
 public:
  Animator() = default;
  explicit Animator(std::shared_ptr<const AnimatorController> controller) { SetController(std::move(controller)); }

  // Starts over in the controller's default state with every parameter at its initial value.
  void SetController(std::shared_ptr<const AnimatorController> controller);
  const AnimatorController* Controller() const { return controller_.get(); }

  // ---- parameters (a wrong name or type is a fault and changes nothing)
  void SetBool(std::string_view name, bool value);
  bool GetBool(std::string_view name) const;
  void SetInteger(std::string_view name, int value);
  int GetInteger(std::string_view name) const;
  void SetTrigger(std::string_view name);
  void ResetTrigger(std::string_view name);
  bool GetTrigger(std::string_view name) const;

  // ---- states, by full or short name
  // Jumps to the state at once, at a normalized time, ending any fade.
  void Play(std::string_view state, float normalizedTime = 0);
  // Fades from what shows now into the state, from its start, over the seconds.
  void CrossFade(std::string_view state, float seconds);
  int FindState(std::string_view name) const { return controller_ ? controller_->FindState(name) : AnimatorController::kNone; }

  // Advances the clocks and takes transitions; the frame update calls it with the frame's time.
  void Step(float seconds);

  // ---- what plays
  int CurrentState() const { return current_.state; }
  std::string_view CurrentStateName() const;  // full name; empty with no controller
  bool IsInState(std::string_view name) const { return current_.state != AnimatorController::kNone && FindState(name) == current_.state; }
  bool InTransition() const { return next_.state != AnimatorController::kNone; }
  int NextState() const { return next_.state; }
  float BlendWeight() const;  // weight of the next state, 0 with no fade
  float NormalizedTime() const { return Normalized(current_); }  // whole plays so far, 1.5 is halfway through the second
  float NextNormalizedTime() const { return Normalized(next_); }
  AnimationSample Sample() const;

 protected:
  void OnUpdate() override;

 private:
  struct Playing {
    int state = AnimatorController::kNone;
    float seconds = 0;
  };
  using Transition = AnimatorController::Transition;

  int Parameter(std::string_view name, ParameterType type) const;
  float Normalized(const Playing& p) const;
  float ClipSeconds(const Playing& p) const;
  bool Holds(const Transition& t, float normalizedBefore) const;
  bool TryTransitions(float normalizedBefore);
  void Begin(const Transition& t);
  void FadeTo(int state, float seconds);

  std::shared_ptr<const AnimatorController> controller_;
  std::vector<int> values_;  // one per parameter: bools and triggers as 0 or 1
  Playing current_, next_;
  float fadeSeconds_ = 0, fadeElapsed_ = 0;
};

}  // namespace engine
