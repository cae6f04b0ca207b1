// The desktop program draws the stage and the gallery offscreen and writes screenshots that are real pictures:
// the right size, the right way up, and made of many colours rather than one.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <optional>
#include <string>
#include <unordered_map>

#include "engine/render/Texture.h"

namespace {

constexpr int kMinDistinctColours = 400;
constexpr double kMaxShareOfSky = 0.5;
// The gallery is mostly cards, and one colour of card.
constexpr double kMaxShareOfParchment = 0.75;
constexpr double kMaxShareOfDark = 0.5;
constexpr int kDark = 24;  // each channel below this counts as black

std::string Slurp(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// The GL driver is unloaded at exit, leaving allocations the leak checker cannot attribute;
// address errors are still caught in the sanitizer build.
const std::string kRun = "SDL_VIDEODRIVER=offscreen ASAN_OPTIONS=detect_leaks=0 \"" ARROWFALL_EXE "\" ";

uint32_t Key(glm::u8vec4 c) { return (uint32_t{c.r} << 16) | (uint32_t{c.g} << 8) | c.b; }

// Shoots a scene at a size, checking that the PNG decodes to that size.
std::optional<engine::Pixels> Shoot(const std::string& args, const std::string& name, int width, int height) {
  const std::string shot = testing::TempDir() + name + "-shot.png";
  std::remove(shot.c_str());
  const std::string command = kRun + args + " --size " + std::to_string(width) + "x" + std::to_string(height) +
                              " --shot \"" + shot + "\"";
  EXPECT_EQ(std::system(command.c_str()), 0) << command;
  std::string error;
  auto pixels = engine::DecodeImage(Slurp(shot), &error);
  EXPECT_TRUE(pixels.has_value()) << error;
  if (!pixels) return std::nullopt;
  EXPECT_EQ(pixels->width, width);
  EXPECT_EQ(pixels->height, height);
  return pixels;
}

// Many colours, none covering more than `maxShare` of the picture, and little of it black: not a blank or a broken frame.
void ExpectAFullPicture(const engine::Pixels& pixels, double maxShare) {
  std::unordered_map<uint32_t, int> counts;
  int dark = 0;
  for (int y = 0; y < pixels.height; ++y)
    for (int x = 0; x < pixels.width; ++x) {
      const glm::u8vec4 c = pixels.At(x, y);
      ++counts[Key(c)];
      dark += c.r < kDark && c.g < kDark && c.b < kDark;
    }
  int most = 0;
  for (const auto& [colour, n] : counts) most = std::max(most, n);
  const int area = pixels.width * pixels.height;
  EXPECT_GE(static_cast<int>(counts.size()), kMinDistinctColours);
  EXPECT_LT(most, static_cast<int>(maxShare * area));
  EXPECT_LT(dark, static_cast<int>(kMaxShareOfDark * area));
}

}  // namespace

TEST(DesktopShot, StageIsAFullPictureTheRightWayUp) {
  const auto pixels = Shoot("--scene stage", "stage", 1334, 750);
  ASSERT_TRUE(pixels.has_value());
  ExpectAFullPicture(*pixels, kMaxShareOfSky);
  // Sky above, earth below: a picture written upside down fails here.
  const glm::u8vec4 sky = pixels->At(667, 150), earth = pixels->At(300, 745);
  EXPECT_GT(sky.b, sky.r + 60) << "top should be sky";
  EXPECT_GT(earth.r, earth.b + 40) << "bottom should be earth";
}

TEST(DesktopShot, GalleryIsAFullPictureOnANarrowScreen) {
  const auto pixels = Shoot("--scene gallery --lang en", "gallery", 1024, 768);
  ASSERT_TRUE(pixels.has_value());
  ExpectAFullPicture(*pixels, kMaxShareOfParchment);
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
