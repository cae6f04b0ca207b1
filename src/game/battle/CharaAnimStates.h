#pragma once
// The character's animation controller in a match: one bool a motion, the DAMAGED trigger, and a
// state for each motion, entered from any state while its bool is set.
#include <array>
#include <memory>

#include "engine/animation/AnimatorController.h"

namespace game::chara_anim {

// The motion bools, which StartAnim sets one at a time. POSE_000 is the archer's pose on the
// avatar screen; no match sets it.
inline constexpr std::array<const char*, 10> kBools = {"IDLE",         "RUN",        "ATTACK",      "SHIELD",       "FIX_SHIELD",
                                                       "DOWN",         "SUPER_SHIELD", "ARROW_HOLD", "SUPER_ATTACK", "POSE_000"};
inline constexpr const char* kDamaged = "DAMAGED";
// The winners' dance at the end of a match: while the mode is on, the pattern picks the step.
inline constexpr const char* kDanceMode = "DANCE_MODE";
inline constexpr const char* kDancePattern = "DANCE_PATTERN";
inline constexpr std::array<const char*, 4> kDanceSteps = {"DANCE0", "DANCE1", "DANCE2", "DANCE3"};
// The states ForceAnimStart plays, by CCharaController::ANIM_STATE.
inline constexpr std::array<const char*, 9> kStates = {
    "Base Layer.IDLE",         "Base Layer.DOWN",         "Base Layer.RUN",
    "Base Layer.FIX_SHIELD",   "Base Layer.SHIELD",       "Base Layer.SUPER_SHIELD",
    "Base Layer.SUPER_ATTACK", "Base Layer.THROW_POSE1", "Base Layer.THROW_POSE2"};

const std::shared_ptr<const engine::AnimatorController>& Controller();

}  // namespace game::chara_anim
