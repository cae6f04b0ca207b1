/*
 * Drives a scene through its public calls and checks callback order, fixed and frame timing, key
 * edges, poses, dead handles and deferred removal. The usual path is to build objects in the
 * fixture's scene, run whole frames and then read the results. Recorder components write entries
 * such as "a.create" into the fixture's log, so the order of entries is the order of calls; where
 * counts matter, small components defined inside a test gather them. Where a check stands relative
 * to RunFrame matters, because start callbacks and deferred removals wait for the frame.
 */
#include <cmath>

#include <glm/gtc/epsilon.hpp>

#include "support/EngineTest.h"

using namespace engine;
using testsupport::Recorder;

namespace {

class SceneTest : public testsupport::EngineTest {};

// Compares component by component, each difference strictly below eps, so it is not a distance.
// Euler angles read back from a quaternion are passed a looser 1e-3.
bool Near(const glm::vec3& a, const glm::vec3& b, float eps = 1e-4f) {
  return glm::all(glm::epsilonEqual(a, b, eps));
}

TEST_F(SceneTest, LifecycleRunsCreateEnableStartInOrderAndOnceEach) {
  Object& o = scene.CreateObject("A");
  o.Add<Recorder>(log, "a");
  EXPECT_EQ(log, (std::vector<std::string>{"a.create", "a.enable"}));
  scene.RunFrame();
  // The second frame shows that start does not run again.
  scene.RunFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"a.create", "a.enable", "a.start"}));
  o.SetActive(false);
  o.SetActive(true);
  EXPECT_EQ(log.back(), "a.enable");
  scene.Destroy(o);
  EXPECT_EQ(log.back(), "a.enable") << "destruction is deferred to the end of the frame";
  scene.RunFrame();
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()), (std::vector<std::string>{"a.disable", "a.destroy"}));
}

TEST_F(SceneTest, CreationWaitsUntilTheObjectIsFirstActiveAndComponentsAnswerWhileInactive) {
  Object& parent = scene.CreateObject("Parent");
  parent.SetActive(false);
  Object& child = parent.CreateChild("Child");
  Recorder& r = child.Add<Recorder>(log, "c");
  EXPECT_TRUE(log.empty());
  EXPECT_EQ(child.Get<Recorder>(), &r) << "components can be fetched while inactive";
  EXPECT_FALSE(child.ActiveInHierarchy());
  EXPECT_TRUE(child.ActiveSelf());
  // Activating the parent runs both steps at once, with no frame in between; the child's own flag
  // was already true.
  parent.SetActive(true);
  EXPECT_EQ(log, (std::vector<std::string>{"c.create", "c.enable"}));
}

TEST_F(SceneTest, DetachedTreeRunsEveryCreationStepInsideInstantiate) {
  auto tree = Object::MakeDetached("Template");
  tree->Add<Recorder>(log, "root");
  tree->CreateChild("Leaf").Add<Recorder>(log, "leaf");
  EXPECT_TRUE(log.empty());
  scene.Instantiate(std::move(tree));
  // The order is object by object: the root is created and enabled before the leaf is created,
  // rather than all creates coming first.
  EXPECT_EQ(log, (std::vector<std::string>{"root.create", "root.enable", "leaf.create", "leaf.enable"}));
}

TEST_F(SceneTest, FiveFixedStepsInSixFramesWithFixedDeltaInside) {
  struct Probe : Component {
    std::vector<float> fixedDeltas, frameDeltas;
    void OnFixedStep() override { fixedDeltas.push_back(GetTime().deltaTime); }
    void OnUpdate() override { frameDeltas.push_back(GetTime().deltaTime); }
  };
  Probe& p = scene.CreateObject("P").Add<Probe>();
  // Sixty frames make one second, so a frame is 1/60 s and 1 / 0.02 gives 50 fixed steps. Six
  // frames last 0.1 s, which is five steps.
  scene.RunFrames(60);
  EXPECT_EQ(p.fixedDeltas.size(), 50u);
  EXPECT_EQ(p.frameDeltas.size(), 60u);
  for (float d : p.fixedDeltas) EXPECT_FLOAT_EQ(d, 0.02f);
  EXPECT_NEAR(scene.GetTime().time, 1.0, 1e-9);
  scene.SetTimeScale(0.5f);
  scene.RunFrames(60);
  // At half scale the next 60 frames advance only 0.5 s, adding 25 steps to the earlier 50.
  EXPECT_EQ(p.fixedDeltas.size(), 75u) << "half speed: half the fixed steps";
}

TEST_F(SceneTest, KeyEdgeIsSeenByExactlyOneFixedStepEvenInAFrameWithoutOne) {
  struct Probe : Component {
    int fixedDowns = 0, frameDowns = 0;
    void OnFixedStep() override { fixedDowns += GetScene().GetInput().KeyDown(Key::Back); }
    void OnUpdate() override { frameDowns += GetScene().GetInput().KeyDown(Key::Back); }
  };
  Probe& p = scene.CreateObject("P").Add<Probe>();
  // The loop runs 24 frames, or 0.4 s, which has room for only 20 fixed steps, so some frames have
  // none. Twelve presses must still give twelve fixed edges: none lost in a frame without a step,
  // none counted twice.
  for (int frame = 0; frame < 12; ++frame) {
    scene.GetInput().PressKey(Key::Back);
    scene.RunFrame();
    scene.GetInput().ReleaseKey(Key::Back);
    scene.RunFrame();
  }
  EXPECT_EQ(p.frameDowns, 12);
  EXPECT_EQ(p.fixedDowns, 12);
}

TEST_F(SceneTest, TransformsFollowTheLeftHandedConventionAndEulerOrderZXY) {
  Object& o = scene.CreateObject("O");
  o.SetLocalEuler({0, 90, 0});
  EXPECT_TRUE(Near(o.Forward(), {1, 0, 0})) << "yaw 90 faces +x";
  o.SetLocalEuler({90, 90, 0});
  EXPECT_TRUE(Near(o.Up(), {1, 0, 0})) << "x 90 tips up to +z, then yaw 90 turns +z to +x";
  o.SetLocalEuler({0, 90, 90});
  EXPECT_TRUE(Near(o.Up(), {0, 0, 1})) << "roll first (up to -x), then yaw (-x to +z)";
  // The middle values stay well away from a 90 degree pitch, where yaw and roll merge and the same
  // angles could not be recovered.
  const glm::vec3 back = QuatToEuler(EulerToQuat({30, 45, 60}));
  EXPECT_TRUE(Near(back, {30, 45, 60}, 1e-3f));
}

TEST_F(SceneTest, WorldPoseAndReparenting) {
  Object& parent = scene.CreateObject("Parent");
  parent.SetLocalPosition({10, 0, 0});
  parent.SetLocalScale(2.0f);
  parent.SetLocalEuler({0, 90, 0});
  Object& child = parent.CreateChild("Child");
  child.SetLocalPosition({0, 0, 1});
  // The child's (0,0,1) is doubled to (0,0,2), turned by yaw 90 to (2,0,0), then moved by (10,0,0)
  // to (12,0,0).
  EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
  EXPECT_TRUE(Near(parent.InverseTransformPoint(child.Position()), {0, 0, 1}));

  // With true the world pose is kept, so the parent's scale of 2 and its turn have to move into
  // the child's own local values.
  child.SetParent(nullptr, true);
  EXPECT_TRUE(Near(child.Position(), {12, 0, 0}));
  EXPECT_TRUE(Near(child.LocalScale(), {2, 2, 2}));
  EXPECT_TRUE(Near(child.Forward(), {1, 0, 0}));

  // With false the local numbers stay and are read in the parent's space, so the child moves in
  // the world: (12,0,0) there lands at (10,0,-24).
  child.SetParent(&parent, false);
  EXPECT_TRUE(Near(child.LocalPosition(), {12, 0, 0})) << "keeping the local pose";
}

// World turn and scale are kept once worked out: every change above an object, and a new
// parent, must reach them, and a local turn set as a quaternion reads back as Euler angles.
TEST_F(SceneTest, WorldTurnAndScaleFollowEveryChangeAbove) {
  Object& top = scene.CreateObject("Top");
  Object& middle = top.CreateChild("Middle");
  Object& leaf = middle.CreateChild("Leaf");
  Object& other = scene.CreateObject("Other");
  other.SetLocalScale(5.0f);
  const auto expect = [&](glm::vec3 euler, glm::vec3 scale, const char* after) {
    EXPECT_TRUE(Near(QuatToEuler(leaf.Rotation()), euler, 1e-3f)) << after;
    EXPECT_TRUE(Near(leaf.LossyScale(), scale)) << after;
    // Directions must turn without scaling: under a scale of {2, 3, 4} a scaled +z would come out
    // 4 long and fail here.
    EXPECT_TRUE(Near(leaf.TransformDirection({0, 0, 1}), leaf.Rotation() * glm::vec3(0, 0, 1))) << after;
  };
  // This read comes before any change so that values are already worked out, and a stale one would
  // show in the later checks.
  expect({0, 0, 0}, {1, 1, 1}, "at rest");
  top.SetLocalEuler({0, 90, 0});
  middle.SetLocalScale({2, 3, 4});
  expect({0, 90, 0}, {2, 3, 4}, "the top turned, the middle scaled");
  middle.SetLocalRotation(EulerToQuat({0, 45, 0}));
  EXPECT_TRUE(Near(middle.LocalEuler(), {0, 45, 0}, 1e-3f));
  expect({0, 135, 0}, {2, 3, 4}, "the middle turned");
  // The leaf has no local turn or scale of its own, so under its new parent only the scale of 5
  // may remain.
  leaf.SetParent(&other, false);
  expect({0, 0, 0}, {5, 5, 5}, "a new parent");
}

TEST_F(SceneTest, DeadHandlesTestFalseAndTheirUseEndsOneCallbackAsAFault) {
  Object& target = scene.CreateObject("Target");
  Ref<Object> ref(target);
  EXPECT_TRUE(ref);
  // Takes effect at once, unlike Destroy, so the handle must test false without a frame being run.
  scene.DestroyImmediate(target);
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref.TryGet(), nullptr);

  struct User : Component {
    Ref<Object> target;
    int before = 0, after = 0;
    void OnUpdate() override {
      ++before;
      // The handle is already dead, so this use ends the callback and the line after it is not
      // reached. That happens once in each of the three frames, hence three faults.
      target->SetActive(false);
      ++after;
    }
  };
  User& user = scene.CreateObject("User").Add<User>();
  user.target = ref;
  scene.RunFrames(3);
  EXPECT_EQ(user.before, 3) << "the component keeps running";
  EXPECT_EQ(user.after, 0) << "each bad callback ends at the bad use";
  ExpectFaults(3);
}

TEST_F(SceneTest, DestroyingAParentDestroysItsSubtreeAndFindSkipsPendingObjects) {
  Object& parent = scene.CreateObject("Root");
  Object& child = parent.CreateChild("Kid");
  child.Add<Recorder>(log, "kid");
  Ref<Object> kid(child);
  EXPECT_EQ(scene.Find("Root/Kid"), &child);
  scene.Destroy(parent);
  // The parent is only marked at this point, yet lookup by path must already skip it; the child's
  // handle is checked after the frame has carried out the destruction.
  EXPECT_EQ(scene.Find("Root"), nullptr);
  scene.RunFrame();
  EXPECT_FALSE(kid);
  EXPECT_EQ(log.back(), "kid.destroy");
}

TEST_F(SceneTest, RemovingOneComponentLeavesTheOthers) {
  Object& o = scene.CreateObject("O");
  Recorder& a = o.Add<Recorder>(log, "a");
  o.Add<Recorder>(log, "b");
  o.RemoveComponent(a);
  EXPECT_NE(o.Get<Recorder>(), &a) << "a component marked for removal is no longer found";
  scene.RunFrame();
  EXPECT_EQ(o.ComponentCount(), 1u);
  // The other component gets its start in this same frame, so finding these two entries last also
  // shows that removal comes after the start callbacks.
  EXPECT_EQ(std::vector<std::string>(log.end() - 2, log.end()), (std::vector<std::string>{"a.disable", "a.destroy"}));
}

}  // namespace
