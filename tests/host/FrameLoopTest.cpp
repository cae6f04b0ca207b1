// The one frame loop of every host: scripted input reaching the frame of its time however the
// frames are called for, and the frame limit.
#include <gtest/gtest.h>

#include <functional>
#include <ostream>

#include "engine/scene/Scene.h"
#include "host/common/FrameLoop.h"

using namespace engine;
using host::FrameLoop;
using host::InputScriptPlayer;

namespace {

// When the back key and finger 2 first came down, and how many fixed steps saw the key's edge.
struct Watch : Component {
  int downFrame = 0, touchFrame = 0, fixedSteps = 0;
  void OnUpdate() override {
    if (GetScene().GetInput().KeyDown(Key::Back)) downFrame = static_cast<int>(GetTime().frameCount);
    for (const Touch& t : GetScene().GetInput().Touches())
      if (t.phase == TouchPhase::Began && t.fingerId == 2) touchFrame = static_cast<int>(GetTime().frameCount);
  }
  void OnFixedStep() override { fixedSteps += GetScene().GetInput().KeyDown(Key::Back); }
};

struct Pace {
  const char* name;
  std::function<void(FrameLoop&, int refresh)> step;  // one turn of the host's loop
};

void PrintTo(const Pace& pace, std::ostream* out) { *out << pace.name; }

class FrameLoopPaces : public ::testing::TestWithParam<Pace> {};

// A burst of frames for one slow refresh still hands each event to the frame of its own time.
TEST_P(FrameLoopPaces, AnEventReachesTheFirstFrameAtOrPastItsTimeAndOnlyOneFixedStep) {
  Scene scene;
  InputScriptPlayer script(host::ParseInputScript("at 1.5 press Back\nat 1.5 touch 2 down 10 20\nat 1.6 release Back").events);
  Watch& watch = scene.CreateObject("Watch").Add<Watch>();
  FrameLoop loop({.scene = &scene, .script = &script});
  for (int refresh = 0; !script.Done(); ++refresh) GetParam().step(loop, refresh);
  EXPECT_EQ(watch.downFrame, 90) << "1.5 s is frame 90 at 60 frames a second";
  EXPECT_EQ(watch.touchFrame, 90);
  EXPECT_EQ(watch.fixedSteps, 1);
  EXPECT_LE(scene.GetTime().frameCount, 97u) << "the script ends at frame 96, give or take the last refresh";
  EXPECT_FALSE(scene.GetInput().KeyHeld(Key::Back));
}

INSTANTIATE_TEST_SUITE_P(
    Hosts, FrameLoopPaces,
    ::testing::Values(Pace{"Headless", [](FrameLoop& loop, int) { loop.Run(1); }},
                      Pace{"Refresh30Hz", [](FrameLoop& loop, int i) { loop.Refresh(i / 30.0); }},
                      Pace{"Refresh144Hz", [](FrameLoop& loop, int i) { loop.Refresh(i / 144.0); }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(FrameLoop, TheFrameLimitCutsABurstShortAndEndsTheLoop) {
  Scene scene;
  FrameLoop loop({.scene = &scene, .frameLimit = 5});
  EXPECT_EQ(loop.Refresh(10.0), 1);
  EXPECT_EQ(loop.Refresh(10.0 + 4.0 / 60), 4);
  EXPECT_TRUE(loop.Finished());
  EXPECT_EQ(loop.Refresh(10.0 + 8.0 / 60), 0);
  EXPECT_EQ(loop.Run(3), 0);
  EXPECT_EQ(scene.GetTime().frameCount, 5u);

  FrameLoop shortLoop({.scene = &scene, .frameLimit = 3});
  EXPECT_EQ(shortLoop.Run(10), 3) << "a run of frames stops at the limit too";
  EXPECT_EQ(shortLoop.FramesRun(), 3);
}

}  // namespace
