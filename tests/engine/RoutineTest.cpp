/*
 * Runs coroutine routines on a host component and steps the scene frame by frame to see when each
 * one resumes. Starting a routine runs it to its first wait; after that, progress comes from
 * `RunFrame`, and the `log` vector records how far the body got. Handles tell whether a routine is
 * still alive after it finishes, is stopped, loses its owner or faults. The last test counts heap
 * allocations to show that finished coroutine frames are used again.
 */
#include "engine/routine/Routine.h"

#include "support/AllocationCounter.h"
#include "support/EngineTest.h"

using namespace engine;

namespace {

class RoutineTest : public testsupport::EngineTest {
 protected:
  struct Host : Component {};
  Host& host = scene.CreateObject("Host").Add<Host>();
};

// The coroutine keeps `log` as a reference across its waits, so the vector must outlive the
// routine.
Routine Steps(std::vector<std::string>& log, float seconds) {
  log.push_back("begin");
  co_await Seconds(seconds);
  log.push_back("after wait");
  co_await NextFrame();
  log.push_back("end");
}

TEST_F(RoutineTest, RunsAtOnceToTheFirstWaitThenResumesOnLaterFrames) {
  RoutineHandle h = host.StartRoutine(Steps(log, 0.5f));
  EXPECT_EQ(log, (std::vector<std::string>{"begin"}));
  // With 60 frames to the second, 29 frames come to about 0.483 s, just short of the wait.
  scene.RunFrames(29);
  EXPECT_EQ(log.size(), 1u) << "0.5 s is 30 frames";
  scene.RunFrame();
  EXPECT_EQ(log.back(), "after wait");
  EXPECT_TRUE(h.IsRunning());
  scene.RunFrame();
  EXPECT_EQ(log.back(), "end");
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ZeroSecondsStillWaitsOneFrameAndScaledTimeSlowsWaits) {
  host.StartRoutine(Steps(log, 0.0f));
  EXPECT_EQ(log.size(), 1u);
  scene.RunFrame();
  EXPECT_EQ(log.size(), 2u);
  // The first routine still has a `NextFrame` to finish and will write to `log`, so the second
  // needs its own vector for its size to mean anything.
  std::vector<std::string> slow;
  scene.SetTimeScale(0.5f);
  host.StartRoutine(Steps(slow, 0.5f));
  // At half speed a frame counts for 1/120 s: 59 frames give about 0.492 s and the 60th reaches
  // 0.5 s.
  scene.RunFrames(59);
  EXPECT_EQ(slow.size(), 1u);
  scene.RunFrame();
  EXPECT_EQ(slow.size(), 2u);
}

Routine Child(std::vector<std::string>& log) {
  log.push_back("child begin");
  co_await NextFrame();
  log.push_back("child end");
}

Routine Parent(std::vector<std::string>& log) {
  log.push_back("parent begin");
  co_await Child(log);
  log.push_back("parent after child");
}

TEST_F(RoutineTest, AwaitingAnotherRoutineRunsItInlineAndResumesAfterIt) {
  host.StartRoutine(Parent(log));
  EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin"}));
  // One frame ends the child and carries the parent on; the return to the parent costs no frame of
  // its own.
  scene.RunFrame();
  EXPECT_EQ(log, (std::vector<std::string>{"parent begin", "child begin", "child end", "parent after child"}));
}

TEST_F(RoutineTest, UntilGoesOnAtOnceWhenTrueAndOtherwiseTestsEachFrame) {
  bool flag = true;
  // A lambda coroutine reaches its captures through the lambda object, so `waiter` must be a named
  // local that lives until the routine ends. A temporary would leave the captures dangling at the
  // first resume.
  auto waiter = [&]() -> Routine {
    co_await Until([&] { return flag; });
    log.push_back("first");
    flag = false;
    co_await Until([&] { return flag; });
    log.push_back("second");
  };
  host.StartRoutine(waiter());
  EXPECT_EQ(log, (std::vector<std::string>{"first"}));
  scene.RunFrames(5);
  EXPECT_EQ(log.size(), 1u);
  flag = true;
  scene.RunFrame();
  EXPECT_EQ(log.back(), "second");
}

TEST_F(RoutineTest, StoppedByHandleByOwnerDeactivationAndDestruction) {
  RoutineHandle a = host.StartRoutine(Steps(log, 1.0f));
  host.StopRoutine(a);
  EXPECT_FALSE(a.IsRunning());

  RoutineHandle b = host.StartRoutine(Steps(log, 1.0f));
  host.GetObject().SetActive(false);
  EXPECT_FALSE(b.IsRunning()) << "deactivating the object stops its routines";
  host.GetObject().SetActive(true);

  RoutineHandle c = host.StartRoutine(Steps(log, 1.0f));
  host.SetEnabled(false);
  EXPECT_TRUE(c.IsRunning()) << "switching the component off keeps them";
  host.SetEnabled(true);
  // The handle is checked after the next frame, not straight after this call.
  scene.Destroy(host.GetObject());
  scene.RunFrame();
  EXPECT_FALSE(c.IsRunning());
  // 120 frames are 2 s, well past the 1 s waits, so a stopped routine that still resumed would
  // have logged "after wait".
  scene.RunFrames(120);
  for (const auto& line : log) EXPECT_EQ(line, "begin");
}

TEST_F(RoutineTest, StopAllFromInsideFinishesTheCurrentStepAndNeverResumes) {
  auto self = [&]() -> Routine {
    co_await NextFrame();
    // The routine stops itself while its own body is on the stack, so its frame has to survive
    // until the next wait.
    host.StopAllRoutines();
    log.push_back("runs on to the next wait");
    co_await NextFrame();
    log.push_back("never");
  };
  RoutineHandle h = host.StartRoutine(self());
  // The first frame resumes the routine; the two after it would expose a second resume.
  scene.RunFrames(3);
  EXPECT_EQ(log, (std::vector<std::string>{"runs on to the next wait"}));
  EXPECT_FALSE(h.IsRunning());
}

TEST_F(RoutineTest, ADeadHandleInsideARoutineEndsItAsAFault) {
  Object& gone = scene.CreateObject("Gone");
  Ref<Object> ref(gone);
  scene.DestroyImmediate(gone);
  auto user = [&]() -> Routine {
    co_await NextFrame();
    // The reference was taken while the object lived and is used after its destruction. The fault
    // must end this routine without reaching the next line or the test itself.
    ref->SetActive(true);
    log.push_back("never");
  };
  RoutineHandle h = host.StartRoutine(user());
  scene.RunFrames(2);
  EXPECT_FALSE(h.IsRunning());
  EXPECT_TRUE(log.empty());
  ExpectFaults(1);
}

}  // namespace

Routine Volley(int& shots) {
  co_await NextFrame();
  ++shots;
}

Routine VolleyOfVolleys(int& shots) {
  co_await Volley(shots);
  co_await Volley(shots);
}

TEST_F(RoutineTest, RoutinesStartedInASteadyFrameReuseFreedFrames) {
#if defined(__SANITIZE_ADDRESS__) || (defined(__has_feature) && __has_feature(address_sanitizer))
  GTEST_SKIP() << "under the address sanitizer every frame goes to the heap";
#endif
  int shots = 0;
  const auto run = [&] {
    host.StartRoutine(VolleyOfVolleys(shots));
    // Frame 1 fires the first shot and starts the second volley, frame 2 fires the second shot,
    // and frame 3 is spare. Two runs thus make 4 shots.
    scene.RunFrames(3);
  };
  run();  // the first frames and the scheduler's lists are made here
  const uint64_t before = testsupport::AllocationCount();
  run();
  // An equal count means that the outer frame and both child frames of the second run took no new
  // heap memory.
  EXPECT_EQ(testsupport::AllocationCount(), before);
  EXPECT_EQ(shots, 4);
}
