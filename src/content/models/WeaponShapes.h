#pragma once
// The meshes of the weapons and what they throw, each in the frame it is made for:
// - a bow in the left fist's frame (Rig.h): the grip at the origin, the limbs along z, the string
//   towards +y (the forearm's side, so towards the archer when the bow is raised);
// - a shield in the right fist's frame as the dresser turns it: the face towards -y, which the
//   guard raises over the head;
// - a missile on its own: an arrow points along +y, its middle at the origin; the thrown shield
//   stands in the x-y plane and reads from either side.
#include "engine/render/mesh/Mesh.h"

namespace content::models {

enum class BowKind { Long, Big, Power, Wind };
enum class ShieldKind { Round, Tower, Mirror };
enum class ArrowKind { Plain, Heavy, Charged, Leaf };

// A held weapon: its body, and the parts that shine by themselves (drawn unlit and without
// ink; none for most).
struct HeldMeshes {
  engine::MeshPtr body;
  engine::MeshPtr glow;
};

HeldMeshes BowMeshes(BowKind kind);
engine::MeshPtr ShieldMesh(ShieldKind kind);
engine::MeshPtr ArrowMesh(ArrowKind kind);
engine::MeshPtr ThrownShieldMesh();

}  // namespace content::models
