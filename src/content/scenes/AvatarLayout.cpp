#include "content/scenes/AvatarLayout.h"

#include <string>

#include "content/models/PartIcons.h"
#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "engine/render/ui/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/KitArt.h"
#include "game/avatar/CInfScrollControllerAvatar.h"
#include "game/avatar/ViewListIcon.h"
#include "game/battle/CCharaController.h"

namespace content {
namespace {

using engine::Look;
using engine::Object;
using engine::Panel;
using engine::Widget;
using game::CAvatarChangeLayer;
using Grid = game::CInfScrollControllerAvatar;
using Layer = engine::Ref<CAvatarChangeLayer>;
using Id = game::CLayerController::LAYER_ID;

constexpr Words kBack{"もどる", "Back"};
constexpr Words kStartWar{"バトル開始！", "Start battle!"};
constexpr Words kGold{"ゴールド", "Gold"};
constexpr Words kRating{"レート", "Rating"};
constexpr Words kRank{"ランク", "Rank"};
constexpr Words kNew{"NEW", "NEW"};

constexpr glm::vec4 kGround = palette::kSkyLow;
constexpr float kMargin = 24.0f;
constexpr float kScreenHeight = 750.0f;
constexpr float kColumnHeight = kScreenHeight - 2.0f * kMargin;

// The left column: the character and the player.
constexpr glm::vec2 kStageSize{400.0f, kColumnHeight};
constexpr glm::vec2 kBackSize{180.0f, 88.0f};
constexpr glm::vec2 kNameSize{206.0f, 88.0f};
constexpr glm::vec2 kStatsSize{400.0f, 96.0f};
constexpr float kStatsDrop = -100.0f;  // under the top buttons
constexpr float kStatCaption = 22.0f, kStatValue = 36.0f;
constexpr glm::vec2 kStartSize{400.0f, 104.0f};
constexpr float kStartText = 44.0f;
constexpr glm::vec2 kPreviewAt{kStageSize.x * 0.5f, -190.0f};  // the feet, from the column's left middle
constexpr float kModelDepth = -1400.0f;         // in front of the canvas, as every model on it

// The right column: the tabs and the grid.
constexpr float kShelfWidth = 560.0f;
constexpr glm::vec2 kTitleSize{330.0f, 60.0f};
constexpr glm::vec2 kHaveSize{190.0f, 56.0f};
constexpr float kTitleText = 38.0f, kHaveText = 30.0f;
constexpr glm::vec2 kTabsSize{kShelfWidth, 84.0f};
constexpr float kTabsDrop = -70.0f;
constexpr float kTabText = 28.0f;
constexpr float kGridTop = 166.0f;  // the header and the tabs above it
constexpr float kCell = 104.0f, kCellGap = 10.0f;

// A cell's parts, from the back.
constexpr float kRing = 9.0f;       // the worn frame shows this wide round the cell, inside it
constexpr float kIconSize = 80.0f;
constexpr glm::vec2 kNewSize{58.0f, 26.0f};
constexpr glm::vec2 kCountSize{46.0f, 30.0f};
constexpr glm::vec2 kHeartSize{44.0f, 44.0f};
constexpr float kMarkText = 20.0f;
constexpr glm::vec4 kLocked = palette::Hex(0xc9d6e3);
constexpr glm::vec4 kSecondSet = palette::Hex(0xffe7a8);
constexpr glm::vec4 kDark = palette::Hex(0x2b2340, 0.55f);
constexpr const char* kLockGlyph = "?";
constexpr const char* kHeartGlyph = "★";  // the typefaces have no heart

// A column down one side of the screen, `width` across and as tall as the screen less the margins.
Widget::Place Column(float side, float width) {
  Widget::Place p;
  p.anchorMin = {side, 0.0f};
  p.anchorMax = {side, 1.0f};
  p.pivot = {side, 0.5f};
  p.offset = {side == 0.0f ? kMargin : -kMargin, 0.0f};
  p.sizeDelta = {width, -2.0f * kMargin};
  return p;
}

Widget::Place Inset(float by) {
  Widget::Place p = Widget::Fill();
  p.sizeDelta = {-2.0f * by, -2.0f * by};
  return p;
}

engine::Image& Card(Object& parent, const char* name, const glm::vec4& colour, const Widget::Place& place) {
  Object& o = parent.CreateChild(name);
  o.Add<Widget>(place);
  engine::Image& image = o.Add<engine::Image>(engine::KitSprite(*parent.GetScene(), engine::KitPiece::Card), colour);
  image.fill = engine::Image::Fill::Sliced;
  return image;
}

engine::Label& Caption(Panel panel, const char* name, const Words& words, glm::vec2 at, glm::vec2 size, float textSize) {
  engine::Label& label = panel.Text(name, "", {.at = at, .size = size, .textSize = textSize}).widget;
  return Say(label, words);
}

// ---- the left column

// The way back sits on the screen itself, in its top-left corner, as on every screen.
void TopButtons(Panel root, Panel stage, CAvatarChangeLayer& screen, const Layer& layer, game::CLayerController& controller) {
  auto back = root.Button("BackButton", "", {.size = kBackSize, .look = Look::Plain});
  back->GetObject().Get<Widget>()->SetPlace(Pinned({0.0f, 1.0f}, {kMargin, -kMargin}, kBackSize));
  Say(back.widget, kBack).onClick.Add(engine::Ref<game::CLayerController>(controller), &game::CLayerController::OnClick_Open,
                                      static_cast<int>(Id::OPENING));
  auto name = stage.Button("NameButton", "", {.size = kNameSize, .look = Look::Secondary});
  name->GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 1.0f}, {0, 0}, kNameSize));
  name.OnClick(layer, &CAvatarChangeLayer::OnClick_openInputNameLayer);
  screen.m_view.m_userNameText = name->GetLabel();
}

void Stats(Panel stage, CAvatarChangeLayer& screen) {
  Panel card = stage.Card("Stats", {.at = {0, kStatsDrop}, .size = kStatsSize, .anchor = {0.5f, 1.0f}});
  card.GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 1.0f}, {0, kStatsDrop}, kStatsSize));
  const float third = kStatsSize.x / 3.0f;
  struct Stat {
    const char* name;
    const Words& words;
    engine::Ref<engine::Label>& value;
    glm::vec4 colour;
  };
  const Stat stats[] = {{"Gold", kGold, screen.m_view.m_coinText, palette::kOrange},
                        {"Rating", kRating, screen.m_view.m_rateNumText, palette::kBlue},
                        {"Rank", kRank, screen.m_view.m_rankText, palette::kPink}};
  float x = -third;
  for (const Stat& s : stats) {
    Caption(card, (std::string(s.name) + "Caption").c_str(), s.words, {x, 24}, {third - 12, 30}, kStatCaption);
    engine::Label& value = card.Text(s.name, "", {.at = {x, -14}, .size = {third - 12, 44}, .textSize = kStatValue}).widget;
    value.SetColour(s.colour);
    s.value = &value;
    x += third;
  }
}

void Preview(Panel stage, CAvatarChangeLayer& screen) {
  Object& chara = stage.GetObject().CreateChild("Chara");
  chara.SetLocalPosition({kPreviewAt.x, kPreviewAt.y, kModelDepth});
  chara.Add<game::CCharaStatus>();
  chara.Add<game::CCharaController>();
  screen.m_view.m_charaObj = &chara;
}

void StartButton(Panel stage, CAvatarChangeLayer& screen, const Layer& layer) {
  auto start = stage.Button("StartWarButton", "", {.size = kStartSize, .look = Look::Primary, .textSize = kStartText});
  start->GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 0.0f}, {0, 0}, kStartSize));
  Say(start.widget, kStartWar);
  start.OnClick(layer, &CAvatarChangeLayer::OnClick_startWar);
  screen.m_view.m_startWarBtn = start;
}

// ---- the right column

void Header(Panel shelf, CAvatarChangeLayer& screen, const Layer& layer) {
  engine::Label& title = shelf.Text("Title", "", {.size = kTitleSize}).widget;
  title.GetObject().Get<Widget>()->SetPlace(Pinned({0.0f, 1.0f}, {0, 0}, kTitleSize));
  engine::TextStyle style = Heading(kTitleText, palette::kParchment);
  style.hAlign = engine::HAlign::Left;
  title.SetStyle(style);
  screen.m_view.m_titleText = &title;
  Panel have = shelf.Card("HaveNum", {.size = kHaveSize});
  have.GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 1.0f}, {0, -2}, kHaveSize));
  screen.m_view.m_haveNumText = have.Text("Count", "", {.size = kHaveSize - glm::vec2(20, 8), .textSize = kHaveText});

  auto tabs = shelf.Tabs("Tabs", {"", "", "", ""}, {.size = kTabsSize, .textSize = kTabText});
  tabs->GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 1.0f}, {0, kTabsDrop}, kTabsSize));
  for (int i = 0; i < CAvatarChangeLayer::kPartsTypeNum; ++i)
    if (Object* tab = tabs->GetObject().Find("Tab" + std::to_string(i)))
      if (auto* label = tab->GetInChildren<engine::Label>(true)) SayRow(*label, CAvatarChangeLayer::kTitleRows[i]);
  tabs.widget.onSelect.Add(layer, &CAvatarChangeLayer::OnClick_tab);
  screen.m_view.m_tabs = tabs;
}

// One cell's widgets, from the back: the worn ring, the slot, the button, the second set's tint,
// the icon, the marks, the heart and the dark cover of an empty cell.
game::ViewListIcon& MakeCell(Object& cell) {
  auto& view = cell.Add<game::ViewListIcon>();
  view.m_selectIconObj = &Card(cell, "Worn", palette::kOrange, Widget::Fill()).GetObject();
  Card(cell, "Slot", kLocked, Inset(kRing));
  Panel panel(cell);
  auto button = panel.Button("Button", "", {.look = Look::Plain});
  button->GetObject().Get<Widget>()->SetPlace(Inset(kRing));
  view.m_button = button;
  view.m_iconBG2 = &Card(cell, "SecondSet", kSecondSet, Inset(kRing + 4.0f)).GetObject();
  Object& icon = cell.CreateChild("Icon");
  icon.Add<Widget>(Widget::At({0.5f, 0.5f}, {0, 0}, {kIconSize, kIconSize}));
  view.m_iconImg = &icon.Add<engine::Image>();

  engine::Label& lock = panel.Text("Lock", kLockGlyph, {.size = {kCell, kCell}, .textSize = kCell * 0.5f}).widget;
  lock.SetColour(palette::kParchment);
  view.m_lockMark = &lock.GetObject();

  Panel fresh = panel.Card("New", {.size = kNewSize});
  fresh.GetObject().Get<Widget>()->SetPlace(Pinned({0.0f, 1.0f}, {0, 0}, kNewSize));
  fresh.GetObject().Get<engine::Image>()->color = palette::kRed;
  engine::Label& freshText = fresh.Text("Text", "", {.size = kNewSize, .textSize = kMarkText}).widget;
  Say(freshText, kNew).SetColour(palette::kParchment);
  view.m_newMark = &fresh.GetObject();

  Panel count = panel.Card("Count", {.size = kCountSize});
  count.GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 0.0f}, {0, 0}, kCountSize));
  count.GetObject().Get<engine::Image>()->color = palette::kInk;
  engine::Label& number = count.Text("Number", "", {.size = kCountSize, .textSize = kMarkText}).widget;
  number.SetColour(palette::kParchment);
  view.m_capNumText = &number;

  auto heart = panel.Button("Heart", kHeartGlyph, {.size = kHeartSize, .look = Look::Plain, .textSize = kMarkText});
  heart->GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 1.0f}, {0, 0}, kHeartSize));
  if (engine::Label* empty = heart->GetLabel()) empty->SetColour(kLocked);
  Panel heartPanel(heart->GetObject());
  engine::Label& filled = heartPanel.Text("Filled", kHeartGlyph, {.size = kHeartSize, .textSize = kMarkText}).widget;
  filled.SetColour(palette::kPink);
  view.m_favButton = heart;
  view.m_favMark = &filled.GetObject();

  view.m_black = &Card(cell, "Dark", kDark, Widget::Fill()).GetObject();
  return view;
}

void PartGrid(Panel shelf, CAvatarChangeLayer& screen, const Layer& layer) {
  // Under the header and the tabs, down to the column's foot: taller screens show more rows.
  auto list = shelf.ScrollList("Grid", {.cell = {kCell, kCell}, .spacing = {kCellGap, kCellGap}, .columns = Grid::kColumns},
                               {.size = {kShelfWidth, kCell}});
  Widget::Place below = Widget::Fill();
  below.sizeDelta = {0.0f, -kGridTop};
  below.offset = {0.0f, -kGridTop * 0.5f};
  list->GetObject().Get<Widget>()->SetPlace(below);
  auto& grid = list->GetObject().Add<Grid>();
  grid.makeCell = &MakeCell;
  grid.m_layer = layer;
  screen.m_view.m_infScrollController = &grid;
}

}  // namespace

CAvatarChangeLayer& BuildAvatarLayer(Panel canvas, game::CLayerController& controller) {
  Object& layerObject = canvas.GetObject().CreateChild(std::string(game::CLayerController::LayerName(Id::AVATAR)));
  Widget::Place fill = Widget::Fill();
  fill.safeArea = true;  // the corner buttons stay clear of a notch
  layerObject.Add<Widget>(fill);
  layerObject.Add<engine::Image>().color = kGround;
  layerObject.Add<engine::AlphaGroup>();  // the controller fades a screen in as it opens
  layerObject.SetActive(false);  // closed before its texts exist, so they fill in when it first opens
  auto& screen = layerObject.Add<CAvatarChangeLayer>();
  const Layer layer(screen);
  Panel root(layerObject);

  Panel stage = root.Group("Stage", {.size = kStageSize});
  stage.GetObject().Get<Widget>()->SetPlace(Column(0.0f, kStageSize.x));
  TopButtons(root, stage, screen, layer, controller);
  Stats(stage, screen);
  Preview(stage, screen);
  StartButton(stage, screen, layer);

  Panel shelf = root.Group("Shelf", {.size = {kShelfWidth, kColumnHeight}});
  shelf.GetObject().Get<Widget>()->SetPlace(Column(1.0f, kShelfWidth));
  Header(shelf, screen, layer);
  PartGrid(shelf, screen, layer);

  // Icons are drawn from the models the first time the grid shows them.
  layerObject.GetScene()->CreateObject("PartIcons").Add<models::PartIconAtlas>();
  return screen;
}

}  // namespace content
