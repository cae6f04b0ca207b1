#pragma once
// What an emitter makes: a plain declaration, one per look, read by ParticleEmitter. Sizes and
// speeds are in the emitter's units (its object's scale applies); angles are in degrees; the
// particles move in the picture plane unless a direction or gravity has depth.
#include <cstdint>
#include <vector>

#include <glm/glm.hpp>

#include "engine/render/Texture.h"

namespace engine {

// A colour at a point of a particle's life, 0 at birth and 1 at death.
struct ColorKey {
  float at = 0;
  glm::vec4 color{1.0f};
};

// The colour at `life` (0..1), straight (not premultiplied), eased linearly between the keys;
// before the first key and after the last the end keys hold. No keys: white.
glm::vec4 ColorAt(const std::vector<ColorKey>& keys, float life);

// Particles emitted all at once, `time` seconds into a cycle.
struct Burst {
  float time = 0;
  int count = 0;
};

enum class EmitShape : uint8_t { Point, Circle, Box };
// World: particles stay where they were born when the emitter moves on (smoke, sparks).
// Local: they ride with it (a glow on a character).
enum class Simulation : uint8_t { World, Local };

struct Range {
  float min = 0, max = 0;
};

struct ParticleLook {
  // ---- emission
  float rate = 0;                 // particles a second over the cycle
  std::vector<Burst> bursts;
  float duration = 1.0f;          // one cycle, seconds
  bool looping = false;           // one-shot: emission ends after one cycle
  int maxParticles = 64;          // live at once; storage for them is taken once

  // ---- where they start
  EmitShape shape = EmitShape::Point;
  float radius = 0.5f;            // Circle
  bool edgeOnly = false;          // Circle: on the rim rather than inside
  glm::vec2 boxHalf{0.5f, 0.5f};  // Box, in the picture plane

  // ---- how they move
  Range lifetime{1.0f, 1.0f};
  Range speed{1.0f, 1.0f};         // negative with `radial`: gathering in
  glm::vec3 direction{0, 1, 0};    // the middle of the cone
  float coneDegrees = 180.0f;      // half angle in the picture plane around `direction`
  bool radial = false;             // away from the shape's centre instead of along the cone
  glm::vec3 gravity{0.0f};         // units a second a second
  float drag = 0;                  // share of the speed lost a second
  Range spin{0, 0};                // degrees a second
  bool randomAngle = true;         // start turned at random

  // ---- how they look
  Sprite sprite;                   // none: plain squares
  Range startSize{0.2f, 0.2f};     // across, in units
  float endSize = 1.0f;            // times the start size at death
  std::vector<ColorKey> colorOverLife{{0, glm::vec4(1.0f)}, {1, glm::vec4(1, 1, 1, 0)}};
  std::vector<glm::vec4> tints;    // one picked for each particle, times the colour over life
  bool additive = false;           // light adds to what is behind (glows, sparks)
  float stretch = 0;               // seconds of motion a particle is drawn long by (streaks)
  float flutter = 0;               // turns a second of a paper flip (confetti): the width swings
};

}  // namespace engine
