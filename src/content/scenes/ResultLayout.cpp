/*
 * Builds the screen shown after a match as one closed layer object carrying both its view and its
 * controller. BuildResultLayer creates that object, then hands the view to one helper per region
 * of the screen; each helper makes its widgets and stores handles to them in the view's fields.
 * Nothing here decides an outcome: banners, medals, numbers and bonus cards are all built up
 * front, and which of them show is left to whoever holds those handles. Fixed words go through
 * Say, so they follow the player's language, while the number labels start empty. The two buttons
 * call straight into the controller.
 */
#include "content/scenes/ResultLayout.h"

#include <string>

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/scenes/StageArt.h"
#include "engine/render/ui/Image.h"
#include "game/app/layers/CLayerController.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;
using game::ViewResultLayer;
using glm::vec2;
using glm::vec4;
using palette::Hex;

// ---- words the layout shows
constexpr Words kWin{"勝利！", "Victory!"};
constexpr Words kLose{"ざんねん…", "Defeat"};
constexpr Words kDraw{"引き分け", "Draw"};
constexpr Words kRating{"レート", "Rating"};
constexpr Words kGold{"ゴールド", "Gold"};
constexpr Words kStreak{"連勝", "Win streak"};
constexpr Words kChance{"チャンスバトル", "Chance battle"};
constexpr Words kStreakBonus{"連勝ボーナス", "Streak bonus"};
constexpr Words kHome{"ホーム", "Home"};
constexpr Words kRetry{"もう一度", "Play again"};

// ---- the banner and the medal, top centre
constexpr float kBannerDrop = -20.0f;
constexpr vec2 kBannerSize{480.0f, 118.0f};
constexpr float kBannerText = 76.0f;
// The medal overhangs the banner: the banner ends 240 from its centre and the medal reaches 215 +
// 48 = 263.
constexpr vec2 kMedalAt{215.0f, 0.0f};  // from the banner's centre: on its end, clear of the name lists
constexpr float kMedalSize = 96.0f, kMedalText = 56.0f;
// The length of this array sets how many medals are built, and entry i belongs to place i + 1.
constexpr vec4 kMedalColours[] = {palette::kGold, Hex(0xc9d3dd), Hex(0xd98f4e)};

// ---- the centre card: the rank letter on the left, rating and gold on the right
constexpr vec2 kCardAt{0.0f, 20.0f};
constexpr vec2 kCardSize{560.0f, 300.0f};
constexpr vec2 kLetterAt{-170.0f, 20.0f};
constexpr float kLetterDisc = 170.0f, kLetterText = 92.0f;
constexpr vec2 kRankNoteAt{-170.0f, -112.0f}, kRankNoteSize{210.0f, 50.0f};
constexpr float kRankNoteText = 28.0f;
constexpr float kLinesX = 100.0f;  // centre of the number column
constexpr float kRatingY = 78.0f, kGoldY = -38.0f;
// The word box is wider than either number box, as it spans the whole column above both.
constexpr vec2 kLineWordSize{300.0f, 36.0f};
constexpr float kLineWordText = 26.0f, kWordAbove = 40.0f;
constexpr vec2 kTotalSize{180.0f, 60.0f};
// The total is right-aligned and ends at -66 + 90 = 24; the gain is left-aligned and starts at 110
// - 75 = 35. The 11 units between stay the same however many digits either number has.
constexpr float kTotalText = 50.0f, kTotalX = -66.0f;  // a gap to the gain, so the two do not read as a sum
constexpr vec2 kGainSize{150.0f, 48.0f};
constexpr float kGainText = 38.0f, kGainX = 110.0f;
constexpr vec2 kStreakAt{kLinesX, -112.0f}, kStreakSize{300.0f, 50.0f};
constexpr float kStreakGap = 12.0f;  // between the word and the count
constexpr float kStreakText = 30.0f;

// ---- the bonus cards that pop in under the card, one after the other
constexpr vec2 kBonusAt{0.0f, -196.0f}, kBonusSize{300.0f, 80.0f};  // under the card, over the buttons
constexpr float kBonusWord = 24.0f, kBonusValue = 40.0f;

// ---- the buttons, bottom centre
constexpr float kButtonsRise = 44.0f;  // clear of the version number
constexpr vec2 kHomeSize{220.0f, 96.0f}, kRetrySize{320.0f, 96.0f};
constexpr float kButtonGap = 30.0f, kButtonText = 36.0f;

// Makes an empty label and then replaces its whole style with a heading's, which is why the
// alignment has to be put into the style before it is set. The label is returned so that the
// caller can either give it words or keep a handle for the view.
engine::Label& Lettering(Panel parent, const char* name, vec2 at, vec2 size, float text, vec4 colour,
                         engine::HAlign align = engine::HAlign::Centre) {
  engine::Label& label = parent.Text(name, "", {.at = at, .size = size}).widget;
  engine::TextStyle style = Heading(text, colour);
  style.hAlign = align;
  label.SetStyle(style);
  return label;
}

// Dark letters on the parchment card, without an outline.
engine::Label& Ink(Panel parent, const char* name, vec2 at, vec2 size, float text, engine::HAlign align = engine::HAlign::Centre) {
  // Starts from the heading style and clears just the outline, so dark text still shrinks to fit
  // and stays on one line.
  engine::Label& label = Lettering(parent, name, at, size, text, palette::kInk, align);
  engine::TextStyle style = label.Style();
  style.outlineWidth = 0;
  label.SetStyle(style);
  return label;
}

// Replaces the centred place a panel was created with by one pinned to an edge. The whole place is
// overwritten, so the size must be passed again even if the panel was created with it.
void Pin(Panel panel, vec2 anchor, vec2 offset, vec2 size) {
  panel.GetObject().Get<engine::Widget>()->SetPlace(Pinned(anchor, offset, size));
}

// One outcome's ribbon. The card picture is tinted through its Image, and the words get a box 30
// narrower and 10 lower than the ribbon, so they shrink before they touch its rim.
engine::Ref<engine::Object> Banner(Panel top, const char* name, const Words& words, vec4 colour) {
  Panel banner = top.Card(name, {.size = kBannerSize});
  banner.GetObject().Get<engine::Image>()->color = colour;
  Say(Lettering(banner, "Words", {0, 0}, kBannerSize - vec2(30, 10), kBannerText, palette::kParchment), words);
  return &banner.GetObject();
}

// The three banners share one spot and so do the medals, so they would cover each other if shown
// together. The view receives a handle to each for choosing between them.
void Top(Panel layer, ViewResultLayer& view) {
  Panel top = layer.Group("Top", {.size = kBannerSize});
  Pin(top, {0.5f, 1}, {0, kBannerDrop}, kBannerSize);
  view.m_winMark = Banner(top, "WinMark", kWin, palette::kOrange);
  view.m_loseMark = Banner(top, "LoseMark", kLose, palette::kBlue);
  view.m_drawMark = Banner(top, "DrawMark", kDraw, palette::kGreen);
  for (size_t i = 0; i < std::size(kMedalColours); ++i) {
    Panel medal = top.Group("Medal" + std::to_string(i + 1), {.at = kMedalAt, .size = vec2(kMedalSize)});
    medal.Picture("Disc", art::Disc(), kMedalColours[i], {.size = vec2(kMedalSize)});
    Ink(medal, "Place", {0, 2}, vec2(kMedalSize), kMedalText).SetText(std::to_string(i + 1));
    // Pushed in order of place, so index 0 is first place; the order of this loop is what ties a
    // place to its medal.
    view.m_noMarkArr.push_back(&medal.GetObject());
  }
}

// A total with its gain beside it and its word above.
void Line(Panel card, const char* name, const Words& word, float y, engine::Ref<engine::Label>& total,
          engine::Ref<engine::Label>& gain) {
  Panel line = card.Group(name, {.at = {kLinesX, y}, .size = {kLineWordSize.x, kTotalSize.y}});
  Say(Ink(line, "Word", {0, kWordAbove}, kLineWordSize, kLineWordText), word);
  total = &Ink(line, "Total", {kTotalX, 0}, kTotalSize, kTotalText, engine::HAlign::Right);
  gain = &Lettering(line, "Gain", {kGainX, 0}, kGainSize, kGainText, palette::kOrange, engine::HAlign::Left);
}

// Fills the card: the letter on its disc and the rank note to the left, the two number lines and
// the streak to the right.
void Centre(Panel layer, ViewResultLayer& view) {
  Panel card = layer.Card("Points", {.at = kCardAt, .size = kCardSize});
  card.Picture("LetterDisc", art::Disc(), palette::kGold, {.at = kLetterAt, .size = vec2(kLetterDisc)});
  view.m_rateResultText = &Lettering(card, "RankLetter", kLetterAt, vec2(kLetterDisc - 20), kLetterText, palette::kParchment);
  Panel note = card.Card("RankChange", {.at = kRankNoteAt, .size = kRankNoteSize});
  note.GetObject().Get<engine::Image>()->color = palette::kPink;
  engine::Label& noteText = Lettering(note, "Words", {0, 0}, kRankNoteSize - vec2(16, 6), kRankNoteText, palette::kParchment);
  // Unlike Say, this attaches the localization without any words. The view gets the component
  // itself, not the label, because the text of the rank note is chosen later.
  auto& words = noteText.GetObject().Add<game::CLocalization>();
  words.m_text = &noteText;
  view.m_rankUpText = &words;
  view.m_rankUpMark = &note.GetObject();
  Line(card, "Rating", kRating, kRatingY, view.m_resultateText, view.m_addRateText);
  Line(card, "Gold", kGold, kGoldY, view.m_resultCoinText, view.m_addCoinText);
  Panel streak = card.Group("Streak", {.at = kStreakAt, .size = kStreakSize});
  const vec2 half{kStreakSize.x * 0.5f - kStreakGap, kStreakSize.y};
  // Each half stops 12 short of the middle: half.x is 150 - 12 = 138 and side is (138 + 24) / 2 =
  // 81, so the word spans -150 to -12 and the count 12 to 150.
  const float side = (half.x + 2 * kStreakGap) * 0.5f;
  Say(Ink(streak, "Word", {-side, 0}, half, kStreakText, engine::HAlign::Right), kStreak);
  view.m_wins = &Lettering(streak, "Count", {side, 0}, half, kStreakText, palette::kOrange, engine::HAlign::Left);
}

// Hands back two things: the card's object as the result, for showing or hiding the whole bonus,
// and its number label through `value`. Both bonuses use the same place.
engine::Ref<engine::Object> BonusCard(Panel layer, const char* name, const Words& word, vec4 colour,
                                      engine::Ref<engine::Label>& value) {
  Panel bonus = layer.Card(name, {.at = kCardAt + kBonusAt, .size = kBonusSize});
  bonus.GetObject().Get<engine::Image>()->color = colour;
  Say(Lettering(bonus, "Word", {0, 19}, {kBonusSize.x - 20, 32}, kBonusWord, palette::kParchment), word);
  value = &Lettering(bonus, "Value", {0, -16}, {kBonusSize.x - 20, 44}, kBonusValue, palette::kParchment);
  return &bonus.GetObject();
}

void Buttons(Panel layer, ViewResultLayer& view, game::CResultLayer& result) {
  // The row is 220 + 30 + 320 = 570 wide. Home is centred at -175 and Retry at 125, which puts
  // them flush with the row's ends and leaves exactly the gap between them.
  const float width = kHomeSize.x + kButtonGap + kRetrySize.x;
  Panel row = layer.Group("Buttons", {.size = {width, kHomeSize.y}});
  Pin(row, {0.5f, 0}, {0, kButtonsRise}, {width, kHomeSize.y});
  const engine::Ref<game::CResultLayer> to(result);
  auto home = row.Button("Home", "", {.at = {(kHomeSize.x - width) * 0.5f, 0}, .size = kHomeSize, .look = Look::Plain,
                                      .textSize = kButtonText});
  Say(home.widget, kHome);
  home.OnClick(to, &game::CResultLayer::OnClick_home);
  view.m_homeBtn = &home->GetObject();
  auto retry = row.Button("Retry", "", {.at = {(width - kRetrySize.x) * 0.5f, 0}, .size = kRetrySize, .look = Look::Primary,
                                        .textSize = kButtonText});
  Say(retry.widget, kRetry);
  retry.OnClick(to, &game::CResultLayer::OnClick_retry);
  view.m_retryBtn = &retry->GetObject();
}

}  // namespace

game::CResultLayer& BuildResultLayer(Panel parent) {
  using Id = game::CLayerController::LAYER_ID;
  // The object takes its name from the controller's own table, so the two cannot drift apart.
  engine::Object& layerObject = parent.GetObject().CreateChild(std::string(game::CLayerController::LayerName(Id::RESULT)));
  engine::Widget::Place fill = engine::Widget::Fill();
  fill.safeArea = true;
  layerObject.Add<engine::Widget>(fill);
  layerObject.Add<engine::Image>().color = palette::kSkyLow;
  layerObject.Add<engine::AlphaGroup>();  // the controller fades a screen in as it opens
  layerObject.SetActive(false);  // closed before its texts exist, so they fill in when it first opens
  Panel layer(layerObject);
  // Both components must exist before the helpers run: these fill the view's fields, and Buttons
  // binds its clicks to the controller.
  auto& view = layerObject.Add<ViewResultLayer>();
  auto& result = layerObject.Add<game::CResultLayer>();
  Top(layer, view);
  Centre(layer, view);
  view.m_chanceBattleMark = BonusCard(layer, "ChanceBattle", kChance, palette::kPink, view.m_chanceBattleRateText);
  view.m_contriWinBonusCoinObj = BonusCard(layer, "StreakBonus", kStreakBonus, palette::kOrange, view.m_contriWinBonusCoinText);
  Buttons(layer, view, result);
  return result;
}

}  // namespace content
