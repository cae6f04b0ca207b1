/*
 * Fills and searches the tables an animator runs on. Names are resolved to indices when a
 * transition is added, so its states and parameters must already be there, and stepping never
 * compares strings. Entries are only ever appended, which keeps the indices handed out valid. Each
 * add checks its whole entry before storing it, so a refused one leaves the tables as they were.
 */
#include "engine/animation/AnimatorController.h"

#include <fmt/format.h>

#include "engine/core/Fault.h"

namespace engine {
namespace {

// A trigger can only be tested for being set, and an int only against a threshold.
bool FitsType(ConditionMode mode, ParameterType type) {
  switch (type) {
    case ParameterType::Trigger: return mode == ConditionMode::If;
    case ParameterType::Bool: return mode == ConditionMode::If || mode == ConditionMode::IfNot;
    case ParameterType::Int: return mode != ConditionMode::If && mode != ConditionMode::IfNot;
  }
  return false;
}

}  // namespace

int AnimatorController::AddParameter(ParameterDef def) {
  if (def.name.empty() || FindParameter(def.name) != kNone) {
    ReportFault(fmt::format("animator controller: parameter \"{}\" is empty or named twice", def.name));
    return kNone;
  }
  parameters_.push_back(std::move(def));
  return static_cast<int>(parameters_.size()) - 1;
}

int AnimatorController::AddState(StateDef def) {
  // "RUN" becomes "Base Layer.RUN" with short name "RUN", while "Upper.RUN" is kept as it is.
  std::string full = def.name.find('.') == std::string::npos ? fmt::format("{}.{}", kBaseLayer, def.name) : def.name;
  std::string shortName = full.substr(full.rfind('.') + 1);
  // The full name always holds a dot and short names never do, so this lookup only finds equal
  // full names: two layers may each have a "RUN".
  if (shortName.empty() || FindState(full) != kNone || def.seconds < 0) {
    ReportFault(fmt::format("animator controller: state \"{}\" is empty, named twice or of negative length", def.name));
    return kNone;
  }
  states_.push_back({std::move(full), std::move(shortName), def.seconds, def.loop});
  if (defaultState_ == kNone) defaultState_ = 0;
  return static_cast<int>(states_.size()) - 1;
}

int AnimatorController::AddTransition(const TransitionDef& def) {
  const auto refuse = [&](const std::string& why) {
    ReportFault(fmt::format("animator controller: transition \"{}\" -> \"{}\" left out: {}", def.from, def.to, why));
    return kNone;
  };
  // An empty source and an unknown one both give kNone here; the check on def.from below keeps a
  // misspelt source from turning into "any state".
  Transition t{def.from.empty() ? kNone : FindState(def.from), FindState(def.to), {}, def.exitTime, def.fadeSeconds, def.toSelf};
  if (t.to == kNone) return refuse("no such target state");
  if (!def.from.empty() && t.from == kNone) return refuse("no such source state");
  // With neither, the transition would hold at the first chance it got.
  if (def.conditions.empty() && !t.HasExitTime()) return refuse("it needs a condition or an exit time");
  for (const ConditionDef& c : def.conditions) {
    const int p = FindParameter(c.parameter);
    if (p == kNone) return refuse(fmt::format("no parameter \"{}\"", c.parameter));
    if (!FitsType(c.mode, parameters_[static_cast<size_t>(p)].type)) return refuse(fmt::format("\"{}\" cannot be tested that way", c.parameter));
    t.conditions.push_back({p, c.mode, c.threshold});
  }
  // The position in this table is also the priority, as animators take the first entry that holds.
  transitions_.push_back(std::move(t));
  return static_cast<int>(transitions_.size()) - 1;
}

void AnimatorController::SetDefaultState(std::string_view name) {
  const int state = FindState(name);
  if (state == kNone)
    ReportFault(fmt::format("animator controller: no default state \"{}\"", name));
  else
    defaultState_ = state;
}

int AnimatorController::FindState(std::string_view name) const {
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].fullName == name) return static_cast<int>(i);
  // A short name shared by several layers finds the state added first; use the full name to reach
  // the others.
  for (size_t i = 0; i < states_.size(); ++i)
    if (states_[i].shortName == name) return static_cast<int>(i);
  return kNone;
}

int AnimatorController::FindParameter(std::string_view name) const {
  for (size_t i = 0; i < parameters_.size(); ++i)
    if (parameters_[i].name == name) return static_cast<int>(i);
  return kNone;
}

}  // namespace engine
