#pragma once
// A vertex-coloured triangle mesh, built on the CPU (see MeshKit.h) and uploaded by the renderer
// the first time it is drawn.
//
// Winding: for every triangle (a, b, c), cross(b - a, c - a) points out of the surface. In our
// left-handed space that reads clockwise on screen, which the renderer takes as the front face.
#include <cstdint>
#include <memory>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Bounds.h"

namespace engine {

struct Vertex {
  glm::vec3 position{0.0f};
  glm::vec3 normal{0.0f, 1.0f, 0.0f};
  glm::vec4 color{1.0f};
};

struct Mesh {
  std::vector<Vertex> vertices;
  std::vector<uint32_t> indices;

  size_t TriangleCount() const { return indices.size() / 3; }
  Bounds ComputeBounds() const;
};

using MeshPtr = std::shared_ptr<const Mesh>;

}  // namespace engine
