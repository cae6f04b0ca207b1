#include <gtest/gtest.h>

#include "host/common/InputScript.h"

using namespace engine;
using host::ParseInputScript;
using host::ScriptEvent;
using Kind = ScriptEvent::Kind;

namespace {

TEST(InputScriptTest, EveryKindOfLineParsesAndEventsComeInTimeOrder) {
  const auto script = ParseInputScript(
      "# a comment, then a blank line\n"
      "\n"
      "at 2.0 touch 1 down 300 400\r\n"
      "at 1.5 press back\n"
      "  at 2.0 touch 1 move 310.5 400\n"
      "at 2.2 touch 1 up 310.5 400\n"
      "at 2.5 release Back\n"
      "at 3 type 矢の雨  two spaces\n");
  ASSERT_TRUE(script.Ok()) << script.error;
  const std::vector<ScriptEvent> expected = {
      {.at = 1.5, .kind = Kind::Press, .key = Key::Back},
      {.at = 2.0, .kind = Kind::TouchDown, .finger = 1, .position = {300, 400}},
      {.at = 2.0, .kind = Kind::TouchMove, .finger = 1, .position = {310.5f, 400}},
      {.at = 2.2, .kind = Kind::TouchUp, .finger = 1, .position = {310.5f, 400}},
      {.at = 2.5, .kind = Kind::Release, .key = Key::Back},
      {.at = 3.0, .kind = Kind::Type, .text = "矢の雨  two spaces"},
  };
  EXPECT_EQ(script.events, expected);
}

TEST(InputScriptTest, ABadLineRefusesTheScriptAndSaysWhereAndWhy) {
  const std::vector<std::pair<std::string, std::string>> cases = {
      {"at 1 press Back\nwhen 2 press Back", "line 2: expected a line starting 'at', got 'when'"},
      {"at soon press Back", "line 1: expected a time in seconds after 'at'"},
      {"at -1 press Back", "line 1: expected a time in seconds after 'at'"},
      {"at 1 press Escape", "line 1: expected a key name such as Back, Space or F1 after 'press', got 'Escape'"},
      {"at 1 touch one down 1 2", "line 1: expected a finger number after 'touch'"},
      {"at 1 touch 1 tap 1 2", "line 1: expected down, move or up after the finger, got 'tap'"},
      {"at 1 touch 1 down 300", "line 1: expected x and y after 'down'"},
      {"at 1 press Back twice", "line 1: expected the end of the line, got 'twice'"},
      {"at 1 type", "line 1: expected text after 'type'"},
      {"at 1 jump", "line 1: expected press, release, touch or type, got 'jump'"},
  };
  for (const auto& [text, error] : cases) {
    const auto script = ParseInputScript(text);
    EXPECT_EQ(script.error, error) << text;
    EXPECT_TRUE(script.events.empty()) << text;
  }
}

}  // namespace
