/*
 * Fills the settings layer with its controls and connects each to the CSettingLayer component that
 * BuildSettingLayer adds. One helper builds each group; it binds the control's event to a method
 * of the screen and stores the widget in the screen's view, so the screen can reach it later. The
 * play-area slider is a separate panel beside the layer, not inside it, and reports to both the
 * settings screen and the launcher script. Callbacks hold a Ref and test it with TryGet where they
 * are written as lambdas, so a screen that is gone is skipped.
 */
#include "content/scenes/SettingLayout.h"

#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "engine/render/ui/Image.h"
#include "engine/ui/KitArt.h"
#include "game/app/CLauncherScript.h"
#include "game/screens/CSettingLayer.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;
using game::CSettingLayer;
using Id = game::CLayerController::LAYER_ID;

constexpr Words kMusic{"音楽", "Music"};
constexpr Words kSounds{"効果音", "Sounds"};
constexpr Words kLanguage{"言語", "Language"};
constexpr Words kSuperButton{"スーパーボタンの位置", "Super button"};
constexpr Words kPlayArea{"プレイエリアの広さ", "Play area size"};
constexpr Words kDeleteData{"データを消す", "Delete data"};
constexpr Words kNewVersion{"新しいバージョンが出ています", "A new version is out"};
constexpr Words kPlayAreaHint{"スライダーを動かして戦う場所の広さを決めよう", "Slide to set how wide the field is"};

// The language buttons name each language in itself.
constexpr const char* kLanguageNames[] = {"日本語", "English"};
// The index is what the handler receives and also the toggle's position in the view's list, so the
// order here carries meaning.
constexpr Words kSuperPlaces[] = {{"左", "Left"}, {"右", "Right"}};  // as the in-match display has them

// One line of the switch column. The two member pointers say which method a change calls and which
// view field keeps the switch, so a new switch needs a table row and no new code.
struct SwitchRow {
  const char* name;
  Words words;
  void (CSettingLayer::*handler)();
  engine::Ref<engine::Switch> game::ViewSettingLayer::*field;
};
// Listed from top to bottom. Five rows run from y = 200 to -200; a sixth would be centred at -300,
// beyond the card's lower edge at -280.
constexpr SwitchRow kSwitches[] = {
    {"Vibrate", {"マッチ中のバイブ", "Vibrate while matching"}, &CSettingLayer::OnClick_vive, &game::ViewSettingLayer::m_viveImgOn},
    {"BlockedPlayers", {"ブロックした\n人とも対戦", "Play blocked players"}, &CSettingLayer::OnClick_battleWithBanPlayer,
     &game::ViewSettingLayer::m_battleBanImgOn},
    {"Effects", {"エフェクト", "Effects"}, &CSettingLayer::OnClick_effect, &game::ViewSettingLayer::m_effectImgOn},
    {"NoVoices", {"歌声なしの音楽", "Music without singing"}, &CSettingLayer::OnClick_changeBGM, &game::ViewSettingLayer::m_noVocaloidImg},
    {"GuideLine", {"ガイドライン", "Guide line"}, &CSettingLayer::OnClick_showGuideLine, &game::ViewSettingLayer::m_showGuideToggleImg},
};

// Three columns on a card under the ribbon: what you hear and read, where things go, the switches.
constexpr glm::vec2 kCardAt{0.0f, -48.0f};
constexpr glm::vec2 kCardSize{1240.0f, 560.0f};
// Distance between column centres: they lie at -414, 0 and 414. With columns 380 wide that leaves
// 34 between them and 16 to the card's sides.
constexpr float kColumn = 414.0f;
constexpr float kColumnWidth = 380.0f;
constexpr float kLabelText = 30.0f;
constexpr glm::vec2 kSliderSize{360.0f, 88.0f};
constexpr glm::vec2 kLanguageSize{176.0f, 88.0f};
constexpr float kLanguageStep = 96.0f;
// Added to the button's full size, so 7 units of gold show on each side.
constexpr float kMarkFrame = 14.0f;
constexpr glm::vec2 kToggleSize{88.0f, 88.0f};
constexpr float kToggleStep = 96.0f;
constexpr glm::vec2 kWideButton{340.0f, 88.0f};
constexpr float kSwitchTop = 200.0f;
constexpr float kSwitchStep = 100.0f;
constexpr glm::vec2 kSwitchSize{130.0f, 88.0f};
constexpr glm::vec2 kSwitchLabel{230.0f, 88.0f};
constexpr float kSwitchText = 26.0f;
constexpr float kNoteText = 24.0f;

constexpr glm::vec2 kAreaCardAt{0.0f, 250.0f};
constexpr glm::vec2 kAreaCardSize{820.0f, 130.0f};
constexpr glm::vec2 kAreaSliderAt{0.0f, -250.0f};
constexpr glm::vec2 kAreaSliderSize{760.0f, 96.0f};

// A caption whose text comes from Say instead of the Text call, so it follows the player's
// language.
void Label(Panel card, const char* name, const Words& words, glm::vec2 at, glm::vec2 size = {kColumnWidth, 44.0f},
           float textSize = kLabelText) {
  Say(card.Text(name, "", {.at = at, .size = size, .textSize = textSize}).widget, words);
}

void Sounds(Panel card, CSettingLayer& screen) {
  const engine::Ref<CSettingLayer> to(screen);
  Label(card, "MusicLabel", kMusic, {-kColumn, 220});
  auto bgm = card.Slider("Music", {.at = {-kColumn, 160}, .size = kSliderSize});
  bgm.OnChange(to, &CSettingLayer::OnChange_soundBGM);
  screen.m_view.m_soundSlider_BGM = bgm.widget;
  Label(card, "SoundsLabel", kSounds, {-kColumn, 80});
  auto se = card.Slider("Sounds", {.at = {-kColumn, 20}, .size = kSliderSize});
  se.OnChange(to, &CSettingLayer::OnChange_soundSE);
  // Letting go of the effects slider is a separate event from moving it, and the music slider has
  // no such step.
  se->onRelease.Add([to](float) { if (CSettingLayer* s = to.TryGet()) s->OnReleaseSEButton(); });
  screen.m_view.m_soundSlider_SE = se.widget;
}

void Languages(Panel card, CSettingLayer& screen) {
  const engine::Ref<CSettingLayer> to(screen);
  Label(card, "LanguageLabel", kLanguage, {-kColumn, -60});
  // The scene is dereferenced to fetch the kit's art, so the card must already belong to one.
  const engine::Sprite frame = engine::KitSprite(*card.GetObject().GetScene(), engine::KitPiece::Card);
  for (int lang = 0; lang < 2; ++lang) {
    // The buttons are centred at -510 and -318. Each is 176 wide, so 16 units separate them, and
    // their wider marks come within 2 units of each other.
    const glm::vec2 at{-kColumn + (lang == 0 ? -kLanguageStep : kLanguageStep), -140};
    auto mark = card.Picture(std::string("LanguageMark") + std::to_string(lang), frame, palette::kGold,
                             {.at = at, .size = kLanguageSize + glm::vec2(kMarkFrame)});
    // Sliced, so the frame's corners keep their shape when stretched to the mark's size.
    mark->fill = engine::Image::Fill::Sliced;
    // Indexed by the same number the button passes to its handler, which keeps mark and language
    // paired.
    screen.m_view.m_selectLangImg[static_cast<size_t>(lang)] = mark->GetObject();
    card.Button(std::string("Language") + std::to_string(lang), kLanguageNames[lang], {.at = at, .size = kLanguageSize})
        .OnClick(to, &CSettingLayer::OnClick_changeLang, lang);
  }
}

void Places(Panel card, CSettingLayer& screen) {
  const engine::Ref<CSettingLayer> to(screen);
  Label(card, "SuperLabel", kSuperButton, {0, 220});
  for (int i = 0; i < static_cast<int>(std::size(kSuperPlaces)); ++i) {
    const float x = i == 0 ? -kToggleStep : kToggleStep;
    // Toggle and name straddle x: for the left place x is -96, giving the toggle -144 and the name
    // -48; for the right place they are at 48 and 144.
    auto toggle = card.Toggle("SuperPlace" + std::to_string(i), {.at = {x - 48, 150}, .size = kToggleSize});
    // The new on/off state is ignored; the handler is told which place was touched.
    toggle.OnChange([to, i](bool) { if (CSettingLayer* s = to.TryGet()) s->OnClick_changeSuperBtnToggle(i); });
    screen.m_view.m_toggle.push_back(toggle.widget);
    Label(card, "SuperPlaceName", kSuperPlaces[i], {x + 48, 150}, {90, 44});
  }
  Say(card.Button("PlayArea", "", {.at = {0, 40}, .size = kWideButton, .look = Look::Secondary}).OnClick(to, &CSettingLayer::OnClick_changePlayArea).widget,
      kPlayArea);
  auto notice = card.Text("NewVersion", "", {.at = {0, -70}, .size = {kColumnWidth, 40}, .textSize = kNoteText});
  Say(notice.widget, kNewVersion);
  // Hidden from the start; the view's handle is kept for showing it.
  notice->GetObject().SetActive(false);
  screen.m_view.m_forceObj = notice->GetObject();
  Say(card.Button("DeleteData", "", {.at = {0, -190}, .size = kWideButton, .look = Look::Danger}).OnClick(to, &CSettingLayer::OnClick_deleteData).widget,
      kDeleteData);
}

// Lays out the table's rows downwards, with the label left of the switch: the label ends at 459
// and the switch starts at 464.
void Switches(Panel card, CSettingLayer& screen) {
  const engine::Ref<CSettingLayer> to(screen);
  float y = kSwitchTop;
  for (const SwitchRow& row : kSwitches) {
    engine::Label& label = card.Text(std::string(row.name) + "Label", "", {.at = {kColumn - 70, y}, .size = kSwitchLabel, .textSize = kSwitchText}).widget;
    Say(label, row.words);
    auto toggle = card.Switch(row.name, {.at = {kColumn + 115, y}, .size = kSwitchSize});
    // The handler takes no state, so the bool is dropped. The member pointer is copied into the
    // callback along with the Ref.
    toggle.OnChange([to, handler = row.handler](bool) { if (CSettingLayer* s = to.TryGet()) (s->*handler)(); });
    // Writes to whichever view field the row names.
    screen.m_view.*(row.field) = toggle.widget;
    y -= kSwitchStep;
  }
}

// Over the field with every screen closed: a hint at the top, the slider at the bottom.
void PlayAreaEditor(engine::Object& canvas, CSettingLayer& screen, game::CLauncherScript* title) {
  // Made on the canvas, so closing the settings layer does not hide it along with the rest.
  Panel editor = Panel(canvas).Group("PlayAreaEditor", {});
  // The group was created without a size; filling the canvas lets the hint and the slider be
  // placed from the screen's centre.
  editor.GetObject().Get<engine::Widget>()->SetPlace(engine::Widget::Fill());
  editor.GetObject().SetActive(false);  // closed before its texts exist, so they fill in when it shows
  Panel card = editor.Card("Popup", {.at = kAreaCardAt, .size = kAreaCardSize});
  Say(card.Text("Hint", "", {.size = kAreaCardSize - glm::vec2(60, 20), .textSize = kLabelText}).widget, kPlayAreaHint);
  auto slider = editor.Slider("Slider", {.at = kAreaSliderAt, .size = kAreaSliderSize});
  // The settings screen hears about the release alone, while the launcher script below follows
  // every change during the drag.
  slider->onRelease.Add([to = engine::Ref<CSettingLayer>(screen)](float) { if (CSettingLayer* s = to.TryGet()) s->OnRelease_changePlayAreaObj(); });
  // Without a launcher script the slider is still built and still reports its release, but nothing
  // follows the drag.
  if (title) {
    slider.OnChange([to = engine::Ref<game::CLauncherScript>(*title)](float) { if (game::CLauncherScript* t = to.TryGet()) t->OnSliderChange(); });
    title->m_playAreaSlider = slider.widget;
  }
  screen.m_view.m_changePlayAreaObj = editor.GetObject();
  screen.m_view.m_playAreaSlider = slider.widget;
}

}  // namespace

// The layer must have a parent, since the play-area panel is built there. The opening layer should
// already be registered with its launcher script, because that link is looked up once, here.
game::CLayerBase& BuildSettingLayer(Panel layer, game::CLayerController& controller, engine::Button& back) {
  auto& screen = layer.GetObject().Add<CSettingLayer>();
  Panel card = layer.Card("Card", {.at = kCardAt, .size = kCardSize});
  Sounds(card, screen);
  Languages(card, screen);
  Places(card, screen);
  Switches(card, screen);
  // Added to the button's click event, next to whatever the caller has already attached.
  back.onClick.Add(engine::Ref<CSettingLayer>(screen), &CSettingLayer::OnClick_back);
  game::CLayerBase* title = controller.GetLayer(Id::OPENING);
  // Both a missing opening layer and one without the script end up as null, which PlayAreaEditor
  // accepts.
  PlayAreaEditor(*layer.GetObject().Parent(), screen, title ? title->GetObject().Get<game::CLauncherScript>() : nullptr);
  return screen;
}

}  // namespace content
