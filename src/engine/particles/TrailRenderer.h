#pragma once
// A ribbon behind a moving object (a falling arrow): points dropped as it moves, each living for
// `time`, drawn as quads in the picture plane that narrow and fade towards the tail. A jump
// farther than `breakDistance` in one frame is a teleport (a pooled object put back to use), and
// the trail starts again there rather than drawing a streak across the screen; enabling the
// object starts it again too.
#include <vector>

#include <glm/glm.hpp>

#include "engine/particles/ParticleLook.h"
#include "engine/particles/ParticleSystem.h"
#include "engine/render/QuadSource.h"

namespace engine {

class TrailRenderer : public QuadSource, public ParticleSystem::Member {
 public:
  float time = 0.3f;            // seconds a point lives
  float minDistance = 0.06f;    // world units the object moves before a new point
  float breakDistance = 2.5f;   // world units in one frame that count as a teleport
  float headWidth = 0.2f;       // world units
  float tailWidth = 0.0f;
  int maxPoints = 32;           // storage taken once; the oldest point goes first
  std::vector<ColorKey> color{{0, glm::vec4(1.0f)}, {1, glm::vec4(1, 1, 1, 0)}};  // head 0, tail 1
  Sprite sprite;                // drawn across the ribbon: the middle column of a soft dot gives soft edges
  bool additive = false;

  // Forgets every point: the next frame starts a fresh trail where the object is.
  void Clear() { points_.clear(); }
  size_t PointCount() const { return points_.size(); }

  void AppendQuads(std::vector<QuadItem>& out) const override;
  void Tick(float deltaSeconds) override;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  struct Point {
    glm::vec3 position;
    double born;
  };

  std::vector<Point> points_;  // oldest first
  glm::vec3 last_{0.0f};
};

}  // namespace engine
