/*
 * Feeds a FramePacer made-up clock readings and checks how many 60-a-second logic frames it hands
 * back for each. The parameterised test plays steady displays from 5 to 144 Hz and checks both the
 * total and the spread. The second test keeps one pacer through a stall, a reset and a backward
 * clock, so its calls depend on their order.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/host/FramePacer.h"

using engine::FramePacer;

namespace {

struct Display {
  const char* name;
  double hz;
  double jitterSeconds;  // alternately early and late by this much
  std::map<int, int> framesPerRefresh;  // how often each count may appear: a count not listed is a fault
};

class FramePacerRates : public ::testing::TestWithParam<Display> {};

// Over two seconds every display runs 120 logic frames, spread as evenly as its rate allows.
TEST_P(FramePacerRates, RunsSixtyFramesASecondWhateverTheRefreshRate) {
  const Display& d = GetParam();
  FramePacer pacer;
  const int refreshes = static_cast<int>(d.hz * 2);
  std::map<int, int> seen;
  int total = 0;
  // Sets the pacer's starting time. The frame this first call returns is left out of the total.
  pacer.FramesDue(100.0);
  for (int i = 1; i <= refreshes; ++i) {
    // Odd refreshes come late and even ones early, so at 60 Hz the gaps swing between about 13.7
    // and 19.7 ms, yet each must still run exactly one frame.
    const double jitter = (i % 2 ? d.jitterSeconds : -d.jitterSeconds);
    const int frames = pacer.FramesDue(100.0 + i / d.hz + jitter);
    ++seen[frames];
    total += frames;
  }
  EXPECT_NEAR(total, 120, 1) << d.name;
  for (const auto& [frames, count] : seen) {
    EXPECT_TRUE(d.framesPerRefresh.count(frames)) << d.name << ": " << count << " refreshes ran " << frames;
  }
}

// Only the map's keys matter; the zeros are filler. At 45 Hz, 120 frames over 90 refreshes must
// mix ones and twos. The whole-number rate becomes the test's name, so two rows may not share one.
INSTANTIATE_TEST_SUITE_P(Displays, FramePacerRates,
                         ::testing::Values(Display{"60 Hz, jittery", 60, 0.0015, {{1, 0}}},
                                           Display{"120 Hz", 120, 0.0005, {{0, 0}, {1, 0}}},
                                           Display{"144 Hz", 144, 0.0, {{0, 0}, {1, 0}}},
                                           Display{"30 Hz, slow drawing", 30, 0.001, {{2, 0}}},
                                           Display{"45 Hz", 45, 0.0, {{1, 0}, {2, 0}}},
                                           // Software drawing of a full match: still the game's own time.
                                           Display{"10 Hz, very slow drawing", 10, 0.002, {{6, 0}}},
                                           Display{"5 Hz", 5, 0.0, {{12, 0}}}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.hz)) + "Hz"; });

TEST(FramePacer, StallIsCappedAndPauseIsForgotten) {
  FramePacer pacer;
  EXPECT_EQ(pacer.FramesDue(5.0), 1) << "the first refresh draws at once";
  EXPECT_EQ(pacer.FramesDue(5.0 + 1.0 / 60), 1);

  EXPECT_EQ(pacer.FramesDue(65.0), FramePacer::kMaxCatchUpFrames) << "a minute's stall is not replayed";
  EXPECT_EQ(pacer.FramesDue(65.0 + 1.0 / 60), 1) << "and leaves no backlog behind";

  pacer.Reset();
  EXPECT_EQ(pacer.FramesDue(300.0), 1) << "after a pause the time away is not owed";
  EXPECT_EQ(pacer.FramesDue(300.0 + 0.5 / 60), 0);
  EXPECT_EQ(pacer.FramesDue(300.0), 0) << "a clock that steps back runs nothing";
  EXPECT_EQ(pacer.FramesDue(300.0 + 1.0 / 60), 1);
}

}  // namespace
