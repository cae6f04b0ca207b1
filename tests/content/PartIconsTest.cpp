// The grid's icons, drawn from the parts' own models: every part has one, each shows its own
// model, and a page of them is drawn once and shared.
#include "content/models/PartIcons.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <vector>

#include "content/models/ModelTemplates.h"
#include "game/support/AppTest.h"

namespace {

using Catalogue = game::AvatarPartCatalogue;
using content::models::DrawPartIcon;
using content::models::PartIconAtlas;

// The share of an icon's pixels the part covers: enough to read at a glance, never the whole square.
constexpr double kLeastCover = 0.04, kMostCover = 0.9;

// Every fourth byte from index 3 is a pixel's alpha, and any alpha above zero counts as a whole
// pixel, faint edges included. The result divides by the icon's area, so the icon must not be
// empty; the test below asserts both sides before it calls this.
double Cover(const engine::Pixels& icon) {
  size_t opaque = 0;
  for (size_t i = 3; i < icon.rgba.size(); i += 4) opaque += icon.rgba[i] > 0 ? 1 : 0;
  return static_cast<double>(opaque) / static_cast<double>(icon.width * icon.height);
}

class PartIconsTest : public testsupport::AppTest {
 protected:
  PartIconsTest() { content::models::RegisterModelTemplates(templates); }
};

TEST_F(PartIconsTest, EveryPartDrawsItsIconFromItsModel) {
  struct Kind {
    Catalogue::PARTS_TYPE type;
    std::vector<int> ids;
  };
  std::vector<int> caps;
  for (int i = 0; i < static_cast<int>(Catalogue::NAME_PARTS_CAP.size()); ++i) caps.push_back(i);
  // Cap ids are not one unbroken run: the second set starts at its own base, so its ids are built
  // apart from the first set's. The tests below show the gap, where 25 and 1000 are caps while 26
  // and 999 name nothing.
  for (int i = 0; i < static_cast<int>(Catalogue::NAME_PARTS_CAP2.size()); ++i) caps.push_back(Catalogue::kSecondCapIdBase + i);
  auto all = [](size_t n) {
    std::vector<int> ids(n);
    for (size_t i = 0; i < n; ++i) ids[i] = static_cast<int>(i);
    return ids;
  };
  const Kind kinds[] = {{Catalogue::BODY, all(Catalogue::NAME_PARTS_BODY.size())},
                        {Catalogue::HEAD, all(Catalogue::NAME_PARTS_HEAD.size())},
                        {Catalogue::ACCESSORY, all(Catalogue::NAME_PARTS_ACCESSORY.size())},
                        {Catalogue::CAP, caps}};
  for (const Kind& kind : kinds) {
    const auto start = std::chrono::steady_clock::now();
    for (int id : kind.ids) {
      // A wrong size ends the test at once, because the share of covered pixels means nothing
      // without it. The cover checks only record a failure, so one run lists every part that is
      // too faint or too full.
      const engine::Pixels icon = DrawPartIcon(scene, kind.type, id);
      ASSERT_EQ(icon.width, PartIconAtlas::kIconPixels) << *Catalogue::FindName(kind.type, id);
      ASSERT_EQ(icon.height, PartIconAtlas::kIconPixels);
      const double cover = Cover(icon);
      EXPECT_GT(cover, kLeastCover) << *Catalogue::FindName(kind.type, id);
      EXPECT_LT(cover, kMostCover) << *Catalogue::FindName(kind.type, id);
    }
    // The time is printed for a reader and never checked, so a slow machine cannot fail the test.
    const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
    std::printf("icons of kind %d: %zu in %.0f ms, %.1f ms each\n", kind.type, kind.ids.size(), ms, ms / static_cast<double>(kind.ids.size()));
  }
  EXPECT_EQ(scene.Find("IconStage"), nullptr) << "the stage an icon is drawn on goes at once";
}

TEST_F(PartIconsTest, PartsOfOneStyleDifferInColourAndStylesInOutline) {
  const engine::Pixels black = DrawPartIcon(scene, Catalogue::HEAD, 0);   // Hair Female 01 Black
  const engine::Pixels blonde = DrawPartIcon(scene, Catalogue::HEAD, 1);  // Hair Female 01 Blonde
  const engine::Pixels viking = DrawPartIcon(scene, Catalogue::CAP, 0);
  const engine::Pixels chef = DrawPartIcon(scene, Catalogue::CAP, 1011);
  EXPECT_NE(black.rgba, blonde.rgba);
  EXPECT_NE(viking.rgba, chef.rgba);
  EXPECT_TRUE(DrawPartIcon(scene, Catalogue::CAP, 26).Empty()) << "an id no cap has";
}

TEST_F(PartIconsTest, APageIsDrawnOverFramesOnceAndItsIconsShareIt) {
  auto& atlas = scene.CreateObject("Icons").Add<PartIconAtlas>();
  ASSERT_EQ(scene.GetService<game::AvatarIconSource>(), &atlas);
  constexpr int kPerPage = PartIconAtlas::kPageSide * PartIconAtlas::kPageSide;
  // Asking has a side effect: the call returns nothing but puts the icon's page in line to be
  // drawn, which is what the frames below then work on.
  EXPECT_FALSE(atlas.Icon(Catalogue::HEAD, 0)) << "asked for, not drawn yet";
  const uint64_t before = atlas.Generation();
  // Rounds up, so a last frame with fewer icons still counts. Were a page 64 icons and a frame's
  // share 5, this would give 68 / 5 = 13 frames, the last one drawing 4.
  const int frames = (kPerPage + PartIconAtlas::kIconsPerFrame - 1) / PartIconAtlas::kIconsPerFrame;
  scene.RunFrames(frames - 1);
  EXPECT_FALSE(atlas.Icon(Catalogue::HEAD, 0)) << "a few icons a frame";
  scene.RunFrames(1);
  EXPECT_GT(atlas.Generation(), before);
  const auto first = atlas.Icon(Catalogue::HEAD, 0);
  // The first and last ids of the page must lie on one texture at different places, which shows
  // that one request drew the whole page.
  const auto last = atlas.Icon(Catalogue::HEAD, kPerPage - 1);
  ASSERT_TRUE(first && last);
  EXPECT_EQ(first->texture, last->texture);
  EXPECT_NE(first->rect, last->rect);
  EXPECT_EQ(atlas.PagesReady(), 1u);
  // These two misses also ask for their pages, the second of the heads and the one with the caps,
  // and Finish then draws both without running a frame.
  EXPECT_FALSE(atlas.Icon(Catalogue::HEAD, kPerPage));
  // The second set of caps follows the first in one run of pages.
  EXPECT_FALSE(atlas.Icon(Catalogue::CAP, 1000));
  atlas.Finish();
  const auto next = atlas.Icon(Catalogue::HEAD, kPerPage);
  ASSERT_TRUE(next);
  EXPECT_NE(next->texture, first->texture);
  ASSERT_TRUE(atlas.Icon(Catalogue::CAP, 1000));
  // Cap 25 ends the first set and cap 1000 opens the second, so they are neighbours on one page
  // although their ids are far apart. Cap 25 was never asked for and is there because its page is.
  EXPECT_EQ(atlas.Icon(Catalogue::CAP, 1000)->texture, atlas.Icon(Catalogue::CAP, 25)->texture);
  // Two pages of heads and one of caps.
  EXPECT_EQ(atlas.PagesReady(), 3u);
  EXPECT_FALSE(atlas.Icon(Catalogue::BODY, 237));
  EXPECT_FALSE(atlas.Icon(Catalogue::CAP, 999));
}

}  // namespace
