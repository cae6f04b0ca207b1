// The game's button looks stay readable: each label against its own face.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "content/scenes/KitTheme.h"

namespace {

constexpr double kLeastContrast = 3.0;  // large text on a button

// Relative luminance as WCAG defines it, from 0 for black to 1 for white: the sRGB channels are
// made linear, then weighted. Alpha plays no part.
double Luminance(const glm::vec4& c) {
  auto channel = [](double v) { return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4); };
  return 0.2126 * channel(c.r) + 0.7152 * channel(c.g) + 0.0722 * channel(c.b);
}

// Runs from 1 for equal luminances to 21 for black on white (1.05 / 0.05); the order of the
// arguments does not matter.
double Contrast(const glm::vec4& a, const glm::vec4& b) {
  const double la = Luminance(a), lb = Luminance(b);
  return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST(KitThemeTest, EveryLabelStandsOutOfItsFace) {
  const engine::Theme& theme = content::KitTheme();
  for (size_t i = 0; i < theme.looks.size(); ++i) {
    SCOPED_TRACE("look " + std::to_string(i));
    EXPECT_GE(Contrast(theme.looks[i].text, theme.looks[i].face), kLeastContrast);
  }
  // The disabled look is held outside looks, so the loop above does not reach it.
  EXPECT_GE(Contrast(theme.disabled.text, theme.disabled.face), kLeastContrast) << "disabled";
}

}  // namespace
