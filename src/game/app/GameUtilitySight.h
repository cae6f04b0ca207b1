#pragma once
// What the player sees at a point of the arena. Kept apart from the ray helpers: it is asked by
// shows that draw meshes, and needs none of the contact types in its header.
#include <glm/glm.hpp>

namespace game::GameUtility {

// Where the main camera's look at a point first meets a collider, so that what is put there
// stands on the front of what the player sees rather than inside it; the point itself when the
// look meets nothing or there is no camera.
glm::vec3 SeenAt(const glm::vec3& point);

}  // namespace game::GameUtility
