#include "content/popups/PopupTemplates.h"

#include <array>
#include <cmath>
#include <string>

#include "content/scenes/Palette.h"
#include "engine/render/Texture.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Widget.h"
#include "engine/ui/Panel.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/HostAccess.h"
#include "game/app/layers/WebPages.h"
#include "game/app/popup/Popup.h"
#include "game/app/popup/PopupShippo.h"
#include "game/app/ui/CLocalization.h"
#include "game/data/CSaveData.h"

namespace content {
namespace {

using engine::Look;
using engine::Object;
using engine::Panel;
using game::Popup;
using game::PopupShippo;

constexpr glm::vec2 kCardSize{780.0f, 440.0f};
constexpr glm::vec2 kWideCardSize{900.0f, 460.0f};
constexpr glm::vec2 kButtonSize{250.0f, 92.0f};
constexpr float kEdge = 36.0f;         // between the card's edge and its title or buttons
constexpr float kSideInset = 48.0f;    // the message's margin at either side
constexpr float kGap = 12.0f;          // between the message and what is above or below it
constexpr float kTitleHeight = 60.0f;
constexpr float kTitleText = 40.0f;
constexpr float kMessageText = 34.0f;
constexpr float kMinTextShare = 0.6f;  // a message shrinks to this much of its size to fit
constexpr float kButtonGap = 40.0f;
constexpr float kLinkHeight = 88.0f;   // the consent's link, between its message and its button:
                                       // a fingertip on a small phone
constexpr float kLinkText = 30.0f;

constexpr glm::vec2 kBubbleSize{340.0f, 110.0f};
constexpr float kBubbleText = 30.0f;
constexpr float kBubbleInset = 20.0f;
constexpr float kTailSize = 56.0f;  // the tail's square, half of it over the bubble's corner
constexpr int kTailPixels = 64;
constexpr float kTailLine = 3.5f;   // the tail's outline, in texture pixels

using Words = std::array<const char*, 2>;  // Japanese, English
constexpr Words kCancel = {"キャンセル", "Cancel"};
constexpr Words kPrivacyLink = {"プライバシーポリシーを読む", "Read the privacy policy"};
// The consent message's row in the text table.
constexpr int kConsentText = 300;

void Localized(engine::Label& label, const Words& words) {
  auto& l = label.GetObject().Add<game::CLocalization>();
  l.m_localizeStrArr = {words[0], words[1]};
}

engine::TextStyle Fitting(engine::TextStyle style, float size) {
  style.size = size;
  style.minSize = size * kMinTextShare;
  style.wrap = true;
  return style;
}

// The card, its title and its message, wired into a new Popup on the tree's root. The title sits
// at the top, the buttons' row at the bottom, and the message fills what is between, less
// `roomBelow` for something over the buttons.
Popup& Frame(Object& root, const engine::Scene& scene, glm::vec2 size, float roomBelow = 0.0f) {
  root.Add<engine::Widget>(engine::Widget::At({0.5f, 0.5f}, {0, 0}, size));
  Panel tree(root, scene);
  Panel card = tree.Card("Card", {.size = size});
  auto& popup = root.Add<Popup>();
  const float inner = size.x - 2.0f * kSideInset;
  popup.m_title = card.Text("Title", "", {.at = {0, -kEdge}, .size = {inner, kTitleHeight}, .anchor = {0.5f, 1.0f}, .textSize = kTitleText});
  const float top = size.y - kEdge - kTitleHeight - kGap;             // from the card's bottom edge
  const float bottom = kEdge + kButtonSize.y + kGap + roomBelow;
  engine::Label& message =
      card.Text("Message", "", {.at = {0, bottom}, .size = {inner, top - bottom}, .anchor = {0.5f, 0.0f}}).widget;
  message.SetStyle(Fitting(message.Style(), kMessageText));
  popup.m_text = &message;
  return popup;
}

Panel CardOf(Object& root, const engine::Scene& scene) { return Panel(*root.Find("Card"), scene); }

engine::Button& AddButton(Panel& card, const char* name, const char* text, float x, Look look) {
  const glm::vec2 size = kButtonSize;
  return card.Button(name, text, {.at = {x, kEdge}, .size = size, .anchor = {0.5f, 0.0f}, .look = look}).widget;
}

std::unique_ptr<Object> TwoButtons(const engine::Scene& scene) {
  auto root = Object::MakeDetached("Popup_common");
  Popup& popup = Frame(*root, scene, kCardSize);
  Panel card = CardOf(*root, scene);
  const float x = (kButtonSize.x + kButtonGap) * 0.5f;
  engine::Button& cancel = AddButton(card, "Cancel", kCancel[0], -x, Look::Plain);
  Localized(*cancel.GetLabel(), kCancel);
  engine::Button& ok = AddButton(card, "OK", "OK", x, Look::Primary);
  popup.m_button_cancel = &cancel;
  popup.m_button_ok = &ok;
  popup.m_okBtnText = ok.GetLabel();
  popup.m_buttonTexts = {ok.GetLabel(), cancel.GetLabel()};
  return root;
}

std::unique_ptr<Object> OneButton(const engine::Scene& scene, float roomBelow = 0.0f) {
  auto root = Object::MakeDetached("Popup_common_oneBtn");
  Popup& popup = Frame(*root, scene, kCardSize + glm::vec2(0.0f, roomBelow), roomBelow);
  Panel card = CardOf(*root, scene);
  engine::Button& ok = AddButton(card, "OK", "OK", 0.0f, Look::Primary);
  popup.m_button_ok = &ok;
  popup.m_okBtnText = ok.GetLabel();
  popup.m_buttonTexts = {ok.GetLabel()};
  return root;
}

// Labels in template order: 0 cancel, 1 the main choice (OK), 2 the other choice.
std::unique_ptr<Object> ThreeChoices(const engine::Scene& scene) {
  auto root = Object::MakeDetached("Popup_common_3choice");
  Popup& popup = Frame(*root, scene, kWideCardSize);
  Panel card = CardOf(*root, scene);
  const float step = kButtonSize.x + kButtonGap * 0.5f;
  engine::Button& cancel = AddButton(card, "Cancel", kCancel[0], -step, Look::Plain);
  engine::Button& ok = AddButton(card, "OK", "OK", 0.0f, Look::Primary);
  engine::Button& ok2 = AddButton(card, "OK2", "OK", step, Look::Secondary);
  popup.m_button_cancel = &cancel;
  popup.m_button_ok = &ok;
  popup.m_button_ok2 = &ok2;
  popup.m_okBtnText = ok.GetLabel();
  popup.m_buttonTexts = {cancel.GetLabel(), ok.GetLabel(), ok2.GetLabel()};
  return root;
}

// A tail pointing out of the upper left corner, flipped for the others: a triangle from the
// corner's two edges to a point beyond it, in the card's parchment with ink on its two outer sides
// only, so that laid over the card it hides the card's rounded corner and continues its outline.
engine::Sprite TailSprite(bool flipX, bool flipY) {
  engine::Pixels px{kTailPixels, kTailPixels, std::vector<uint8_t>(kTailPixels * kTailPixels * 4, 0)};
  const float n = static_cast<float>(kTailPixels);
  // Apex at (0, 0), the base from (n, n/2) to (n/2, n); the card's corner sits at the middle.
  const glm::vec2 apex{0.0f, 0.0f}, a{n, n * 0.5f}, b{n * 0.5f, n};
  auto sideDistance = [](glm::vec2 p, glm::vec2 from, glm::vec2 to) {
    const glm::vec2 d = glm::normalize(to - from);
    return std::abs(d.x * (p.y - from.y) - d.y * (p.x - from.x));
  };
  auto inside = [&](glm::vec2 p) {
    auto cross = [](glm::vec2 o, glm::vec2 u, glm::vec2 v) { return (u.x - o.x) * (v.y - o.y) - (u.y - o.y) * (v.x - o.x); };
    return cross(apex, a, p) >= 0.0f && cross(a, b, p) >= 0.0f && cross(b, apex, p) >= 0.0f;
  };
  const glm::vec4 fill = palette::kParchment, ink = palette::kInk;
  for (int y = 0; y < kTailPixels; ++y)
    for (int x = 0; x < kTailPixels; ++x) {
      const glm::vec2 p{static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f};
      if (!inside(p)) continue;
      const float edge = std::min(sideDistance(p, apex, a), sideDistance(p, apex, b));
      const glm::vec4 c = edge < kTailLine ? ink : fill;
      const int tx = flipX ? kTailPixels - 1 - x : x, ty = flipY ? kTailPixels - 1 - y : y;
      uint8_t* out = &px.rgba[static_cast<size_t>((ty * kTailPixels + tx) * 4)];
      for (int k = 0; k < 4; ++k) out[k] = static_cast<uint8_t>(std::lround(c[k] * 255.0f));
    }
  return engine::Sprite::Whole(std::make_shared<engine::Texture>(std::move(px)));
}

std::unique_ptr<Object> Bubble(const engine::Scene& scene) {
  auto root = Object::MakeDetached("GeneralPopup_shippo");
  root->Add<engine::Widget>(engine::Widget::At({0.5f, 0.5f}, {0, 0}, kBubbleSize));
  Panel tree(*root, scene);
  Panel card = tree.Card("Card", {.size = kBubbleSize});
  auto& bubble = root->Add<PopupShippo>();
  engine::Label& text = card.Text("Text", "", {.size = kBubbleSize - glm::vec2(2.0f * kBubbleInset)}).widget;
  text.SetStyle(Fitting(text.Style(), kBubbleText));
  bubble.m_text = &text;
  // By POS_SHIPPO: left up, left down, right up, right down.
  constexpr std::array<glm::vec2, 4> corners = {glm::vec2{0, 1}, glm::vec2{0, 0}, glm::vec2{1, 1}, glm::vec2{1, 0}};
  static const std::array<engine::Sprite, 4> tails = {TailSprite(false, false), TailSprite(false, true),
                                                      TailSprite(true, false), TailSprite(true, true)};
  for (size_t i = 0; i < corners.size(); ++i) {
    // Centred on the corner: a widget pinned at a corner would otherwise sit inside it.
    const glm::vec2 out = (corners[i] * 2.0f - 1.0f) * (kTailSize * 0.5f);
    engine::Image& tail = tree.Picture("Tail" + std::to_string(i), tails[i], glm::vec4(1.0f),
                                       {.at = out, .size = glm::vec2(kTailSize), .anchor = corners[i]})
                              .widget;
    bubble.m_shippoObjArr[i] = &tail.GetObject();
  }
  return root;
}

}  // namespace

void RegisterPopupTemplates(engine::Scene& scene, engine::Templates& templates) {
  templates.Register(game::GameUtility::kPopupTwoButtons, [&scene] { return TwoButtons(scene); });
  templates.Register(game::GameUtility::kPopupOneButton, [&scene] { return OneButton(scene); });
  templates.Register(game::GameUtility::kPopupThreeChoices, [&scene] { return ThreeChoices(scene); });
  templates.Register(game::GameUtility::kPopupBubble, [&scene] { return Bubble(scene); });
  RegisterNoteTemplates(scene, templates);
  RegisterInputTemplates(scene, templates);
}

std::unique_ptr<Object> BuildConsentPopup(const engine::Scene& scene) {
  auto root = OneButton(scene, kLinkHeight);
  root->SetName("PrivacyPolicy");
  // Nothing else takes a tap while the consent is asked: its tree covers the screen with a clear
  // catcher (no dimmer shows), and the card stands in the middle of it.
  root->Get<engine::Widget>()->SetPlace(engine::Widget::Fill());
  root->Add<engine::Blocker>();
  Popup& popup = *root->Get<Popup>();
  game::CLocalization& text = popup.m_text->GetObject().Add<game::CLocalization>();
  text.m_textId = kConsentText;
  // The policy opens outside the game: the consent sits above every screen, the web view too.
  Panel card = CardOf(*root, scene);
  engine::Label& link = card.Text("PrivacyLink", kPrivacyLink[0], {.at = {0, kEdge + kButtonSize.y + kGap * 0.5f},
                                                                    .size = {kCardSize.x - 2 * kSideInset, kLinkHeight},
                                                                    .anchor = {0.5f, 0.0f}, .textSize = kLinkText}).widget;
  Localized(link, kPrivacyLink);
  link.SetColour(palette::kBlue);
  auto& tap = link.GetObject().Add<engine::Blocker>();
  tap.onTap.Add([&scene] {
    if (engine::Device* device = game::HostAccess::DeviceOf(scene))
      device->OpenPage(game::PrivacyPage(game::CSaveData::s_settedLang));
  });
  return root;
}

}  // namespace content
