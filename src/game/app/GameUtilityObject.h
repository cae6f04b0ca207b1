#pragma once
// Objects made from resource paths, screen points of world points, and the loading mark's counter.
#include <optional>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/render/ui/Canvas.h"
#include "engine/scene/Object.h"

namespace game::GameUtility {

// A copy of the template at `resName` at the world origin; none (logged) when there is none.
// `angle` above 0 turns it about its vertical axis; otherwise it keeps the template's pose.
engine::Object* CreateObject(std::string_view resName, std::optional<glm::vec3> pos = std::nullopt,
                             std::optional<glm::vec3> scale = std::nullopt, float angle = 0.0f);
// The same, handing back the template's local pose, which the copy keeps as its local position.
engine::Object* CreateObject(glm::vec3& originalLocalPos, glm::vec3& originalLocalScale, glm::vec3& originalLocalRot,
                             std::string_view resName, const glm::vec3& pos, std::optional<glm::vec3> scale = std::nullopt,
                             float angle = 0.0f);
// Under the main canvas at localPos, bounced in.
engine::Object* CreateUIObj(std::string_view resName, const glm::vec3& localPos, std::optional<glm::vec3> localScale = std::nullopt);
// Moves an object within its parent. A widget's place is its offset from its anchors (layout
// writes its local x and y from it), so for a widget the offset moves.
void SetLocalPos(engine::Object& o, const glm::vec3& localPos);
// Where an object belongs in its parent: for a widget the place its layout gives it (which it has
// before it is first shown), whatever a move has done to it since.
glm::vec3 GetLocalPos(const engine::Object& o);
// The world point (plus offset) in the canvas's local units.
glm::vec2 GetScreenPos(const glm::vec3& position, const engine::Canvas& canvas, const glm::vec3& offset = glm::vec3(0.0f));

// The loading mark shows while any caller wants it; force hides it whatever the count.
void ShowLoadingMark();
void HideLoadingMark(bool force = false);
// How many callers want the loading mark now.
inline int s_loadingViewNum = 0;

}  // namespace game::GameUtility
