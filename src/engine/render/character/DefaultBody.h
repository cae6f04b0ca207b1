#pragma once
// The plain default body: a chunky toy figure about 1.7 tall, its head near 45% of that, in
// shorts and a vest. Each bone carries one MeshRenderer with its part, so dressing a character
// is swapping the mesh on a bone, or adding a child under it (a hat under the Head).
#include <glm/glm.hpp>

#include "engine/render/mesh/Mesh.h"
#include "engine/render/character/Skeleton.h"

namespace engine {

struct BodyLook {
  glm::vec4 skin{1.0f, 0.86f, 0.72f, 1.0f};
  glm::vec4 hair{0.45f, 0.28f, 0.18f, 1.0f};  // alpha 0: no hair on the head
  glm::vec4 vest{0.24f, 0.55f, 1.0f, 1.0f};
  glm::vec4 shorts{0.22f, 0.27f, 0.42f, 1.0f};
  glm::vec4 boots{0.42f, 0.27f, 0.2f, 1.0f};
  glm::vec4 eyes{0.17f, 0.14f, 0.25f, 1.0f};
  glm::vec4 cheeks{1.0f, 0.6f, 0.62f, 1.0f};
};

// The part each bone wears in the default body (empty for none).
MeshPtr DefaultBodyPart(Bone bone, const BodyLook& look);

// Gives `character` a Skeleton (made if missing) and hangs the default parts on its bones.
Skeleton& BuildDefaultBody(Object& character, const BodyLook& look = {});

}  // namespace engine
