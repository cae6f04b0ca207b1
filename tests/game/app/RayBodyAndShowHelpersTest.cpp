/*
 * Runs the GameUtility helpers for rays, pushes and on-screen shows, and the conversion of a touch
 * to a world point, against a small live scene. A test places boxes or bare objects, calls a
 * helper and reads back positions, velocities, alpha or the returned hits. The fixture keeps a
 * contact system beside the scene for the queries against colliders. Helpers that work over time
 * need frames to run before their result can be read, so there the moment of the check matters as
 * much as the value.
 */
#include <string>
#include <vector>

#include "engine/contact/BoxCollider.h"
#include "engine/contact/ContactSystem.h"
#include "engine/physics/RigidBody.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/ui/Button.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityPhysics.h"
#include "game/app/GameUtilityRay.h"
#include "game/app/GameUtilityShow.h"
#include "game/app/InputCtrl.h"
#include "game/support/AppTest.h"

using namespace game;
namespace gu = game::GameUtility;

namespace {

class RayBodyAndShowHelpersTest : public testsupport::AppTest {
 protected:
  // The position is the centre of the box and size its full extent: a centre at y -1 with a height
  // of 2 puts the top at 0. The scene owns the object, so the reference is good only while the
  // object stays in it.
  engine::Object& Block(const std::string& name, glm::vec3 at, glm::vec3 size, std::string tag) {
    engine::Object& o = scene.CreateObject(name);
    o.SetPosition(at);
    o.SetTag(std::move(tag));
    o.Add<engine::BoxCollider>(size);
    return o;
  }
  // Keeps the order of the hits, so comparing with a list of names also checks their order along
  // the ray.
  static std::vector<std::string> Names(const std::vector<engine::RayHit>& hits) {
    std::vector<std::string> names;
    for (const engine::RayHit& h : hits) names.push_back(h.object->Name());
    return names;
  }
  engine::ContactSystem contacts{scene};
};

TEST_F(RayBodyAndShowHelpersTest, RayHitListsDropTheOriginNearHitsIgnoredObjectsAndOtherTags) {
  Block("start", {0, 0, 0}, {1, 1, 1}, "ENEMY");     // holds the origin
  Block("graze", {0.52f, 0, 0}, {0.02f, 1, 1}, "WALL");  // 0.51 from the origin: kept
  Block("touch", {0.535f, 0, 0}, {0.05f, 1, 1}, "WALL");  // begins within 0.05 of the origin of the next case
  Block("far", {6, 0, 0}, {1, 1, 1}, "WALL");
  engine::Object& self = Block("self", {3, 0, 0}, {1, 1, 1}, "WALL");
  Block("earth", {4.5f, 0, 0}, {1, 1, 1}, "EARTH");

  const engine::Ray ray{{0, 0, 0}, {1, 0, 0}};
  // With no tag list and nothing ignored, "start" is absent only because it holds the origin. The
  // near faces of "graze" and "touch" both lie at about x = 0.51 (0.52 - 0.01 and 0.535 - 0.025),
  // far enough away to be kept.
  EXPECT_EQ(Names(gu::GetRayCastHitPos(ray, nullptr, {0, -100, 0})),
            (std::vector<std::string>{"graze", "touch", "self", "earth", "far"}));
  // "self" falls out as the ignored object although its tag fits, "earth" by its tag alone.
  EXPECT_EQ(Names(gu::GetRayCastHitPos(ray, &self, {0, -100, 0}, {"WALL"})), (std::vector<std::string>{"graze", "touch", "far"}));
  const engine::Ray fromGraze{{0.49f, 0, 0}, {1, 0, 0}};  // "graze" 0.02 ahead, "touch" 0.02 further
  // From x = 0.49 those two near faces are only about 0.02 ahead, within the 0.05 limit, so both
  // are dropped.
  EXPECT_EQ(Names(gu::GetRayCastHitPos(fromGraze, &self, {0, -100, 0}, {"WALL"})), (std::vector<std::string>{"far"}));
  EXPECT_EQ(Names(gu::GetRayCastHitPos(ray, nullptr, {0, 1, 0})).size(), 5u) << "minPos drops no hit";
}

TEST_F(RayBodyAndShowHelpersTest, GroundUnderAPointIsTheHighestEarthAboveMinPos) {
  Block("floor", {0, -1, 0}, {10, 2, 2}, "EARTH");  // top at 0
  Block("step", {3, 0.5f, 0}, {2, 1, 2}, "EARTH");  // top at 1
  engine::Object& crate = Block("crate", {-3, 1, 0}, {1, 2, 2}, "EARTH");
  Block("sign", {4.5f, 2, 0}, {0.5f, 1, 2}, "Untagged");
  // Tops are centre plus half height, so the crate's is 1 + 1 = 2. A point at y = 0 on the step
  // still finds the top at 1: its own height does not limit the search. At x = 4.5 the sign is
  // passed over for its tag, and the floor, which spans x -5 to 5, answers 0. With nothing at x =
  // 20, or with the floor below a minimum of 0.5, the minimum itself comes back.
  struct Case {
    glm::vec3 pos;
    const engine::Object* ignore;
    float minY, ground;
  } const cases[] = {
      {{0, 5, 0}, nullptr, -10, 0.0f},  {{3, 0, 0}, nullptr, -10, 1.0f},   {{-3, 0, 0}, nullptr, -10, 2.0f},
      {{-3, 0, 0}, &crate, -10, 0.0f},  {{4.5f, 0, 0}, nullptr, -10, 0.0f},   {{0, 0, 0}, nullptr, 0.5f, 0.5f},
      {{20, 0, 0}, nullptr, -3, -3.0f},
  };
  for (const Case& c : cases)
    EXPECT_NEAR(gu::GetUptoDownPos(c.pos, c.ignore, {0, c.minY, 0}), c.ground, 1e-5f) << c.pos.x << "," << c.pos.y;
}

TEST_F(RayBodyAndShowHelpersTest, OverlapPushesOutAndKeepsHeightWhenAsked) {
  Block("wall", {0, 0, 0}, {2, 2, 1}, "WALL");
  engine::Object& mover = Block("mover", {-1.5f, 0.4f, 0}, {2, 2, 1}, "ENEMY");
  const auto& own = *mover.Get<engine::Collider>();
  const auto& wall = *scene.Find("wall")->Get<engine::Collider>();
  // The boxes overlap by 0.5 in x and by 1.6 in y, and the push takes the shorter way: x goes from
  // -1.5 to -2.
  EXPECT_TRUE(gu::OverlapControll(mover, own, wall, true));
  EXPECT_NEAR(mover.Position().x, -2.0f, 1e-5f);
  EXPECT_FLOAT_EQ(mover.Position().y, 0.4f);
  EXPECT_FALSE(gu::OverlapControll(mover, own, wall, true)) << "only touching now";

  mover.SetPosition({0.3f, 1.8f, 0});  // mostly above: pushed straight up
  // Here the overlap is 0.2 in y against 1.7 in x, so the shorter push is up, from 1.8 to 2.
  EXPECT_TRUE(gu::OverlapControll(mover, own, wall, false));
  EXPECT_NEAR(mover.Position().y, 2.0f, 1e-5f);
  // Put back into the overlap, since the call above moved it out.
  mover.SetPosition({0.3f, 1.8f, 0});
  EXPECT_FALSE(gu::OverlapControll(mover, own, wall, true)) << "an upward push has nothing left and right";
}

TEST_F(RayBodyAndShowHelpersTest, BodiesAreThrownAwayOrStoppedThenPushed) {
  engine::Object& from = scene.CreateObject("from");
  engine::Object& target = scene.CreateObject("target");
  target.SetPosition({0, 0, -2});
  auto& body = target.Add<engine::RigidBody>();
  // From the origin to z = -2 the direction is (0, 0, -1); 4 along it and 3 upwards give (0, 3,
  // -4).
  gu::BlowOff(from, target, 3.0f, 4.0f);
  EXPECT_EQ(body.velocity, glm::vec3(0, 3, -4));
  // The spin comes on top of the velocity left by the blow, so the knock back has both to clear.
  // If it only added its push, the velocity would be (1, 3, -4).
  body.angularVelocity = {1, 0, 0};
  gu::KnockBackAddForce({1, 0, 0}, target);
  EXPECT_EQ(body.velocity, glm::vec3(1, 0, 0));
  EXPECT_EQ(body.angularVelocity, glm::vec3(0.0f));
  engine::Object& loose = scene.CreateObject("loose");
  gu::BlowOff(from, loose, 3.0f, 4.0f);  // no body: nothing happens
  EXPECT_EQ(loose.Position(), glm::vec3(0.0f));
}

TEST_F(RayBodyAndShowHelpersTest, AnUnusableButtonFadesToHalfAndAUsableOneBackToFull) {
  engine::Object& o = scene.CreateObject("btn");
  auto& button = o.Add<engine::Button>();
  gu::SetButtonDeActive(button);
  Play(0.2f);
  EXPECT_FLOAT_EQ(o.Get<engine::AlphaGroup>()->alpha, 0.5f);
  EXPECT_FALSE(button.Interactable());
  gu::SetButtonActive(button, 1.0f);
  // Read in mid-animation on purpose: after 0.15 s the scale is above 1, after 0.45 s it is back
  // at 1.
  Play(0.15f);
  EXPECT_GT(o.LocalScale().x, 1.0f) << "swelling";
  Play(0.3f);
  EXPECT_FLOAT_EQ(o.Get<engine::AlphaGroup>()->alpha, 1.0f);
  EXPECT_FLOAT_EQ(o.LocalScale().x, 1.0f);
  EXPECT_TRUE(button.Interactable());
}

TEST_F(RayBodyAndShowHelpersTest, ACanvasShowUnderTheSameIdStartsOver) {
  engine::Object& note = scene.CreateObject("note");
  // Both shows use id 5. The second begins at 1.1 s, so the check at 1.6 s falls 0.5 s into it,
  // and the one at 2.6 s falls 1.5 s into it, when its fade is over.
  gu::ShowCanvasObjAndFadeOut(note, 1.0f, 5);
  Play(1.1f);  // in and holding
  gu::ShowCanvasObjAndFadeOut(note, 1.0f, 5);
  Play(0.5f);
  EXPECT_FLOAT_EQ(note.Get<engine::AlphaGroup>()->alpha, 1.0f) << "the first show would be fading out by now";
  Play(1.0f);
  EXPECT_FLOAT_EQ(note.Get<engine::AlphaGroup>()->alpha, 0.0f);
}

TEST_F(RayBodyAndShowHelpersTest, TalkTextStandsOnTheFrontOfWhatTheCameraSeesAtTheTarget) {
  engine::Object& eye = scene.CreateObject("Camera");
  eye.SetPosition({0, 0, -10});
  eye.Add<engine::Camera>();
  engine::Object& chara = Block("chara", {2, 1, 0}, {1, 1, 2}, "ENEMY");
  engine::Object& bare = scene.CreateObject("bare");
  bare.SetPosition({-3, 0, 0});

  // The box is 2 deep around z = 0, so its near face is at z = -1. The text keeps the target's own
  // x and y; the straight line from the eye to the target would cross that face at (1.8, 0.9)
  // instead. "bare" has no collider to meet, so its own position is used.
  EXPECT_EQ(gu::ShowTalkText(chara, "やあ", 1.0f, 1.0f, 0.0f, 0, false)->Position(), glm::vec3(2, 1, -1));
  EXPECT_EQ(gu::ShowTalkText(bare, "やあ", 1.0f, 1.0f, 0.0f, 0, false)->Position(), glm::vec3(-3, 0, 0)) << "nothing met";
}

// Shakes that overlap, as hits in quick succession make them, leave the camera where it stood
// before the first, not where a later one found it mid-shake.
TEST_F(RayBodyAndShowHelpersTest, OverlappingShakesPutTheCameraBackWhereItStood) {
  engine::Object& eye = scene.CreateObject("Camera");
  eye.SetPosition({0, 1, -10});
  auto& camera = eye.Add<engine::Camera>();
  for (int hit = 0; hit < 4; ++hit) {
    gu::ShakeCamera(0.15f, 0.3f, 0.0f, &camera);
    Play(0.07f);  // the next hit comes while this shake still moves the camera
  }
  // Leaves time for the last shake to end. The comparison after it is exact, so even a small
  // leftover offset fails.
  Play(0.5f);
  EXPECT_EQ(eye.Position(), glm::vec3(0, 1, -10));
}

TEST_F(RayBodyAndShowHelpersTest, TheFirstTouchBecomesAPointOnTheCameraPlane) {
  engine::Object& eye = scene.CreateObject("Camera");
  eye.SetPosition({4, 2, -10});
  const auto& camera = eye.Add<engine::Camera>();
  EXPECT_FALSE(InputCtrl::GetTouchWorldPosition(camera)) << "no finger down";

  const engine::Screen* screen = scene.GetService<engine::Screen>();
  // Takes a default Screen's size when the scene has no screen service, so the touch is meant for
  // the centre in either case.
  const glm::vec2 size(screen ? screen->size : engine::Screen{}.size);
  scene.GetInput().TouchDown(0, size * 0.5f);
  scene.RunFrames(1);
  const std::optional<glm::vec3> at = InputCtrl::GetTouchWorldPosition(camera);
  // Stops the test here, as the next line would read an empty optional.
  ASSERT_TRUE(at);
  EXPECT_EQ(*at, glm::vec3(4, 2, -10)) << "the screen's centre is where the camera stands";
}

}  // namespace
