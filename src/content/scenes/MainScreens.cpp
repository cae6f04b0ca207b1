/*
 * Creates the game's screens on the canvas and enters them in the controller's table of layers,
 * which is indexed by layer id. BuildLayers walks the ids in order: some go to a builder of their
 * own, and the rest are looked up in kScreens and built to one pattern of ground, ribbon, back
 * button and content. The content function is handed the back button, so that a screen can decide
 * what its press does, and returns the layer class that goes into the table.
 */
#include "content/scenes/MainScreens.h"

#include <array>

#include "content/scenes/AnnounceLayout.h"
#include "content/scenes/AvatarLayout.h"
#include "content/scenes/Palette.h"
#include "content/scenes/ResultLayout.h"
#include "content/scenes/ScreenKit.h"
#include "content/scenes/NameInputLayout.h"
#include "content/scenes/QuickMessageLayout.h"
#include "content/scenes/SettingLayout.h"
#include "content/scenes/TalkAndRankingLayout.h"
#include "content/scenes/TitleScreen.h"
#include "content/scenes/WaitingLayout.h"
#include "engine/render/ui/Image.h"

namespace content {
namespace {

using engine::Look;
using engine::Panel;
using engine::Widget;
using Controller = game::CLayerController;
using Id = Controller::LAYER_ID;
using palette::Hex;

// Where a screen's back button leads: home leaves whatever is under way (a room, a match, a talk)
// and opens the title; the others simply open the title again, or do what their screen says.
enum class Back : uint8_t { Home, Title, Own };

// Declared ahead because ScreenInfo takes its address as the default content.
game::CLayerBase& ComingSoon(Panel layer, Controller& controller, engine::Button& back);

// One row of the table of screens that share the ribbon and back button. A row that stops after
// its back value, as GACHA does, gets the ComingSoon card; naming a builder as the last field
// replaces it.
struct ScreenInfo {
  Id id;
  Words name;
  glm::vec4 ribbon;  // the heading's colour: shops gold, the match green, the talk pink
  Back back;
  // Fills the layer under its ribbon and returns its screen class.
  game::CLayerBase& (*content)(Panel layer, Controller& controller, engine::Button& back) = &ComingSoon;
};

// The order of the rows does not matter, since BuildLayers searches them by id. A row for an id
// that has its own branch there would never be reached.
constexpr ScreenInfo kScreens[] = {
    {Id::TUTORIAL, {"あそびかた", "How to play"}, palette::kBlue, Back::Title},
    {Id::GACHA, {"ガチャ", "Gacha"}, palette::kPink, Back::Title},
    {Id::SETTING, {"設定", "Settings"}, palette::kBlue, Back::Own, &BuildSettingLayer},
    {Id::RANKING, {"ランキング", "Ranking"}, palette::kBlue, Back::Title, &BuildRankingLayer},
    {Id::INPUT_NAME, {"なまえ", "Your name"}, palette::kBlue, Back::Own, &BuildNameInputLayer},
    {Id::SUPER_OUEN, {"応援ゲーム", "Cheer game"}, palette::kPink, Back::Home},
    {Id::HIME_TALK, {"姫のおはなし", "Princess talk"}, palette::kPink, Back::Home},
    {Id::GOLD, {"ゴールド", "Gold"}, palette::kOrange, Back::Title},
    {Id::HIMETOKKUN2, {"ジャンプ特訓", "Jump training"}, palette::kPink, Back::Home},
    {Id::SECRET_TALK, {"開発者トーク", "Developer talk"}, palette::kBlue, Back::Title, &BuildSecretTalkLayer},
};

constexpr Words kBack{"もどる", "Back"};
constexpr Words kComingSoon{"もうすぐ登場！", "Coming soon!"};
constexpr Words kComingSoonNote{"この画面はただいま準備中です。\n楽しみに待っていてね！",
                                "This screen is on its way.\nWe can't wait to show you!"};

constexpr glm::vec4 kGround = palette::kSkyLow;
constexpr glm::vec2 kRibbonSize{620.0f, 96.0f};
constexpr float kRibbonDrop = -22.0f;  // from the top edge
constexpr glm::vec2 kBackSize{190.0f, 88.0f};  // 44 CSS pixels on a small phone
constexpr glm::vec2 kBackInset{24.0f, -24.0f};  // from the top-left corner
constexpr glm::vec2 kCardSize{680.0f, 330.0f};
constexpr float kCardDrop = -40.0f;  // below the centre, under the ribbon
constexpr float kHeadingSize = 50.0f;
constexpr float kSoonSize = 60.0f;
constexpr float kNoteSize = 32.0f;

// Back::Own matches neither branch below, so its button leaves here with no handler. BuildScreen
// passes it on to the content function, which is the place to add one.
engine::Button& BackButton(Panel layer, Back back, Controller& controller) {
  engine::Button& button = layer.Button("BackButton", "", {.size = kBackSize, .look = Look::Plain}).widget;
  button.GetObject().Get<Widget>()->SetPlace(Pinned({0.0f, 1.0f}, kBackInset, kBackSize));
  Say(button, kBack);
  const engine::Ref<Controller> to(controller);
  if (back == Back::Home)
    button.onClick.Add(to, &Controller::OnClick_home);
  else if (back == Back::Title)
    button.onClick.Add(to, &Controller::OnClick_Open, static_cast<int>(Id::OPENING));
  return button;
}

void Ribbon(Panel layer, const ScreenInfo& screen) {
  Panel ribbon = layer.Card("Ribbon", {.at = {0, kRibbonDrop}, .size = kRibbonSize, .anchor = {0.5f, 1.0f}});
  // Replaces the place given by Card with one pinned to the middle of the top edge.
  ribbon.GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 1.0f}, {0, kRibbonDrop}, kRibbonSize));
  ribbon.GetObject().Get<engine::Image>()->color = screen.ribbon;
  // The text box is 580 by 86, a little smaller than the ribbon, to keep the name off its edges.
  engine::Label& name = ribbon.Text("Name", "", {.size = kRibbonSize - glm::vec2(40.0f, 10.0f)}).widget;
  name.SetStyle(Heading(kHeadingSize, palette::kParchment));
  Say(name, screen.name);
}

// Ignores the controller and the button, which it takes only to fit the content signature. A row
// that uses it therefore needs Back::Home or Back::Title, or its back button would do nothing.
game::CLayerBase& ComingSoon(Panel layer, Controller&, engine::Button&) {
  Panel card = layer.Card("ComingSoon", {.at = {0, kCardDrop}, .size = kCardSize});
  // Measured from the card's centre, the title's box runs from 25 to 115 and the note's from -125
  // to 5. That leaves 20 between them and keeps both inside the card's half height of 165.
  engine::Label& soon = card.Text("Title", "", {.at = {0, 70}, .size = {kCardSize.x - 60, 90}}).widget;
  soon.SetStyle(Heading(kSoonSize, palette::kOrange));
  Say(soon, kComingSoon);
  Say(card.Text("Note", "", {.at = {0, -60}, .size = {kCardSize.x - 80, 130}, .textSize = kNoteSize}).widget,
      kComingSoonNote);
  // A plain layer class, so that the controller has something to open for a screen with no
  // behaviour of its own.
  return layer.GetObject().Add<game::CLayerBase>();
}

void BuildScreen(engine::Object& canvas, const ScreenInfo& screen, Controller& controller) {
  engine::Object& layer = canvas.CreateChild(std::string(Controller::LayerName(screen.id)));
  layer.Add<Widget>(Widget::Fill());
  layer.Add<engine::Image>().color = kGround;
  layer.Add<engine::AlphaGroup>();  // the controller fades a screen in as it opens
  layer.SetActive(false);  // closed before its texts exist, so they fill in when it first opens
  Ribbon(Panel(layer), screen);
  // Made before the content, whose function takes the button as an argument.
  engine::Button& back = BackButton(Panel(layer), screen.back, controller);
  controller.m_layers[static_cast<size_t>(screen.id)] = &screen.content(Panel(layer), controller, back);
}

}  // namespace

// An id with neither a branch here nor a row in kScreens is passed over silently: nothing is
// created and its entry in m_layers stays as it was.
void BuildLayers(engine::Object& canvas, Controller& controller) {
  // Layers stack in id order, as the controller numbers them.
  for (int i = 0; i < Controller::kLayerCount; ++i) {
    const Id id = static_cast<Id>(i);
    if (id == Id::OPENING) {
      // The title's entry is not assigned in this loop, unlike the others; BuildTitle is given the
      // controller instead.
      BuildTitle(canvas, controller);
      continue;
    }
    if (id == Id::RESULT) {
      // This builder and those in the branches below receive the canvas itself, not a prepared
      // layer, so they get no ground, ribbon or back button from BuildScreen.
      controller.m_layers[static_cast<size_t>(id)] = &BuildResultLayer(Panel(canvas));
      continue;
    }
    if (id == Id::ANOUNCE) {
      controller.m_layers[static_cast<size_t>(id)] = &BuildAnnounceLayer(Panel(canvas));
      continue;
    }
    if (id == Id::SEND_MSG) {
      controller.m_layers[static_cast<size_t>(id)] = &BuildQuickMessageLayer(Panel(canvas));
      continue;
    }
    if (id == Id::AVATAR) {
      controller.m_layers[static_cast<size_t>(id)] = &BuildAvatarLayer(Panel(canvas), controller);
      continue;
    }
    if (id == Id::PLAYER_WAITING) {
      controller.m_layers[static_cast<size_t>(id)] = &BuildWaitingLayer(Panel(canvas), controller);
      continue;
    }
    // The search goes on after a match, so a second row with the same id would build a second
    // layer and take over the entry in m_layers.
    for (const ScreenInfo& screen : kScreens)
      if (screen.id == id) BuildScreen(canvas, screen, controller);
  }
}

}  // namespace content
