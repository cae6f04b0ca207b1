/*
 * Builds the stage's scenery from simple solids and flat panels, merged by MeshBuilder into one
 * mesh per piece and hung in the scene by Place. BuildBackdrop puts its layers under a root of
 * their own, which the arena's scale does not touch. BuildArena makes a scaled field with a raised
 * arena inside, lets BuildGround fill it, and returns the arena for the caller to populate.
 * Overlap is settled by z, smaller being nearer the camera, and by the render queue: sky, clouds
 * and mountains use Backdrop, everything else here uses Scenery.
 */
#include "content/scenes/StageScenery.h"

#include <algorithm>
#include <initializer_list>

#include "content/scenes/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/mesh/MeshKit.h"

namespace content {
namespace {

using engine::MeshBuilder;
using engine::Object;
using engine::RenderQueue;
using glm::vec3;
using palette::Hex;
namespace mesh = engine::mesh;

// Depths of the backdrop's layers: farther is paler.
constexpr float kSkyDepth = 90, kCloudDepth = 80, kMountainDepth = 70, kCastleDepth = 50, kHillDepth = 30, kTreeDepth = 18;
constexpr float kSceneryWidth = 40;  // wider than a 21:9 view (23.3 units) with room to shake

// The defaults suit solid scenery: lit and without an outline. Flat panels such as the sky and the
// water pass lit as false, so their own colour gradient shows without shading. The mesh handle is
// shared, so several objects can use one mesh.
Object& Place(Object& parent, const char* name, engine::MeshPtr mesh, vec3 at, RenderQueue queue, float outline = 0,
              bool lit = true) {
  Object& o = parent.CreateChild(name);
  o.SetLocalPosition(at);
  auto& r = o.Add<engine::MeshRenderer>(std::move(mesh));
  r.queue = queue;
  r.outline = outline;
  r.lit = lit;
  return o;
}

engine::MeshPtr Cloud() {
  const glm::vec4 white = Hex(0xffffff);
  MeshBuilder b;
  b.Add(mesh::RoundedBox({2.4f, 0.5f, 0.6f}, 0.25f, white), vec3(0, -0.1f, 0));
  b.Add(mesh::Sphere(0.55f, white), vec3(-0.45f, 0.2f, 0.1f));
  b.Add(mesh::Sphere(0.7f, white), vec3(0.25f, 0.35f, 0.2f));
  b.Add(mesh::Sphere(0.45f, white), vec3(0.85f, 0.1f, 0.1f));
  return b.Build();
}

// Solids are centred on their own middle, so the cone is lifted by half its height to stand on y
// 0.
engine::MeshPtr Mountain(float height, float width, glm::vec4 rock) {
  MeshBuilder b;
  // The cap's radius follows from similar triangles. A peak 5.6 high and 8 wide has 1.456 of snow;
  // the rock is 1.04 in radius there and the cap about 1.08. Both cones need the same five sides
  // and 18-degree turn, or their facets would not line up.
  const float snow = height * 0.26f;
  b.Add(mesh::Faceted(mesh::Cone(width * 0.5f, height, rock, 5)), vec3(0, height * 0.5f, 0), vec3(0, 18, 0));
  // The snow cap is the top of the same cone, a hair larger so it sits on the rock.
  b.Add(mesh::Faceted(mesh::Cone(width * 0.5f * snow / height * 1.04f, snow, Hex(0xffffff), 5)),
        vec3(0, height - snow * 0.5f + 0.01f, 0), vec3(0, 18, 0));
  return b.Build();
}

engine::MeshPtr Castle(glm::vec4 roof) {
  const glm::vec4 stone = Hex(0xd6e0f0), dark = Hex(0x9aa8c4);
  MeshBuilder b;
  // The hall spans z 0 to 0.8, so the towers, centred on z 0, stand out in front of it.
  b.Add(mesh::Box({2.6f, 1.6f, 0.8f}, stone), vec3(0, 0.8f, 0.4f));
  for (float x : {-1.5f, 1.5f}) {
    // The left tower is 3.2 high and the right 3.8; roof and window heights are measured from h
    // and follow along.
    const float h = x < 0 ? 3.2f : 3.8f;
    b.Add(mesh::Cylinder(0.5f, h, stone, 10), vec3(x, h * 0.5f, 0));
    b.Add(mesh::Faceted(mesh::Cone(0.66f, 1.3f, roof, 8)), vec3(x, h + 0.65f, 0));
    b.Add(mesh::Capsule(0.09f, 0.4f, dark), vec3(x, h - 0.8f, -0.48f));  // a window
  }
  return b.Build();
}

engine::MeshPtr HillRow(float width, glm::vec4 a, glm::vec4 c) {
  MeshBuilder b;
  int i = 0;
  for (float x = -width * 0.5f; x <= width * 0.5f; x += 5.5f, ++i)
    b.Add(mesh::Sphere(1.0f, i % 2 ? a : c, 5), vec3(x, 0, (i % 2) * 0.6f), vec3(0), vec3(4.2f, 1.6f + (i % 3) * 0.25f, 2));
  return b.Build();
}

engine::MeshPtr Tree(float height) {
  MeshBuilder b;
  b.Add(mesh::Cylinder(0.08f, 0.4f, Hex(0x9c7a5b), 6), vec3(0, 0.2f, 0));
  // The crown starts at 0.3 while the trunk reaches 0.4, so they overlap and no gap shows.
  b.Add(mesh::Faceted(mesh::Cone(height * 0.32f, height, Hex(0x6cc47a), 6)), vec3(0, 0.3f + height * 0.5f, 0));
  return b.Build();
}

}  // namespace

// Parts are stacked up from y 0, so the origin is the foot: base to 0.24, shaft from 0.15 to 2.75,
// cap to 2.95. The overlaps hide the joins.
engine::MeshPtr PillarMesh(glm::vec4 banner) {
  const glm::vec4 stone = Hex(0xe8edf7), edge = Hex(0xc9d3e6);
  MeshBuilder b;
  b.Add(mesh::RoundedBox({0.62f, 2.6f, 0.62f}, 0.12f, stone), vec3(0, 1.45f, 0));
  b.Add(mesh::RoundedBox({0.9f, 0.24f, 0.9f}, 0.08f, edge), vec3(0, 0.12f, 0));
  b.Add(mesh::RoundedBox({0.9f, 0.26f, 0.9f}, 0.08f, edge), vec3(0, 2.82f, 0));
  // A hanging banner with a swallowtail, on the side that faces the camera.
  b.Add(mesh::Box({0.42f, 1.2f, 0.06f}, banner), vec3(0, 1.95f, -0.34f));
  // Spans 1.05 to 1.35 and so meets the banner's lower edge at 1.35; a change to the banner's
  // height has to move this piece too.
  b.Add(mesh::Wedge({0.42f, 0.3f, 0.06f}, banner), vec3(0, 1.2f, -0.34f), vec3(0, 0, 180));
  b.Add(mesh::Box({0.5f, 0.08f, 0.1f}, Hex(0xffc93c)), vec3(0, 2.56f, -0.34f));
  return b.Build();
}


void BuildBackdrop(engine::Scene& scene) {
  Object& root = scene.CreateObject("Backdrop");
  // The panel is 14 high around y 1, so it covers -6 to 8.
  Place(root, "Sky", MeshBuilder().Add(mesh::Panel({kSceneryWidth + 20, 14}, palette::kSkyLow, palette::kSkyTop)).Build(),
        {0, 1.0f, kSkyDepth}, RenderQueue::Backdrop, 0, false);

  // One mesh serves all the clouds. Their small z serves twice, as extra depth and as size: z 2
  // gives depth 82 and scale 1.1. The scale must use z before kCloudDepth is added.
  const engine::MeshPtr cloud = Cloud();
  for (vec3 at : {vec3(-9.5f, 3.3f, 0), vec3(-5.2f, 2.4f, 2), vec3(-0.8f, 3.9f, 1), vec3(3.6f, 2.9f, 0),
                  vec3(8.2f, 3.6f, 2), vec3(12.5f, 2.6f, 1)})
    Place(root, "Cloud", cloud, at + vec3(0, 0, kCloudDepth), RenderQueue::Backdrop).SetLocalScale(0.9f + at.z * 0.1f);

  const glm::vec4 rockFar = Hex(0xb7c9e6), rockNear = Hex(0xa3b8dc);
  struct Peak {
    float x, height, width;
  };
  int n = 0;
  for (Peak p : {Peak{-13, 4.4f, 7}, Peak{-8.5f, 5.2f, 7.5f}, Peak{-3.6f, 4.2f, 6.5f}, Peak{0.8f, 5.6f, 8},
                 Peak{5.6f, 4.6f, 7}, Peak{10.2f, 5.3f, 7.5f}, Peak{14.5f, 4.2f, 7}})
  {
    // Counting starts at 1, so the second, fourth and sixth peaks are near and darker, and the
    // others stand 3 units behind them.
    const bool near = ++n % 2 == 0;
    Place(root, "Mountain", Mountain(p.height, p.width, near ? rockNear : rockFar),
          {p.x, -3.6f, kMountainDepth + (near ? 0.0f : 3.0f)}, RenderQueue::Backdrop);
  }

  Place(root, "CastleBlue", Castle(Hex(0x82b2ff)), {-7.2f, -3.4f, kCastleDepth}, RenderQueue::Scenery);
  Place(root, "CastleRed", Castle(Hex(0xf7a09a)), {7.2f, -3.4f, kCastleDepth}, RenderQueue::Scenery);
  // The two rows are shifted sideways by different amounts, 1.5 and -1.2, so their crests do not
  // line up.
  Place(root, "HillsFar", HillRow(kSceneryWidth, Hex(0xc6ebb0), Hex(0xbde6a4)), {1.5f, -3.5f, kHillDepth + 6},
        RenderQueue::Scenery);
  Place(root, "HillsNear", HillRow(kSceneryWidth, Hex(0xb1e294), Hex(0xa8dd8a)), {-1.2f, -4.1f, kHillDepth},
        RenderQueue::Scenery);
  // Tree heights vary by position, without a random source, so each build looks the same. The
  // remainder keeps the sign of x: 5.8 gives 40, remainder 1, height 1.15, while -10.6 gives -74,
  // remainder -2, height 0.4.
  for (float x : {-12.f, -10.6f, -6.4f, -5.5f, -1.9f, 2.6f, 5.8f, 6.7f, 10.8f, 12.1f})
    Place(root, "Tree", Tree(0.9f + 0.25f * static_cast<float>(static_cast<int>(x * 7) % 3)), {x, -3.55f, kTreeDepth},
          RenderQueue::Scenery);
}

void BuildGround(Object& arena) {
  // The walkway's band around the feet, mostly behind them, as if seen a little from above.
  constexpr float kBandAbove = 0.55f, kBandBelow = 0.3f, kBandHalf = (kBandAbove + kBandBelow) * 0.5f;
  // With the ground at -6.78 the band runs from -6.23 down to -7.08, and its middle is at -6.655.
  const float bandTop = kGroundHeight + kBandAbove, bandBottom = kGroundHeight - kBandBelow;
  const float bandMiddle = (bandTop + bandBottom) * 0.5f;
  // The walkway seen from the front: a band behind the feet; then a grass lip and the earth,
  // in front, reaching far below the view for any arena scale.
  Place(arena, "Walkway", MeshBuilder().Add(mesh::Panel({kSceneryWidth, kBandHalf * 2}, Hex(0x7cc653), Hex(0x9edb6c))).Build(),
        {0, bandMiddle, 1.2f}, RenderQueue::Scenery, 0, false);
  Place(arena, "GrassLip", MeshBuilder().Add(mesh::Box({kSceneryWidth, 0.2f, 1.0f}, Hex(0x5aa845))).Build(),
        {0, bandBottom - 0.1f, -1.0f}, RenderQueue::Scenery);
  Place(arena, "Earth", MeshBuilder().Add(mesh::Panel({kSceneryWidth, 20.0f}, Hex(0x7e4f33), Hex(0xa06a45))).Build(),
        {0, bandBottom - 0.2f - 10.0f, -1.5f}, RenderQueue::Scenery, 0, false);

  // The stream between the halves, over the walkway and down the earth.
  const glm::vec4 water = Hex(0x4fb2f5), foam = Hex(0xc9ecff);
  // At z 1.1 the water lies just in front of the walkway at 1.2, yet still behind the characters
  // at 0.
  Place(arena, "Stream", MeshBuilder().Add(mesh::Panel({kStreamHalfWidth * 2, kBandHalf * 2}, water, Hex(0x7cc8fa))).Build(),
        {0, bandMiddle, 1.1f}, RenderQueue::Scenery, 0, false);
  // Its top overlaps the band by 0.2, so no seam shows where the stream turns down. It must stay
  // in front of the earth and the lip's front face, both at -1.5.
  Place(arena, "Fall", MeshBuilder().Add(mesh::Panel({kStreamHalfWidth * 2 + 0.2f, 20.2f}, Hex(0x3d9be8), water)).Build(),
        {0, bandBottom - 10.0f + 0.1f, -1.6f}, RenderQueue::Scenery, 0, false);
  Place(arena, "Foam", MeshBuilder().Add(mesh::Panel({0.34f, 21.0f}, foam, foam)).Build(),
        {0, bandTop - 10.5f, -1.65f}, RenderQueue::Scenery, 0, false);

  Place(arena, "PillarLeft", PillarMesh(palette::kBlue), {-kPillarAt, kGroundHeight, 0.3f}, RenderQueue::Scenery, 2.0f);
  Place(arena, "PillarRight", PillarMesh(palette::kRed), {kPillarAt, kGroundHeight, 0.3f}, RenderQueue::Scenery, 2.0f);
}

// The field sits at the view's centre and shrinks on screens narrower than 16:9 so that both ends
// stay in view (a match scales it again for the play-area size); the arena hangs in it, raised.
engine::Object& BuildArena(engine::Scene& scene) {
  // The aspect is read once, while building; without a Screen service 16:9 is assumed.
  const engine::Screen* screen = scene.GetService<engine::Screen>();
  const float halfWidth = engine::Camera::kDefaultHalfHeight * (screen ? screen->Aspect() : 16.0f / 9.0f);
  engine::Object& field = scene.CreateObject("Field");
  // The 23.3 units of a 21:9 view mean a half height of 5, so a 4:3 screen gives 6.67 / 8.89, or
  // 0.75. The cap of 1 keeps wide screens from enlarging the field.
  field.SetLocalScale(std::min(1.0f, halfWidth / kArenaEnd));
  engine::Object& arena = field.CreateChild("Arena");
  // The raise lies inside the field and shrinks with it: at 0.75 it comes to 1.95, and the ground
  // stands at about -3.1 in the world.
  arena.SetLocalPosition({0, kArenaRaise, 0});
  BuildGround(arena);
  return arena;
}

}  // namespace content
