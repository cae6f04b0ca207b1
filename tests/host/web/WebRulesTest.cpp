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
  EXPECT_EQ(KeyFromCode("KeyD"), Key::D);
  EXPECT_EQ(KeyFromCode("Space"), Key::Space);
  EXPECT_EQ(KeyFromCode("Escape"), Key::Back);
  EXPECT_EQ(KeyFromCode("NumpadEnter"), Key::Enter);
  EXPECT_EQ(KeyFromCode("F12"), Key::F12);
  EXPECT_EQ(KeyFromCode("KeyQ"), std::nullopt);
  EXPECT_EQ(KeyFromCode("keya"), std::nullopt) << "codes are case-sensitive";
  EXPECT_EQ(KeyFromCode(""), std::nullopt);

  EXPECT_TRUE(GameOwnsKey(Key::Space)) << "Space would scroll the page";
  EXPECT_TRUE(GameOwnsKey(Key::Back));
  EXPECT_FALSE(GameOwnsKey(Key::F5)) << "reload stays the browser's";
  EXPECT_FALSE(GameOwnsKey(Key::Tab));
}

TEST(WebLanguage, JapaneseOnlyForJaTags) {
  const std::pair<const char*, Language> cases[] = {
      {"ja", Language::Japanese}, {"ja-JP", Language::Japanese}, {"JA_jp", Language::Japanese},
      {"en-US", Language::English}, {"jav", Language::English} /* Javanese */, {"", Language::English},
      {"j", Language::English},
  };
  for (const auto& [tag, want] : cases) EXPECT_EQ(LanguageFromTag(tag), want) << "'" << tag << "'";
}

TEST(WebCanvas, BufferFollowsThePixelRatioUpToTheCap) {
  EXPECT_EQ(BufferSize(1334, 750, 1.0), (PixelSize{1334, 750}));
  EXPECT_EQ(BufferSize(844, 390, 1.5), (PixelSize{1266, 585}));
  EXPECT_EQ(BufferSize(844, 390, 3.0), (PixelSize{1688, 780})) << "a 3x phone draws at 2x";
  EXPECT_EQ(BufferSize(0, 0, 2.0), (PixelSize{1, 1})) << "a hidden canvas still gets a buffer";
  const double nan = std::numeric_limits<double>::quiet_NaN();
  EXPECT_EQ(BufferSize(800, nan, nan), (PixelSize{800, 1}));
  EXPECT_EQ(UsedPixelRatio(-1), 1.0);
}

TEST(WebLaunchOptions, ReadsThePagesFlagsAndReportsWhatItIgnores) {
  const ParsedOptions all = ParseLaunchOptions({"--scene", "Title", "--lang", "ja", "--shot"});
  EXPECT_EQ(all.options.scene, "Title");
  EXPECT_EQ(all.options.language, Language::Japanese);
  EXPECT_TRUE(all.options.shot);
  EXPECT_TRUE(all.problems.empty());

  const ParsedOptions none = ParseLaunchOptions({});
  EXPECT_EQ(none.options.scene, "");
  EXPECT_EQ(none.options.language, std::nullopt);
  EXPECT_FALSE(none.options.shot);

  const ParsedOptions bad = ParseLaunchOptions({"--lang", "fr", "--volume", "--scene"});
  EXPECT_EQ(bad.options.language, std::nullopt) << "a language we have no texts for falls back";
  ASSERT_EQ(bad.problems.size(), 3u);
  EXPECT_NE(bad.problems[0].find("'fr'"), std::string::npos);
  EXPECT_NE(bad.problems[1].find("--volume"), std::string::npos);
  EXPECT_NE(bad.problems[2].find("--scene needs a value"), std::string::npos);
}
