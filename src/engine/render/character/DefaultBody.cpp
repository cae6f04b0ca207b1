/*
 * Builds the default figure's meshes from a BodyLook and hangs them on a character's skeleton.
 * BuildDefaultBody() finds or adds the Skeleton, gives each bone the mesh DefaultBodyPart() picks
 * for it, puts the face on a child of the head, and ends in the Idle pose. Part positions are
 * relative to the bone's joint, so they must agree with the rest offsets in the Skeleton.
 */
#include "engine/render/character/DefaultBody.h"

#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshKit.h"
#include "engine/scene/Object.h"

namespace engine {
namespace {

using glm::vec3;

MeshPtr Head(const BodyLook& look) {
  MeshBuilder b;
  b.Add(mesh::Cylinder(0.08f, 0.1f, look.skin, 8), vec3(0, 0.03f, 0));
  b.Add(mesh::RoundedBox({0.66f, 0.6f, 0.6f}, 0.22f, look.skin), vec3(0, 0.36f, 0.01f));
  if (look.hair.a <= 0.0f) return b.Build();  // a body that takes its hair from a separate head part
  // Hair: a cap over the crown, a fall down the back and a fringe, so the head reads from behind too.
  b.Add(mesh::RoundedBox({0.72f, 0.3f, 0.68f}, 0.15f, look.hair), vec3(0, 0.62f, -0.02f));
  b.Add(mesh::RoundedBox({0.7f, 0.5f, 0.2f}, 0.09f, look.hair), vec3(0, 0.43f, -0.24f));
  b.Add(mesh::RoundedBox({0.62f, 0.12f, 0.14f}, 0.05f, look.hair), vec3(0, 0.55f, 0.27f), vec3(-12, 0, 0));
  b.Add(mesh::Sphere(0.07f, look.hair, 2), vec3(0.12f, 0.74f, -0.02f), vec3(0), vec3(1, 0.8f, 1));
  return b.Build();
}

// Eyes, cheeks and a nose that shows in profile, on the front (+z) of the head. Drawn without an
// outline: ink around such small parts reads as scribbles.
MeshPtr Face(const BodyLook& look) {
  MeshBuilder b;
  // Mirrors one eye and one cheek across x = 0: the eyes land at x = -0.13 and 0.13, the cheeks at
  // -0.21 and 0.21.
  for (float side : {-1.0f, 1.0f}) {
    b.Add(mesh::Capsule(0.042f, 0.12f, look.eyes, 2), vec3(side * 0.13f, 0.35f, 0.29f));
    b.Add(mesh::Sphere(0.05f, look.cheeks, 2), vec3(side * 0.21f, 0.25f, 0.28f), vec3(0), vec3(1, 0.6f, 0.4f));
  }
  b.Add(mesh::Sphere(0.04f, look.skin, 2), vec3(0, 0.28f, 0.32f));
  return b.Build();
}

MeshPtr Chest(const BodyLook& look) {
  MeshBuilder b;
  b.Add(mesh::RoundedBox({0.44f, 0.42f, 0.3f}, 0.11f, look.vest), vec3(0, 0.2f, 0));
  // The waistband is the shorts' colour darkened to 70%, with a factor of 1 keeping alpha: the
  // default red of 0.22 becomes 0.154.
  b.Add(mesh::RoundedBox({0.45f, 0.06f, 0.31f}, 0.03f, look.shorts * glm::vec4(0.7f, 0.7f, 0.7f, 1)), vec3(0, 0.02f, 0));
  return b.Build();
}

// The joint is at the origin and the limb hangs along -y, so turning the bone swings it from the
// shoulder or elbow. Everything is centred on x = 0, which lets both sides use the same shape.
MeshPtr Arm(const BodyLook& look, bool upper) {
  MeshBuilder b;
  if (upper) {
    b.Add(mesh::Capsule(0.075f, 0.24f, look.skin), vec3(0, -0.09f, 0));
    b.Add(mesh::Capsule(0.085f, 0.17f, look.vest), vec3(0, -0.03f, 0));  // the sleeve
  } else {
    b.Add(mesh::Capsule(0.068f, 0.2f, look.skin), vec3(0, -0.08f, 0));
    // The hand sits near the end of the forearm, 0.19 below the elbow.
    b.Add(mesh::Sphere(0.085f, look.skin, 2), vec3(0, -0.19f, 0));
  }
  return b.Build();
}

MeshPtr Leg(const BodyLook& look, bool upper) {
  MeshBuilder b;
  if (upper) {
    b.Add(mesh::Capsule(0.088f, 0.24f, look.skin), vec3(0, -0.1f, 0));
  } else {
    b.Add(mesh::Capsule(0.08f, 0.2f, look.skin), vec3(0, -0.08f, 0));
    // Shifted towards +z, the way the body faces, so that the toe sticks out in front of the shin.
    b.Add(mesh::RoundedBox({0.17f, 0.11f, 0.26f}, 0.05f, look.boots), vec3(0, -0.155f, 0.035f));
  }
  return b.Build();
}

}  // namespace

// Left and right bones share a case, but each call builds a new mesh, so the two sides do not
// share one object. Bone::Count, which is no real bone, falls through to nullptr.
MeshPtr DefaultBodyPart(Bone bone, const BodyLook& look) {
  switch (bone) {
    case Bone::Hips: return MeshBuilder().Add(mesh::RoundedBox({0.42f, 0.18f, 0.29f}, 0.08f, look.shorts)).Build();
    case Bone::Chest: return Chest(look);
    case Bone::Head: return Head(look);
    case Bone::UpperArmL:
    case Bone::UpperArmR: return Arm(look, true);
    case Bone::LowerArmL:
    case Bone::LowerArmR: return Arm(look, false);
    case Bone::UpperLegL:
    case Bone::UpperLegR: return Leg(look, true);
    case Bone::LowerLegL:
    case Bone::LowerLegR: return Leg(look, false);
    case Bone::Count: break;
  }
  return nullptr;
}

Skeleton& BuildDefaultBody(Object& character, const BodyLook& look) {
  constexpr const char* kFace = "Face";
  Skeleton* skeleton = character.Get<Skeleton>();
  if (!skeleton) skeleton = &character.Add<Skeleton>();
  // BoneObject() dereferences the stored bone pointers, so they must be filled before the loop; if
  // they already are, this returns at once.
  skeleton->Build();
  for (size_t i = 0; i < kBoneCount; ++i) {
    const auto bone = static_cast<Bone>(i);
    Object& o = skeleton->BoneObject(bone);
    MeshRenderer* part = o.Get<MeshRenderer>();
    if (!part) part = &o.Add<MeshRenderer>();
    // Existing renderers are reused but their mesh is replaced, so calling this again on a dressed
    // character puts the default parts back on its bones.
    part->mesh = DefaultBodyPart(bone, look);
  }
  Object& head = skeleton->BoneObject(Bone::Head);
  Object* face = head.Find(kFace);
  if (!face) face = &head.CreateChild(kFace);
  MeshRenderer* features = face->Get<MeshRenderer>();
  if (!features) features = &face->Add<MeshRenderer>();
  features->mesh = Face(look);
  features->outline = 0;
  // With a blend of 1 only the target pose is read, so naming Idle twice starts no fade. It also
  // sets every bone's rotation, whatever pose the character held before.
  skeleton->Pose("Idle", "Idle", 1.0f, 0.0f);
  return *skeleton;
}

}  // namespace engine
