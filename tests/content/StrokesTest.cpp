// Strokes are closed solids wound outward, whichever way the path turns: the renderer culls
// back faces, so a ring wound the wrong way shows as a hole.
#include <cmath>
#include <numbers>

#include <gtest/gtest.h>

#include "content/models/FirstSetCapKit.h"
#include "content/models/Strokes.h"

namespace {

using content::models::Curve;
using content::models::Stroke;
using content::models::StrokeShape;

// Positive for a closed mesh wound outward, and then its volume.
float SignedVolume(const engine::Mesh& m) {
  float v = 0;
  for (size_t t = 0; t + 2 < m.indices.size(); t += 3) {
    const glm::vec3& a = m.vertices[m.indices[t]].position;
    const glm::vec3& b = m.vertices[m.indices[t + 1]].position;
    const glm::vec3& c = m.vertices[m.indices[t + 2]].position;
    v += glm::dot(a, glm::cross(b, c)) / 6.0f;
  }
  return v;
}

// The area of a regular polygon of `sides` round a circle of radius r.
float PolygonArea(float r, int sides) {
  return 0.5f * static_cast<float>(sides) * r * r * std::sin(2.0f * std::numbers::pi_v<float> / static_cast<float>(sides));
}

TEST(Strokes, ARodHoldsItsCrossSectionAlongItsLength) {
  const glm::vec4 white(1.0f);
  struct Case {
    const char* name;
    glm::vec3 from, to;
    StrokeShape shape;
    float squash;
  };
  const Case cases[] = {
      {"up", {0, 0, 0}, {0, 2, 0}, {6}, 1.0f},
      {"down and sideways", {1, 2, 3}, {-1, 0, 3}, {5}, 1.0f},
      {"along z, flattened", {0, 0, -1}, {0, 0, 1}, {8, 0.25f, {1, 0, 0}}, 0.25f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    const engine::Mesh rod = Stroke({{c.from, 0.5f}, {c.to, 0.5f}}, white, c.shape);
    const float expected = PolygonArea(0.5f, c.shape.sides) * c.squash * glm::length(c.to - c.from);
    EXPECT_NEAR(SignedVolume(rod), expected, expected * 0.01f);
  }
}

TEST(Strokes, ACurlingHornIsWoundOutwardAndItsInsideIsNot) {
  const engine::Mesh horn = Stroke(Curve({0, 0, 0}, {1, 0, 0}, {1, 1, 0.5f}, 0.2f, 0.0f, 6), glm::vec4(1.0f));
  EXPECT_GT(SignedVolume(horn), 0.0f);
  EXPECT_LT(SignedVolume(content::models::caps::Inside(horn, glm::vec4(1.0f))), 0.0f);
}

}  // namespace
