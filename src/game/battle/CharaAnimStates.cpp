/*
 * Builds the one animation controller that the characters share, from a table of motions and a
 * list of dance steps. Parameters are declared first, then the states, then the transitions that
 * name both.
 */
#include "game/battle/CharaAnimStates.h"

#include <string>

namespace game::chara_anim {
namespace {

constexpr float kFadeSeconds = 0.1f;
constexpr float kHurtSeconds = 0.35f;
constexpr float kDanceStepSeconds = 0.8f;
// Matches no dance step, whose indexes are 0 to 3, so switching the mode on with the default
// pattern starts none.
constexpr int kNoDanceStep = -1;

struct StateRow {
  const char* name;
  const char* whileBool;  // entered from any state while this bool is set; none for a forced state
  float seconds;
  bool loop;
};

// A bool named here must also be in kBools, which declares the parameters. State names must agree
// with the part after "Base Layer." in kStates, or a forced start would name a state that does not
// exist.
const StateRow kRows[] = {
    {"IDLE", "IDLE", 1.6f, true},
    {"RUN", "RUN", 0.6f, true},
    {"ATTACK", "ATTACK", 0.5f, false},
    {"ARROW_HOLD", "ARROW_HOLD", 1.0f, true},
    {"DOWN", "DOWN", 1.0f, true},
    {"SHIELD", "SHIELD", 1.0f, true},
    {"FIX_SHIELD", "FIX_SHIELD", 1.0f, true},
    {"SUPER_SHIELD", "SUPER_SHIELD", 1.0f, true},
    {"SUPER_ATTACK", "SUPER_ATTACK", 1.0f, true},
    {"POSE_000", "POSE_000", 1.0f, true},
    {"THROW_POSE1", nullptr, 0.5f, false},
    {"THROW_POSE2", nullptr, 0.5f, false},
    {"DAMAGED", nullptr, kHurtSeconds, false},
};

}  // namespace

// Built on the first call and then returned by reference; it is const because a change would reach
// every character using it.
const std::shared_ptr<const engine::AnimatorController>& Controller() {
  static const std::shared_ptr<const engine::AnimatorController> controller = [] {
    auto c = std::make_shared<engine::AnimatorController>();
    for (const char* name : kBools) c->AddParameter({name, engine::ParameterType::Bool});
    c->AddParameter({kDamaged, engine::ParameterType::Trigger});
    c->AddParameter({kDanceMode, engine::ParameterType::Bool});
    c->AddParameter({kDancePattern, engine::ParameterType::Int, kNoDanceStep});
    for (const StateRow& row : kRows) c->AddState({row.name, row.seconds, row.loop});
    for (const char* step : kDanceSteps) c->AddState({step, kDanceStepSeconds, true});
    // With no source state given, a flinch can start from any motion.
    c->AddTransition({.to = "DAMAGED", .conditions = {{kDamaged, engine::ConditionMode::If}}, .fadeSeconds = 0.05f});
    // A dance step wins over the motion bools, which still hold whatever the match left set.
    for (size_t i = 0; i < kDanceSteps.size(); ++i)
      c->AddTransition({.to = kDanceSteps[i],
                        .conditions = {{kDanceMode, engine::ConditionMode::If},
                                       {kDancePattern, engine::ConditionMode::Equals, static_cast<int>(i)}},
                        .fadeSeconds = kFadeSeconds});
    // A hurt flinch goes back to standing once it has played.
    c->AddTransition({.from = "DAMAGED", .to = "IDLE", .exitTime = 1.0f, .fadeSeconds = kFadeSeconds});
    // Rows without a bool get no transition here: the throw poses are started by name, and DAMAGED
    // is entered by its trigger.
    for (const StateRow& row : kRows)
      if (row.whileBool)
        c->AddTransition({.to = row.name, .conditions = {{row.whileBool, engine::ConditionMode::If}}, .fadeSeconds = kFadeSeconds});
    return c;
  }();
  return controller;
}

}  // namespace game::chara_anim
