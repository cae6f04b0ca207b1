/*
 * Checks contact queries and rigid body motion on small scenes with hand-worked numbers. The ray
 * tests place colliders through the Box helper, cast rays or spheres through a ContactSystem, and
 * compare names, distances and points; the penetration tests call ComputePenetration on colliders
 * or on flat shapes directly. The body tests either step the PhysicsSystem by a chosen time, for
 * exact results, or run scene frames, which take the fixed steps themselves.
 */
#include <string>
#include <vector>

#include "engine/contact/BoxCollider.h"
#include "engine/contact/CapsuleCollider.h"
#include "engine/contact/ContactSystem.h"
#include "engine/contact/Penetration.h"
#include "engine/physics/PhysicsSystem.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RayTest : public testsupport::EngineTest {
 protected:
  Object& Box(const std::string& name, glm::vec3 at, glm::vec3 size, std::string tag = "Untagged") {
    Object& o = scene.CreateObject(name);
    o.SetPosition(at);
    o.SetTag(std::move(tag));
    o.Add<BoxCollider>(size);
    return o;
  }
  // Joins name and tag as "near/EARTH" and keeps the hits' order, so one comparison checks which
  // objects were hit, their tags and their sorting.
  std::vector<std::string> Names(const std::vector<RayHit>& hits) {
    std::vector<std::string> names;
    for (const RayHit& h : hits) names.push_back(h.object->Name() + "/" + h.tag);
    return names;
  }
  ContactSystem contacts{scene};
};

TEST_F(RayTest, HitsComeNearestFirstWithPointAndDistance) {
  Box("far", {8, 0, 0}, {1, 1, 1}, "WALL");
  Box("near", {3, 0, 0}, {1, 1, 1}, "EARTH");
  Box("off", {5, 4, 0}, {1, 1, 1});
  // The direction has length 2, yet distances come back in world units: the near box's face is at
  // 3 - 0.5 = 2.5, not 1.25. The far box was created first, so creation order cannot pass for
  // sorting.
  const std::vector<RayHit> hits = contacts.Raycast({{0, 0, 0}, {2, 0, 0}}, 100);
  ASSERT_EQ(Names(hits), (std::vector<std::string>{"near/EARTH", "far/WALL"}));
  EXPECT_NEAR(hits[0].distance, 2.5f, 1e-5f);
  EXPECT_NEAR(hits[0].point.x, 2.5f, 1e-5f);
  EXPECT_NEAR(hits[1].distance, 7.5f, 1e-5f);
}

TEST_F(RayTest, RayLeavesWhatItStartsInAndStopsAtItsLength) {
  Box("holder", {0, 0, 0}, {2, 2, 2});
  Box("beyond", {9, 0, 0}, {1, 1, 1});
  Box("behind", {-5, 0, 0}, {1, 1, 1});
  // The box beyond begins at 9 - 0.5 = 8.5, so a length of 8 falls short and 9 reaches it. The box
  // around the origin is not reported in either case.
  EXPECT_TRUE(contacts.Raycast({{0, 0, 0}, {1, 0, 0}}, 8).empty());
  EXPECT_EQ(Names(contacts.Raycast({{0, 0, 0}, {1, 0, 0}}, 9)), (std::vector<std::string>{"beyond/Untagged"}));
}

TEST_F(RayTest, CameraRayAlongDepthMeetsTheFrontFace) {
  Box("card", {1, 1, 4}, {2, 2, 1});
  const std::vector<RayHit> hits = contacts.Raycast({{1.5f, 0.5f, -10}, {0, 0, 1}}, 100);
  ASSERT_EQ(hits.size(), 1u);
  EXPECT_NEAR(hits[0].point.z, 3.5f, 1e-5f);
  // The card spans x from 0 to 2, so a ray at 3.5 passes beside it.
  EXPECT_TRUE(contacts.Raycast({{3.5f, 0.5f, -10}, {0, 0, 1}}, 100).empty());
}

TEST_F(RayTest, SphereCastAndCapsulesMeetTheirRoundedEdges) {
  Object& ball = scene.CreateObject("ball");
  ball.SetPosition({5, 0, 0});
  // With a height of twice the radius the capsule has no straight part and is a plain ball.
  ball.Add<CapsuleCollider>(1.0f, 2.0f);
  // Along y = 0.9 a ray grazes the ball of radius 1; along y = 1.5 only a cast of radius 0.6 does.
  const std::vector<RayHit> graze = contacts.Raycast({{0, 0.9f, 0}, {1, 0, 0}}, 100);
  ASSERT_EQ(graze.size(), 1u);
  EXPECT_NEAR(graze[0].point.x, 5 - std::sqrt(1 - 0.81f), 1e-4f);
  EXPECT_TRUE(contacts.Raycast({{0, 1.5f, 0}, {1, 0, 0}}, 100).empty());
  const std::vector<RayHit> cast = contacts.SphereCast({{0, 1.5f, 0}, {1, 0, 0}}, 0.6f, 100);
  ASSERT_EQ(cast.size(), 1u);
  // The cast acts like a ray against a ball of radius 1 + 0.6. The x reported is that of the
  // moving sphere's centre when it touches, about 4.44, not that of the spot on the ball's
  // surface.
  EXPECT_NEAR(cast[0].point.x, 5 - std::sqrt(1.6f * 1.6f - 1.5f * 1.5f), 1e-4f);
}

TEST_F(RayTest, PenetrationPushesTheShortWayOut) {
  struct Case {
    const char* what;
    glm::vec3 at;
    glm::vec3 direction;
    float distance;
  };
  // The shorter overlap in x and y wins: 2 - 0.7 = 1.3 against 2 - 0.1 = 1.9, then 2 - 1.8 = 0.2
  // against 1.8. Depth takes no part; in the first case the boxes overlap by only 1 along z, and
  // the push is still along x.
  const Case cases[] = {
      {"deep from the left", {-0.7f, 0.1f, 0}, {-1, 0, 0}, 1.3f},
      {"shallow from above", {0.2f, 1.8f, 0}, {0, 1, 0}, 0.2f},
  };
  Object& wall = Box("wall", {0, 0, 0}, {2, 2, 1});
  Object& mover = Box("mover", {0, 0, 0}, {2, 2, 1});
  for (const Case& c : cases) {
    mover.SetPosition(c.at);
    // The argument order sets the sign: the direction moves the first collider out of the second.
    const auto p = ComputePenetration(*mover.Get<Collider>(), *wall.Get<Collider>());
    ASSERT_TRUE(p) << c.what;
    EXPECT_NEAR(glm::distance(p->direction, c.direction), 0.0f, 1e-5f) << c.what;
    EXPECT_NEAR(p->distance, c.distance, 1e-5f) << c.what;
  }
  mover.SetPosition({3, 0, 0});
  EXPECT_FALSE(ComputePenetration(*mover.Get<Collider>(), *wall.Get<Collider>()));
}

TEST_F(RayTest, PenetrationOfRoundShapesGoesCentreToCentre) {
  // A capsule whose two ends coincide is a circle.
  const FlatShape a = FlatShape::Capsule({0, 0}, {0, 0}, 1.0f);
  const FlatShape b = FlatShape::Capsule({1.2f, 1.6f}, {1.2f, 1.6f}, 1.5f);  // 2 apart, radii 2.5
  const auto p = ComputePenetration(a, b);
  ASSERT_TRUE(p);
  // From b's centre towards a's: (-1.2, -1.6) / 2. The push is what the radii exceed the gap by,
  // 2.5 - 2 = 0.5.
  EXPECT_NEAR(glm::distance(p->direction, glm::vec3(-0.6f, -0.8f, 0)), 0.0f, 1e-5f);
  EXPECT_NEAR(p->distance, 0.5f, 1e-5f);
}

class BodyTest : public testsupport::EngineTest {
 protected:
  PhysicsSystem physics{scene};
};

TEST_F(BodyTest, ImpulseDividesByMassAndGravityPulls) {
  Object& o = scene.CreateObject("crate");
  auto& body = o.Add<RigidBody>();
  body.SetMass(2.0f);
  body.AddImpulse({4, 0, 0});
  // The impulse changes the velocity at once, 4 / 2 = 2, before any step. Half a second at that
  // speed then moves the crate 1 unit.
  EXPECT_EQ(body.velocity, glm::vec3(2, 0, 0));
  physics.Step(0.5f);
  EXPECT_NEAR(body.velocity.y, -9.81f * 0.5f, 1e-5f);
  EXPECT_NEAR(o.Position().x, 1.0f, 1e-5f);
  EXPECT_LT(o.Position().y, 0.0f);
}

TEST_F(BodyTest, ClearStopsMotionAndSpinAndDragSlows) {
  Object& o = scene.CreateObject("crate");
  auto& body = o.Add<RigidBody>();
  body.useGravity = false;
  body.drag = 1.0f;
  body.velocity = {10, 0, 0};
  body.angularVelocity = {0, 3, 0};
  physics.Step(1.0f);
  // Drag divides the speed by 1 + drag x time, 10 / 2 = 5; subtracting drag x time as a fraction
  // would have stopped the body dead.
  EXPECT_NEAR(body.velocity.x, 5.0f, 1e-5f);
  body.ClearMotion();
  // Taken after ClearMotion, since the step above already moved and turned the crate. Gravity is
  // off, so any later change would come from leftover motion.
  const glm::vec3 at = o.Position();
  const glm::quat turn = o.Rotation();
  scene.RunFrames(10);
  EXPECT_EQ(o.Position(), at);
  EXPECT_EQ(o.Rotation(), turn);
}

TEST_F(BodyTest, FixedStepsMoveOnlyActiveBodies) {
  Object& moving = scene.CreateObject("moving");
  Object& parked = scene.CreateObject("parked");
  moving.Add<RigidBody>().velocity = {1, 0, 0};
  parked.Add<RigidBody>().velocity = {1, 0, 0};
  // Deactivating the object takes its body out of the count at once, before a step runs, and its
  // velocity then moves nothing.
  parked.SetActive(false);
  EXPECT_EQ(physics.BodyCount(), 1u);
  while (scene.GetTime().fixedStepCount < 50) scene.RunFrame();
  EXPECT_GT(moving.Position().x, 0.9f);
  EXPECT_EQ(parked.Position().x, 0.0f);
}

TEST_F(BodyTest, MassAtOrBelowZeroIsRefused) {
  auto& body = scene.CreateObject("crate").Add<RigidBody>();
  // Impulses are divided by the mass, so a zero must not be stored; the body ends up with the
  // default mass instead.
  body.SetMass(0.0f);
  EXPECT_EQ(body.Mass(), RigidBody::kDefaultMass);
}

}  // namespace
