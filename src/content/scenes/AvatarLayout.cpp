#include "content/scenes/AvatarLayout.h"

#include <string>

#include "content/models/PartIcons.h"
#include "content/scenes/AvatarRecordLayout.h"
#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "engine/render/ui/Image.h"
#include "engine/scene/Scene.h"
#include "engine/ui/KitArt.h"
#include "game/avatar/CInfScrollControllerAvatar.h"
#include "game/avatar/ViewListIcon.h"
#include "game/app/decor/FuwaFuwaShun.h"
#include "game/battle/CCharaController.h"
#include "game/data/CWeaponInfoManager.h"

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
constexpr Words kArcher{"弓兵", "Archer"};
constexpr Words kShield{"盾兵", "Shield"};
constexpr Words kPose{"ポーズ", "Pose"};
constexpr Words kRecord{"戦績", "Record"};
constexpr Words kCheerGame{"応援ゲーム", "Cheer game"};
constexpr Words kOff{"OFF", "OFF"};
constexpr Words kCheerFirstHint{"たおれた後の応援ゲームはここでON・OFFできるよ", "Cheer game after a fall: switch it on or off here."};

constexpr glm::vec4 kGround = palette::kSkyLow;
constexpr float kMargin = 24.0f;
constexpr float kScreenHeight = 750.0f;
constexpr float kColumnHeight = kScreenHeight - 2.0f * kMargin;

// The left column: the character and the player, with the character's buttons down its right.
constexpr glm::vec2 kStageSize{560.0f, kColumnHeight};
constexpr glm::vec2 kBackSize{180.0f, 88.0f};
constexpr glm::vec2 kNameSize{330.0f, 88.0f};
constexpr glm::vec2 kStatsSize{kStageSize.x, 96.0f};
constexpr float kStatsDrop = -100.0f;  // under the top buttons
constexpr float kStatCaption = 22.0f, kStatValue = 36.0f;
constexpr glm::vec2 kStartSize{kStageSize.x, 104.0f};
constexpr float kStartText = 44.0f;
constexpr glm::vec2 kPreviewAt{210.0f, -190.0f};  // the feet, from the column's left middle
constexpr float kModelDepth = -1400.0f;         // in front of the canvas, as every model on it

// The character's buttons, down the column's right side under the figures: the soldier switch,
// then the rows below it.
constexpr float kSideTop = -210.0f;
constexpr float kSideGap = 12.0f;
constexpr glm::vec2 kSoldierSize{160.0f, 100.0f};
constexpr glm::vec2 kSideSize{160.0f, 76.0f};
enum SideRow : int { kSoldierRow, kPoseRow, kRecordRow, kCheerRow };
constexpr float SideTop(SideRow row) {
  return row == kSoldierRow ? kSideTop : kSideTop - kSoldierSize.y - kSideGap - static_cast<float>(row - 1) * (kSideSize.y + kSideGap);
}
constexpr float kSideText = 28.0f;
constexpr glm::vec2 kWeaponIconSize{60.0f, 60.0f};
constexpr float kWeaponIconRise = 14.0f, kWeaponCaptionDrop = -30.0f;
constexpr float kWeaponCaption = 24.0f;
// The bow stands with its string to the right, then leans; the shield shows its face.
constexpr glm::vec3 kBowIconStand{-90.0f, 0.0f, -90.0f};
constexpr float kBowIconLean = -40.0f;
constexpr glm::vec3 kShieldIconTurn{90.0f, 0.0f, 0.0f};
constexpr glm::vec2 kOffSize{64.0f, 30.0f};
constexpr float kOffText = 20.0f;
// The cheer game's hints float beside its switch, over the grid for a moment.
constexpr glm::vec2 kHintSize{520.0f, 112.0f};
constexpr float kHintText = 26.0f;
constexpr float kHintGap = 16.0f;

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
  // It plays a fighter's motions, so that it can stand, draw its bow and raise its shield.
  chara.Add<game::CCharaController>().UseMatchMotions();
  screen.m_view.m_charaObj = &chara;
}

void StartButton(Panel stage, CAvatarChangeLayer& screen, const Layer& layer) {
  auto start = stage.Button("StartWarButton", "", {.size = kStartSize, .look = Look::Primary, .textSize = kStartText});
  start->GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 0.0f}, {0, 0}, kStartSize));
  Say(start.widget, kStartWar);
  start.OnClick(layer, &CAvatarChangeLayer::OnClick_startWar);
  screen.m_view.m_startWarBtn = start;
}

// The bow or the shield as the avatar screen shows it, drawn from its model.
engine::Sprite WeaponIcon(engine::Scene& scene, game::CWeaponInfoManager::TYPE_WEAPON type, const glm::quat& turn) {
  // By the model's path alone: the weapon table waits for the tuning, which loads after the layout.
  const char* path = game::CWeaponInfoManager::WeaponModelPathOf(type);
  engine::Pixels pixels = path ? models::DrawModelIcon(scene, path, turn) : engine::Pixels{};
  if (pixels.width == 0) return {};
  return engine::Sprite::Whole(std::make_shared<engine::Texture>(std::move(pixels)));
}

// The soldier switch wears the chosen soldier's weapon and name; a tap changes soldier.
void SoldierSwitch(Panel side, CAvatarChangeLayer& screen, const Layer& layer) {
  auto button = side.Button("SoldierSwitch", "", {.size = kSoldierSize, .look = Look::Secondary});
  button->GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 1.0f}, {0, SideTop(kSoldierRow)}, kSoldierSize));
  button.OnClick(layer, &CAvatarChangeLayer::Oclick_changeWeapon);
  Object* face = button->GetObject().Find("Face");
  if (!face) return;
  struct Kind {
    const char* name;
    const Words& words;
    game::CWeaponInfoManager::TYPE_WEAPON type;
    glm::quat turn;
  };
  const glm::quat bowTurn = glm::angleAxis(glm::radians(kBowIconLean), glm::vec3(0, 0, 1)) * engine::EulerToQuat(kBowIconStand);
  const Kind kinds[] = {{"Bow", kArcher, game::CWeaponInfoManager::ARROW_NORMAL, bowTurn},
                        {"Shield", kShield, game::CWeaponInfoManager::SHIELD_NORMAL, engine::EulerToQuat(kShieldIconTurn)}};
  engine::Scene& scene = *side.GetObject().GetScene();
  for (size_t i = 0; i < 2; ++i) {
    const Kind& k = kinds[i];
    Panel group = Panel(*face).Group(k.name, {.size = kSoldierSize});
    group.Picture("Icon", WeaponIcon(scene, k.type, k.turn), glm::vec4(1.0f), {.at = {0, kWeaponIconRise}, .size = kWeaponIconSize});
    Caption(group, "Caption", k.words, {0, kWeaponCaptionDrop}, {kSoldierSize.x - 12, 30}, kWeaponCaption);
    group.GetObject().SetActive(i == 0);
    screen.m_view.m_weaponImg[i] = group.GetObject();
  }
}

game::FuwaFuwaShun& Hint(Panel root, const char* name, float fromTop) {
  Panel bubble = root.Card(name, {.size = kHintSize});
  bubble.GetObject().Get<Widget>()->SetPlace(Pinned({0.0f, 1.0f}, {kMargin + kStageSize.x + kHintGap, -kMargin + fromTop}, kHintSize));
  bubble.GetObject().Get<engine::Image>()->color = palette::kInk;
  engine::Label& text = bubble.Text("Text", "", {.size = kHintSize - glm::vec2(24, 12), .textSize = kHintText}).widget;
  text.SetColour(palette::kParchment);
  bubble.GetObject().SetActive(false);
  return bubble.GetObject().Add<game::FuwaFuwaShun>();
}

// Only offered once the player has met the cheer game; "OFF" on its corner while it is off.
void CheerSwitch(Panel side, CAvatarChangeLayer& screen, const Layer& layer) {
  auto button = side.Button("CheerSwitch", "", {.size = kSideSize, .look = Look::Secondary, .textSize = kSideText});
  button->GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 1.0f}, {0, SideTop(kCheerRow)}, kSideSize));
  Say(button.widget, kCheerGame);
  button.OnClick(layer, &CAvatarChangeLayer::OnClick_superOuenBtn);
  Panel off = Panel(button->GetObject()).Card("Off", {.size = kOffSize});
  off.GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 1.0f}, {4, 8}, kOffSize));
  off.GetObject().Get<engine::Image>()->color = palette::kInk;
  Say(off.Text("Text", "", {.size = kOffSize, .textSize = kOffText}).widget, kOff).SetColour(palette::kParchment);
  screen.m_view.m_superOuenNotMark = off.GetObject();
  screen.m_view.m_superOuenBtnParent = button->GetObject();
  button->GetObject().SetActive(false);
}

// Beside the cheer switch, over the grid: made last, so that they float above everything.
void CheerHints(Panel root, CAvatarChangeLayer& screen) {
  const float row = SideTop(kCheerRow) - kSideSize.y * 0.5f + kHintSize.y * 0.5f;
  game::FuwaFuwaShun& first = Hint(root, "CheerFirstHint", row);
  Say(*first.GetObject().GetInChildren<engine::Label>(true), kCheerFirstHint);
  screen.m_view.m_firstExpSuperOuen = first;
  screen.m_view.m_superOuenExplain = Hint(root, "CheerHint", row + kHintSize.y + kHintGap);
}

// Down the right of the character: the soldier switch, the pose, the record and the cheer game.
void SideButtons(Panel stage, CAvatarChangeLayer& screen, const Layer& layer) {
  SoldierSwitch(stage, screen, layer);
  auto pose = stage.Button("PoseButton", "", {.size = kSideSize, .look = Look::Secondary, .textSize = kSideText});
  pose->GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 1.0f}, {0, SideTop(kPoseRow)}, kSideSize));
  Say(pose.widget, kPose).onClick.Add(layer, &CAvatarChangeLayer::OnClick_animPose, 0);
  auto record = stage.Button("RecordButton", "", {.size = kSideSize, .look = Look::Secondary, .textSize = kSideText});
  record->GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 1.0f}, {0, SideTop(kRecordRow)}, kSideSize));
  Say(record.widget, kRecord);
  record.OnClick(layer, &CAvatarChangeLayer::OnClick_myInfoPanel);
  CheerSwitch(stage, screen, layer);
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

// Under the header and the tabs, down to the column's foot: taller screens show more rows.
Widget::Place GridPlace() {
  Widget::Place below = Widget::Fill();
  below.sizeDelta = {0.0f, -kGridTop};
  below.offset = {0.0f, -kGridTop * 0.5f};
  return below;
}

void PartGrid(Panel shelf, CAvatarChangeLayer& screen, const Layer& layer) {
  auto list = shelf.ScrollList("Grid", {.cell = {kCell, kCell}, .spacing = {kCellGap, kCellGap}, .columns = Grid::kColumns},
                               {.size = {kShelfWidth, kCell}});
  list->GetObject().Get<Widget>()->SetPlace(GridPlace());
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
  SideButtons(stage, screen, layer);

  Panel shelf = root.Group("Shelf", {.size = {kShelfWidth, kColumnHeight}});
  shelf.GetObject().Get<Widget>()->SetPlace(Column(1.0f, kShelfWidth));
  Header(shelf, screen, layer);
  PartGrid(shelf, screen, layer);
  BuildRecordPanel(shelf, GridPlace(), screen, layer);
  CheerHints(root, screen);

  // Icons are drawn from the models the first time the grid shows them.
  layerObject.GetScene()->CreateObject("PartIcons").Add<models::PartIconAtlas>();
  return screen;
}

}  // namespace content
