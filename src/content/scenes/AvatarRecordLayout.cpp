/*
 * Lays out the season record card: a row of season tabs along its top and, below them, tiles with
 * one figure each, two a row. The builders keep no state of their own; they store the highlights,
 * labels and card they make in the screen's m_view, where the screen can reach them later. A tab
 * hands its index to the screen on a click, so season words, highlights and click argument must
 * keep one order. Places are measured from the card's top centre, with y negative downwards.
 */
#include "content/scenes/AvatarRecordLayout.h"

#include <iterator>
#include <string>

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;
using engine::Widget;
using game::CAvatarChangeLayer;

constexpr Words kSeasons[] = {{"シーズン1", "Season 1"}, {"シーズン2", "Season 2"}, {"シーズン3", "Season 3"}, {"今シーズン", "This season"}};
// SeasonTabs reads kSeasons up to and including index kPastSeasons, so a shorter table would be
// read past its end.
static_assert(std::size(kSeasons) == CAvatarChangeLayer::kPastSeasons + 1);

constexpr float kInset = 16.0f;
constexpr glm::vec2 kSeasonSize{122.0f, 76.0f};
constexpr float kSeasonGap = 8.0f;
constexpr float kSeasonText = 26.0f;
// Equal to kSeasonGap, so a highlight ends right at the next tab's edge; a wider one would lie
// over the tab made before it.
constexpr float kHighlight = 8.0f;  // the chosen season's gold shows this wide round its tab
constexpr glm::vec2 kTileSize{256.0f, 92.0f};
constexpr glm::vec2 kTileGap{16.0f, 8.0f};
constexpr float kTilesTop = -(kInset + kSeasonSize.y + kInset);
constexpr float kCaptionText = 24.0f, kValueText = 40.0f;
constexpr glm::vec4 kTile = palette::kSkyLow;

struct Tile {
  const char* name;
  Words caption;
  // The view field that receives this tile's label, so the table can stay constant while the
  // labels are made anew at each build.
  engine::Ref<engine::Label> game::ViewAvatarChangeLayer::*value;
  glm::vec4 colour;
};
using View = game::ViewAvatarChangeLayer;
// Two a row, left then right; the best rank's caption is the season's own (m_mostHighRankTitle).
const Tile kTiles[] = {
    {"Games", {"試合数", "Games"}, &View::m_totalPlayNum, palette::kInk},
    {"Knockouts", {"たおした数", "Knockouts"}, &View::m_killNum, palette::kInk},
    {"BestStreak", {"最高連勝", "Best streak"}, &View::m_consecutiveVictoriesNum, palette::kInk},
    {"Parts", {"アバター", "Avatar parts"}, &View::m_avatarNum, palette::kInk},
    {"WinRate", {"勝率 %", "Win rate %"}, &View::m_winRate, palette::kOrange},
    {"BestRank", {"", ""}, &View::m_topRank, palette::kPink},
    {"ArcherWinRate", {"弓兵の勝率 %", "Archer wins %"}, &View::m_winRate_arrow, palette::kBlue},
    {"ShieldWinRate", {"盾兵の勝率 %", "Shield wins %"}, &View::m_winRate_shield, palette::kGreen},
};

void SeasonTabs(Panel card, CAvatarChangeLayer& screen, const engine::Ref<CAvatarChangeLayer>& layer) {
  const float step = kSeasonSize.x + kSeasonGap;
  for (int i = 0; i <= CAvatarChangeLayer::kPastSeasons; ++i) {
    // Subtracting 1.5 centres four tabs: with a step of 130 they stand at -195, -65, 65 and 195.
    // Another number of seasons needs another offset.
    const glm::vec2 at{(static_cast<float>(i) - 1.5f) * step, -kInset};
    const std::string name = "Season" + std::to_string(i);
    // Made before its tab so that it lies behind it, with just the rim showing.
    Panel highlight = card.Card(name + "Highlight", {.size = kSeasonSize + glm::vec2(2.0f * kHighlight)});
    highlight.GetObject().Get<Widget>()->SetPlace(
        Pinned({0.5f, 1.0f}, at + glm::vec2(0.0f, kHighlight), kSeasonSize + glm::vec2(2.0f * kHighlight)));
    highlight.GetObject().Get<engine::Image>()->color = palette::kGold;
    // Only this season's shows until a tab is chosen.
    highlight.GetObject().SetActive(i == CAvatarChangeLayer::kThisSeason);
    screen.m_view.m_seasonBG[static_cast<size_t>(i)] = highlight.GetObject();
    auto tab = card.Button(name, "", {.size = kSeasonSize, .look = Look::Plain, .textSize = kSeasonText});
    tab->GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 1.0f}, at, kSeasonSize));
    Say(tab.widget, kSeasons[i]).onClick.Add(layer, &CAvatarChangeLayer::OnClick_seasonBtn, i);
  }
}

void Tiles(Panel card, CAvatarChangeLayer& screen) {
  for (size_t i = 0; i < std::size(kTiles); ++i) {
    const Tile& t = kTiles[i];
    const float column = i % 2 == 0 ? -0.5f : 0.5f;
    const float row = static_cast<float>(i / 2);
    // Columns stand at -136 and 136 and rows are 100 apart: i = 5 is the right column of row 2, at
    // (136, -308).
    const glm::vec2 at{column * (kTileSize.x + kTileGap.x), kTilesTop - row * (kTileSize.y + kTileGap.y)};
    Panel tile = card.Card(t.name, {.size = kTileSize});
    tile.GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 1.0f}, at, kTileSize));
    tile.GetObject().Get<engine::Image>()->color = kTile;
    engine::Label& caption = tile.Text("Caption", "", {.at = {0, 24}, .size = {kTileSize.x - 16, 32}, .textSize = kCaptionText}).widget;
    // The best rank tile is known by its view field, so its empty caption words in the table go
    // unused.
    if (t.value == &View::m_topRank) screen.m_view.m_mostHighRankTitle = &caption;
    else Say(caption, t.caption);
    engine::Label& value = tile.Text("Value", CAvatarChangeLayer::kNoFigure, {.at = {0, -16}, .size = {kTileSize.x - 16, 48}, .textSize = kValueText}).widget;
    value.SetColour(t.colour);
    screen.m_view.*t.value = &value;
  }
}

}  // namespace

void BuildRecordPanel(Panel shelf, const Widget::Place& place, CAvatarChangeLayer& screen, const engine::Ref<CAvatarChangeLayer>& layer) {
  Panel card = shelf.Card("Record", {.size = {kTileSize.x * 2.0f + kTileGap.x + 2.0f * kInset, kTileSize.y}});
  card.GetObject().Get<Widget>()->SetPlace(place);
  card.Blocker("Catch");  // a tap on the panel never reaches the grid under it
  // Tabs and tiles come after the blocker so that they lie over it and the tabs still get their
  // taps.
  SeasonTabs(card, screen, layer);
  Tiles(card, screen);
  card.GetObject().SetActive(false);
  screen.m_view.m_myInfoPanel = card.GetObject();
}

}  // namespace content
