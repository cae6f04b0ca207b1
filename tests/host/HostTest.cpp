/*
 * Checks the helpers a host needs before and around a game: page addresses, the language, the
 * options and a clock moved by hand. No scene is built and the tests share no state, so they can
 * run in any order. Options come in by two routes, a program's argument array and a page's query
 * string, and the query is first turned into arguments so that one parser serves it. Only the page
 * test depends on files on disk, found through the build's resource roots.
 */
#include <gtest/gtest.h>

#include <filesystem>

#include "engine/host/Calendar.h"
#include "host/common/HostPaths.h"
#include "host/common/Locale.h"
#include "host/common/Options.h"
#include "host/common/ShippedPages.h"
#include "host/headless/ManualClock.h"

using namespace engine;

namespace {

// The desktop opens the game's own pages from its files, and only those.
TEST(HostTest, AShippedPageIsAFileAmongTheGamesWebFilesWithItsQuery) {
  const std::vector<std::string> roots = host::BuildResourceRoots();
  const std::optional<std::string> url = host::ShippedPageUrl(roots, "privacy.html?lang=ja");
  ASSERT_TRUE(url.has_value());
  EXPECT_EQ(url->rfind("file:///", 0), 0u) << *url;
  EXPECT_NE(url->find("/web/privacy.html?lang=ja"), std::string::npos) << *url;
  // Names count from the web folder, so a path that climbs out of it is refused, and so is one
  // that repeats the folder's name.
  for (const char* refused : {"missing.html", "../CMakeLists.txt", "web/privacy.html", ""})
    EXPECT_FALSE(host::ShippedPageUrl(roots, refused).has_value()) << refused;
}

TEST(HostTest, TheLocaleGivesJapaneseOnlyForJaAndLaterSettingsGiveWayToEarlierOnes) {
  struct Case {
    const char *all, *messages, *lang;
    Language expected;
  };
  // The first setting that is given decides alone: POSIX in the first column means English
  // although the last one asks for Japanese, and "ja" in the second beats en_GB in the third.
  const Case cases[] = {
      {"", "", "", Language::English},
      {"", "", "C", Language::English},
      {"POSIX", "", "ja_JP.UTF-8", Language::English},
      {"", "", "ja_JP.UTF-8", Language::Japanese},
      {"", "ja", "en_GB.UTF-8", Language::Japanese},
      {"", "", "fr_FR.UTF-8", Language::English},
  };
  for (const Case& c : cases)
    EXPECT_EQ(host::LanguageFromLocale(c.all, c.messages, c.lang), c.expected) << c.all << "|" << c.messages << "|" << c.lang;
}

TEST(HostTest, TheCommandLineGivesEveryOptionAndRefusesBadValues) {
  const char* good[] = {"arrowfall", "--headless", "--frames", "90", "--data-dir", "saves", "--lang", "ja", "--seed", "7", "--date", "2027-02-28T23:59:59"};
  const auto parsed = host::ParseCommandLine(static_cast<int>(std::size(good)), good);
  ASSERT_TRUE(std::holds_alternative<host::HostOptions>(parsed));
  const auto& options = std::get<host::HostOptions>(parsed);
  EXPECT_TRUE(options.headless);
  EXPECT_EQ(options.frames, 90);
  EXPECT_EQ(options.dataDir, "saves");
  EXPECT_EQ(options.language, Language::Japanese);
  EXPECT_EQ(options.seed, 7u);
  EXPECT_EQ(options.date, (DateTime{2027, 2, 28, 23, 59, 59}));

  // Each row spoils one value: an unlisted language, a negative count, 29 February in a year
  // without one, and a script that cannot be found.
  for (std::vector<const char*> bad : {std::vector<const char*>{"arrowfall", "--lang", "fr"}, {"arrowfall", "--frames", "-3"},
                                       {"arrowfall", "--date", "2027-02-29"}, {"arrowfall", "--input", "no-such-script"}}) {
    const auto refused = host::ParseCommandLine(static_cast<int>(bad.size()), bad.data());
    // The result holds either the options or an int, here a nonzero exit code; std::get would
    // throw on the wrong kind, so the kind is tested first.
    EXPECT_TRUE(std::holds_alternative<int>(refused) && std::get<int>(refused) != 0) << bad[1] << " " << bad[2];
  }
}

// A page's address and a command line are two spellings of the same options.
TEST(HostTest, AQueryAndItsCommandLineGiveTheSameOptions) {
  struct Case {
    const char* query;
    std::vector<std::string> arguments;
  };
  // The rows cover the decoding: %3A becomes a colon, %2f in lower case a slash, and a plus a
  // space. The empty piece between two ampersands is skipped, and a switch may stand without a
  // value.
  const Case cases[] = {
      {"?scene=gallery&lang=ja", {"--scene", "gallery", "--lang", "ja"}},
      {"seed=42&bare=1&&lang=en", {"--seed", "42", "--bare", "--lang", "en"}},
      {"?scene=effect%3Afire_exp&headless", {"--scene", "effect:fire_exp", "--headless"}},
      {"?data-dir=my+saves%2f2&frames=90", {"--data-dir", "my saves/2", "--frames", "90"}},
      {"?scene=100%&bare=0", {"--scene", "100%", "--bare=0"}},  // a stray '%' stays itself
      {"?scene=match%3Ajoin&room=tea+time", {"--scene", "match:join", "--room", "tea time"}},
  };
  for (const Case& c : cases) {
    const host::ParsedOptions fromQuery = host::ParseOptions(host::ArgumentsFromQuery(c.query));
    const host::ParsedOptions fromArguments = host::ParseOptions(c.arguments);
    // Both results are dereferenced below, which is undefined for an empty optional, so a failed
    // parse must end the test here.
    ASSERT_TRUE(fromQuery.options && fromArguments.options) << c.query << ": " << fromQuery.message << fromArguments.message;
    EXPECT_EQ(*fromQuery.options, *fromArguments.options) << c.query;
    // Without this, two parses that both ignored their input would count as equal.
    EXPECT_NE(*fromQuery.options, host::HostOptions{}) << c.query << " changed nothing";
  }
  EXPECT_TRUE(host::ArgumentsFromQuery("?").empty());

  const host::ParsedOptions refused = host::ParseOptions(host::ArgumentsFromQuery("?lang=fr"));
  EXPECT_FALSE(refused.options);
  EXPECT_NE(refused.exitCode, 0);
  EXPECT_NE(refused.message.find("--lang: fr not in"), std::string::npos) << refused.message;
}

TEST(HostTest, TheHeadlessClockMovesOnlyWithTheRunAndCrossesDaysAndYears) {
  host::ManualClock clock({2026, 12, 31, 23, 59, 58});
  EXPECT_EQ(clock.Now(), (DateTime{2026, 12, 31, 23, 59, 58}));
  // Fractions are kept but not shown: 58 + 1.9 = 59.9 still reads 59, and 0.2 more makes 60.1,
  // which carries into the new year.
  clock.Advance(1.9);
  EXPECT_EQ(clock.Now(), (DateTime{2026, 12, 31, 23, 59, 59}));
  clock.Advance(0.2);
  EXPECT_EQ(clock.Now(), (DateTime{2027, 1, 1, 0, 0, 0}));
  // 86400 seconds are one day, which lands on 29 February in 2028, a leap year.
  EXPECT_EQ(AddSeconds({2028, 2, 28, 12, 0, 0}, 86400), (DateTime{2028, 2, 29, 12, 0, 0}));
  EXPECT_EQ(AddSeconds({2027, 3, 1, 0, 0, 0}, -1), (DateTime{2027, 2, 28, 23, 59, 59}));
}

}  // namespace
