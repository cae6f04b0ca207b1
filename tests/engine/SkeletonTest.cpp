/*
 * Checks the default body, the poses that turn its bones, and the follower that lets an Animator
 * choose them. The fixture builds one character in its scene; tests then either pose the skeleton
 * directly or run frames and let the follower do it. Results are read from bone rotations, or from
 * world bounds gathered over the mesh vertices. PoseSample supplies the expected rotations, so a
 * comparison holds only when both sides use the same pose time.
 */
#include <gtest/gtest.h>

#include "engine/animation/Animator.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/character/PoseFollower.h"
#include "engine/render/character/DefaultBody.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

// World bounds of every part under `root`.
Bounds WorldBounds(Object& root) {
  std::vector<MeshRenderer*> parts;
  root.GetAllInChildren(parts);
  // Starts inside out, so the first vertex sets both corners; with no vertices the box stays
  // inverted.
  Bounds out{glm::vec3(1e9f), glm::vec3(-1e9f)};
  for (MeshRenderer* r : parts)
    for (const Vertex& v : r->mesh->vertices) {
      // Each vertex is transformed, not the corners of a local box, so the bounds stay tight when
      // a part is turned.
      const glm::vec3 p = r->GetObject().TransformPoint(v.position);
      out.min = glm::min(out.min, p);
      out.max = glm::max(out.max, p);
    }
  return out;
}

// Angle in degrees between two rotations. A quaternion holds half the angle, hence the factor 2:
// 90 degrees apart gives a dot of about 0.707, whose arc cosine is 45. The absolute value is
// needed because q and -q are the same turn, and the cap at 1 keeps rounding from making acos
// return NaN.
float Angle(const glm::quat& a, const glm::quat& b) { return glm::degrees(2.0f * std::acos(std::min(1.0f, std::abs(glm::dot(a, b))))); }

class SkeletonTest : public testsupport::EngineTest {
 protected:
  // Must stay declared before skeleton, since members are initialised in this order and the
  // skeleton is built on this object.
  Object& body = scene.CreateObject("Character");
  Skeleton& skeleton = BuildDefaultBody(body);
};

}  // namespace

TEST_F(SkeletonTest, DefaultBodyStandsOnItsOriginFacingForward) {
  const Bounds b = WorldBounds(body);
  EXPECT_NEAR(b.min.y, 0.0f, 0.03f);  // origin between the feet
  EXPECT_NEAR(b.max.y, 1.7f, 0.05f);
  const float head = b.max.y - skeleton.BoneObject(Bone::Head).Position().y;
  // The head, from its bone's origin to the top, takes about 45% of the full height, or roughly
  // 0.77 of 1.7.
  EXPECT_NEAR(head / (b.max.y - b.min.y), 0.45f, 0.03f);
  const Bounds foot = WorldBounds(skeleton.BoneObject(Bone::LowerLegR));
  EXPECT_GT(foot.max.z, -foot.min.z);  // the toes point along +z
  // Left is -x when facing +z, with y up, in our left-handed space.
  EXPECT_LT(skeleton.BoneObject(Bone::UpperArmL).Position().x, 0.0f);
}

TEST_F(SkeletonTest, CrossFadeRunsFromOnePoseToTheOther) {
  const auto sample = [&](const char* pose) { return PoseSample::Of(*PoseLibrary::Find(pose), 0.3f); };
  const PoseSample idle = sample("Idle"), run = sample("Run");
  const size_t leg = static_cast<size_t>(Bone::UpperLegL);
  // If the two poses held the leg almost alike, the tight tolerances below would pass whatever the
  // blend did.
  ASSERT_GT(Angle(idle.rotations[leg], run.rotations[leg]), 10.0f);

  const auto legAt = [&](float blend) {
    skeleton.Pose("Idle", "Run", blend, 0.3f);
    return skeleton.BoneObject(Bone::UpperLegL).LocalRotation();
  };
  EXPECT_LT(Angle(legAt(0.0f), idle.rotations[leg]), 0.1f);
  EXPECT_LT(Angle(legAt(1.0f), run.rotations[leg]), 0.1f);
  const glm::quat half = legAt(0.5f);
  EXPECT_NEAR(Angle(half, idle.rotations[leg]), Angle(half, run.rotations[leg]), 0.2f);
  // The last call blended only halfway, yet the current pose is already the one being faded to.
  EXPECT_EQ(skeleton.CurrentPose(), "Run");
}

TEST_F(SkeletonTest, EveryPoseKeepsTheFeetOnTheGroundThroughItsCycle) {
  for (const PoseDef& pose : PoseLibrary::All()) {
    for (int i = 0; i < 8; ++i) {
      // Eight even samples from zero; the end of the period is left out because it is the start of
      // the cycle again. A period of 2 s is sampled every 0.25 s up to 1.75 s.
      const float t = pose.period * static_cast<float>(i) / 8.0f;
      skeleton.Pose(pose.name, pose.name, 1.0f, t);
      const Bounds b = WorldBounds(body);
      SCOPED_TRACE(pose.name + " at " + std::to_string(t));
      EXPECT_GT(b.min.y, -0.06f);  // not through the floor
      EXPECT_LT(b.max.y, 2.3f);    // arms up in a cheer reach higher than the head, not further
    }
  }
}

// Content adds poses of its own: a new name joins the table, a known one is replaced where it
// stands, and neither moves a pose someone already holds.
TEST_F(SkeletonTest, ARegisteredPoseJoinsTheTableOrReplacesItsNamesakeInPlace) {
  const PoseDef* idle = PoseLibrary::Find("Idle");
  PoseDef wave = *idle;
  wave.name = "TestWave";
  wave.channels.push_back({Bone::UpperArmR, {0, 0, 150}, {0, 0, 20}, 0, 1});
  const PoseDef& added = PoseLibrary::Register(wave);
  EXPECT_EQ(PoseLibrary::Find("TestWave"), &added);
  EXPECT_EQ(PoseLibrary::All().back().name, "TestWave");
  EXPECT_EQ(PoseLibrary::Find("Idle"), idle) << "the others stay where they were";

  const size_t count = PoseLibrary::All().size();
  wave.period = 2.0f;
  // Registering the same name again must give back the same address, so the reference taken
  // earlier reads the new period while the count stays put.
  EXPECT_EQ(&PoseLibrary::Register(wave), &added);
  EXPECT_EQ(PoseLibrary::All().size(), count);
  EXPECT_FLOAT_EQ(added.period, 2.0f);

  skeleton.Pose("Idle", "TestWave", 1.0f, 0.5f);
  EXPECT_EQ(skeleton.CurrentPose(), "TestWave");
}

TEST_F(SkeletonTest, AnUnknownPoseIsReportedAndHoldsTheRestPose) {
  ExpectFaults(1);
  skeleton.Pose("Idle", "NoSuchPose", 1.0f, 0.0f);
  skeleton.Pose("Idle", "NoSuchPose", 1.0f, 0.5f);  // reported once, not every frame
  // Blend 1 leaves nothing of Idle, so an identity rotation here is the rest pose itself.
  EXPECT_LT(Angle(skeleton.BoneObject(Bone::UpperLegL).LocalRotation(), glm::quat(1, 0, 0, 0)), 1e-3f);
}

TEST_F(SkeletonTest, FollowsTheAnimatorThroughItsCrossFades) {
  auto controller = std::make_shared<AnimatorController>();
  controller->AddParameter({"RUN", ParameterType::Bool});
  controller->AddState({"Base Layer.IDLE", 2.0f});
  controller->AddState({"Base Layer.RUN", 0.56f});
  controller->AddState({"Base Layer.SHIELD", 1.0f});
  // The transition uses the short state names, without the "Base Layer." prefix the states were
  // added with.
  controller->AddTransition({.from = "IDLE", .to = "RUN", .conditions = {{"RUN", ConditionMode::If}}, .fadeSeconds = 0.2f});
  Animator& animator = body.Add<Animator>(controller);
  PoseFollower& follower = body.Add<PoseFollower>();
  // Only this state needs a mapping; IDLE and RUN reach the poses "Idle" and "Run" without one.
  follower.Map("SHIELD", "Guard");
  EXPECT_EQ(follower.PoseFor("SHIELD"), "Guard");

  scene.RunFrames(3);
  EXPECT_EQ(skeleton.CurrentPose(), "Idle");
  animator.SetBool("RUN", true);
  scene.RunFrames(6);  // a tenth of a second into the fade
  ASSERT_TRUE(animator.InTransition());
  const glm::quat midFade = skeleton.BoneObject(Bone::UpperLegL).LocalRotation();
  const AnimationSample s = animator.Sample();
  // The expected pose is built from the animator's own times and blend, so the test does not
  // depend on the exact fraction reached after six frames.
  const PoseSample expected = PoseSample::Blend(PoseSample::Of(*PoseLibrary::Find("Idle"), s.fromSeconds),
                                                PoseSample::Of(*PoseLibrary::Find("Run"), s.toSeconds), s.blend);
  EXPECT_LT(Angle(midFade, expected.rotations[static_cast<size_t>(Bone::UpperLegL)]), 0.1f);
  // Thirty frames last half a second, well past the 0.1 s left of the 0.2 s fade.
  scene.RunFrames(30);
  EXPECT_EQ(skeleton.CurrentPose(), "Run");
}
