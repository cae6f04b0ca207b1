/*
 * Builds the announcement layer as a closed tree of panels and hands its parts to a
 * game::CAnnounce by pointer. BuildAnnounceLayer makes the layer object and adds that component
 * first, because MatchView, TeamList and ChanceBanner write into it while they build. TeamList
 * calls Row for each place, and Row gathers one line's widgets in a ViewNameSet that goes into the
 * array for that side. Team 1 is blue and on the left, team 0 red and on the right, throughout.
 * The flashing line, the lists, their rows, the block buttons and the banner all start hidden, and
 * nothing here shows them.
 */
#include "content/scenes/AnnounceLayout.h"

#include <array>
#include <string>

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/scenes/StageArt.h"
#include "engine/render/ui/Image.h"
#include "game/app/layers/CLayerController.h"
#include "game/screens/CResultLayer.h"

namespace content {
namespace {

using engine::Panel;
using game::ViewNameSet;
using glm::vec2;
using glm::vec4;
using palette::Hex;
using W = game::CWeaponInfoManager;

constexpr Words kTeamNames[] = {{"赤チーム", "Red team"}, {"青チーム", "Blue team"}};  // by team number
constexpr Words kChanceWord{"チャンスバトル", "Chance battle"};

// ---- the match view: the flashing line over the field, the own points under the gauges
constexpr vec2 kAnnounceAt{0.0f, 150.0f}, kAnnounceSize{900.0f, 70.0f};
constexpr float kAnnounceText = 46.0f;
constexpr vec2 kPointsCorner{30.0f, -130.0f}, kPointsSize{200.0f, 56.0f};
constexpr float kPointsText = 40.0f, kStarText = 44.0f;

// ---- the lists: a plaque and a plate a row down each side from the top, clear of the quick
// messages' corner
constexpr vec2 kListInset{24.0f, -16.0f};
// Tall enough for the title and ten rows: 40 + 9 * 39 + 36 = 427 of the 442.
constexpr vec2 kListSize{320.0f, 442.0f};
constexpr float kTitleHeight = 40.0f, kTitleText = 26.0f;
constexpr vec2 kTitleSize{200.0f, 36.0f};
// The row's 36 plus a gap of 3, which the own row's frame fills exactly; a wider kOwnFrame would
// run onto the neighbouring rows.
constexpr float kRowStep = 39.0f;
constexpr vec2 kRowSize{304.0f, 36.0f};
constexpr float kOwnFrame = 3.0f;  // the orange edge round the player's own row
constexpr vec4 kStripe[] = {Hex(0xffe1de), Hex(0xdce9ff)};  // by team number
constexpr vec4 kMedalColours[] = {palette::kGold, Hex(0xc9d3dd), Hex(0xd98f4e)};
constexpr float kNameText = 21.0f, kSmallText = 18.0f;

// Left edges and widths along a row, from its left end.
constexpr float kPlaceX = 4.0f, kPlaceW = 32.0f;
// The columns must not overlap and must end inside the row's 304: the place ends at 36 and the
// name starts at 40, and the last column, the streak, ends at 268 + 32 = 300.
constexpr float kNameX = 40.0f, kNameW = 92.0f;
constexpr float kPointsX = 134.0f, kPointsW = 54.0f;
constexpr float kRankX = 190.0f, kRankW = 24.0f;
constexpr float kLevelX = 216.0f, kLevelW = 48.0f;
constexpr float kStreakX = 268.0f, kStreakW = 32.0f;
// The block button stands beside the row, on the side toward the screen's middle.
constexpr vec2 kBlockSize{72.0f, 34.0f};
constexpr float kBlockGap = 6.0f, kBlockText = 15.0f;
constexpr Words kBlockWord{"ブロック", "Block"};

// Each weapon's level in a colour of its own: the bows warm, the shields cool.
constexpr std::array<vec4, W::NUM> kWeaponColours{palette::kInk, Hex(0xb8560f), palette::kRed, palette::kPink,
                                                   palette::kBlue, Hex(0x2a6fb0), palette::kGreen};

// A label whose left edge sits `x` from the row's left end.
engine::Label& Cell(Panel row, const char* name, float x, float width, float text, vec4 colour,
                    engine::HAlign align = engine::HAlign::Centre) {
  // Places count from the parent's centre, so the left edge is turned into a centre offset: the
  // name gives 40 + 46 - 152 = -66.
  engine::Label& label =
      row.Text(name, "", {.at = {x + width * 0.5f - kRowSize.x * 0.5f, 0}, .size = {width, kRowSize.y}}).widget;
  engine::TextStyle style = Heading(text, colour);
  style.outlineWidth = 0;
  style.hAlign = align;
  label.SetStyle(style);
  return label;
}

// The button that asks to block the row's player; the result screen answers it with the row's
// index, 0 to 9 down the left list and 10 to 19 down the right.
void BlockButton(Panel slide, ViewNameSet& view, int team, int i) {
  const bool left = team == 1;
  // Half the row, the gap and half the button: 152 + 6 + 36 = 194, to the right of a left-hand row
  // and to the left of a right-hand one.
  const float x = (kRowSize.x * 0.5f + kBlockGap + kBlockSize.x * 0.5f) * (left ? 1.0f : -1.0f);
  const int index = i + (left ? 0 : static_cast<int>(game::announce::kRowsPerSide));
  auto block = slide.Button("Block", "", {.at = {x, 0}, .size = kBlockSize, .look = engine::Look::Danger,
                                           .textSize = kBlockText});
  block.OnClick([index] {
    using Id = game::CLayerController::LAYER_ID;
    // The controller and the result layer are looked up at the click, not at build time, so this
    // layout doesn't depend on the order in which layers are made. If either is absent, the click
    // does nothing.
    game::CLayerController* layers = game::CLayerController::instance();
    if (auto* result = layers ? layers->GetLayer<game::CResultLayer>(Id::RESULT) : nullptr) result->OnClick_cheatBtn(index);
  });
  Say(block.widget, kBlockWord);
  view.m_cheatBtn = &block->GetObject();
  block->GetObject().SetActive(false);
}

// Makes one row from back to front: the own frame, the plate, then the contents, so sibling order
// matters. The returned view holds plain pointers into the scene tree and owns none of the
// widgets.
ViewNameSet Row(Panel list, int team, int i) {
  // Counted down from the list's top edge at 221: row 0 is centred at 221 - 40 - 18 = 163, row 9
  // at 163 - 351 = -188.
  const float y = kListSize.y * 0.5f - kTitleHeight - kRowSize.y * 0.5f - kRowStep * static_cast<float>(i);
  Panel row = list.Group("Row" + std::to_string(i), {.at = {0, y}, .size = kRowSize});
  // Everything visible hangs under this inner group, so it can move as one while the row keeps its
  // place in the list.
  Panel slide = row.Group("Slide", {.size = kRowSize});
  ViewNameSet view;
  view.row = &row.GetObject();
  view.slide = &slide.GetObject();
  // Larger than the plate by 3 on each side; the plate made next covers the rest and leaves just
  // the edge showing.
  Panel own = slide.Card("Own", {.size = kRowSize + vec2(2 * kOwnFrame)});
  own.GetObject().Get<engine::Image>()->color = palette::kOrange;
  view.m_myMark = &own.GetObject();
  slide.Card("Plate", {.size = kRowSize}).GetObject().Get<engine::Image>()->color = kStripe[static_cast<size_t>(team)];
  const vec2 placeAt{kPlaceX + kPlaceW * 0.5f - kRowSize.x * 0.5f, 0};
  // The three medals and the plain place label share one spot, and nothing here chooses between
  // them. Slot 0 holds the medal for first place.
  for (size_t m = 0; m < std::size(kMedalColours); ++m) {
    Panel medal = slide.Group("Medal" + std::to_string(m + 1), {.at = placeAt, .size = vec2(kPlaceW)});
    medal.Picture("Disc", art::Disc(), kMedalColours[m], {.size = vec2(kPlaceW)});
    engine::Label& number = medal.Text("Place", std::to_string(m + 1), {.size = vec2(kPlaceW)}).widget;
    engine::TextStyle style = Heading(kSmallText, palette::kInk);
    style.outlineWidth = 0;
    number.SetStyle(style);
    view.m_noMarkArr[m] = &medal.GetObject();
  }
  view.m_num = &Cell(slide, "Place", kPlaceX, kPlaceW, kSmallText, palette::kInk);
  view.m_name = &Cell(slide, "Name", kNameX, kNameW, kNameText, palette::kInk, engine::HAlign::Left);
  view.m_contri = &Cell(slide, "Points", kPointsX, kPointsW, kSmallText, palette::kOrange, engine::HAlign::Right);
  view.m_rank = &Cell(slide, "Rank", kRankX, kRankW, kSmallText, palette::kInk);
  engine::Label& level = Cell(slide, "Level", kLevelX, kLevelW, kSmallText, palette::kInk);
  view.m_weaponLevel = &level;
  // Holds a checked reference, not the bare label, so a call after the label is gone returns
  // early. Just the colour changes; size and alignment stay as Cell set them.
  view.m_showWeapon = [label = engine::Ref<engine::Label>(level)](W::TYPE_WEAPON weapon) {
    if (!label) return;
    engine::TextStyle style = label->Style();
    // The weapon value indexes the colour table directly, so it passes through ValidWeapon first.
    style.colour = kWeaponColours[static_cast<size_t>(game::announce::ValidWeapon(weapon))];
    label->SetStyle(style);
  };
  Panel streak = slide.Card("Streak", {.at = {kStreakX + kStreakW * 0.5f - kRowSize.x * 0.5f, 0}, .size = {kStreakW, kRowSize.y - 6}});
  streak.GetObject().Get<engine::Image>()->color = palette::kOrange;
  engine::Label& wins = streak.Text("Wins", "", {.size = {kStreakW, kRowSize.y}}).widget;
  wins.SetStyle(Heading(kSmallText, palette::kParchment));
  // The view keeps the number alone; the orange card behind it is its parent object.
  view.m_winNum = &wins;
  BlockButton(slide, view, team, i);
  return view;
}

void TeamList(Panel lists, game::CAnnounce& announce, int team) {
  const bool left = team == 1;
  Panel list = lists.Group(left ? "BlueTeam" : "RedTeam", {.size = kListSize});
  // The same inset serves both sides: x is mirrored to -24 for the right-hand list, while y stays
  // 16 below the top.
  list.GetObject().Get<engine::Widget>()->SetPlace(
      Pinned({left ? 0.0f : 1.0f, 1.0f}, {left ? kListInset.x : -kListInset.x, kListInset.y}, kListSize));
  Panel plaque = list.Card("Title", {.at = {0, (kListSize.y - kTitleHeight) * 0.5f}, .size = kTitleSize});
  plaque.GetObject().Get<engine::Image>()->color = left ? palette::kBlue : palette::kRed;
  engine::Label& title = plaque.Text("Words", "", {.size = kTitleSize - vec2(16, 4)}).widget;
  title.SetStyle(Heading(kTitleText, palette::kParchment));
  Say(title, kTeamNames[team]);
  auto& rows = left ? announce.m_nameSetArrLeft : announce.m_nameSetArrRight;
  // A row's position in the array is its place from the top, and BlockButton's index is built on
  // the same number, so the order must hold.
  for (size_t i = 0; i < game::announce::kRowsPerSide; ++i) rows.push_back(Row(list, team, static_cast<int>(i)));
  for (ViewNameSet& row : rows) row.row->SetActive(false);
}

void MatchView(Panel layer, game::CAnnounce& announce) {
  Panel centre = layer.Group("MatchView", {.size = {0, 0}});
  centre.GetObject().Get<engine::Widget>()->SetPlace(engine::Widget::Fill());
  // One alpha over the whole match view, so the line and the points fade together; the lists have
  // a group of their own.
  announce.m_centerObjParent = &centre.GetObject().Add<engine::AlphaGroup>();
  engine::Label& line = centre.Text("Line", "", {.at = kAnnounceAt, .size = kAnnounceSize}).widget;
  line.SetStyle(Heading(kAnnounceText, palette::kBlue));
  line.GetObject().SetActive(false);
  Panel points = centre.Group("OwnPoints", {.size = kPointsSize});
  // Replaces the centred place given by Group with one measured from the top-left corner.
  points.GetObject().Get<engine::Widget>()->SetPlace(Pinned({0, 1}, kPointsCorner, kPointsSize));
  engine::Label& star = points.Text("Star", "★", {.at = {-70, 0}, .size = {56, 56}}).widget;
  star.SetStyle(Heading(kStarText, palette::kGold));
  engine::Label& total = points.Text("Points", "0", {.at = {30, 0}, .size = {140, 56}}).widget;
  total.SetStyle(Heading(kPointsText, palette::kParchment));
  announce.m_announceText = &line;
  announce.m_startNumText = &total;
}

// ---- the chance battle's banner: between the two lists, over the field
constexpr vec2 kBannerAt{0.0f, 40.0f}, kBannerSize{320.0f, 128.0f};
constexpr float kBannerWord = 32.0f, kBannerRate = 48.0f;

// Hangs from the layer itself, outside both alpha groups, so fading the match view or the lists
// leaves it as it is. It reaches up to 40 + 64 = 104, below the flashing line, whose box starts at
// 150 - 35 = 115.
void ChanceBanner(Panel layer, game::CAnnounce& announce) {
  Panel banner = layer.Card("ChanceBattle", {.at = kBannerAt, .size = kBannerSize});
  banner.GetObject().Get<engine::Image>()->color = palette::kPink;
  engine::Label& word = banner.Text("Word", "", {.at = {0, 28}, .size = {kBannerSize.x - 20, 44}}).widget;
  word.SetStyle(Heading(kBannerWord, palette::kParchment));
  Say(word, kChanceWord);
  // The sign and the number share a group under the word: the word's box ends at 28 - 22 = 6 and
  // this one starts at -26 + 28 = 2.
  Panel value = banner.Group("Value", {.at = {0, -26}, .size = {kBannerSize.x - 20, 56}});
  engine::Label& times = value.Text("Times", "×", {.at = {-50, 0}, .size = {56, 56}}).widget;
  times.SetStyle(Heading(kBannerRate, palette::kGold));
  engine::Label& rate = value.Text("Rate", "", {.at = {24, 0}, .size = {110, 56}}).widget;
  rate.SetStyle(Heading(kBannerRate, palette::kGold));
  announce.m_chanceBattleObj = &banner.GetObject();
  announce.m_chanceBattleRate = &rate;
  banner.GetObject().SetActive(false);
}

}  // namespace

// The returned component belongs to the layer object and lives as long as it does.
game::CAnnounce& BuildAnnounceLayer(Panel parent) {
  using Id = game::CLayerController::LAYER_ID;
  engine::Object& layerObject = parent.GetObject().CreateChild(std::string(game::CLayerController::LayerName(Id::ANOUNCE)));
  engine::Widget::Place fill = engine::Widget::Fill();
  fill.safeArea = true;  // the points and the lists stay clear of a notch
  layerObject.Add<engine::Widget>(fill);
  // Closed before its component and texts exist, as on the avatar screen, so that the texts fill
  // in when it first opens.
  layerObject.SetActive(false);
  Panel layer(layerObject);
  auto& announce = layerObject.Add<game::CAnnounce>();
  MatchView(layer, announce);
  Panel lists = layer.Group("NameLists", {.size = {0, 0}});
  lists.GetObject().Get<engine::Widget>()->SetPlace(engine::Widget::Fill());
  announce.m_resuleObjParent = &lists.GetObject().Add<engine::AlphaGroup>();
  TeamList(lists, announce, 1);
  TeamList(lists, announce, 0);
  // Hidden as a whole on top of each row being hidden, so a name appears only when both the lists
  // and its row are active.
  lists.GetObject().SetActive(false);
  // Built last, so it draws over the match view and the lists.
  ChanceBanner(layer, announce);
  return announce;
}

}  // namespace content
