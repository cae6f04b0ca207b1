#pragma once
// The endless little dance of the winners at the end of a match.
#include "engine/animation/Animator.h"
#include "engine/core/Handle.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game::GameUtility {

// A dancer by its parts, so that any character's object, animator and model can dance.
struct Dancer {
  engine::Ref<engine::Object> chara;
  engine::Ref<engine::Animator> animator;
  engine::Ref<engine::Object> model;  // what turns on its vertical axis now and then
};

// Runs, drops into idle, turns the dance on, then every 1.3 s picks one of four steps and now and
// then spins the model. Ends by itself once the character, its animator or its model is gone.
engine::Sequence DoDanceRandom(const Dancer& chara);

}  // namespace game::GameUtility
