#include "content/scenes/StageArt.h"

#include <algorithm>
#include <cmath>
#include <functional>

#include "content/scenes/Palette.h"

namespace content::art {
namespace {

using Shader = std::function<glm::vec4(glm::vec2 p)>;  // p: pixel centre, y down

engine::TexturePtr Paint(int width, int height, const Shader& shade) {
  engine::Pixels px{width, height, std::vector<uint8_t>(static_cast<size_t>(width * height) * 4)};
  for (int y = 0; y < height; ++y)
    for (int x = 0; x < width; ++x) {
      const glm::vec4 c = glm::clamp(shade({x + 0.5f, y + 0.5f}), 0.0f, 1.0f);
      for (int k = 0; k < 4; ++k) px.rgba[static_cast<size_t>((y * width + x) * 4 + k)] = static_cast<uint8_t>(c[k] * 255.0f + 0.5f);
    }
  return std::make_shared<engine::Texture>(std::move(px));
}

// Signed distance to a rounded rectangle centred at c with half size h and corner radius r.
float RoundedRect(glm::vec2 p, glm::vec2 c, glm::vec2 h, float r) {
  const glm::vec2 q = glm::abs(p - c) - h + glm::vec2(r);
  return glm::length(glm::max(q, glm::vec2(0.0f))) + std::min(std::max(q.x, q.y), 0.0f) - r;
}

// Coverage of a shape at distance d, antialiased over one pixel.
float Cover(float d) { return std::clamp(0.5f - d, 0.0f, 1.0f); }

// White inside, ink on the rim, transparent outside.
glm::vec4 Rimmed(float d, float rim) {
  const float inside = Cover(d), fill = Cover(d + rim);
  const glm::vec3 colour = glm::mix(glm::vec3(palette::kInk), glm::vec3(1.0f), fill);
  return {colour, inside};
}

}  // namespace

engine::Sprite Card() {
  static const engine::TexturePtr tex = Paint(64, 64, [](glm::vec2 p) {
    return Rimmed(RoundedRect(p, {32, 32}, {31, 31}, 20), 5.0f);
  });
  engine::Sprite s = engine::Sprite::Whole(tex);
  s.border = glm::vec4(kCardBorder);
  return s;
}

engine::Sprite Disc() {
  static const engine::TexturePtr tex = Paint(128, 128, [](glm::vec2 p) {
    return Rimmed(glm::length(p - glm::vec2(64)) - 62.0f, 7.0f);
  });
  return engine::Sprite::Whole(tex);
}

engine::Sprite Ring() {
  static const engine::TexturePtr tex = Paint(128, 128, [](glm::vec2 p) {
    const float r = glm::length(p - glm::vec2(64));
    return glm::vec4(1, 1, 1, 1.0f - glm::smoothstep(40.0f, 63.0f, r));
  });
  return engine::Sprite::Whole(tex);
}

engine::Sprite Hoop() {
  static const engine::TexturePtr tex = Paint(128, 128, [](glm::vec2 p) {
    return Rimmed(std::abs(glm::length(p - glm::vec2(64)) - 54.0f) - 8.0f, 3.0f);
  });
  return engine::Sprite::Whole(tex);
}

engine::Sprite ArrowHint() {
  // A white triangle pointing right on a faint disc.
  static const engine::TexturePtr tex = Paint(96, 96, [](glm::vec2 p) {
    const float disc = Cover(glm::length(p - glm::vec2(48)) - 46.0f) * 0.45f;
    const glm::vec2 q = p - glm::vec2(52, 48);
    const float tri = std::max({-q.x - 14.0f, q.x * 0.5f + std::abs(q.y) * 0.866f - 9.0f});
    const float a = Cover(tri);
    return glm::vec4(1, 1, 1, std::max(disc, a));
  });
  return engine::Sprite::Whole(tex);
}

engine::Sprite Heart() {
  static const engine::TexturePtr tex = Paint(64, 64, [](glm::vec2 p) {
    const glm::vec2 q = p - glm::vec2(32, 30);  // y runs down: the point is at the bottom
    const float lobes = std::min(glm::length(q - glm::vec2(-11, -6)) - 13.0f, glm::length(q - glm::vec2(11, -6)) - 13.0f);
    // Two sides meeting at the point 24 pixels below the centre.
    const float point = std::max((26.0f * std::abs(q.x) + 23.0f * q.y - 552.0f) / 34.7f, -(q.y + 4.0f));
    // Between the lobes' centres, where each piece alone is thin: without it the rim runs down
    // from the dip like a crack.
    const float bridge = RoundedRect(p, {32, 25}, {11, 7}, 0);
    return Rimmed(std::min({lobes, point, bridge}), 4.0f);
  });
  return engine::Sprite::Whole(tex);
}

engine::Sprite RisingGlow() {
  // y runs down: full at the bottom row, gone at the top, easing out on the way up.
  static const engine::TexturePtr tex = Paint(4, 64, [](glm::vec2 p) {
    const float up = 1.0f - p.y / 64.0f;
    return glm::vec4(1, 1, 1, (1.0f - up) * (1.0f - up));
  });
  return engine::Sprite::Whole(tex);
}

engine::Sprite Shield() {
  static const engine::TexturePtr tex = Paint(64, 64, [](glm::vec2 p) {
    // A flat top with rounded corners over straight sides that meet in a point at the bottom.
    const float top = RoundedRect(p, {32, 24}, {23, 15}, 7);
    const glm::vec2 q = p - glm::vec2(32, 22);
    const float point = std::max((36.0f * std::abs(q.x) + 23.0f * q.y - 828.0f) / 42.7f, -q.y);
    return Rimmed(std::min(top, point), 4.0f);
  });
  return engine::Sprite::Whole(tex);
}

engine::Sprite House() {
  static const engine::TexturePtr tex = Paint(64, 64, [](glm::vec2 p) {
    const glm::vec2 q = p - glm::vec2(32, 30);
    // A gable whose apex is 20 pixels above the eaves (y runs down).
    const float roof = std::max((std::abs(q.x) - (q.y + 20.0f)) * 0.707f, q.y - 4.0f);
    const float body = RoundedRect(p, {32, 42}, {14, 12}, 2);
    const float door = RoundedRect(p, {32, 48}, {5, 7}, 2);
    const float d = std::max(std::min(roof, body), -door);
    return glm::vec4(glm::vec3(palette::kInk), Cover(d));
  });
  return engine::Sprite::Whole(tex);
}

}  // namespace content::art
