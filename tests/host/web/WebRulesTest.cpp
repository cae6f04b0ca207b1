// The browser host's rules that do not need a browser: keys, language, canvas size, launch flags.
#include <gtest/gtest.h>

#include <limits>

#include "host/web/CanvasSize.h"
#include "host/web/KeyMap.h"
#include "host/web/LaunchOptions.h"

using engine::Key;
using engine::Language;
using namespace host::web;

TEST(WebKeys, GameKeysMapByPlaceAndOnlyTheyAreKeptFromTheBrowser) {
  EXPECT_EQ(KeyFromCode("ArrowLeft"), Key::Left);
  // Codes name a key's place on the keyboard, not the letter printed on it, so this place stays D
  // on any layout.
  EXPECT_EQ(KeyFromCode("KeyD"), Key::D);
  EXPECT_EQ(KeyFromCode("Space"), Key::Space);
  EXPECT_EQ(KeyFromCode("Escape"), Key::Back);
  EXPECT_EQ(KeyFromCode("NumpadEnter"), Key::Enter);
  EXPECT_EQ(KeyFromCode("F12"), Key::F12);
  // A code with no game key gives nullopt instead of a default key, and the match is exact:
  // neither a different case nor an empty code finds a neighbour.
  EXPECT_EQ(KeyFromCode("KeyQ"), std::nullopt);
  EXPECT_EQ(KeyFromCode("keya"), std::nullopt) << "codes are case-sensitive";
  EXPECT_EQ(KeyFromCode(""), std::nullopt);

  EXPECT_TRUE(GameOwnsKey(Key::Space)) << "Space would scroll the page";
  EXPECT_TRUE(GameOwnsKey(Key::Back));
  // Having a place in Key is not enough to be kept from the browser: F5 and Tab are game keys too,
  // yet the page leaves them alone.
  EXPECT_FALSE(GameOwnsKey(Key::F5)) << "reload stays the browser's";
  EXPECT_FALSE(GameOwnsKey(Key::Tab));
}

TEST(WebLanguage, JapaneseOnlyForJaTags) {
  // The language part must be exactly "ja" in either case, ended by '-', '_' or the end of the
  // tag. "JA_jp" passes, while "jav" starts with the same two letters but runs on, so it falls to
  // English.
  const std::pair<const char*, Language> cases[] = {
      {"ja", Language::Japanese}, {"ja-JP", Language::Japanese}, {"JA_jp", Language::Japanese},
      {"en-US", Language::English}, {"jav", Language::English} /* Javanese */, {"", Language::English},
      {"j", Language::English},
  };
  for (const auto& [tag, want] : cases) EXPECT_EQ(LanguageFromTag(tag), want) << "'" << tag << "'";
}

TEST(WebCanvas, BufferFollowsThePixelRatioUpToTheCap) {
  EXPECT_EQ(BufferSize(1334, 750, 1.0), (PixelSize{1334, 750}));
  // Each side is multiplied by the ratio: 844 * 1.5 = 1266 and 390 * 1.5 = 585.
  EXPECT_EQ(BufferSize(844, 390, 1.5), (PixelSize{1266, 585}));
  EXPECT_EQ(BufferSize(844, 390, 3.0), (PixelSize{1688, 780})) << "a 3x phone draws at 2x";
  EXPECT_EQ(BufferSize(0, 0, 2.0), (PixelSize{1, 1})) << "a hidden canvas still gets a buffer";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  // A NaN ratio counts as 1, so the width stays 800, and a NaN height ends at the one-pixel
  // minimum.
  EXPECT_EQ(BufferSize(800, nan, nan), (PixelSize{800, 1}));
  EXPECT_EQ(UsedPixelRatio(-1), 1.0);
}

// The page's address goes through the game's one option table; the browser leaves out what it
// cannot honour, pair by pair, and says why.
TEST(WebLaunchOptions, TheQueryKeepsWhatTheBrowserHonoursAndReportsTheRest) {
  const LaunchOptions launch = ParseLaunchQuery("?scene=poses&lang=fr&shot=1&seed=9&volume=3&bare=1&frames=60");
  EXPECT_EQ(launch.options.scene, "poses");
  EXPECT_EQ(launch.options.seed, 9u);
  EXPECT_TRUE(launch.options.bare);
  EXPECT_EQ(launch.options.language, std::nullopt) << "a language we have no texts for falls back";
  EXPECT_EQ(launch.options.shotPath, std::nullopt);
  EXPECT_EQ(launch.options.frames, 0);

  const char* expected[][2] = {{"lang=fr", "fr not in"}, {"shot=1", "bare=1"}, {"volume=3", "volume"}, {"frames=60", "runs until"}};
  // This has to be an ASSERT, since the loop indexes problems by the expected rows, which follow
  // the query's order.
  ASSERT_EQ(launch.problems.size(), std::size(expected));
  for (size_t i = 0; i < std::size(expected); ++i) {
    EXPECT_NE(launch.problems[i].find(std::string("page option ") + expected[i][0] + " left out"), std::string::npos)
        << launch.problems[i];
    EXPECT_NE(launch.problems[i].find(expected[i][1]), std::string::npos) << launch.problems[i];
    EXPECT_EQ(launch.problems[i].find('\n'), std::string::npos) << "one line each";
  }

  const LaunchOptions none = ParseLaunchQuery("");
  EXPECT_EQ(none.options, host::HostOptions{});
  EXPECT_TRUE(none.problems.empty());
}
