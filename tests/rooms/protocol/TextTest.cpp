// Names that reach every peer: what a nickname becomes, and which texts calls may carry.
#include <gtest/gtest.h>

#include "rooms/protocol/Text.h"

using namespace rooms::protocol;

TEST(Text, NicknamesAreFilteredAndCut) {
  const struct {
    std::string raw, shown;
  } cases[] = {
      {"Archer0042", "Archer0042"},
      {"あーちゃー", "あーちゃー"},
      {"Bad\x01Name\n", "BadName"},
      {"\u202Egnp.exe", "gnp.exe"},          // a right-to-left override would flip what others see
      {"zero\u200Bwidth\uFEFF", "zerowidth"},
      {"broken\xC3", "broken"},
      {"\xFF\xFEok", "ok"},
      {"ABCDEFGHIJKLMNOPQRSTUVWXYZ", "ABCDEFGHIJKLMNOP"},
      {"一二三四五六七八九十一二三四五六七八", "一二三四五六七八九十一二三四五六"},
  };
  for (const auto& c : cases) EXPECT_EQ(FilterNickname(c.raw), c.shown) << c.raw;
}

TEST(Text, CallTextsAreRefusedRatherThanMended) {
  EXPECT_EQ(CheckText("ともだち", 16), Refusal::None);
  EXPECT_EQ(CheckText("tab\there", 16), Refusal::BadText);
  EXPECT_EQ(CheckText("\u2066isolate", 16), Refusal::BadText);
  EXPECT_EQ(CheckText("\xC3(", 16), Refusal::BadText);
  EXPECT_EQ(CheckText("seventeen chars!!", 16), Refusal::BadLength);
}
