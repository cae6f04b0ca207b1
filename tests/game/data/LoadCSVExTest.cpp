/*
 * Checks how the text given to LoadInner is cut into records and fields, and how rows are then
 * found by id, sub id and language column. The fixture counts error-level log lines, so a test can
 * tell a table that ends quietly from a load that stopped on a bad record.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "game/data/CSaveData.h"
#include "game/data/LoadCSVEx.h"
#include "game/support/FreshProcess.h"

using namespace game;

namespace {

class LoadCSVExTest : public ::testing::Test {
 protected:
  void SetUp() override {
    errors = 0;
    engine::log::SetSink([this](engine::log::Level level, std::string_view) { errors += level == engine::log::Level::Error; });
  }
  // The sink captures this fixture, so it must be gone before the fixture is destroyed.
  void TearDown() override { engine::log::SetSink(nullptr); }
  testsupport::FreshProcess fresh;
  int errors = 0;
};

TEST_F(LoadCSVExTest, RecordsEndAtHashOrLineBreakAndTheHeaderIsSkipped) {
  LoadCSVEx table;
  table.LoadInner("h#\n1,0,やあ,Hi#\n2,0,A<BR>B,Q#\n", true);
  ASSERT_EQ(table.Rows().size(), 2u);
  EXPECT_EQ(table.Rows()[0].texts, (std::vector<std::string>{"やあ", "Hi"}));
  EXPECT_EQ(table.Rows()[1].texts, (std::vector<std::string>{"A\nB", "Q"}));
  EXPECT_EQ(errors, 0) << "an empty last record ends the table quietly";
  EXPECT_EQ(table.GetTextData(1), "やあ");
  // The language is an index into texts, read at lookup: the same loaded row now gives its second
  // text.
  CSaveData::s_settedLang = 1;
  EXPECT_EQ(table.GetTextData(1), "Hi");
  EXPECT_EQ(table.GetTextData(3), "");
}

TEST_F(LoadCSVExTest, CarriageReturnsStayInTheLastFieldAndQuotesAreDropped) {
  LoadCSVEx table;
  table.LoadInner("1,0,x\r\n2,0,\"y\"", false);
  ASSERT_EQ(table.Rows().size(), 2u);
  EXPECT_EQ(table.Rows()[0].texts[0], "x\r");
  EXPECT_EQ(table.Rows()[1].texts[0], "y");
}

TEST_F(LoadCSVExTest, MalformedRecordsEndTheLoadWithAnErrorAndKeepEarlierRows) {
  LoadCSVEx blankCrlf;
  blankCrlf.LoadInner("1,0,a\r\n\r\n2,0,b\r\n", false);
  EXPECT_EQ(blankCrlf.Rows().size(), 1u);
  EXPECT_EQ(errors, 1) << "a blank CRLF line is a record of one carriage return, without a second field";

  LoadCSVEx noComma;
  noComma.LoadInner("1,0,a#2,0,b#3#4,0,c", false);
  // The record "3" has no comma, so loading stops there and "4,0,c" never becomes a row. The error
  // count is 2 because it still includes the one from blankCrlf.
  EXPECT_EQ(noComma.Rows().size(), 2u);
  EXPECT_EQ(errors, 2);
}

TEST_F(LoadCSVExTest, IdsCompareAsDecimalTextAndTheFirstMatchWins) {
  LoadCSVEx table;
  table.LoadInner("01,0,zero-one#5,0,first#5,0,second#7,2,talk a#8,2,talk b", false);
  // The stored id is the text "01", which differs from "1".
  EXPECT_EQ(table.GetData(1, 0), nullptr);
  ASSERT_NE(table.GetData(5, 0), nullptr);
  EXPECT_EQ(table.GetData(5, 0)->texts[0], "first");
  const auto talk = table.GetDataListBySubId(2);
  ASSERT_EQ(talk.size(), 2u);
  EXPECT_EQ(talk[1].texts[0], "talk b");
  EXPECT_TRUE(table.GetDataListBySubId(9).empty());
}

}  // namespace
