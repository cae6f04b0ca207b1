/*
 * Lays out the ranking screen and the secret-talk screen on a given panel. Each builder first adds
 * the screen component to the panel's object, then creates the widgets, stores them in the
 * component's fields and binds clicks to its methods, and finally returns it. Texts created empty
 * are either given words in two languages through Say or left for the screen to fill.
 */
#include "content/scenes/TalkAndRankingLayout.h"

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "engine/render/ui/Image.h"
#include "engine/ui/KitArt.h"
#include "game/screens/CRankingLayer.h"
#include "game/screens/CSecretTalkLayer.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;
using engine::Widget;

constexpr Words kTabs[] = {{"レート", "Rating"}, {"今シーズン", "This season"}};
constexpr Words kYou{"あなた", "You"};
constexpr Words kNext{"つぎの話", "Next story"};
constexpr Words kTapHint{"タップで続きを読む", "Tap to read on"};

constexpr glm::vec2 kTabSize{260.0f, 88.0f};
constexpr float kTabY = 176.0f;
constexpr float kTabStep = 140.0f;
// Added to the tab's size as a whole, so the gold shows 7 units on each side.
constexpr float kMarkFrame = 14.0f;
constexpr glm::vec2 kListAt{0.0f, -24.0f};
constexpr glm::vec2 kListSize{900.0f, 240.0f};
constexpr glm::vec2 kOwnAt{0.0f, -250.0f};
constexpr glm::vec2 kOwnSize{900.0f, 110.0f};
constexpr float kRowText = 36.0f;
constexpr glm::vec2 kMedalSize{60.0f, 60.0f};

constexpr glm::vec2 kBubbleSize{1040.0f, 300.0f};
constexpr float kTalkText = 36.0f;
constexpr glm::vec2 kMarkSize{220.0f, 56.0f};
constexpr float kMarkText = 30.0f;
constexpr glm::vec2 kNextSize{280.0f, 88.0f};
constexpr float kNextY = 170.0f;
constexpr float kHintText = 24.0f;

// The tabs, each with a gold frame that marks the chosen one.
void Tabs(Panel layer, game::CRankingLayer& screen) {
  const engine::Ref<game::CRankingLayer> to(screen);
  const engine::Sprite frame = engine::KitSprite(*layer.GetObject().GetScene(), engine::KitPiece::Card);
  // The index ties three things together: the tab's words, its mark's place in m_selectMarkArr and
  // the number passed to OnClick_changeRanking. Adding or reordering tabs has to keep them in
  // step. The mark is created before its button, which then covers its middle.
  for (int i = 0; i < static_cast<int>(std::size(kTabs)); ++i) {
    const glm::vec2 at{i == 0 ? -kTabStep : kTabStep, kTabY};
    auto mark = layer.Picture("TabMark" + std::to_string(i), frame, palette::kGold, {.at = at, .size = kTabSize + glm::vec2(kMarkFrame)});
    mark->fill = engine::Image::Fill::Sliced;
    screen.m_view.m_selectMarkArr.push_back(mark->GetObject());
    auto tab = layer.Button("Tab" + std::to_string(i), "", {.at = at, .size = kTabSize});
    Say(tab.widget, kTabs[i]);
    tab.OnClick(to, &game::CRankingLayer::OnClick_changeRanking, i);
  }
}

// The player's own row: place, medals, rank letter, name and rating.
void OwnRow(Panel layer, game::CRankingLayer& screen) {
  Panel row = layer.Card("OwnRow", {.at = kOwnAt, .size = kOwnSize});
  row.GetObject().Get<engine::Image>()->color = palette::Hex(0xffe9a0);
  game::ViewRankingOneList& view = screen.m_view.m_myRankOneLine;
  // The number and the medals share the spot at x -370. All of them are created here; which one
  // shows is not decided in this function.
  Panel place = row.Group("Place", {.at = {-370, 0}, .size = {120, 80}});
  view.m_rankNumParent = place.GetObject();
  view.m_rankNum = place.Text("Number", "", {.size = {120, 60}, .textSize = kRowText}).widget;
  const engine::Sprite disc = engine::KitSprite(*layer.GetObject().GetScene(), engine::KitPiece::Knob);
  const glm::vec4 medals[] = {palette::kGold, palette::Hex(0xb8bcc6), palette::Hex(0xc7804d)};
  // The loop runs over the view's array but also indexes medals, so that array must not hold more
  // than the three colours listed.
  for (size_t i = 0; i < view.m_topRankMedalArr.size(); ++i) {
    auto medal = row.Picture("Medal" + std::to_string(i), disc, medals[i], {.at = {-370, 0}, .size = kMedalSize});
    view.m_topRankMedalArr[i] = medal->GetObject();
  }
  view.m_rateRankText = row.Text("Rank", "", {.at = {-250, 0}, .size = {90, 60}, .textSize = kRowText}).widget;
  engine::Label& name = row.Text("Name", "", {.at = {20, 0}, .size = {400, 60}, .textSize = kRowText}).widget;
  Say(name, kYou);
  view.m_playerNameText = name;
  view.m_rateNumText = row.Text("Rating", "", {.at = {330, 0}, .size = {180, 60}, .textSize = kRowText}).widget;
}

}  // namespace

game::CLayerBase& BuildRankingLayer(Panel layer, game::CLayerController&, engine::Button&) {
  auto& screen = layer.GetObject().Add<game::CRankingLayer>();
  Tabs(layer, screen);
  Panel list = layer.Card("List", {.at = kListAt, .size = kListSize});
  // Left empty: the screen gets the group as the parent for its ranking rows.
  screen.m_view.m_rankingObjParent = list.Group("Rows", {.size = kListSize}).GetObject();
  OwnRow(layer, screen);
  return screen;
}

game::CLayerBase& BuildSecretTalkLayer(Panel layer, game::CLayerController&, engine::Button&) {
  auto& screen = layer.GetObject().Add<game::CSecretTalkLayer>();
  const engine::Ref<game::CSecretTalkLayer> to(screen);
  // The bubble's bottom edge stands where the screen puts it, near the bottom of every shape.
  Panel bubble = layer.Card("Bubble", {.size = kBubbleSize});
  // Replaces the centred place that Card set. With the pivot on the bottom edge, kBubbleY fixes
  // that edge, and a taller bubble would grow upwards.
  Widget::Place place = Widget::At({0.5f, 0.5f}, {0, game::CSecretTalkLayer::kBubbleY}, kBubbleSize);
  place.pivot = {0.5f, 0.0f};
  bubble.GetObject().Get<Widget>()->SetPlace(place);
  screen.m_fukidasiset = bubble.GetObject();
  // The text box is 960 by 200 and raised by 20, which leaves 70 units free beneath it for the
  // typing mark and the hint.
  screen.m_text = bubble.Text("Text", "", {.at = {0, 20}, .size = kBubbleSize - glm::vec2(80, 100), .textSize = kTalkText}).widget;
  engine::Label& mark = bubble.Text("Typing", "", {.at = {-40, 36}, .size = kMarkSize, .anchor = {1.0f, 0.0f}}).widget;
  mark.SetStyle(Heading(kMarkText, palette::kOrange));
  screen.m_katakataText = mark;
  Say(bubble.Text("Hint", "", {.at = {40, 36}, .size = {300, 40}, .anchor = {0.0f, 0.0f}, .textSize = kHintText}).widget, kTapHint);
  // The tap area belongs to the bubble and the next button to the layer, so reading on and
  // changing story stay separate actions.
  auto tap = bubble.Blocker("Tap");
  tap->onTap.Add(to, &game::CSecretTalkLayer::OnClick_text);
  auto next = layer.Button("Next", "", {.at = {0, kNextY}, .size = kNextSize, .look = Look::Primary});
  Say(next.widget, kNext);
  next.OnClick(to, &game::CSecretTalkLayer::OnClick_next);
  return screen;
}

}  // namespace content
