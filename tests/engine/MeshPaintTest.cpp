// Painting meshes on the CPU: the fit to the square, the nearer face winning, the light's tone,
// the ink ring and the clear rest.
#include "engine/render/mesh/MeshPaint.h"

#include <gtest/gtest.h>

#include <memory>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/render/mesh/MeshLight.h"

namespace {

using engine::Mesh;
using engine::PaintItem;
using engine::PaintMeshes;

constexpr glm::vec4 kInk{0.0f, 0.0f, 1.0f, 1.0f};

// A square facing the viewer (normal towards -z), centred on the origin, one unit across.
engine::MeshPtr Square(const glm::vec4& colour, float z) {
  auto mesh = std::make_shared<Mesh>();
  const glm::vec3 normal{0.0f, 0.0f, -1.0f};
  for (const glm::vec2 c : {glm::vec2{-0.5f, -0.5f}, glm::vec2{0.5f, -0.5f}, glm::vec2{0.5f, 0.5f}, glm::vec2{-0.5f, 0.5f}})
    mesh->vertices.push_back({{c, z}, normal, colour});
  mesh->indices = {0, 2, 1, 0, 3, 2};
  return mesh;
}

glm::u8vec4 Expected(const glm::vec4& colour) {
  const glm::vec3 lit = glm::vec3(colour) * engine::light::ToneOf({0.0f, 0.0f, -1.0f});
  return glm::u8vec4(glm::round(glm::clamp(glm::vec4(lit, 1.0f), 0.0f, 1.0f) * 255.0f));
}

TEST(MeshPaint, TheNearerFaceShowsLitInItsInkRingOnAClearSquare) {
  const glm::vec4 red{1, 0, 0, 1}, green{0, 1, 0, 1};
  // The green square is nearer and half the size: it covers the red one's middle.
  const std::vector<PaintItem> items = {
      {Square(red, 1.0f), glm::mat4(1.0f)},
      {Square(green, 0.0f), glm::scale(glm::mat4(1.0f), glm::vec3(0.5f, 0.5f, 1.0f))},
  };
  const engine::Pixels p = PaintMeshes(items, {.size = 40, .margin = 0.1f, .outlinePixels = 2, .ink = kInk});
  ASSERT_EQ(p.width, 40);
  ASSERT_EQ(p.height, 40);
  EXPECT_EQ(p.At(20, 20), Expected(green)) << "nearest first, whatever the order drawn";
  EXPECT_EQ(p.At(7, 20), Expected(red)) << "the fit leaves a margin of 4 pixels";
  EXPECT_EQ(p.At(2, 20), glm::u8vec4(0, 0, 255, 255)) << "the ink ring just outside";
  EXPECT_EQ(p.At(0, 0).a, 0) << "clear beyond the ring";
}

TEST(MeshPaint, NothingToPaintGivesAClearImage) {
  for (const std::vector<PaintItem>& items : {std::vector<PaintItem>{}, std::vector<PaintItem>{{nullptr}}}) {
    const engine::Pixels p = PaintMeshes(items, {.size = 16});
    ASSERT_EQ(p.width, 16);
    for (size_t i = 3; i < p.rgba.size(); i += 4) ASSERT_EQ(p.rgba[i], 0);
  }
}

}  // namespace
