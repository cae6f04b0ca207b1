/*
 * Drives an Animator through a small controller and checks which state it is in, how far a fade
 * has come and where each clip stands. The controller is a table of parameters, states and
 * transitions; a test sets parameters, moves time on with scene frames or with Step, and reads the
 * outcome. Transitions are tried as time moves, so setting a parameter changes nothing until the
 * next step, while Play and CrossFade act at once. Table order and clip lengths matter, as the
 * expected times are worked out from them. The last test also feeds the controller and the
 * animator bad input and counts the faults.
 */
#include <memory>

#include "engine/animation/Animator.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

constexpr float kFade = 0.1f;

// A character's controller in small: a few bools, an int, a trigger and a table that uses each.
std::shared_ptr<AnimatorController> CharacterController() {
  // The first state added is the one the animator starts in, and the number after each name is the
  // clip's length in seconds, with false for a clip that does not loop.
  auto c = std::make_shared<AnimatorController>();
  for (const char* name : {"IDLE", "RUN", "ATTACK", "STOP", "DANCE_MODE"}) c->AddParameter({name, ParameterType::Bool});
  c->AddParameter({"DANCE_PATTERN", ParameterType::Int});
  c->AddParameter({"DAMAGED", ParameterType::Trigger});
  c->AddState({"Base Layer.IDLE", 1.0f});
  c->AddState({"Base Layer.RUN", 0.8f});
  c->AddState({"Base Layer.ATTACK", 0.5f, false});
  c->AddState({"Base Layer.DOWN", 1.0f});
  c->AddState({"Base Layer.DAMAGE", 0.4f, false});
  c->AddState({"DANCE_2", 2.0f});
  // A transition without a from state can start in any state. This one stands before DAMAGE, and
  // the trigger test relies on that: with both conditions met, RUN is taken and the trigger stays
  // set.
  c->AddTransition({.to = "RUN", .conditions = {{"RUN"}}, .fadeSeconds = kFade});
  c->AddTransition({.to = "IDLE", .conditions = {{"IDLE"}}, .fadeSeconds = kFade});
  // With no fade time the state changes within the step. The toSelf flag lets a new hit restart
  // DAMAGE while it is still playing.
  c->AddTransition({.to = "DAMAGE", .conditions = {{"DAMAGED"}}, .toSelf = true});
  // Exit times count in plays of the clip, not in seconds: 1.0 here is the end of the 0.4 s clip,
  // and 0.5 for RUN below is 0.4 s into its 0.8 s loop.
  c->AddTransition({.from = "DAMAGE", .to = "IDLE", .exitTime = 1.0f, .fadeSeconds = kFade});
  c->AddTransition({.from = "ATTACK", .to = "IDLE", .exitTime = 1.0f});
  c->AddTransition({.from = "RUN", .to = "DOWN", .conditions = {{"STOP"}}, .exitTime = 0.5f});
  // Both conditions must hold: DANCE_MODE with any pattern other than 2 stays in IDLE.
  c->AddTransition({.from = "IDLE",
                    .to = "DANCE_2",
                    .conditions = {{"DANCE_MODE"}, {"DANCE_PATTERN", ConditionMode::Equals, 2}}});
  return c;
}

class AnimatorTest : public testsupport::EngineTest {
 protected:
  Animator& animator = scene.CreateObject("Model").Add<Animator>(CharacterController());
};

TEST_F(AnimatorTest, ABoolStartsACrossFadeThatRunsInFrameTimeAndSettles) {
  EXPECT_TRUE(animator.IsInState("IDLE")) << "the first state is the default";
  animator.SetBool("RUN", true);
  scene.RunFrame();
  ASSERT_TRUE(animator.InTransition());
  EXPECT_EQ(animator.NextState(), animator.FindState("RUN"));
  EXPECT_EQ(animator.BlendWeight(), 0.0f) << "the fade begins where the step ends";
  scene.RunFrames(3);
  // The fade starts at the end of the first frame, so three more frames are 0.05 s of its 0.1 s, a
  // weight of one half. IDLE has played since the start, hence four frames against three.
  const AnimationSample halfway = animator.Sample();
  EXPECT_EQ(halfway.from, animator.FindState("IDLE"));
  EXPECT_EQ(halfway.to, animator.FindState("RUN"));
  EXPECT_NEAR(halfway.blend, 0.5f, 1e-4f);
  EXPECT_NEAR(halfway.toSeconds, 3 / 60.0f, 1e-5f) << "the next clip starts when the fade does";
  EXPECT_NEAR(halfway.fromSeconds, 4 / 60.0f, 1e-5f);

  // Eight frames after the fade began, about 0.13 s, it is over and RUN is the current state.
  scene.RunFrames(5);
  EXPECT_TRUE(animator.IsInState("RUN"));
  EXPECT_FALSE(animator.InTransition());
  const float settled = animator.NormalizedTime();
  scene.RunFrames(60);
  EXPECT_TRUE(animator.IsInState("RUN"));
  EXPECT_FALSE(animator.InTransition()) << "a bool that stays true does not restart its state";
  // Sixty frames are one second, which is 1.25 plays of the 0.8 s clip. Normalized time keeps
  // counting past 1, and only the sampled seconds wrap.
  EXPECT_NEAR(animator.NormalizedTime() - settled, 1.0f / 0.8f, 1e-3f);
  EXPECT_NEAR(animator.Sample().fromSeconds, std::fmod(animator.NormalizedTime() * 0.8f, 0.8f), 1e-4f) << "a looping clip wraps";
}

TEST_F(AnimatorTest, ATriggerIsConsumedOnlyByTheTransitionThatTestsIt) {
  animator.SetTrigger("DAMAGED");
  animator.Step(0.01f);
  EXPECT_TRUE(animator.IsInState("DAMAGE"));
  EXPECT_FALSE(animator.GetTrigger("DAMAGED"));
  // 0.35 s into a 0.4 s clip is short of the exit; the next 0.1 s passes it and starts the fade to
  // IDLE.
  animator.Step(0.35f);
  EXPECT_TRUE(animator.IsInState("DAMAGE")) << "not yet at its exit time";
  animator.Step(0.1f);
  EXPECT_EQ(animator.NextState(), animator.FindState("IDLE"));
  // One step longer than the fade finishes it, and the further half second gives a trigger that
  // was still set the chance to fire again.
  animator.Step(kFade * 1.5f);
  animator.Step(0.5f);
  EXPECT_TRUE(animator.IsInState("IDLE")) << "the trigger fired once";

  // A fade that does not test the trigger leaves it set; it fires when transitions are tried again.
  animator.SetBool("RUN", true);
  animator.SetTrigger("DAMAGED");
  animator.Step(0.01f);
  EXPECT_EQ(animator.NextState(), animator.FindState("RUN"));
  EXPECT_TRUE(animator.GetTrigger("DAMAGED"));
  animator.Step(kFade * 1.5f);
  animator.Step(0.01f);
  EXPECT_TRUE(animator.IsInState("DAMAGE"));

  animator.SetTrigger("DAMAGED");
  animator.ResetTrigger("DAMAGED");
  animator.Step(0.01f);
  EXPECT_TRUE(animator.IsInState("DAMAGE"));
  EXPECT_LT(animator.NormalizedTime(), 0.1f) << "a reset trigger starts nothing";
}

TEST_F(AnimatorTest, IntConditionsAndExitTimes) {
  animator.SetBool("DANCE_MODE", true);
  animator.SetInteger("DANCE_PATTERN", 1);
  animator.Step(0.01f);
  EXPECT_TRUE(animator.IsInState("IDLE"));
  animator.SetInteger("DANCE_PATTERN", 2);
  animator.Step(0.01f);
  EXPECT_TRUE(animator.IsInState("DANCE_2"));

  // DANCE_2 has no transition of its own leading out, so Play moves on by hand. The 0.5 s clip is
  // still running after 0.45 s and over after 0.55 s.
  animator.Play("ATTACK");
  animator.Step(0.45f);
  EXPECT_TRUE(animator.IsInState("ATTACK"));
  animator.Step(0.1f);
  EXPECT_TRUE(animator.IsInState("IDLE")) << "a transition on exit time alone leaves when the clip ends";

  // A looping state offers its exit once a play: asked for just after the point, it waits a loop.
  animator.Play("RUN", 0.6f);
  animator.SetBool("STOP", true);
  animator.Step(0.01f);
  animator.Step(0.6f);
  EXPECT_TRUE(animator.IsInState("RUN"));
  EXPECT_LT(animator.NormalizedTime(), 1.5f);
  animator.Step(0.2f);
  EXPECT_TRUE(animator.IsInState("DOWN"));
}

TEST_F(AnimatorTest, CrossFadeByHandCutsInFromTheSideThatShowsMore) {
  animator.CrossFade("Base Layer.RUN", 0.2f);
  animator.Step(0.15f);
  EXPECT_NEAR(animator.BlendWeight(), 0.75f, 1e-5f);
  EXPECT_NEAR(animator.NextNormalizedTime(), 0.15f / 0.8f, 1e-5f);
  // After 0.15 s of 0.2 s, RUN holds three quarters of the picture, so the new fade starts from
  // RUN and IDLE is dropped.
  animator.CrossFade("DOWN", 0.2f);
  EXPECT_EQ(animator.CurrentState(), animator.FindState("RUN"));
  EXPECT_EQ(animator.NextState(), animator.FindState("DOWN"));
  EXPECT_EQ(animator.BlendWeight(), 0.0f);
  animator.CrossFade("IDLE", 0);
  EXPECT_TRUE(animator.IsInState("IDLE"));
  EXPECT_FALSE(animator.InTransition()) << "no fade time: at once";
}

TEST_F(AnimatorTest, NamesResolveFullOrShortAndBadNamesAreFaultsThatChangeNothing) {
  animator.Play("Base Layer.DOWN");
  EXPECT_EQ(animator.CurrentStateName(), "Base Layer.DOWN");
  EXPECT_TRUE(animator.IsInState("DOWN"));
  EXPECT_EQ(animator.FindState("Base Layer.DANCE_2"), animator.FindState("DANCE_2")) << "a bare name lands in the base layer";
  // Three faults, each leaving the animator as it was: an unknown state, a trigger set as a bool
  // and a bool set as an integer.
  animator.Play("Base Layer.FLY");
  animator.SetBool("DAMAGED", true);
  animator.SetInteger("RUN", 3);
  EXPECT_TRUE(animator.IsInState("DOWN"));
  EXPECT_FALSE(animator.GetTrigger("DAMAGED"));

  AnimatorController c;
  c.AddParameter({"RUN", ParameterType::Bool});
  c.AddState({"IDLE"});
  // A refused transition returns kNone and is not added. The reasons here are an unknown
  // parameter, a number comparison on a bool, and nothing that could ever start it.
  EXPECT_EQ(c.AddTransition({.to = "IDLE", .conditions = {{"JUMP"}}}), AnimatorController::kNone);
  EXPECT_EQ(c.AddTransition({.to = "IDLE", .conditions = {{"RUN", ConditionMode::Equals, 1}}}), AnimatorController::kNone);
  EXPECT_EQ(c.AddTransition({.from = "IDLE", .to = "IDLE"}), AnimatorController::kNone) << "neither a condition nor an exit time";
  EXPECT_TRUE(c.Transitions().empty());
  // Three faults from the animator and three from the controller; the fixture must be told the
  // exact number expected.
  ExpectFaults(6);
}

}  // namespace
