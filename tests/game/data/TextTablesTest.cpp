// The shipped text tables, read by the game's own reader: every row a screen shows is there in
// both languages with the blanks its screen fills, and the princess has every talk she plays.
// (tools/check-texts checks the file format line by line; this checks what the game gets.)
#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "engine/host/FolderFiles.h"
#include "game/data/CSaveData.h"
#include "game/data/LoadCSVEx.h"
#include "game/support/FreshProcess.h"
#include "game/data/TextResource.h"
#include "support/LogCapture.h"

using namespace game;

namespace {

constexpr const char* kUiTable = "table/story_table";
constexpr const char* kTalkTable = "table/chara_talk_table";
constexpr size_t kLanguages = 2;

// Every row that a screen, popup, announcement or talk shows, by where it is shown.
const std::vector<int> kShownRows = {
    66, 203, 300,                                     // start-up and quitting
    46, 47, 49, 50, 65, 95, 127, 128, 165, 62, 63,    // connecting, rooms, leaving a match
    61, 68, 69, 70, 71, 121, 131,                     // title
    149, 150, 154, 156, 157, 158, 159, 160, 161, 164, 275, 276, 277,  // quick messages
    133, 145, 248, 8, 9, 21, 22, 120, 250, 251,       // in the match
    7, 59, 282,                                       // results
    297, 298, 299,                                    // settings
    16, 17, 18, 19, 103, 134, 135, 236, 237, 240, 241, 254,  // avatar screen and its grid
    45, 252, 253,                                     // gacha and cap blend
    210, 211, 212, 213, 214, 215, 216, 217, 218, 219, 220, 221, 222, 223,  // weapons
    226, 228, 229, 234, 235, 238, 239, 244, 255, 292, 293, 294,  // weapon panel
    96, 97,                                           // login bonus
    141, 142, 148, 187, 188,                          // princess talk
    23, 24, 25, 26, 27, 28, 29, 30, 31, 32, 33, 34, 35, 36, 37, 38, 39, 40, 41, 42, 43, 44, 60,  // tutorial
    76, 117,                                          // share
};

// The blanks a screen fills in a row: a name, a count, a price, a weapon.
const std::map<int, std::set<std::string>> kBlanks = {
    {8, {"{0}"}},   {21, {"{0}"}},  {120, {"{0}"}}, {96, {"{0}"}},         {141, {"{0}"}},
    {228, {"{0}", "{1}"}}, {229, {"{0}", "{1}"}}, {235, {"{0}"}}, {292, {"{0}"}},
};

// Talks that follow the day's talk: the retry video's, no game chosen, and the three results.
const std::vector<int> kFollowUpTalks = {99999, 1000, 1001, 1002, 1003};
constexpr int kFirstFollowUpTalk = 1000;
constexpr size_t kTalkColumns = kLanguages + 2;  // speaker and face come before the lines

std::set<std::string> BlanksIn(const std::string& text) {
  std::set<std::string> blanks;
  for (size_t open = text.find('{'); open != std::string::npos; open = text.find('{', open + 1)) {
    const size_t close = text.find('}', open);
    if (close != std::string::npos) blanks.insert(text.substr(open, close - open + 1));
  }
  return blanks;
}

class TextTablesTest : public ::testing::Test {
 protected:
  void SetUp() override { BindTextResources(&files); }
  testsupport::FreshProcess fresh;

  // The table as the game loads it, with the count of the file's lines after its header.
  LoadCSVEx Load(const char* path, size_t& fileRows) {
    const std::optional<std::string> text = files.ReadResource(std::string(path) + ".csv");
    EXPECT_TRUE(text.has_value()) << path;
    fileRows = text ? static_cast<size_t>(std::count(text->begin(), text->end(), '\n')) - 1 : 0;
    testsupport::LogCapture log;
    LoadCSVEx table(path, true);
    EXPECT_TRUE(log.warnings.empty()) << path << ": " << (log.warnings.empty() ? "" : log.warnings.front());
    return table;
  }

  engine::FolderFiles files{ARROWFALL_SOURCE_ASSET_DIR, "."};
};

TEST_F(TextTablesTest, EveryShownRowIsThereInBothLanguagesWithItsBlanks) {
  size_t fileRows = 0;
  const LoadCSVEx table = Load(kUiTable, fileRows);
  EXPECT_EQ(table.Rows().size(), fileRows) << "the reader stopped early or split a record";
  for (int id : kShownRows) {
    const LoadCSVEx::ColumnInfo* row = table.GetData(id, 0);
    if (!row || row->texts.size() != kLanguages) {
      ADD_FAILURE() << "row " << id << (row ? " has " + std::to_string(row->texts.size()) + " texts" : " is missing");
      continue;
    }
    const auto wanted = kBlanks.find(id);
    for (const std::string& text : row->texts) {
      EXPECT_FALSE(text.empty()) << "row " << id;
      EXPECT_EQ(BlanksIn(text), wanted == kBlanks.end() ? std::set<std::string>{} : wanted->second)
          << "row " << id << ": " << text;
    }
  }
}

TEST_F(TextTablesTest, ThePrincessHasADayTalkForEachDayInTurnAndEveryFollowUp) {
  size_t fileRows = 0;
  const LoadCSVEx table = Load(kTalkTable, fileRows);
  EXPECT_EQ(table.Rows().size(), fileRows) << "the reader stopped early or split a record";
  for (const LoadCSVEx::ColumnInfo& row : table.Rows()) {
    ASSERT_EQ(row.texts.size(), kTalkColumns) << "talk row " << row.id;
    EXPECT_TRUE(row.texts[0] == "0" || row.texts[0] == "1") << "talk row " << row.id << " speaker";
    EXPECT_FALSE(row.texts[2].empty() || row.texts[3].empty()) << "talk row " << row.id;
  }

  // The day counter moves on only past a talk with lines, so a gap would end the day talks there.
  std::set<int> dayTalks;
  for (const LoadCSVEx::ColumnInfo& row : table.Rows())
    if (std::stoi(row.subId) < kFirstFollowUpTalk) dayTalks.insert(std::stoi(row.subId));
  ASSERT_FALSE(dayTalks.empty());
  EXPECT_EQ(*dayTalks.begin(), 0);
  EXPECT_EQ(*dayTalks.rbegin(), static_cast<int>(dayTalks.size()) - 1) << "the day talks have a gap";

  for (int talk : kFollowUpTalks) EXPECT_FALSE(table.GetDataListBySubId(talk).empty()) << "talk " << talk;
}

}  // namespace
