// The text over the fighters: plates stacked into rows where they crowd, and text kept inside
// the screen's edges.
#include <gtest/gtest.h>

#include <vector>

#include "content/scenes/OverheadText.h"

namespace {

using content::PlateSpan;

TEST(OverheadTextTest, TextCrossingAnEdgeStopsAgainstIt) {
  const content::ViewSpan span{-8.0f, 8.0f};
  struct Row {
    float x, halfWidth, placed;
  };
  const Row rows[] = {
      {0.0f, 1.0f, 0.0f},    // well inside: left where it is
      {-7.5f, 1.0f, -7.0f},  // over the left edge
      {9.0f, 1.0f, 7.0f},    // beyond the right edge
      {3.0f, 9.0f, 0.0f},    // wider than the screen: in the middle
  };
  for (const Row& r : rows) EXPECT_FLOAT_EQ(content::KeepWithin(span, r.x, r.halfWidth), r.placed) << r.x;
}

TEST(OverheadTextTest, CrowdedPlatesTakeTheLowestClearRowAndTheRestFade) {
  struct Case {
    const char* what;
    std::vector<PlateSpan> plates;
    std::vector<int> rows;
  };
  const Case cases[] = {
      {"apart, all in the lowest row", {{-4, 1, -1}, {0, 1, -1}, {4, 1, -1}}, {0, 0, 0}},
      {"four on one spot: three rows, the last fades", {{0, 1, -1}, {0.5f, 1, -1}, {1, 1, -1}, {1.5f, 1, -1}}, {0, 1, 2, -1}},
      {"a plate keeps its clear row though a lower one is free", {{-4, 1, 2}, {4, 1, 0}}, {2, 0}},
      {"a more wanted plate takes the row; the other moves up", {{0, 1, 0}, {0.5f, 1, 0}}, {0, 1}},
      {"closer than the gap counts as crowding", {{0, 1, -1}, {2.1f, 1, -1}}, {0, 1}},
  };
  for (const Case& c : cases) EXPECT_EQ(content::StackPlates(c.plates, 3, 0.15f), c.rows) << c.what;
}

}  // namespace
