/*
 * Blends a colour from keys that must be sorted by `at`.
 */
#include "engine/particles/ParticleLook.h"

namespace engine {

glm::vec4 ColorAt(const std::vector<ColorKey>& keys, float life) {
  if (keys.empty()) return glm::vec4(1.0f);
  if (life <= keys.front().at) return keys.front().color;
  for (size_t i = 1; i < keys.size(); ++i) {
    const ColorKey& a = keys[i - 1];
    const ColorKey& b = keys[i];
    if (life > b.at) continue;
    // Life is past a but not past b here: with keys at 0 and 1, life 0.25 takes a quarter of b.
    const float span = b.at - a.at;
    return span > 0 ? glm::mix(a.color, b.color, (life - a.at) / span) : b.color;
  }
  return keys.back().color;
}

}  // namespace engine
