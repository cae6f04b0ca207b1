#pragma once
// The quads particles and trails are drawn with: flat in the picture plane, which faces the
// orthographic camera.
#include <cmath>

#include <glm/glm.hpp>

#include "engine/render/RenderList.h"
#include "engine/render/Texture.h"

namespace engine {

// A sprite resolved to its texture and its texture coordinates (v runs down the texture).
struct SpriteFrame {
  Texture* texture = nullptr;
  glm::vec2 uvLo{0.0f}, uvHi{1.0f};

  static SpriteFrame Of(const Sprite& sprite) {
    SpriteFrame f;
    f.texture = sprite.texture ? sprite.texture.get() : Texture::White().get();
    const glm::vec4 r = sprite.PixelRect();
    const glm::vec2 size = f.texture->Size();
    f.uvLo = glm::vec2(r.x, r.y) / size;
    f.uvHi = glm::vec2(r.x + r.z, r.y + r.w) / size;
    return f;
  }
};

// Premultiplied for the renderer's one blend: an additive colour keeps its light and covers
// nothing, so it adds to what is behind.
inline glm::vec4 Premultiplied(const glm::vec4& straight, bool additive) {
  return {glm::vec3(straight) * straight.a, additive ? 0.0f : straight.a};
}

// A quad of half size `half` around `centre`, turned by `radians` in the picture plane.
inline QuadItem FacingQuad(const SpriteFrame& frame, const glm::vec3& centre, glm::vec2 half, float radians,
                           const glm::vec4& color) {
  const float c = std::cos(radians), s = std::sin(radians);
  const glm::vec3 right(c * half.x, s * half.x, 0.0f), up(-s * half.y, c * half.y, 0.0f);
  QuadItem q;
  q.texture = frame.texture;
  q.corners = {centre - right - up, centre - right + up, centre + right + up, centre + right - up};
  q.uv = {glm::vec2(frame.uvLo.x, frame.uvHi.y), frame.uvLo, glm::vec2(frame.uvHi.x, frame.uvLo.y), frame.uvHi};
  q.color = color;
  return q;
}

}  // namespace engine
