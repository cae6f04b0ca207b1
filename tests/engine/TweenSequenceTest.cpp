/*
 * Builds timelines on the fixture's box, plays the scene for a set time and checks where the box
 * stands and which callbacks ran. Callbacks write to one shared log, so its order shows the order
 * they ran in. Each Play goes on from where the last one stopped, so a check depends on all the
 * Play calls above it in its test. The tests go from plain placement on the timeline to loops,
 * kills, dying owners and callbacks that change their own sequence.
 */
#include <string>
#include <vector>

#include "support/TweenFixture.h"

using namespace engine;
using testsupport::ExpectNear;

namespace {

class Sequences : public testsupport::TweenTest {
 protected:
  // Notes the frame of each named callback.
  std::function<void()> Mark(std::string name) {
    // The frame is read when the callback runs, not when Mark is called. The name is captured by
    // value because the parameter is gone by then.
    return [this, name] { log.push_back(name + "@" + std::to_string(scene.GetTime().frameCount)); };
  }
  // Leaves the frame out, for tests where only which callbacks ran, and in what order, matters.
  std::function<void()> Note(std::string name) {
    return [this, name] { log.push_back(name); };
  }
};

TEST_F(Sequences, ItemsRunAtTheirPlacesOnTheTimeline) {
  Object& other = scene.CreateObject("Other");
  Sequence seq = tweens.NewSequence();
  // Append and AppendInterval push the end along, 0.5 + 0.25 + 0.25 = 1. The inserted move ends at
  // 0.6, within that length, so it adds nothing.
  seq.Append(tweens.MoveLocal(box, {6, 0, 0}, 0.5f))        // 0 to 0.5
      .Join(tweens.Scale(box, 2.0f, 0.5f))                   // alongside: 0 to 0.5
      .AppendInterval(0.25f)                                 // to 0.75
      .AppendCallback(Mark("appended"))                      // 0.75
      .Append(tweens.RotateBy(box, {0, 90, 0}, 0.25f))       // 0.75 to 1
      .InsertCallback(0.2f, Mark("inserted"))
      .Insert(0.5f, tweens.MoveLocal(other, {1, 0, 0}, 0.1f))
      .OnComplete(Mark("complete"));
  EXPECT_FLOAT_EQ(seq.Duration(), 1.0f);

  Play(0.5f);
  EXPECT_EQ(box.LocalPosition().x, 6.0f);
  EXPECT_EQ(box.LocalScale(), glm::vec3(2.0f));
  EXPECT_EQ(other.LocalPosition().x, 0.0f) << "the inserted move starts at 0.5";
  Play(0.25f);
  EXPECT_EQ(other.LocalPosition().x, 1.0f);
  // The turn begins at 0.75, the very moment reached here, so nothing of it shows yet.
  EXPECT_EQ(box.LocalEuler().y, 0.0f);
  Play(0.25f);
  EXPECT_EQ(box.LocalEuler().y, 90.0f);
  // At sixty frames a second, 0.2, 0.75 and 1 second are frames 12, 45 and 60. The log follows the
  // timeline, not the order of the calls above.
  EXPECT_EQ(log, (std::vector<std::string>{"inserted@12", "appended@45", "complete@60"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, ATweenInASequenceReadsItsStartWhenTheSequenceReachesIt) {
  tweens.NewSequence().AppendInterval(0.5f).Append(tweens.MoveBy(box, {1, 0, 0}, 0.5f));
  Play(0.25f);
  // Moved during the interval, before the relative move begins. Had the start been read when the
  // tween was made, the box would end at 1 instead of 5 + 1 = 6.
  box.SetLocalPosition({5, 0, 0});
  Play(1.0f);
  EXPECT_EQ(box.LocalPosition().x, 6.0f);
}

// The arrow's flight: a pause, then a linear jump with a joined linear tip-over, placed exactly.
TEST_F(Sequences, AFlightStartsExactlyAfterItsPauseWithItsJoinedTurn) {
  const glm::vec3 launch(0, 1, 0), landing(-9.6f, -1, 0);
  const float flight = 0.9f, power = 9.0f;
  box.SetLocalPosition(launch);
  Sequence seq = tweens.NewSequence(box);
  seq.AppendInterval(0.2f)
      .AppendCallback(Mark("launch"))
      .Append(tweens.JumpLocal(box, landing, power, 1, flight).SetEase(Ease::Linear))
      .Join(tweens.RotateBy(box, {0, 0, 160}, flight).SetEase(Ease::Linear));
  Play(0.2f);
  EXPECT_EQ(log, (std::vector<std::string>{"launch@12"}));
  ExpectNear(box.LocalPosition(), launch, 1e-4f);
  Play(flight / 2);
  // Halfway along the line is (-4.8, 0, 0), and the single hop is then at its peak of 9, so the
  // box is at (-4.8, 9, 0).
  ExpectNear(box.LocalPosition(), (launch + landing) * 0.5f + glm::vec3(0, power, 0), 1e-3f);
  EXPECT_NEAR(box.LocalEuler().z, 80.0f, 1e-3f);
  Play(flight / 2);
  // Compared exactly, unlike the points on the way: the end must be the given value, without
  // rounding left over.
  EXPECT_EQ(box.LocalPosition(), landing);
  EXPECT_EQ(box.LocalEuler().z, 160.0f);
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, KillStopsWhereItIsAndKillWithCompleteJumpsToTheEnd) {
  struct Case {
    bool complete;
    float x;
    std::vector<std::string> log;
  };
  // A plain kill at 0.25 leaves the linear move halfway, at 2. With complete, the first move ends
  // at 4, the relative one adds 2 from there, and both callbacks run in order.
  const Case cases[] = {{false, 2.0f, {}}, {true, 6.0f, {"callback", "complete"}}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.complete);
    // Both cases share the log and the box, so each has to start with them reset.
    log.clear();
    box.SetLocalPosition({0, 0, 0});
    Sequence seq = tweens.NewSequence();
    seq.Append(tweens.MoveLocal(box, {4, 0, 0}, 0.5f).SetEase(Ease::Linear))
        .AppendCallback(Note("callback"))
        .Append(tweens.MoveBy(box, {2, 0, 0}, 0.5f))
        .OnComplete(Note("complete"));
    Play(0.25f);
    seq.Kill(c.complete);
    EXPECT_FALSE(seq.IsActive());
    // Plays on well past the old end, to show that a killed sequence moves and logs nothing more.
    Play(1.0f);
    EXPECT_NEAR(box.LocalPosition().x, c.x, 1e-4f);
    EXPECT_EQ(log, c.log);
  }
}

TEST_F(Sequences, LoopsRestartFromTheStartAndCompleteOnce) {
  int completes = 0;
  Tween pulse = tweens.MoveLocal(box, {2, 0, 0}, 0.5f).SetEase(Ease::Linear).SetLoops(3).OnComplete([&] { ++completes; });
  // Each loop takes 0.5, so 0.75 is 0.25 into the second. Starting again from 0, the box is at 1.
  Play(0.75f);
  EXPECT_NEAR(box.LocalPosition().x, 1.0f, 1e-4f) << "halfway through the second loop";
  Play(0.75f);
  EXPECT_EQ(box.LocalPosition().x, 2.0f);
  EXPECT_EQ(completes, 1);
  EXPECT_FALSE(pulse.IsActive());
}

TEST_F(Sequences, AnEndlessSequenceReplaysItsItemsAndCallbacksEachLoop) {
  int rounds = 0;
  box.SetLocalScale(1.0f);
  Sequence seq = tweens.NewSequence();
  // One round lasts 0.5 + 0.25 + 0.25 = 1 second, and its callback sits at the very end, so three
  // seconds give exactly three calls.
  seq.AppendInterval(0.5f)
      .Append(tweens.Scale(box, 2.0f, 0.25f))
      .Append(tweens.Scale(box, 1.0f, 0.25f))
      .AppendCallback([&] { ++rounds; })
      .SetLoops(kInfiniteLoops);
  Play(3.0f);
  EXPECT_EQ(rounds, 3);
  Play(0.75f);
  EXPECT_EQ(box.LocalScale(), glm::vec3(2.0f)) << "the fourth round has grown";
  EXPECT_TRUE(seq.IsActive());
  EXPECT_TRUE(seq.IsPlaying());
  // An endless sequence has no last loop to jump to, so completing it finishes the shrink and the
  // callback of the current round.
  seq.Kill(true);
  EXPECT_EQ(rounds, 4) << "complete ends the round under way";
  EXPECT_EQ(box.LocalScale(), glm::vec3(1.0f));
}

TEST_F(Sequences, ASequenceWhoseOwnerDiesEndsQuietlyButAnUnownedOneGoesOnPastDeadCallbacks) {
  Object& owner = scene.CreateObject("Owner");
  Sequence owned = tweens.NewSequence(owner);
  owned.AppendInterval(0.5f).AppendCallback(Mark("owned")).OnComplete(Mark("owned complete"));
  Sequence shared = tweens.NewSequence();
  // Only the first callback is tied to the owner. The sequence itself has none, so it passes over
  // that callback and still runs the next one at 0.5, frame 30.
  shared.AppendInterval(0.5f).AppendCallback(Mark("dead owner's"), owner).AppendCallback(Mark("shared"));
  Play(0.25f);
  scene.Destroy(owner);
  Play(0.5f);
  EXPECT_FALSE(owned.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"shared@30"}));
}

TEST_F(Sequences, ATweenWhoseTargetDiesEndsAloneAndTheSequenceGoesOn) {
  Object& popup = scene.CreateObject("Popup");
  Sequence seq = tweens.NewSequence();
  seq.Append(tweens.Scale(popup, 0.0f, 0.5f)).Append(tweens.MoveLocal(box, {1, 0, 0}, 0.25f)).AppendCallback(Note("end"));
  Play(0.25f);
  scene.Destroy(popup);
  // Brings the time to 0.75, where the box's move ends: 0.5 for the scale and 0.25 for the move.
  Play(0.5f);
  EXPECT_EQ(box.LocalPosition().x, 1.0f);
  EXPECT_EQ(log, (std::vector<std::string>{"end"}));
  EXPECT_FALSE(seq.IsActive());
}

TEST_F(Sequences, ACallbackMayGrowItsOwnSequenceOrKillIt) {
  Sequence seq = tweens.NewSequence();
  // Adds an item while the sequence is being run. The lambda holds seq by reference, so the handle
  // must live until the last Play.
  seq.AppendCallback([&] { seq.InsertCallback(0.1f, Note("grown")); })
      .InsertCallback(0.25f, [&] { seq.Kill(); })
      .InsertCallback(0.3f, Note("after the kill"));
  Play(0.5f);
  EXPECT_FALSE(seq.IsActive());
  EXPECT_EQ(log, (std::vector<std::string>{"grown"}));
}

TEST_F(Sequences, DelayHoldsTheWholeSequence) {
  tweens.NewSequence().AppendCallback(Mark("start")).SetDelay(0.5f);
  Play(0.5f);
  EXPECT_EQ(log, (std::vector<std::string>{"start@30"}));
}

TEST_F(Sequences, BadPlacementIsReportedAndChangesNothing) {
  // One fault for each of the two bad Append calls below.
  ExpectFaults(2);
  Sequence seq = tweens.NewSequence();
  Tween move = tweens.MoveLocal(box, {1, 0, 0}, 0.5f);
  seq.Append(move);
  tweens.NewSequence().Append(move);  // already placed
  seq.Append(seq);                    // itself
  // The move still belongs to its first sequence and runs there once, to its end.
  Play(0.5f);
  EXPECT_EQ(box.LocalPosition().x, 1.0f);
}

}  // namespace
