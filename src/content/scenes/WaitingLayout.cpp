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

// A soft veil over the stage: the sky, the castles and the field stay in sight while the room fills.
constexpr glm::vec4 kVeil = palette::Hex(0xdff4ff, 0.45f);
constexpr float kMinTap = 88.0f;  // 44 CSS pixels on the smallest phone

// ---- top: the way back and the heading
constexpr vec2 kBackSize{190.0f, kMinTap};
constexpr vec2 kBackInset{24.0f, -24.0f};
constexpr vec2 kRibbonSize{500.0f, 88.0f};
constexpr float kRibbonDrop = -24.0f, kHeadingSize = 38.0f;

// ---- the count card: the mark beside the count, then (in a friend room) the room's name and the
// start button stacked under them. Its parts hang from its top edge, so it grows downwards.
constexpr float kCardTop = 130.0f;           // from the top of the screen, under the heading
constexpr float kCardInset = 40.0f;          // from the left edge in a friend room
constexpr float kCardWidth = 400.0f;  // with the board, fits a 4:3 match canvas
constexpr float kCountRow = 190.0f;          // the mark and the count
constexpr float kRoomRow = 120.0f;           // the room's name and its status
constexpr float kStartRow = 130.0f;          // the start button and the card's foot
constexpr float kMarkX = -130.0f, kMarkRadius = 44.0f, kMarkDot = 22.0f;
constexpr int kMarkDots = 8;
constexpr float kCountX = 65.0f, kCountWidth = 260.0f, kCountTop = 26.0f;
constexpr float kCountText = 84.0f, kCountHeight = 100.0f, kPlayersText = 28.0f, kPlayersHeight = 40.0f;
constexpr float kRoomText = 40.0f, kRoomSubText = 26.0f;
constexpr vec2 kRoomSize{kCardWidth - 20.0f, kRoomRow};
constexpr vec2 kStartSize{320.0f, 104.0f};
constexpr float kStartText = 44.0f;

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
// Side by side under the count card, clear of it and of the creator's controls on every shape.
constexpr vec2 kRulesAt{kCardInset, 30.0f};  // from the bottom-left corner
constexpr vec2 kRulesSize{kCardWidth, 130.0f};
constexpr vec2 kRuleSize{170.0f, 90.0f};
constexpr float kRuleStep = 92.0f;  // leaves each button's "ON" badge inside the card
constexpr float kRuleText = 22.0f;
constexpr vec2 kOnBadge{64.0f, 36.0f};

// ---- the question and the banner
// Both sit under the count card of a random room, so the count stays in sight.
constexpr float kUnderCardGap = 24.0f;
constexpr vec2 kQuestionSize{620.0f, 250.0f};
constexpr vec2 kAnswerSize{220.0f, 100.0f};
constexpr float kAskAt = 60.0f, kAnswersAt = -55.0f;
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
  const vec2 size(kMarkRadius * 2 + kMarkDot);
  Panel mark = card.Group("LoadingMark", {.size = size});
  // Hung from the card's top by its own middle, so it spins about its centre.
  Widget::Place place = Widget::At({0.5f, 1}, {kMarkX, -kCountRow * 0.5f}, size);
  place.pivot = vec2(0.5f);
  mark.GetObject().Get<Widget>()->SetPlace(place);
  for (int i = 0; i < kMarkDots; ++i) {
    const float a = static_cast<float>(i) / kMarkDots * glm::two_pi<float>();
    glm::vec4 colour = palette::kOrange;
    colour.a = 1.0f - static_cast<float>(i) / kMarkDots * 0.85f;
    mark.Picture("Dot" + std::to_string(i), art::Disc(), colour,
                 {.at = kMarkRadius * vec2(std::sin(a), std::cos(a)), .size = vec2(kMarkDot)});
  }
  view.m_loadingMark = &mark.GetObject();
}

// The count card holds what the room shows. A random room's wait has the count alone: a short card
// in the middle. A friend room adds the room's name and, for the creator, the start button; the
// card keeps to the left then, with the scoreboard and the creator's controls on the right.
class CountCardPlace : public engine::Component {
 public:
  std::array<engine::Ref<engine::Object>, 3> friendParts;  // the room's name, the board, the controls
  engine::Ref<engine::Object> room, start;

 protected:
  void OnUpdate() override {
    bool friendRoom = false;
    for (const auto& part : friendParts) friendRoom = friendRoom || (part && part->ActiveSelf());
    const bool withRoom = room && room->ActiveSelf(), withStart = start && start->ActiveSelf();
    const int shape = (friendRoom ? 1 : 0) | (withRoom ? 2 : 0) | (withStart ? 4 : 0);
    if (shape == shape_) return;
    shape_ = shape;
    const float startTop = kCountRow + (withRoom ? kRoomRow : 0.0f);
    const vec2 size{kCardWidth, startTop + (withStart ? kStartRow : 0.0f)};
    GetObject().Get<Widget>()->SetPlace(friendRoom ? Pinned({0, 1}, {kCardInset, -kCardTop}, size)
                                                   : Pinned({0.5f, 1}, {0, -kCardTop}, size));
    if (start) start->Get<Widget>()->SetPlace(Pinned({0.5f, 1}, {0, -startTop}, kStartSize));
  }

 private:
  int shape_ = -1;
};

engine::Label& CardText(Panel card, const char* name, float top, float height, float width, float x) {
  engine::Label& label = card.Text(name, "", {.size = {width, height}}).widget;
  label.GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 1}, {x, -top}, {width, height}));
  return label;
}

CountCardPlace& CountCard(Panel layer, ViewPlayerWaitingLayer& view, const Layer& waiting) {
  Panel card = PinnedCard(layer, "CountCard", {0.5f, 1}, {0, -kCardTop}, {kCardWidth, kCountRow});
  auto& place = card.GetObject().Add<CountCardPlace>();
  LoadingMark(card, view);
  engine::TextStyle count = Heading(kCountText, palette::kInk);
  count.outlineWidth = 0;
  view.m_playerNumText = &CardText(card, "PlayerNum", kCountTop, kCountHeight, kCountWidth, kCountX);
  view.m_playerNumText->SetText("1/10");
  view.m_playerNumText->SetStyle(count);
  engine::Label& players = CardText(card, "Players", kCountTop + kCountHeight, kPlayersHeight, kCountWidth, kCountX);
  engine::TextStyle under = players.Style();
  under.size = kPlayersText;
  players.SetStyle(under);
  Say(players, kPlayers);
  Panel room = card.Group("RoomName", {.size = kRoomSize});
  room.GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 1}, {0, -kCountRow}, kRoomSize));
  engine::TextStyle name = Heading(kRoomText, palette::kBlue);
  name.outlineWidth = 0;
  view.m_roomNameMsg = &room.Text("Name", "", {.at = {0, 28}, .size = {kRoomSize.x, 56}}).widget;
  view.m_roomNameMsg->SetStyle(name);
  view.m_roomNameMsg_sub = &room.Text("Status", "", {.at = {0, -30}, .size = {kRoomSize.x, 56}, .textSize = kRoomSubText}).widget;
  view.m_roomNameParent = &room.GetObject();
  room.GetObject().SetActive(false);
  engine::Button& start = Button_(card, "StartButton", kStart, {}, kStartSize, Look::Primary, kStartText);
  start.onClick.Add(waiting, &CPlayerWaitingLayer::OnClick_friendStart);
  view.m_frindBtlStartBtn = &start.GetObject();
  start.GetObject().SetActive(false);
  place.room = view.m_roomNameParent;
  place.start = view.m_frindBtlStartBtn;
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

  Panel rules = PinnedCard(layer, "RuleButtons", {0, 0}, kRulesAt, kRulesSize);
  RuleButton(rules, "NoHelmet", kNoHelmet, -kRuleStep, &CPlayerWaitingLayer::OnClickNoHelmetBattle, view.m_noHelBtnObj, waiting);
  RuleButton(rules, "Classic", kClassic, kRuleStep, &CPlayerWaitingLayer::OnClickClassicBattle, view.m_classicBtnObj, waiting);
  view.m_noHelBtnObj->SetActive(CPlayerWaitingLayer::s_isNoHelmentBattle);
  view.m_otamesiBetaBtnObj = &rules.GetObject();
  rules.GetObject().SetActive(false);
}

void Question(Panel layer, ViewPlayerWaitingLayer& view, const Layer& waiting) {
  const vec2 underCard{0, -(kCardTop + kCountRow + kUnderCardGap)};
  Panel question = PinnedCard(layer, "Question2vs2", {0.5f, 1}, underCard, kQuestionSize);
  Say(question.Text("Ask", "", {.at = {0, kAskAt}, .size = {kQuestionSize.x - 60, 120}, .textSize = kQuestionText}).widget, kAsk2vs2);
  Button_(question, "Yes", kYes, {-kAnswerSize.x * 0.5f - 20, kAnswersAt}, kAnswerSize, Look::Primary, kAnswerText)
      .onClick.Add(waiting, &CPlayerWaitingLayer::OnClick_start2vs2_yes);
  Button_(question, "No", kNo, {kAnswerSize.x * 0.5f + 20, kAnswersAt}, kAnswerSize, Look::Plain, kAnswerText)
      .onClick.Add(waiting, &CPlayerWaitingLayer::OnClick_start2vs2_no);
  view.m_start2vs2questionLayer = &question.GetObject();
  question.GetObject().SetActive(false);

  const vec2 bannerAt = underCard - vec2(0, (kQuestionSize.y - kBannerSize.y) * 0.5f);
  Panel banner = PinnedCard(layer, "Banner2vs2", {0.5f, 1}, bannerAt, kBannerSize);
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
  layerObject.Add<engine::Image>().color = kVeil;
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
