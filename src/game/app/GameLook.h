#pragma once
// The colours the game's show helpers draw in, in one table. Content sets its own table as a
// scene service (Scene::SetService<GameLook>), read through Scene::ServiceOrDefault<GameLook>();
// without one the helpers draw in these neutral tones, so a scene built without the game's look
// still shows them.
#include <glm/glm.hpp>

namespace game {

struct GameLook {
  glm::vec4 flash{0.6f, 0.6f, 0.6f, 1.0f};  // the tint a blinking character takes
  glm::vec4 nodArrow{1.0f, 1.0f, 1.0f, 1.0f};  // the nodding marker of Show3DArrow
};

}  // namespace game
