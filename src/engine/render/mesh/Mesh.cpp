/*
 * Finds the box around all vertex positions, growing from the first; an empty mesh gives a default
 * Bounds.
 */
#include "engine/render/mesh/Mesh.h"

namespace engine {

Bounds Mesh::ComputeBounds() const {
  if (vertices.empty()) return {};
  Bounds b{vertices[0].position, vertices[0].position};
  for (const Vertex& v : vertices) {
    b.min = glm::min(b.min, v.position);
    b.max = glm::max(b.max, v.position);
  }
  return b;
}

}  // namespace engine
