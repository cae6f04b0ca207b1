#include "content/scenes/WaitingLayout.h"

#include <array>
#include <cmath>
#include <glm/gtc/constants.hpp>
#include <string>

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/scenes/StageArt.h"
#include "engine/render/ui/Image.h"
#include "engine/scene/Component.h"
#include "game/app/CGameManager.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;
using engine::Widget;
using game::CPlayerWaitingLayer;
using game::ViewPlayerWaitingLayer;
using glm::vec2;
using Id = game::CLayerController::LAYER_ID;
using Layer = engine::Ref<CPlayerWaitingLayer>;

// ---- words the layout shows
constexpr Words kHeading{"対戦相手をさがしています", "Finding players"};
constexpr Words kLeave{"やめる", "Leave"};
constexpr Words kPlayers{"プレイヤー", "Players"};
constexpr Words kStart{"スタート！", "Start!"};
constexpr Words kScores{"フレンドバトルのスコア", "Friend battle scores"};
constexpr Words kThreshold{"この試合数から勝率を表示", "Show rates from this many games"};
constexpr Words kReset{"リセット", "Reset"};
constexpr Words kRules{"ルール", "Rules"};
constexpr Words kNoHelmet{"ヘルメット無し", "No helmets"};
constexpr Words kClassic{"訓練生の装備", "Trainee gear"};
constexpr Words kOn{"ON", "ON"};
constexpr Words kAsk2vs2{"2対2で今すぐ始めますか？", "Start a 2 vs 2 match now?"};
constexpr Words kYes{"はい", "Yes"};
constexpr Words kNo{"いいえ", "No"};
constexpr Words kBanner2vs2{"2対2バトル！", "2 vs 2 battle!"};
constexpr Words kDebugStart{"すぐ開始", "Start now"};
constexpr Words kArrowWords[] = {{"-5", "-5"}, {"-1", "-1"}, {"+1", "+1"}, {"+5", "+5"}};

constexpr glm::vec4 kGround = palette::kSkyLow;
constexpr float kMinTap = 88.0f;  // 44 CSS pixels on the smallest phone

// ---- top: the way back and the heading
constexpr vec2 kBackSize{190.0f, kMinTap};
constexpr vec2 kBackInset{24.0f, -24.0f};
constexpr vec2 kRibbonSize{500.0f, 88.0f};
constexpr float kRibbonDrop = -24.0f, kHeadingSize = 38.0f;

// ---- left: the count, the room's name, the start button
constexpr vec2 kCountCardAt{40.0f, -50.0f};
constexpr vec2 kCountCardSize{400.0f, 540.0f};
constexpr float kMarkAt = 180.0f, kMarkRadius = 44.0f, kMarkDot = 22.0f;
constexpr int kMarkDots = 8;
constexpr float kCountAt = 60.0f, kCountText = 84.0f, kPlayersText = 28.0f;
constexpr float kRoomAt = -70.0f, kRoomText = 40.0f, kRoomSubText = 26.0f;
constexpr vec2 kRoomSize{370.0f, 120.0f};
constexpr vec2 kStartSize{320.0f, 104.0f};
constexpr float kStartAt = -200.0f, kStartText = 44.0f;

// ---- right: the scoreboard and the creator's controls
constexpr vec2 kBoardAt{-40.0f, -130.0f};  // from the top-right corner, under the heading
constexpr vec2 kBoardSize{500.0f, 320.0f};
constexpr float kBoardTitleText = 28.0f, kBoardText = 22.0f, kBoardMinText = 12.0f;
constexpr vec2 kControlsAt{-40.0f, 30.0f};  // from the bottom-right corner
constexpr vec2 kControlsSize{500.0f, 240.0f};
constexpr vec2 kArrowSize{kMinTap, kMinTap};
constexpr float kArrowStep = 96.0f, kArrowRow = 36.0f, kArrowText = 30.0f;
constexpr vec2 kThresholdSize{80.0f, kMinTap};
constexpr float kThresholdText = 40.0f, kHintText = 20.0f, kHintAt = 96.0f;
constexpr vec2 kWideButton{200.0f, kMinTap};
constexpr float kWideRow = -70.0f, kWideText = 30.0f;

// ---- the rule buttons, over the middle when the creator opens them
constexpr vec2 kRulesSize{520.0f, 150.0f};
constexpr vec2 kRuleSize{230.0f, 100.0f};
constexpr float kRuleText = 26.0f;
constexpr vec2 kOnBadge{64.0f, 36.0f};

// ---- the question and the banner
constexpr vec2 kQuestionSize{620.0f, 300.0f};
constexpr vec2 kAnswerSize{220.0f, 100.0f};
constexpr float kQuestionText = 38.0f, kAnswerText = 36.0f;
constexpr vec2 kBannerSize{760.0f, 150.0f};
constexpr float kBannerText = 84.0f;

Panel PinnedCard(Panel parent, const char* name, vec2 anchor, vec2 at, vec2 size) {
  Panel card = parent.Card(name, {.size = size});
  card.GetObject().Get<Widget>()->SetPlace(Pinned(anchor, at, size));
  return card;
}

engine::Label& Heading_(Panel parent, const char* name, const Words& words, vec2 at, vec2 size, float text, glm::vec4 colour) {
  engine::Label& label = parent.Text(name, "", {.at = at, .size = size}).widget;
  label.SetStyle(Heading(text, colour));
  return Say(label, words);
}

engine::Button& Button_(Panel parent, const char* name, const Words& words, vec2 at, vec2 size, Look look, float text) {
  engine::Button& button = parent.Button(name, "", {.at = at, .size = size, .look = look, .textSize = text}).widget;
  return Say(button, words);
}

void TopBar(Panel layer, game::CLayerController& controller) {
  engine::Button& back = Button_(layer, "BackButton", kLeave, {}, kBackSize, Look::Plain, 0);
  back.GetObject().Get<Widget>()->SetPlace(Pinned({0, 1}, kBackInset, kBackSize));
  back.onClick.Add(engine::Ref<game::CLayerController>(controller), &game::CLayerController::OnClick_home);
  Panel ribbon = PinnedCard(layer, "Ribbon", {0.5f, 1}, {0, kRibbonDrop}, kRibbonSize);
  ribbon.GetObject().Get<engine::Image>()->color = palette::kGreen;
  Heading_(ribbon, "Name", kHeading, {}, kRibbonSize - vec2(30, 8), kHeadingSize, palette::kParchment);
}

// Dots round a circle, fading along it: the spin reads at a glance.
void LoadingMark(Panel card, ViewPlayerWaitingLayer& view) {
  Panel mark = card.Group("LoadingMark", {.at = {0, kMarkAt}, .size = vec2(kMarkRadius * 2 + kMarkDot), .anchor = {0.5f, 0.5f}});
  for (int i = 0; i < kMarkDots; ++i) {
    const float a = static_cast<float>(i) / kMarkDots * glm::two_pi<float>();
    glm::vec4 colour = palette::kOrange;
    colour.a = 1.0f - static_cast<float>(i) / kMarkDots * 0.85f;
    mark.Picture("Dot" + std::to_string(i), art::Disc(), colour,
                 {.at = kMarkRadius * vec2(std::sin(a), std::cos(a)), .size = vec2(kMarkDot)});
  }
  view.m_loadingMark = &mark.GetObject();
}

// A random room's wait has the count alone: the card stands in the middle. In a friend room it
// keeps to the left, with the scoreboard and the creator's controls on the right.
class CountCardPlace : public engine::Component {
 public:
  std::array<engine::Ref<engine::Object>, 3> friendParts;  // the room's name, the board, the controls

 protected:
  void OnUpdate() override {
    bool friendRoom = false;
    for (const auto& part : friendParts) friendRoom = friendRoom || (part && part->ActiveSelf());
    if (placed_ && friendRoom == friendRoom_) return;
    placed_ = true;
    friendRoom_ = friendRoom;
    GetObject().Get<Widget>()->SetPlace(friendRoom ? Pinned({0, 0.5f}, kCountCardAt, kCountCardSize)
                                                   : Pinned({0.5f, 0.5f}, {0, kCountCardAt.y}, kCountCardSize));
  }

 private:
  bool placed_ = false, friendRoom_ = false;
};

CountCardPlace& CountCard(Panel layer, ViewPlayerWaitingLayer& view, const Layer& waiting) {
  Panel card = PinnedCard(layer, "CountCard", {0, 0.5f}, kCountCardAt, kCountCardSize);
  auto& place = card.GetObject().Add<CountCardPlace>();
  LoadingMark(card, view);
  engine::TextStyle count = Heading(kCountText, palette::kInk);
  count.outlineWidth = 0;
  view.m_playerNumText = &card.Text("PlayerNum", "1/10", {.at = {0, kCountAt}, .size = {kCountCardSize.x - 40, 110}}).widget;
  view.m_playerNumText->SetStyle(count);
  Say(card.Text("Players", "", {.at = {0, kCountAt - 66}, .size = {kCountCardSize.x - 40, 40}, .textSize = kPlayersText}).widget,
      kPlayers);
  Panel room = card.Group("RoomName", {.at = {0, kRoomAt}, .size = kRoomSize});
  engine::TextStyle name = Heading(kRoomText, palette::kBlue);
  name.outlineWidth = 0;
  view.m_roomNameMsg = &room.Text("Name", "", {.at = {0, 28}, .size = {kRoomSize.x, 56}}).widget;
  view.m_roomNameMsg->SetStyle(name);
  view.m_roomNameMsg_sub = &room.Text("Status", "", {.at = {0, -30}, .size = {kRoomSize.x, 56}, .textSize = kRoomSubText}).widget;
  view.m_roomNameParent = &room.GetObject();
  room.GetObject().SetActive(false);
  engine::Button& start = Button_(card, "StartButton", kStart, {0, kStartAt}, kStartSize, Look::Primary, kStartText);
  start.onClick.Add(waiting, &CPlayerWaitingLayer::OnClick_friendStart);
  view.m_frindBtlStartBtn = &start.GetObject();
  start.GetObject().SetActive(false);
  return place;
}

void Scoreboard(Panel layer, ViewPlayerWaitingLayer& view) {
  Panel board = PinnedCard(layer, "Scoreboard", {1, 1}, kBoardAt, kBoardSize);
  Heading_(board, "Title", kScores, {0, kBoardSize.y * 0.5f - 30}, {kBoardSize.x - 30, 44}, kBoardTitleText, palette::kGold);
  engine::Label& text = board.Text("Lines", "", {.at = {0, -24}, .size = kBoardSize - vec2(40, 80)}).widget;
  engine::TextStyle lines = text.Style();
  lines.size = kBoardText;
  lines.minSize = kBoardMinText;
  lines.hAlign = engine::HAlign::Left;
  lines.vAlign = engine::VAlign::Top;
  lines.colour = palette::kInk;
  text.SetStyle(lines);
  view.m_firendBtlRankingText = &text;
  view.m_rankingParent = &board.GetObject();
  board.GetObject().SetActive(false);
}

void RuleButton(Panel rules, const char* name, const Words& words, float x, void (CPlayerWaitingLayer::*click)(),
                engine::Ref<engine::Object>& onMark, const Layer& waiting) {
  engine::Button& button = Button_(rules, name, words, {x, 0}, kRuleSize, Look::Secondary, kRuleText);
  button.onClick.Add(waiting, click);
  Panel badge = Panel(button.GetObject()).Card("On", {.at = {kRuleSize.x * 0.5f - 10, kRuleSize.y * 0.5f - 6}, .size = kOnBadge});
  badge.GetObject().Get<engine::Image>()->color = palette::kGold;
  Say(badge.Text("Word", "", {.size = kOnBadge, .textSize = 22}).widget, kOn);
  onMark = &badge.GetObject();
  badge.GetObject().SetActive(CPlayerWaitingLayer::s_isClassicBattle && click == &CPlayerWaitingLayer::OnClickClassicBattle);
}

void CreatorControls(Panel layer, ViewPlayerWaitingLayer& view, const Layer& waiting) {
  Panel controls = PinnedCard(layer, "CreatorControls", {1, 0}, kControlsAt, kControlsSize);
  Say(controls.Text("Hint", "", {.at = {0, kHintAt}, .size = {kControlsSize.x - 30, 30}, .textSize = kHintText}).widget, kThreshold);
  for (int i = 0; i < 4; ++i) {
    const float x = (i < 2 ? -1.0f : 1.0f) * (kArrowStep * (i == 0 || i == 3 ? 2.0f : 1.0f));
    engine::Button& arrow = Button_(controls, ("Arrow" + std::to_string(i)).c_str(), kArrowWords[i], {x, kArrowRow}, kArrowSize,
                                    Look::Plain, kArrowText);
    arrow.onClick.Add(waiting, &CPlayerWaitingLayer::OnClick_friendProvNumArrow, i);
  }
  engine::TextStyle number = Heading(kThresholdText, palette::kInk);
  number.outlineWidth = 0;
  view.m_nowSettedProvNum = &controls.Text("Threshold", "1", {.at = {0, kArrowRow}, .size = kThresholdSize}).widget;
  view.m_nowSettedProvNum->SetStyle(number);
  Button_(controls, "Reset", kReset, {-kArrowStep * 1.2f, kWideRow}, kWideButton, Look::Danger, kWideText)
      .onClick.Add(waiting, &CPlayerWaitingLayer::OnClick_resetFriendScore);
  Button_(controls, "Rules", kRules, {kArrowStep * 1.2f, kWideRow}, kWideButton, Look::Secondary, kWideText)
      .onClick.Add(waiting, &CPlayerWaitingLayer::OnClickOtameshiBtn);
  view.m_friendBtlObjParent = &controls.GetObject();
  controls.GetObject().SetActive(false);

  Panel rules = layer.Card("RuleButtons", {.at = {0, -40}, .size = kRulesSize});
  RuleButton(rules, "NoHelmet", kNoHelmet, -kRuleSize.x * 0.5f - 10, &CPlayerWaitingLayer::OnClickNoHelmetBattle, view.m_noHelBtnObj, waiting);
  RuleButton(rules, "Classic", kClassic, kRuleSize.x * 0.5f + 10, &CPlayerWaitingLayer::OnClickClassicBattle, view.m_classicBtnObj, waiting);
  view.m_noHelBtnObj->SetActive(CPlayerWaitingLayer::s_isNoHelmentBattle);
  view.m_otamesiBetaBtnObj = &rules.GetObject();
  rules.GetObject().SetActive(false);
}

void Question(Panel layer, ViewPlayerWaitingLayer& view, const Layer& waiting) {
  Panel question = layer.Card("Question2vs2", {.size = kQuestionSize});
  Say(question.Text("Ask", "", {.at = {0, 60}, .size = {kQuestionSize.x - 60, 120}, .textSize = kQuestionText}).widget, kAsk2vs2);
  Button_(question, "Yes", kYes, {-kAnswerSize.x * 0.5f - 20, -80}, kAnswerSize, Look::Primary, kAnswerText)
      .onClick.Add(waiting, &CPlayerWaitingLayer::OnClick_start2vs2_yes);
  Button_(question, "No", kNo, {kAnswerSize.x * 0.5f + 20, -80}, kAnswerSize, Look::Plain, kAnswerText)
      .onClick.Add(waiting, &CPlayerWaitingLayer::OnClick_start2vs2_no);
  view.m_start2vs2questionLayer = &question.GetObject();
  question.GetObject().SetActive(false);

  Panel banner = layer.Card("Banner2vs2", {.size = kBannerSize});
  banner.GetObject().Get<engine::Image>()->color = palette::kOrange;
  Heading_(banner, "Words", kBanner2vs2, {}, kBannerSize - vec2(40, 10), kBannerText, palette::kParchment);
  view.m_2vs2modeTextObj = &banner.GetObject();
  banner.GetObject().SetActive(false);
}

// Tools for trying the room alone; the layer hides them as it is made.
void DebugButtons(Panel layer, ViewPlayerWaitingLayer& view) {
  Panel tools = layer.Group("DebugButtons", {.at = {0, 40}, .size = {kWideButton.x, kWideButton.y}, .anchor = {0.5f, 0}});
  Button_(tools, "StartNow", kDebugStart, {}, kWideButton, Look::Plain, kWideText).onClick.Add([] {
    if (game::CGameManager* root = game::CGameManager::instance) root->Debug_OnClick_startForce();
  });
  view.m_debugBtnParent = &tools.GetObject();
  tools.GetObject().SetActive(false);
}

}  // namespace

CPlayerWaitingLayer& BuildWaitingLayer(Panel canvas, game::CLayerController& controller) {
  engine::Object& layerObject = canvas.GetObject().CreateChild(std::string(game::CLayerController::LayerName(Id::PLAYER_WAITING)));
  Widget::Place fill = Widget::Fill();
  fill.safeArea = true;  // the corner buttons stay clear of a notch
  layerObject.Add<Widget>(fill);
  layerObject.Add<engine::Image>().color = kGround;
  layerObject.Add<engine::AlphaGroup>();  // the controller fades a screen in as it opens
  layerObject.SetActive(false);  // closed before its texts exist, so they fill in when it first opens
  Panel layer(layerObject);
  auto& view = layerObject.Add<ViewPlayerWaitingLayer>();
  auto& waiting = layerObject.Add<CPlayerWaitingLayer>();
  const Layer ref(waiting);
  TopBar(layer, controller);
  CountCardPlace& countPlace = CountCard(layer, view, ref);
  Scoreboard(layer, view);
  CreatorControls(layer, view, ref);
  Question(layer, view, ref);
  DebugButtons(layer, view);
  countPlace.friendParts = {view.m_roomNameParent, view.m_rankingParent, view.m_friendBtlObjParent};
  return waiting;
}

}  // namespace content
