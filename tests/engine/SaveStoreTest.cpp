/*
 * Exercises the save store against real files in a temporary folder. Values are set in memory,
 * reach the disk at a commit, and are then checked through a second store that opens the same
 * folder, so a result cannot come from the first store's memory. Other tests compare the
 * incremental writer with the plain encoder and follow side files, which are committed along with
 * the values. The recovery suite puts chosen main and backup files in place before the load and
 * checks the outcome, the kept damaged copies and the state of the next start.
 */
#include <sys/stat.h>

#include <cmath>
#include <filesystem>
#include <limits>

#include "engine/store/SaveFormat.h"
#include "engine/store/SaveStore.h"
#include "support/EngineTest.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

using namespace engine;
using testsupport::LogCapture;
using testsupport::TempDir;

namespace {

// What a commit left on disk, through a second store that reads the folder afresh.
SaveValues ReadBack(const TempDir& dir) {
  SaveStore reader(dir.Path().string());
  reader.Open();
  SaveValues values;
  // Other tags are left out of the result, and these four must hold ints: `Find` gives an empty
  // optional for another type, and it is dereferenced here.
  for (const std::string& tag : {"a", "b", "coins", "caps"})
    if (reader.Has(tag)) values.emplace(tag, *reader.Find<int32_t>(tag));
  return values;
}

// Gives the inode number, so a different value shows that another file now stands at the path. It
// is 0 if the file cannot be examined.
ino_t FileIdentity(const std::string& path) {
  struct stat info {};
  return ::stat(path.c_str(), &info) == 0 ? info.st_ino : 0;
}

class SaveStoreTest : public testsupport::EngineTest {
 protected:
  // Each call replaces the fixture's store, so a reference from an earlier call is no longer
  // valid.
  SaveStore& OpenStore() {
    store = std::make_unique<SaveStore>(dir.Path().string());
    store->Open();
    return *store;
  }
  // Declared before `store`, and so destroyed after it: the store does not outlive the object that
  // owns its folder.
  TempDir dir;
  std::unique_ptr<SaveStore> store;
};

TEST_F(SaveStoreTest, EveryTypeRoundTripsThroughTheFileExactly) {
  const float denormal = std::numeric_limits<float>::denorm_min();
  // The values sit at the edges of each type: shortest-digit floats, signed zero, non-finite
  // numbers, an embedded zero byte (hence the explicit length 3), a leap second, and empty
  // containers that must keep their element type.
  const std::vector<std::pair<std::string, SaveValue>> cases = {
      {"int min", std::numeric_limits<int32_t>::min()},
      {"int max", std::numeric_limits<int32_t>::max()},
      {"bool", true},
      {"float tenth", 0.1f},
      {"float third", 1.0f / 3.0f},
      {"float negative zero", -0.0f},
      {"float denormal", denormal},
      {"float max", std::numeric_limits<float>::max()},
      {"float lowest", std::numeric_limits<float>::lowest()},
      {"float next after one", std::nextafter(1.0f, 2.0f)},
      {"float infinity", std::numeric_limits<float>::infinity()},
      {"float minus infinity", -std::numeric_limits<float>::infinity()},
      {"float nan", std::numeric_limits<float>::quiet_NaN()},
      {"string empty", std::string()},
      {"string quotes", std::string("say \"hi\" \\ 'there' {}[],:")},
      {"string lines", std::string("one\ntwo\r\nthree\ttab")},
      {"string nul", std::string("a\0b", 3)},
      {"string japanese", std::string("矢の雨 アーチャー")},
      {"string emoji", std::string("🏹🛡️👑")},
      {"date", DateTime{2026, 12, 29, 23, 59, 60}},
      {"date year one", DateTime{1, 1, 1, 0, 0, 0}},
      {"int list", std::vector<int32_t>{0, 0, -1, -1, 1003}},
      {"int list empty", std::vector<int32_t>{}},
      {"bool list", std::vector<bool>{false, true, false, false}},
      {"dict", SaveDict{{"gold", 5}, {"on", true}, {"rate", 0.7f}, {"名前", std::string("姫")}, {"day", DateTime{2027, 2, 3, 4, 5, 6}}}},
      {"dict empty", SaveDict{}},
  };
  SaveStore& writer = OpenStore();
  // `visit` hands `Set` the concrete type rather than the variant. `tag` is captured through an
  // initialiser because a structured binding cannot be captured directly before C++20.
  for (const auto& [tag, value] : cases) std::visit([&, &tag = tag](const auto& v) { writer.Set(tag, v); }, value);
  ASSERT_TRUE(writer.Commit());

  SaveStore reader(dir.Path().string());
  EXPECT_EQ(reader.Open().outcome, SaveLoadOutcome::Loaded);
  for (const auto& [tag, value] : cases) {
    SCOPED_TRACE(tag);
    std::visit(
        [&, &tag = tag](const auto& expected) {
          using T = std::decay_t<decltype(expected)>;
          // Asking for the exact type makes a value that came back as another type fail, such as a
          // float read as an int.
          const std::optional<T> got = reader.Find<T>(tag);
          ASSERT_TRUE(got.has_value());
          // Plain `==` would not do: NaN is unequal to itself, and -0.0 equals 0.0.
          EXPECT_TRUE(SameSaveValue(*got, expected)) << "read back differs";
        },
        value);
  }
}

// The writer keeps each value's text from one commit to the next: whatever comes, changes type
// or goes between two commits, its text is the encoder's, byte for byte.
TEST(SaveWriter, WritesWhatTheEncoderWritesAsValuesComeChangeAndGo) {
  // The smallest int is written as a subtraction because 2147483648 does not fit in an int before
  // the minus is applied.
  const SaveValues every = {
      {"int", -2147483647 - 1},
      {"bool", false},
      {"float", -0.0f},
      {"float big", 1e20f},
      {"string", std::string("say \"hi\"\n\t\x01 矢")},
      {"date", DateTime{2026, 12, 29, 23, 59, 60}},
      {"ints", std::vector<int32_t>{0, -1, 1003}},
      {"no ints", std::vector<int32_t>{}},
      {"bools", std::vector<bool>{true, false}},
      {"dict", SaveDict{{"gold", 5}, {"on", true}, {"名前", std::string("姫")}}},
      {"no dict", SaveDict{}},
      {"key \"quoted\"\n", 1},
  };
  SaveValues changed = every;
  changed["int"] = 7;
  changed["bool"] = true;
  // Only the sign changes here. The two zeros compare equal with `==`, so a writer that used it to
  // spot changes would keep the old text.
  changed["float"] = 0.0f;
  changed["ints"] = std::vector<int32_t>{5};
  changed.erase("dict");
  changed["string"] = 12;  // another type under the same tag
  changed["new"] = std::string("late");
  // The order takes the writer from nothing to one tag, to many, through edits and back, and to
  // nothing again. `changed` has 12 entries just as `every` has, one removed and one added, so the
  // count alone does not reveal the difference.
  const SaveValues steps[] = {{}, {{"coins", 1}}, every, changed, every, {{"coins", 2}}, {}};
  // One writer serves all the steps; a new one for each would have no kept text to get wrong.
  SaveWriter writer;
  for (const SaveValues& values : steps) {
    SCOPED_TRACE(values.size());
    EXPECT_EQ(writer.Encode(values), EncodeSave(values));
  }
}

TEST_F(SaveStoreTest, AWriteReadsAtOnceAndAFrameCommitsOnceOnlyWhenSomethingChanged) {
  SaveStore& s = OpenStore();
  // As a system of the commit phase, the store is given its chance to commit by each `RunFrame`,
  // with no explicit call.
  scene.AddSystem(Phase::Commit, s);
  s.Set("coins", 100);
  scene.RunFrame();
  ASSERT_EQ(s.CommitCount(), 1);

  // A purchase: the price and what it bought, in one frame.
  s.Set("coins", s.Get<int32_t>("coins") - 30);
  s.Set("caps", 7);
  EXPECT_EQ(s.Get<int32_t>("coins"), 70) << "a write is readable at once";
  EXPECT_EQ(ReadBack(dir), (SaveValues{{"coins", 100}})) << "nothing reaches the disk before the frame's commit";
  scene.RunFrame();
  // Two writes in one frame raise the count by one, so the price and the goods reach the disk
  // together.
  EXPECT_EQ(s.CommitCount(), 2);
  EXPECT_EQ(ReadBack(dir), (SaveValues{{"caps", 7}, {"coins", 70}}));

  const ino_t written = FileIdentity(s.MainPath());
  s.Set("coins", 70);  // the same value again is no change
  scene.RunFrames(3);
  EXPECT_EQ(s.CommitCount(), 2);
  EXPECT_EQ(FileIdentity(s.MainPath()), written) << "a frame without a change rewrote the file";

  s.Set("a", 1);
  s.Delete("a");  // still a change: the file is rewritten with what is there now
  scene.RunFrame();
  EXPECT_EQ(s.CommitCount(), 3);
}

TEST_F(SaveStoreTest, DeleteRemovesOneTagAndDeleteAllOnlyTheSavesFilesInsideTheDataFolder) {
  // The files around this folder are decoys: one has the save's own name a level up, another has
  // it in a subfolder, and both must survive.
  const std::string data = dir / "data";
  dir.Write("outside.flag", "keep");
  dir.Write("save.json", "keep");
  dir.Write("data/notes.txt", "keep");
  dir.Write("data/sub/save.json", "keep");
  // The link's name matches a side file. Deleting it must remove the link itself and leave its
  // target, which is read again below.
  std::filesystem::create_symlink(dir / "outside.flag", data + "/linked.flag");

  SaveStore s(data);
  s.Open();
  s.Set("a", 1);
  s.Set("b", 2);
  s.WriteSide("FLG_HINT", "1");
  ASSERT_TRUE(s.Commit());
  s.Delete("a");
  ASSERT_TRUE(s.Commit());
  {
    SaveStore reader(data);
    reader.Open();
    EXPECT_FALSE(reader.Has("a"));
    EXPECT_TRUE(reader.Has("b"));
  }

  // Takes effect in memory and on disk at once; no commit follows before the checks.
  s.DeleteAll();
  EXPECT_FALSE(s.Has("b"));
  EXPECT_FALSE(s.HasSide("FLG_HINT"));
  for (const char* gone : {"data/save.json", "data/save.backup.json", "data/FLG_HINT.flag", "data/linked.flag"})
    EXPECT_FALSE(dir.Has(gone)) << gone;
  for (const char* kept : {"outside.flag", "save.json", "data/notes.txt", "data/sub/save.json"})
    EXPECT_EQ(dir.Read(kept), "keep") << kept;
  SaveStore reader(data);
  EXPECT_EQ(reader.Open().outcome, SaveLoadOutcome::Fresh);
}

TEST_F(SaveStoreTest, SideFilesReadAtOnceReachTheDiskAtTheCommitAndRefuseNamesThatLeaveTheFolder) {
  LogCapture logs;
  SaveStore& s = OpenStore();
  EXPECT_FALSE(s.HasSide("FLG_FIRST_VISIT"));
  s.WriteSide("FLG_FIRST_VISIT", "true");
  // Answered from memory, since the file does not exist until the commit.
  EXPECT_EQ(s.ReadSide("FLG_FIRST_VISIT"), "true");
  EXPECT_FALSE(dir.Has("FLG_FIRST_VISIT.flag"));
  ASSERT_TRUE(s.Commit());
  SaveStore reader(dir.Path().string());
  reader.Open();
  EXPECT_EQ(reader.ReadSide("FLG_FIRST_VISIT"), "true");

  for (const char* bad : {"", "../escape", "a/b", ".hidden"}) {
    s.WriteSide(bad, "x");
    EXPECT_FALSE(s.HasSide(bad)) << bad;
  }
  // The commit above left nothing pending, so a refused name must not mark the store as changed
  // either.
  EXPECT_FALSE(s.HasChanges());
  EXPECT_TRUE(logs.Saw("not a side file name"));
  // With its extension added, "../escape" would have landed here, beside the save folder.
  EXPECT_FALSE(std::filesystem::exists(dir.Path().parent_path() / "escape.flag"));
}

// The side files come after the save file: a save that cannot be replaced holds them back too.
TEST_F(SaveStoreTest, ASideFileNeverReachesTheDiskBeforeTheValuesWrittenWithIt) {
  LogCapture logs;
  // Opened before the blocking folder is made, so the load finds an empty directory and only the
  // commit meets the obstacle.
  SaveStore& s = OpenStore();
  // A folder in the save file's place makes its replacement fail and leaves the side files writable.
  std::filesystem::create_directories(dir.Path() / "save.json" / "blocker");
  s.Set("coins", 40);
  s.WriteSide("FLG_BOUGHT", "true");
  EXPECT_FALSE(s.Commit());
  EXPECT_FALSE(dir.Has("FLG_BOUGHT.flag"));
  EXPECT_TRUE(s.HasChanges()) << "nothing of the frame is dropped";

  std::filesystem::remove_all(dir.Path() / "save.json");
  // No value is set again: the failed commit kept both the coins and the side file pending, and
  // this one writes them.
  ASSERT_TRUE(s.Commit());
  EXPECT_EQ(ReadBack(dir), (SaveValues{{"coins", 40}}));
  EXPECT_EQ(dir.Read("FLG_BOUGHT.flag"), "true");
}

TEST_F(SaveStoreTest, AValueOfTheWrongTypeReadsAsTheDefaultAndIsLoggedOnce) {
  LogCapture logs;
  SaveStore& s = OpenStore();
  s.Set("name", "Archer0042");
  EXPECT_EQ(s.Get<int32_t>("name"), 0);
  EXPECT_EQ(s.Get<int32_t>("name", -1), -1);
  EXPECT_FALSE(s.Find<std::vector<int32_t>>("name").has_value());
  EXPECT_EQ(s.Get<std::string>("name"), "Archer0042") << "the stored value is untouched";
  // Three reads with a wrong type give one warning, although the third asks for a list and not an
  // int. The warning names the type of the first read.
  ASSERT_EQ(logs.warnings.size(), 1u);
  EXPECT_TRUE(logs.Saw("\"name\" holds a value of type string; read as int it gives the default"));
}

TEST_F(SaveStoreTest, ACommitBeforeTheLoadNeverReplacesTheSave) {
  LogCapture logs;
  dir.Write("save.json", EncodeSave({{"coins", 500}}));
  SaveStore s(dir.Path().string());
  // A store that has not loaded knows nothing of the 500 coins; letting it commit would replace
  // them with 0.
  s.Set("coins", 0);
  EXPECT_FALSE(s.Commit());
  EXPECT_TRUE(logs.Saw("before the save was opened"));
  EXPECT_EQ(ReadBack(dir), (SaveValues{{"coins", 500}}));
}

// One starting state of the folder and what the load must make of it. An empty `main` or `backup`
// means that the file is absent, not that it has no content.
struct RecoveryCase {
  const char* name;
  std::optional<std::string> main, backup;
  SaveLoadOutcome outcome;
  std::optional<int32_t> coins;  // what the load gives
  // Counts copies made by this load and leaves out the older one that the test puts there first.
  // Above zero, `main` must be present, because the test compares its bytes.
  int damagedCopies;
};

// GoogleTest finds this by overload and prints the case's name in place of its raw contents.
void PrintTo(const RecoveryCase& c, std::ostream* out) { *out << c.name; }

class SaveRecoveryTest : public SaveStoreTest, public ::testing::WithParamInterface<RecoveryCase> {};

TEST_P(SaveRecoveryTest, ALoadKeepsWhatItCannotReadAndSaysWhatHappened) {
  const RecoveryCase& c = GetParam();
  LogCapture logs;
  // Number 1 is already taken, so a new copy must go to number 2 and not overwrite it.
  dir.Write("save.damaged-1.json", "an older damaged copy");
  if (c.main) dir.Write("save.json", *c.main);
  if (c.backup) dir.Write("save.backup.json", *c.backup);

  SaveStore& s = *(store = std::make_unique<SaveStore>(dir.Path().string()));
  const SaveLoadReport report = s.Open();
  EXPECT_EQ(report.outcome, c.outcome);
  EXPECT_EQ(s.Find<int32_t>("coins"), c.coins);
  ASSERT_EQ(static_cast<int>(report.damagedCopies.size()), c.damagedCopies);
  EXPECT_EQ(dir.Read("save.damaged-1.json"), "an older damaged copy");
  // The main file takes the first free number. When the backup is damaged too, its copy is checked
  // only through the count.
  if (c.damagedCopies > 0) EXPECT_EQ(dir.Read("save.damaged-2.json"), *c.main) << "the damaged bytes are kept as they were";

  // A missing main file restored from the backup counts as recovered even though it leaves no
  // damaged copy.
  const bool recovered = c.outcome == SaveLoadOutcome::RestoredFromBackup || c.outcome == SaveLoadOutcome::StartedOver;
  // This call consumes the notice, so the same call on the next line must come back empty.
  EXPECT_EQ(s.TakeLoadNotice().has_value(), recovered);
  EXPECT_FALSE(s.TakeLoadNotice().has_value()) << "the notice is given once";
  EXPECT_EQ(!logs.warnings.empty(), recovered);

  // Starting over also ends in `Loaded` here: a save without coins was written, so the folder is
  // no longer fresh.
  SaveStore again(dir.Path().string());
  EXPECT_EQ(again.Open().outcome, c.outcome == SaveLoadOutcome::Fresh ? SaveLoadOutcome::Fresh : SaveLoadOutcome::Loaded)
      << "a recovered save is written back at once, so the next start is a normal one";
  EXPECT_EQ(again.Find<int32_t>("coins"), c.coins);
}

// The amounts differ so that the coins tell which file was loaded: 120 from the main file, 90 from
// the backup. `kHalfWritten` must stay below `kGood`, as these constants are initialised from top
// to bottom.
const std::string kGood = EncodeSave({{"coins", 120}});
const std::string kOlder = EncodeSave({{"coins", 90}});
const std::string kHalfWritten = kGood.substr(0, kGood.size() / 2);

// The damaged inputs fail at different depths: cut-off text, bytes that are not JSON, sound JSON
// with text where an int belongs, and a version number too high to accept. With a good backup the
// result is 90 coins; with a bad one or none, the store starts over.
INSTANTIATE_TEST_SUITE_P(
    Files, SaveRecoveryTest,
    ::testing::Values(RecoveryCase{"first_start", std::nullopt, std::nullopt, SaveLoadOutcome::Fresh, std::nullopt, 0},
                      RecoveryCase{"good", kGood, kOlder, SaveLoadOutcome::Loaded, 120, 0},
                      RecoveryCase{"half_written_with_backup", kHalfWritten, kOlder, SaveLoadOutcome::RestoredFromBackup, 90, 1},
                      RecoveryCase{"not_json_without_backup", std::string("\x01\xff garbage"), std::nullopt, SaveLoadOutcome::StartedOver, std::nullopt, 1},
                      RecoveryCase{"bad_entry_bad_backup", R"({"format":"arrowfall save","version":1,"values":{"coins":{"int":"many"}}})",
                                   std::string("{"), SaveLoadOutcome::StartedOver, std::nullopt, 2},
                      RecoveryCase{"newer_version", R"({"format":"arrowfall save","version":99,"values":{}})", kOlder,
                                   SaveLoadOutcome::RestoredFromBackup, 90, 1},
                      RecoveryCase{"missing_with_backup", std::nullopt, kOlder, SaveLoadOutcome::RestoredFromBackup, 90, 0}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
