#pragma once
// The data of an animation controller, shared by every animator that plays it: parameters,
// states and the transition table. Built once (from code or a table) and never changed while
// animators use it.
//
//   auto c = std::make_shared<AnimatorController>();
//   c->AddParameter({"RUN", ParameterType::Bool});
//   c->AddState({"Base Layer.IDLE", 1.0f});
//   c->AddState({"Base Layer.RUN", 0.8f});
//   c->AddTransition({.from = "IDLE", .to = "RUN", .conditions = {{"RUN", ConditionMode::If}}, .fadeSeconds = 0.1f});
//
// States have a full name "Layer.State" and are found by it or by the short name after the last
// dot; a name without a dot is put in "Base Layer". Bad names are reported as faults and the entry
// is left out, so a typo in a table shows up in every test that uses it.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

namespace engine {

enum class ParameterType : uint8_t { Bool, Int, Trigger };

struct ParameterDef {
  std::string name;
  ParameterType type = ParameterType::Bool;
  int initial = 0;
};

struct StateDef {
  std::string name;
  float seconds = 1.0f;  // length of one play of the clip
  bool loop = true;
};

enum class ConditionMode : uint8_t {
  If,        // a bool is true, or a trigger is set
  IfNot,     // a bool is false
  Equals,    // an int equals the threshold
  NotEqual,
  Greater,
  Less,
};

struct ConditionDef {
  std::string parameter;
  ConditionMode mode = ConditionMode::If;
  int threshold = 0;
};

// `exitTime` below 0 means none; otherwise the source state must have played that far (in
// normalized time: 1 is one whole play) before the transition may start.
struct TransitionDef {
  std::string from;  // empty: from any state
  std::string to;
  std::vector<ConditionDef> conditions;
  float exitTime = -1.0f;
  float fadeSeconds = 0.0f;
  bool toSelf = false;  // an any-state transition may restart the state it would leave
};

class AnimatorController {
 public:
  static constexpr int kNone = -1;
  static constexpr std::string_view kBaseLayer = "Base Layer";

  struct State {
    std::string fullName;
    std::string shortName;
    float seconds;
    bool loop;
  };
  struct Condition {
    int parameter;
    ConditionMode mode;
    int threshold;
  };
  struct Transition {
    int from;  // kNone: any state
    int to;
    std::vector<Condition> conditions;
    float exitTime;
    float fadeSeconds;
    bool toSelf;
    bool HasExitTime() const { return exitTime >= 0; }
  };

  // Each returns the new entry's index, or kNone (and a fault) when the entry was refused.
  int AddParameter(ParameterDef def);
  int AddState(StateDef def);
  int AddTransition(const TransitionDef& def);
  // The state an animator starts in: the first one added unless set.
  void SetDefaultState(std::string_view name);

  int FindState(std::string_view name) const;
  int FindParameter(std::string_view name) const;

  const std::vector<ParameterDef>& Parameters() const { return parameters_; }
  const std::vector<State>& States() const { return states_; }
  const std::vector<Transition>& Transitions() const { return transitions_; }
  int DefaultState() const { return defaultState_; }

 private:
  std::vector<ParameterDef> parameters_;
  std::vector<State> states_;
  std::vector<Transition> transitions_;
  int defaultState_ = kNone;
};

}  // namespace engine
