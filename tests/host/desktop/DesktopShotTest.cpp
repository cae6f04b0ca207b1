// The desktop program draws the stage offscreen and writes a screenshot that is a real picture:
// the right size, the right way up, and made of many colours rather than one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace {

constexpr int kMinDistinctColours = 400;
constexpr double kMaxShareOfOneColour = 0.5;

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The GL driver is unloaded at exit, leaving allocations the leak checker cannot attribute;
// address errors are still caught in the sanitizer build.
const std::string kRun = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 \"" ARROWFALL_EXE "\" ";

uint32_t Key(glm::u8vec4 c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

}  // namespace

TEST(DesktopShot, StageIsAFullPictureTheRightWayUp) {
  const std::string shot = testing::TempDir() + "stage-shot.png";
  std::remove(shot.c_str());
  const std::string command = kRun + "--scene stage --size 1334x750 --shot \"" + shot + "\"";
  ASSERT_EQ(std::system(command.c_str()), 0) << command;

  std::string error;
  const auto pixels = engine::DecodeImage(Slurp(shot), &error);
  ASSERT_TRUE(pixels.has_value()) << error;
  ASSERT_EQ(pixels->width, 1334);
  ASSERT_EQ(pixels->height, 750);

  std::unordered_map<uint32_t, int> counts;
  for (int y = 0; y < pixels->height; ++y)
    for (int x = 0; x < pixels->width; ++x) ++counts[Key(pixels->At(x, y))];
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  EXPECT_GE(static_cast<int>(counts.size()), kMinDistinctColours);
  EXPECT_LT(most, static_cast<int>(kMaxShareOfOneColour * pixels->width * pixels->height));

  // Sky above, earth below: a picture written upside down fails here.
  const glm::u8vec4 sky = pixels->At(667, 150), earth = pixels->At(300, 745);
  EXPECT_GT(sky.b, sky.r + 60) << "top should be sky";
  EXPECT_GT(earth.r, earth.b + 40) << "bottom should be earth";
}

TEST(DesktopShot, UnknownSceneOrBadSizeFailsWithAMessage) {
  struct Case {
    const char* args;
    const char* says;
  };
  for (const Case& c : {Case{"--scene nowhere --shot x.png", "no scene named \"nowhere\""},
                        Case{"--size 1334by750 --shot x.png", "expected WIDTHxHEIGHT"}}) {
    const std::string command = kRun + c.args + " 2>&1";
    FILE* pipe = popen(command.c_str(), "r");
    ASSERT_NE(pipe, nullptr);
    std::string output;
    char buf[256];
    while (fgets(buf, sizeof buf, pipe)) output += buf;
    const int status = pclose(pipe);
    SCOPED_TRACE(c.args);
    EXPECT_NE(status, 0);
    EXPECT_NE(output.find(c.says), std::string::npos) << output;
  }
}
