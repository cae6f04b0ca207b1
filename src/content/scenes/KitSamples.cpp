/*
 * Fills a caller's panel with sample widgets, each set to a state worth looking at. A caller picks
 * one set of words by language and passes it to the button, control and popup builders; the list
 * needs only numbers. Positions are worked out from the sizes passed in, so one builder serves
 * layouts of different sizes. Nothing is kept between calls.
 */
#include "content/scenes/KitSamples.h"

#include "engine/scene/Object.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;

// Filled by position, so the strings must follow the field order of KitWords; two swapped strings
// would still compile.
constexpr KitWords kJapanese{"あそぶ", "フレンド", "せってい", "けす", "おしてる", "ロック中",
                             {"ゆみ", "たて", "ぼうし"}, "ゆうしゃミント", "おしらせ",
                             "新しいゆみが\nとどいたよ", "OK", "やめる"};
constexpr KitWords kEnglish{"Play", "Friends", "Settings", "Delete", "Pressed", "Locked",
                            {"Bows", "Shields", "Hats"}, "Brave Mint", "News",
                            "A new bow has arrived.", "OK", "Cancel"};

constexpr int kBadgeCount = 3;
constexpr float kSliderValue = 0.3f;
constexpr float kGaugeValue = 0.65f;
constexpr int kNameLimit = 12;
constexpr float kControlHeight = 64.0f;
constexpr float kSliderHeight = 56.0f;
constexpr float kGaugeHeight = 40.0f;
constexpr float kRowInset = 20.0f;  // a row's card stands this far inside the list on each side

}  // namespace

const KitWords& KitWordsFor(engine::Language language) {
  // Any language but English gets the Japanese words.
  return language == engine::Language::English ? kEnglish : kJapanese;
}

void AddButtonSamples(Panel card, const KitWords& words, glm::vec2 button, glm::vec2 gap) {
  const glm::vec2 step = button + gap;
  // Centres the grid on the card's origin: a 140 x 64 button with a 16 x 18 gap steps 156 x 82, so
  // columns stand at -78 and 78, rows at 82, 0 and -82.
  auto at = [&](int column, int row) { return glm::vec2((column - 0.5f) * step.x, (1 - row) * step.y); };
  auto add = [&](const char* name, const char* text, int column, int row, Look look) {
    return card.Button(name, text, {.at = at(column, row), .size = button, .look = look});
  };
  add("Primary", words.play, 0, 0, Look::Primary);
  Panel friends(add("Secondary", words.friends, 1, 0, Look::Secondary).widget.GetObject());
  friends.Badge("Badge")->SetCount(kBadgeCount);
  add("Plain", words.settings, 0, 1, Look::Plain);
  add("Danger", words.remove, 1, 1, Look::Danger);
  // Held by a finger that never lifts, so the face shows sunk onto its lip.
  add("Pressed", words.pressed, 0, 2, Look::Primary)->OnPress(engine::Pointer{});
  add("Disabled", words.locked, 1, 2, Look::Primary)->SetInteractable(false);
}

void AddControlSamples(Panel card, const KitWords& words, float width, float step) {
  // Five rows centred on zero: a step of 78 puts them at 156, 78, 0, -78 and -156, the toggle and
  // switch sharing the first.
  const float top = step * 2;
  card.Toggle("Toggle", {.at = {-width * 0.25f, top}})->SetOn(true);
  card.Switch("Switch", {.at = {width * 0.25f, top}})->SetOn(true);
  card.Slider("Slider", {.at = {0, top - step}, .size = {width, kSliderHeight}}).widget.SetValue(kSliderValue);
  card.Tabs("Tabs", {words.tabs[0], words.tabs[1], words.tabs[2]}, {.at = {0, top - step * 2}, .size = {width, kControlHeight}});
  card.Gauge("Gauge", {.at = {0, top - step * 3}, .size = {width, kGaugeHeight}}).widget.SetValue(kGaugeValue);
  auto name = card.TextInput("Name", {.at = {0, top - step * 4}, .size = {width, kControlHeight}});
  name->maxLength = kNameLimit;
  name->SetText(words.name);
}

void AddListSample(Panel card, glm::vec2 size, int rows) {
  const glm::vec2 cell{size.x - kRowInset, kControlHeight};
  auto list = card.ScrollList("List", {.cell = cell, .spacing = {0, 10}}, {.size = size});
  // The callbacks capture by value, as this function's locals are gone once it returns.
  list->SetSource({.count = [rows] { return rows; },
                   .make = [cell](engine::Object& o) {
                     Panel(o).Card("Row", {.size = cell});
                     // The text goes inside the card just made, which gives the path "Row/Number"
                     // that bind looks up; rename either and bind must change too.
                     Panel(*o.Find("Row")).Text("Number", "", {.size = cell - glm::vec2(40, 14)});
                   },
                   .bind = [](engine::Object& o, int index) { o.Find("Row/Number")->Get<engine::Label>()->SetNumber(index); }});
}

void AddPopupSample(Panel layer, const KitWords& words, glm::vec2 size, glm::vec2 button) {
  layer.Dimmer("Dimmer")->Hold();
  engine::Popup popup = layer.PopupFrame("Popup", words.popupTitle, words.popupBody, {.size = size});
  // Half the distance between the button centres: 120 wide gives 70, so the buttons at -70 and 70
  // leave 20 between their edges.
  const float apart = (button.x + 20) * 0.5f;
  popup.buttons.Button("Ok", words.ok, {.at = {apart, 0}, .size = button, .look = Look::Primary});
  popup.buttons.Button("Cancel", words.cancel, {.at = {-apart, 0}, .size = button});
}

}  // namespace content
