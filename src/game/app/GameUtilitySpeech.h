#pragma once
// The floating speech text over a character: a few words that bob, then leave by themselves.
#include <string>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Object.h"

namespace game::GameUtility {

// The template: a widget with a FuwaFuwaShun that destroys it at its end, and a label inside.
inline constexpr const char* kTextPopupTemplate = "Prefab/UI/TextPopup";

// Shows `str` where the world point appears on the main canvas, moved by localPosMargine. With a
// parent it hangs under that at localPosMargine and follows it. None when it cannot be made.
engine::Object* ShowTextPopup(const std::string& str, const glm::vec3& worldPos, const glm::vec3& localPosMargine,
                              const engine::Ref<engine::Object>& parentTrans = {}, float scale = 1.0f);

}  // namespace game::GameUtility
