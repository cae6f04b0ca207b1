#pragma once
// The kit's colours, in one table. The game sets its own table as a scene service
// (Scene::SetService<Theme>); without one the kit draws in these neutral greys, so a screen
// built without the game's theme is still readable.
#include <array>
#include <cstdint>

#include <glm/glm.hpp>

namespace engine {

class Scene;

// A button's role on its screen: Primary is the one main action.
enum class Look : uint8_t { Primary, Secondary, Plain, Danger, Count };

struct Theme {
  struct Paint {
    glm::vec4 face{0.85f, 0.85f, 0.85f, 1.0f};
    glm::vec4 lip{0.6f, 0.6f, 0.6f, 1.0f};
    glm::vec4 text{0.1f, 0.1f, 0.1f, 1.0f};
  };
  std::array<Paint, static_cast<size_t>(Look::Count)> looks{};
  Paint disabled{{0.78f, 0.78f, 0.78f, 1}, {0.6f, 0.6f, 0.6f, 1}, {0.45f, 0.45f, 0.45f, 1}};

  glm::vec4 ink{0.1f, 0.1f, 0.1f, 1.0f};         // outlines, dark text, checks, the caret
  glm::vec4 card{0.95f, 0.95f, 0.95f, 1.0f};     // cards, popups, text fields
  glm::vec4 track{0.7f, 0.7f, 0.7f, 1.0f};       // empty slider, switch and gauge
  glm::vec4 fill{0.4f, 0.6f, 0.9f, 1.0f};        // slider and gauge fill, a switch that is on
  glm::vec4 knob{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 badge{0.9f, 0.3f, 0.3f, 1.0f};
  glm::vec4 badgeText{1.0f, 1.0f, 1.0f, 1.0f};
  glm::vec4 tabIdle{0.8f, 0.8f, 0.8f, 1.0f};
  glm::vec4 tabChosen{0.95f, 0.95f, 0.95f, 1.0f};
  glm::vec4 dimmer{0.0f, 0.0f, 0.0f, 0.55f};
  float lipHeight = 8.0f;  // canvas units the face stands above its lip

  const Paint& For(Look look) const { return looks[static_cast<size_t>(look)]; }
  // The scene's theme, or the neutral one.
  static const Theme& Of(const Scene& scene);
};

}  // namespace engine
