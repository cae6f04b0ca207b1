// Saves made to break the game: too deep, too long, too many keys, bad text, a folder in the way.
// Each start stays quick, keeps what it could not read exactly as it was, and goes on.
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/store/SaveFormat.h"
#include "engine/store/SaveStore.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

// Loose on purpose: a start that takes a second or more is one the player notices. The sanitizers
// slow every step about tenfold; the faults this guards against took tens of seconds unsanitized.
#if defined(__has_feature) && __has_feature(address_sanitizer)
constexpr auto kQuickStart = std::chrono::seconds(10);
#else
constexpr auto kQuickStart = std::chrono::seconds(1);
#endif

std::string Fixture(const std::string& name) {
  std::ifstream in(std::string(ARROWFALL_STORE_FIXTURES) + "/" + name, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

std::string SaveOf(const std::string& values) {
  return R"({"format": "arrowfall save", "version": 1, "values": {)" + values + "}}";
}

std::string NestedDeep() {
  constexpr int kLevels = 30000;
  return SaveOf(R"("coins": {"int": 120}, "deep": )" + std::string(kLevels, '[') + std::string(kLevels, ']'));
}

// Many keys of no use to the game, in the game's own layout: `count` of them, with the coins.
std::string ManyKeys(int count) {
  SaveValues values{{"coins", 120}};
  for (int i = 0; i < count; ++i) values.emplace(fmt::format("k{}", i), 1);
  return EncodeSave(values);
}
constexpr int kKeysThatFit = 30000;

// The same keys written tightly: the file is short enough, but the game could not write it again.
std::string ManyKeysTight() {
  std::string values = R"("coins": {"int": 120})";
  for (int i = 0; i < kKeysThatFit * 3 / 2; ++i) values += fmt::format(R"(,"k{}":{{"int":1}})", i);
  return SaveOf(values);
}

// A well-formed save of `size` bytes, most of them one long string.
std::string Padded(size_t size) {
  const std::string head = SaveOf(R"("coins": {"int": 120}, "pad": {"string": ")");
  std::string text = head + std::string(size, 'x');
  text.resize(size - 4);
  return text + "\"}}}";
}
std::string JustTooLong() { return Padded(kMaxSaveBytes + 1); }

struct HostileCase {
  const char* name;
  std::function<std::string()> bytes;
  SaveLoadOutcome outcome;  // the backup holds 90 coins, the hostile file 120 where it has any
  int32_t coins;
};

void PrintTo(const HostileCase& c, std::ostream* out) { *out << c.name; }

class HostileSaveTest : public testsupport::EngineTest, public ::testing::WithParamInterface<HostileCase> {
 protected:
  TempDir dir;
};

TEST_P(HostileSaveTest, StartsQuicklyKeepsTheFileAndGoesOn) {
  const HostileCase& c = GetParam();
  const std::string hostile = c.bytes();
  dir.Write("save.json", hostile);
  dir.Write("save.backup.json", Fixture("good-backup.json"));
  LogCapture logs;

  // The reading and writing itself, apart from the disk (whose flushes a busy machine delays).
  const auto start = std::chrono::steady_clock::now();
  const DecodedSave decoded = DecodeSave(hostile);
  if (decoded.ok) EncodeSave(decoded.values);
  EXPECT_LT(std::chrono::steady_clock::now() - start, kQuickStart) << "the load and a commit after it";

  SaveStore store(dir.Path().string());
  const SaveLoadReport report = store.Open();
  store.Set("coins", store.Get<int32_t>("coins") + 1);
  EXPECT_TRUE(store.Commit());

  EXPECT_EQ(report.outcome, c.outcome);
  EXPECT_EQ(store.Get<int32_t>("coins"), c.coins + 1);
  if (c.outcome == SaveLoadOutcome::Loaded) {
    EXPECT_TRUE(report.damagedCopies.empty());
  } else {
    ASSERT_EQ(report.damagedCopies.size(), 1u);
    EXPECT_TRUE(dir.Read("save.damaged-1.json") == hostile) << "the refused file is kept byte for byte";
  }
  SaveStore again(dir.Path().string());
  EXPECT_EQ(again.Open().outcome, SaveLoadOutcome::Loaded) << "the next start is a normal one";
}

INSTANTIATE_TEST_SUITE_P(
    Files, HostileSaveTest,
    ::testing::Values(HostileCase{"nested_thirty_thousand_deep", NestedDeep, SaveLoadOutcome::RestoredFromBackup, 90},
                      HostileCase{"dict_inside_a_dict", [] { return Fixture("dict-in-dict.json"); },
                                  SaveLoadOutcome::RestoredFromBackup, 90},
                      HostileCase{"megabytes_of_open_brackets", [] { return std::string(3 << 20, '['); },
                                  SaveLoadOutcome::RestoredFromBackup, 90},
                      HostileCase{"one_byte_over_the_size_limit", JustTooLong, SaveLoadOutcome::RestoredFromBackup, 90},
                      HostileCase{"thirty_thousand_unknown_keys", [] { return ManyKeys(kKeysThatFit); },
                                  SaveLoadOutcome::Loaded, 120},
                      HostileCase{"too_many_keys_to_write_again", ManyKeysTight, SaveLoadOutcome::RestoredFromBackup, 90}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(HostileSaveSizes, TheSizeLimitIsExact) {
  EXPECT_LT(ManyKeys(kKeysThatFit).size(), kMaxSaveBytes) << "a file of many keys that the game must read";
  EXPECT_LT(ManyKeysTight().size(), kMaxSaveBytes) << "refused for its written form, not its length";
  EXPECT_EQ(JustTooLong().size(), kMaxSaveBytes + 1);
  EXPECT_FALSE(DecodeSave(JustTooLong()).ok);
  // Room for the few bytes of the game's own layout.
  const std::string fits = Padded(kMaxSaveBytes - 100);
  EXPECT_TRUE(DecodeSave(fits).ok) << DecodeSave(fits).error;
}

class SaveTextTest : public testsupport::EngineTest {
 protected:
  TempDir dir;
};

// Text that is not UTF-8 can't be written as JSON: it is repaired where it is set, said once per
// value, and everything else of the commit is written.
TEST_F(SaveTextTest, TextThatIsNotUtf8IsRepairedAndTheRestIsWritten) {
  const std::string bad = "Arch\xff" "er\xc3";
  const std::string repaired = "Arch\xef\xbf\xbd" "er\xef\xbf\xbd";
  LogCapture logs;
  SaveStore store(dir.Path().string());
  store.Open();
  store.Set("coins", 5);
  store.Set("name", bad);
  store.Set("settings", SaveDict{{bad, std::string(bad)}, {"on", true}});
  store.Set(std::string_view(bad), 7);
  EXPECT_TRUE(store.Commit());
  EXPECT_EQ(logs.warnings.size(), 3u);
  EXPECT_TRUE(logs.Saw("\"name\" was given text that is not UTF-8"));
  EXPECT_TRUE(logs.Saw("a tag that is not UTF-8 text is refused"));

  SaveStore reader(dir.Path().string());
  EXPECT_EQ(reader.Open().outcome, SaveLoadOutcome::Loaded);
  EXPECT_EQ(reader.Get<int32_t>("coins"), 5);
  EXPECT_EQ(reader.Get<std::string>("name"), repaired);
  EXPECT_EQ(reader.Get<SaveDict>("settings"), (SaveDict{{repaired, repaired}, {"on", true}}));
  EXPECT_FALSE(reader.Has(bad));
}

// A folder where the save goes refuses every write. The game is told once, the backup is read,
// and no start leaves a new empty copy behind.
TEST_F(SaveTextTest, AFolderInPlaceOfTheSaveIsToldOnceAndCopiesNothing) {
  struct Case {
    bool backup;
    SaveLoadOutcome outcome;
    int32_t coins;
  };
  for (const Case c : {Case{true, SaveLoadOutcome::RestoredFromBackup, 90}, Case{false, SaveLoadOutcome::Fresh, 0}}) {
    SCOPED_TRACE(c.backup ? "with a backup" : "without a backup");
    TempDir folder;
    std::filesystem::create_directory(folder.Path() / "save.json");
    if (c.backup) folder.Write("save.backup.json", Fixture("good-backup.json"));
    LogCapture logs;
    for (int start = 0; start < 2; ++start) {
      SaveStore store(folder.Path().string());
      EXPECT_EQ(store.Open().outcome, c.outcome);
      EXPECT_EQ(store.Get<int32_t>("coins"), c.coins);
      EXPECT_FALSE(store.TakeLoadNotice()) << "nothing was lost: the folder holds no save";
      for (int frame = 0; frame < 3; ++frame) {
        store.Set("coins", frame);
        EXPECT_FALSE(store.Commit());
      }
      const std::optional<std::string> failure = store.TakeWriteFailure();
      ASSERT_TRUE(failure);
      EXPECT_NE(failure->find("is a folder"), std::string::npos) << *failure;
      EXPECT_FALSE(store.TakeWriteFailure()) << "told once";
    }
    int saidCantSave = 0;
    for (const std::string& line : logs.warnings) saidCantSave += line.find("can't be saved") != std::string::npos;
    EXPECT_EQ(saidCantSave, 2) << "once a start, not once a frame";
    EXPECT_FALSE(folder.Has("save.damaged-1.json"));
    EXPECT_EQ(folder.Read("save.backup.json"), c.backup ? Fixture("good-backup.json") : "");
  }
}

TEST(SaveNotices, ReachStderrWhileTheDeveloperLogIsOff) {
#ifdef __EMSCRIPTEN__
  GTEST_SKIP() << "the browser's standard error is the console, which the test can't capture";
#endif
  log::SetEnabled(false);
  ::testing::internal::CaptureStderr();
  log::Warning("developer line");
  log::Notice("save: a line for the player");
  const std::string err = ::testing::internal::GetCapturedStderr();
  log::SetEnabled(true);
  EXPECT_EQ(err, "warning: save: a line for the player\n");
}

}  // namespace
