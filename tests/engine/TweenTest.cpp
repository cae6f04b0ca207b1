/*
 * Checks single tweens: the ease curves, every kind of motion in the table, when a tween starts
 * and reads its start value, and how it ends. Most tests make a tween through the system, run
 * frames with Play and compare the target with a value worked out by hand. Linear easing is used
 * wherever half the time should mean half the way. The later tests cover lifetime: dead targets
 * and owners, kills by target or id, records used again, and pausing.
 */
#include "engine/tween/TweenSystem.h"

#include <functional>
#include <string>

#include "support/AllocationCounter.h"
#include "support/TweenFixture.h"

using namespace engine;
using testsupport::ExpectNear;

namespace {

// Adds nothing to the fixture and only gives these tests a suite name of their own.
class TweenKinds : public testsupport::TweenTest {};

TEST(Ease, EndsAreExactAndMidpointsFollowTheCurve) {
  struct Case {
    Ease ease;
    float t, expected;
  };
  // Worked by hand: out-quad at 0.5 is 1 - 0.5 * 0.5 = 0.75, and in-out-cubic at 0.25 is 4 *
  // 0.25^3 = 0.0625. The back curves leave the range from 0 to 1 on purpose, so values such as
  // 1.0877 and -0.0997 are right.
  const Case cases[] = {
      {Ease::Linear, 0.25f, 0.25f},      {Ease::OutQuad, 0.5f, 0.75f},     {Ease::OutCubic, 0.5f, 0.875f},
      {Ease::InOutCubic, 0.25f, 0.0625f}, {Ease::InOutCubic, 0.75f, 0.9375f}, {Ease::OutBack, 0.5f, 1.0876975f},
      {Ease::InOutBack, 0.25f, -0.0996818f}, {Ease::OutBounce, 0.5f, 0.765625f},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(static_cast<int>(c.ease));
    // The ends are compared exactly, since a tween has to land on its target with no rounding
    // error.
    EXPECT_EQ(EaseValue(c.ease, 0.0f), 0.0f);
    EXPECT_EQ(EaseValue(c.ease, 1.0f), 1.0f);
    EXPECT_NEAR(EaseValue(c.ease, c.t), c.expected, 1e-5f);
  }
  EXPECT_EQ(kDefaultEase, Ease::OutQuad);
}

// Every kind over one second, linear: where it is halfway and at the end.
TEST_F(TweenKinds, EachKindIsHalfwayAtHalfTimeAndExactlyAtItsEnd) {
  Object& parent = scene.CreateObject("Parent");
  // The parent's offset keeps world and local apart: a world move to x = 110 is a local move of
  // 10, so mixing up the two spaces would fail.
  parent.SetLocalPosition({100, 0, 0});
  Object& child = parent.CreateChild("Child");
  float alpha = 0.2f;
  glm::vec4 colour(1, 0, 0, 1);
  auto worldPos = [&] { return child.Position(); };
  auto localPos = [&] { return child.LocalPosition(); };
  auto euler = [&] { return child.LocalEuler(); };
  auto scale = [&] { return child.LocalScale(); };
  struct Case {
    std::string name;
    // A function rather than a ready tween, so that it is made after the child has been reset, and
    // can first turn the child where the case needs it.
    std::function<Tween()> make;
    std::function<glm::vec3()> read;
    glm::vec3 mid, end;
    bool exactEnd = true;  // false where the end itself is computed through a rotation
  };
  // Turned 90 degrees about y, the child's own z axis points along world x, so 4 units lead from
  // 100 to 104. From 350 to 10 the short way is 20 degrees up, through 360, yet the end reads 10
  // as given. The path is 2 + 6 = 8 long, so half of it is 4: 2 along x, then 2 along y. The float
  // runs from 0.2 to 1, with 0.6 in the middle.
  const Case cases[] = {
      {"world move", [&] { return tweens.Move(child, {110, 4, 0}, 1); }, worldPos, {105, 2, 0}, {110, 4, 0}},
      {"local move", [&] { return tweens.MoveLocal(child, {10, 4, 0}, 1); }, localPos, {5, 2, 0}, {10, 4, 0}},
      {"relative move", [&] { return tweens.MoveBy(child, {0, -2, 6}, 1); }, localPos, {0, -1, 3}, {0, -2, 6}},
      {"along own axis", [&] { child.SetLocalEuler({0, 90, 0}); return tweens.MoveAlongAxis(child, {0, 0, 1}, 4, 1); },
       worldPos, {102, 0, 0}, {104, 0, 0}, false},
      {"rotate the short way", [&] { child.SetLocalEuler({0, 350, 0}); return tweens.RotateTo(child, {0, 10, 0}, 1); },
       euler, {0, 360, 0}, {0, 10, 0}},
      {"relative rotate past 360", [&] { return tweens.RotateBy(child, {0, 720, -90}, 1); }, euler, {0, 360, -45},
       {0, 720, -90}},
      {"uniform scale", [&] { return tweens.Scale(child, 3.0f, 1); }, scale, {2, 2, 2}, {3, 3, 3}},
      {"scale per axis", [&] { return tweens.Scale(child, {1, 0, 5}, 1); }, scale, {1, 0.5f, 3}, {1, 0, 5}},
      {"path by length", [&] { return tweens.Path(child, {{2, 0, 0}, {2, 6, 0}}, 1, Space::Local); }, localPos,
       {2, 2, 0}, {2, 6, 0}},
      {"float property",
       [&] { return tweens.Float(child, [&] { return alpha; }, [&](float a) { alpha = a; }, 1.0f, 1); },
       [&] { return glm::vec3(alpha); }, glm::vec3(0.6f), glm::vec3(1.0f)},
      {"colour property",
       [&] {
         // The case reads the colour as a vec3, so the alpha going from 1 to 0 is not compared.
         return tweens.Color(child, [&] { return colour; }, [&](const glm::vec4& c) { colour = c; }, {0, 1, 0, 0}, 1);
       },
       [&] { return glm::vec3(colour); }, {0.5f, 0.5f, 0}, {0, 1, 0}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // All cases share one child, so it goes back to the same start before each tween is made.
    child.SetLocalPosition({0, 0, 0});
    child.SetLocalEuler({0, 0, 0});
    child.SetLocalScale(1.0f);
    Tween tween = c.make().SetEase(Ease::Linear);
    Play(0.5f);
    ExpectNear(c.read(), c.mid);
    // Still active halfway, so the end check below shows that the tween finished by itself.
    EXPECT_TRUE(tween.IsActive());
    Play(0.5f);
    if (c.exactEnd)
      EXPECT_EQ(c.read(), c.end) << "ends exactly on the given value";
    else
      ExpectNear(c.read(), c.end, 1e-6f);
    EXPECT_FALSE(tween.IsActive());
  }
}

TEST_F(TweenKinds, TheDefaultEaseIsOutQuadAndTheEaseShapesTheMove) {
  tweens.MoveLocal(box, {8, 0, 0}, 1);
  Object& other = scene.CreateObject("Other");
  tweens.MoveLocal(other, {8, 0, 0}, 1).SetEase(Ease::OutBack);
  Play(0.5f);
  // Out-quad is 0.75 at half time, and 8 * 0.75 = 6.
  EXPECT_NEAR(box.LocalPosition().x, 6.0f, 1e-4f);
  Play(0.25f);
  // Out-back at 0.75 is about 1.064, which puts the object near 8.5.
  EXPECT_GT(other.LocalPosition().x, 8.0f) << "out-back overshoots before settling";
  Play(0.25f);
  EXPECT_EQ(other.LocalPosition().x, 8.0f);
}

TEST_F(TweenKinds, StartsOnTheNextFrameAndReadsItsStartWhenItBegins) {
  Tween move = tweens.MoveBy(box, {6, 0, 0}, 1).SetEase(Ease::Linear);
  box.SetLocalPosition({10, 0, 0});  // moved after the tween was made
  EXPECT_EQ(box.LocalPosition().x, 10.0f);
  scene.RunFrame();
  // The move starts from 10, not from the 0 it was made at, and one frame adds 6 / 60 = 0.1.
  EXPECT_NEAR(box.LocalPosition().x, 10.1f, 1e-5f) << "one frame of a one-second move of 6";
  // With the frame above this is one frame more than the move needs. The end must still be exactly
  // 16, with no overshoot.
  Play(1.0f);
  EXPECT_EQ(box.LocalPosition().x, 16.0f);
  EXPECT_FALSE(move.IsActive());

  // A delay holds the read back too.
  tweens.MoveBy(box, {1, 0, 0}, 0.5f).SetDelay(0.5f);
  Play(0.25f);
  // Set during the delay, so the move runs from 0 to 1. A start read when the tween was made would
  // give 17.
  box.SetLocalPosition({0, 0, 0});
  Play(1.0f);
  EXPECT_EQ(box.LocalPosition().x, 1.0f);
}

// Makes a move in its first update, as game code does.
struct Mover : Component {
  void OnUpdate() override {
    if (!made) TweenSystem::Of(GetScene()).MoveLocal(GetObject(), {6, 0, 0}, 1).SetEase(Ease::Linear);
    made = true;
  }
  // Without this flag each update would make another move.
  bool made = false;
};

TEST_F(TweenKinds, ATweenMadeDuringAFrameFirstMovesInTheNext) {
  box.Add<Mover>();
  scene.RunFrame();
  // The tween phase comes later in this same frame, so a new tween has to be held back there or it
  // would already be at 0.1.
  EXPECT_EQ(box.LocalPosition().x, 0.0f) << "made in this frame's update, before the tween phase";
  scene.RunFrame();
  EXPECT_NEAR(box.LocalPosition().x, 0.1f, 1e-5f);
}

TEST_F(TweenKinds, TimeScaleSlowsTweensUnlessUnscaled) {
  Object& real = scene.CreateObject("Real");
  tweens.MoveLocal(box, {1, 0, 0}, 1).SetEase(Ease::Linear);
  tweens.MoveLocal(real, {1, 0, 0}, 1).SetEase(Ease::Linear).SetUnscaled();
  scene.SetTimeScale(0.5f);
  // Play counts unscaled time: the scaled tween gets only half a second of it, the unscaled one
  // the full second.
  Play(1.0f);
  EXPECT_NEAR(box.LocalPosition().x, 0.5f, 1e-4f);
  EXPECT_EQ(real.LocalPosition().x, 1.0f);
}

// A hop's height over the straight line, at a time fraction of the jump.
TEST_F(TweenKinds, JumpsRiseToThePowerInTheMiddleOfEachHop) {
  const glm::vec3 end(12, -4, 2);
  const float power = 3.0f, seconds = 2.0f;
  tweens.JumpLocal(box, end, power, 2, seconds).SetEase(Ease::Linear);
  struct Sample {
    float t;
    float hop;
  };
  // Two hops share the jump, so each takes half of it. At 0.125 the first hop is a quarter done,
  // and 4 * 0.25 * 0.75 gives 0.75 of the power. At 0.5 the box touches the line between the hops.
  const Sample samples[] = {{0.125f, 0.75f * power}, {0.25f, power}, {0.5f, 0.0f}, {0.75f, power}};
  float played = 0;
  for (const Sample& s : samples) {
    SCOPED_TRACE(s.t);
    // Play takes a stretch of time, not a point in it, so only the part since the last sample is
    // played: (0.25 - 0.125) * 2 = 0.25 seconds.
    Play((s.t - played) * seconds);
    played = s.t;
    ExpectNear(box.LocalPosition(), end * s.t + glm::vec3(0, s.hop, 0));
  }
  Play(0.25f * seconds);
  EXPECT_EQ(box.LocalPosition(), end);
}

TEST_F(TweenKinds, TheEaseMovesAJumpAlongButTheHopKeepsToPlainTime) {
  tweens.JumpLocal(box, {8, 0, 0}, 2.0f, 1, 1.0f);  // out-quad
  Play(0.5f);
  // The ease puts x at 8 * 0.75 = 6, while the hop is at its peak of 2. An eased hop would be
  // three quarters through and only 1.5 high.
  ExpectNear(box.LocalPosition(), {6, 2, 0});
}

TEST_F(TweenKinds, ARelativeJumpHopsInPlaceFromWhereItStarts) {
  box.SetLocalPosition({3, 1, 0});
  tweens.JumpBy(box, {0, 0, 0}, 0.5f, 2, 0.2f);
  // Moved after the jump was made but before its first frame, so the hops happen at x = 5.
  box.SetLocalPosition({5, 1, 0});
  // Each of the two hops lasts 0.1, so this is the peak of the first, 0.5 above y = 1.
  Play(0.05f);
  ExpectNear(box.LocalPosition(), {5, 1.5f, 0});
  Play(0.15f);
  EXPECT_EQ(box.LocalPosition(), glm::vec3(5, 1, 0));
}

TEST_F(TweenKinds, ARotationShakeSwingsWithinItsStrengthAndEndsWhereItBegan) {
  box.SetLocalEuler({0, 30, 0});
  tweens.ShakeRotation(box, 0.5f, {.strength = 10, .vibrato = 30, .randomness = 90, .fadeOut = true});
  float widest = 0;
  // Stops one frame short of the end, because the last frame puts the angle back exactly and is
  // checked on its own.
  for (int i = 0; i < Frames(0.5f) - 1; ++i) {
    scene.RunFrame();
    const glm::vec3 offset = box.LocalEuler() - glm::vec3(0, 30, 0);
    EXPECT_LE(glm::length(offset), 10.0f + 1e-3f);
    widest = std::max(widest, glm::length(offset));
  }
  // The limit above would also hold for a shake that did nothing, so some real swing is asked for
  // too.
  EXPECT_GT(widest, 3.0f) << "it did shake";
  scene.RunFrame();
  EXPECT_EQ(box.LocalEuler(), glm::vec3(0, 30, 0));
}

// A component that walks its object along x, as a camera follow would.
struct Walker : Component {
  // Reads the position with the shake's offset in it and adds to that. The shake must therefore
  // take its own last offset back out, or it would pile up or wipe out the walk.
  void OnUpdate() override { GetObject().SetLocalPosition(GetObject().LocalPosition() + glm::vec3(0.1f, 0, 0)); }
};

TEST_F(TweenKinds, APositionShakeIsAnOffsetInTheXYPlaneThatKeepsOtherMovement) {
  box.SetLocalPosition({0, 5, -10});
  box.Add<Walker>();
  tweens.ShakePosition(box, 0.3f, {.strength = 0.2f, .vibrato = 20, .randomness = 90});
  bool movedOffLine = false;
  for (int frame = 1; frame <= Frames(0.3f); ++frame) {
    scene.RunFrame();
    EXPECT_EQ(box.LocalPosition().z, -10.0f) << "depth is left alone";
    // The walk changes only x, so a change in y can come only from the shake.
    movedOffLine |= std::abs(box.LocalPosition().y - 5.0f) > 0.01f;
  }
  EXPECT_TRUE(movedOffLine);
  // 18 frames of 0.1 each give x = 1.8, with nothing of the shake left over.
  ExpectNear(box.LocalPosition(), {0.1f * static_cast<float>(Frames(0.3f)), 5, -10});
}

TEST_F(TweenKinds, ShakesDrawFromThePresentationStreamAlone) {
  // The expected draws come from fresh scenes with seed 42, so that looking does not advance the
  // streams under test. This relies on the fixture's scene having the same seed.
  const uint32_t matchDrawBefore = engine::Scene(42).MatchRandom().Next();
  Scene replay(42);
  const uint32_t lookDraw = replay.LookRandom().Next();
  tweens.ShakePosition(box, 0.5f, {});
  tweens.ShakeRotation(box, 0.5f, {});
  Play(0.5f);
  // Still the first draw of that stream, so neither shake took a number from it.
  EXPECT_EQ(scene.MatchRandom().Next(), matchDrawBefore);
  EXPECT_NE(scene.LookRandom().Next(), lookDraw) << "the presentation stream moved on";
}

// ---- lifetime

TEST_F(TweenKinds, AnInactiveTargetKeepsTweening) {
  box.SetActive(false);
  tweens.MoveLocal(box, {4, 0, 0}, 0.5f);
  Play(0.5f);
  EXPECT_EQ(box.LocalPosition().x, 4.0f);
}

TEST_F(TweenKinds, ATargetDestroyedMidTweenEndsItQuietly) {
  Object& doomed = scene.CreateObject("Doomed");
  int calls = 0;
  // One completion callback is tied to the target and the other to nothing. Neither may run, as
  // both tweens lose their target halfway.
  Tween move = tweens.MoveLocal(doomed, {4, 0, 0}, 1).OnComplete([&] { ++calls; }, doomed);
  Tween unowned = tweens.MoveLocal(doomed, {4, 0, 0}, 1).OnComplete([&] { ++calls; });
  Play(0.5f);
  scene.Destroy(doomed);
  Play(1.0f);
  EXPECT_FALSE(move.IsActive());
  EXPECT_FALSE(unowned.IsActive());
  EXPECT_EQ(calls, 0) << "a tween that ends with its target never completes";
  EXPECT_EQ(tweens.ActiveCount(), 0u);
}

TEST_F(TweenKinds, APropertyTweenStopsWithItsOwnerAndACallbackNeverOutlivesItsOwner) {
  Object& owner = scene.CreateObject("Owner");
  float volume = 1.0f;
  int setsAfterDeath = 0;
  bool ownerGone = false;
  // Adding the bool counts just the sets made once the owner is gone.
  tweens.Float(owner, [&] { return volume; }, [&](float v) { volume = v; setsAfterDeath += ownerGone; }, 0.0f, 1);
  int calls = 0;
  tweens.DelayedCall(0.5f, [&] { ++calls; }, owner);
  tweens.DelayedCall(0.5f, [&] { ++calls; });
  Play(0.25f);
  // Destroyed at once, so the flag set next marks exactly the time after its death.
  scene.DestroyImmediate(owner);
  ownerGone = true;
  Play(1.0f);
  EXPECT_EQ(setsAfterDeath, 0);
  EXPECT_EQ(calls, 1) << "only the unowned call runs";
}

TEST_F(TweenKinds, KillAllOfATargetLeavesOtherTargetsAlone) {
  Object& other = scene.CreateObject("Other");
  tweens.MoveLocal(box, {4, 0, 0}, 1);
  tweens.Scale(box, 2.0f, 1);
  tweens.NewSequence(box).AppendInterval(1).AppendCallback([] { FAIL() << "killed"; });
  Tween kept = tweens.MoveLocal(other, {4, 0, 0}, 1);
  Play(0.5f);
  const glm::vec3 where = box.LocalPosition();
  // The count takes in the sequence owned by the box as well as its two tweens.
  EXPECT_EQ(tweens.KillAllOf(box), 3);
  Play(1.0f);
  EXPECT_EQ(box.LocalPosition(), where);
  EXPECT_EQ(other.LocalPosition().x, 4.0f);
  EXPECT_FALSE(kept.IsActive());
}

TEST_F(TweenKinds, KillByIdEndsOnlyThatIdAndARecordReusedForgetsIt) {
  tweens.MoveLocal(box, {4, 0, 0}, 1).SetId(7);
  tweens.NewSequence().SetId(7).AppendInterval(1).AppendCallback([] { FAIL() << "killed"; });
  Tween kept = tweens.Scale(box, 2.0f, 1).SetId(8);
  Play(0.5f);
  // The id covers a tween and a sequence alike, hence two.
  EXPECT_EQ(tweens.KillById(7), 2);
  Play(0.1f);
  Tween fresh = tweens.MoveLocal(box, {0, 4, 0}, 1);  // takes a freed record
  // Had the record kept its old id, this would return 1 and end the fresh move.
  EXPECT_EQ(tweens.KillById(7), 0);
  EXPECT_TRUE(fresh.IsActive());
  EXPECT_TRUE(kept.IsActive());
}

// A freed record is taken again by the same kind with its lists kept but emptied: a new path
// runs through its own points alone, and volleys shot again and again allocate nothing.
TEST_F(TweenKinds, ARecordTakenAgainForItsKindStartsEmptyAndAllocatesNothing) {
  tweens.Path(box, {{2, 0, 0}, {2, 6, 0}}, 1, Space::Local).SetEase(Ease::Linear);
  Play(1.1f);
  box.SetLocalPosition({0, 0, 0});
  tweens.Path(box, {{0, 4, 0}}, 1, Space::Local).SetEase(Ease::Linear);
  Play(0.5f);
  // The new path is 4 long, so half of it is y = 2. Points left from the old path would lead the
  // box elsewhere.
  ExpectNear(box.LocalPosition(), {0, 2, 0});

  int launches = 0;
  auto shoot = [&] {
    tweens.NewSequence(box)
        .AppendInterval(0.1f)
        .AppendCallback([&launches] { ++launches; })
        .Append(tweens.JumpLocal(box, {4, 0, 0}, 2, 1, 0.2f))
        .Join(tweens.RotateBy(box, {0, 0, 90}, 0.2f));
    // A volley lasts 0.1 + 0.2 = 0.3 seconds, so it has ended and given its records back before
    // the next one.
    Play(0.4f);
  };
  // Two volleys to warm up, so that the records and their lists have grown before the count is
  // taken.
  shoot();
  shoot();
  const uint64_t before = testsupport::AllocationCount();
  for (int i = 0; i < 5; ++i) shoot();
  EXPECT_EQ(testsupport::AllocationCount(), before);
  // Two to warm up and five counted: the volleys did run, and the equal count is not due to idle
  // frames.
  EXPECT_EQ(launches, 7);
}

TEST_F(TweenKinds, PauseHoldsATweenAndPlayGoesOn) {
  Tween move = tweens.MoveLocal(box, {1, 0, 0}, 1).SetEase(Ease::Linear);
  Play(0.25f);
  move.Pause();
  EXPECT_TRUE(move.IsActive());
  EXPECT_FALSE(move.IsPlaying());
  Play(1.0f);
  EXPECT_NEAR(box.LocalPosition().x, 0.25f, 1e-4f);
  move.Play();
  // The second spent paused does not count: 0.25 + 0.75 completes the move.
  Play(0.75f);
  EXPECT_EQ(box.LocalPosition().x, 1.0f);
}

TEST_F(TweenKinds, TheSystemIsTheScenesService) {
  EXPECT_EQ(&TweenSystem::Of(scene), &tweens);
  Scene bare;
  // A scene without the service throws rather than getting one made on demand.
  EXPECT_THROW(TweenSystem::Of(bare), std::logic_error);
}

}  // namespace
