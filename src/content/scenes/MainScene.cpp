#include "content/scenes/MainScene.h"

#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>

#include "content/popups/PopupTemplates.h"
#include "content/models/Dress.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/KitTheme.h"
#include "content/scenes/MainScreens.h"
#include "content/scenes/MatchKit.h"
#include "content/scenes/PlayerDataBinding.h"
#include "content/scenes/Palette.h"
#include "content/scenes/ScreenKit.h"
#include "content/scenes/StageScenery.h"
#include "engine/core/Log.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"
#include "engine/resource/Templates.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/KitArt.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Dimmer.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/DeveloperBuild.h"
#include "game/app/EffectManager.h"
#include "game/app/popup/Popup.h"
#include "game/app/GameUtilityCount.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilitySpeech.h"
#include "game/app/HostAccess.h"
#include "game/app/decor/CLoadingMark.h"
#include "game/app/decor/FuwaFuwaShun.h"
#include "game/app/layers/CLayerController.h"
#include "game/app/ui/CCanvasMatchSwitch.h"
#include "game/battle/CCharaCtrlBtn.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/data/SaveLoad.h"
#include "game/data/TextResource.h"

namespace content {
namespace {

using engine::Object;
using engine::Widget;
using game::CGameManager;
using palette::Hex;

constexpr float kCameraDepth = -30.0f;
constexpr float kSampleX = -6.0f;  // where the title's sample character lands  // the stage's own, so the title stands in the same view
constexpr glm::vec2 kConsentSize{900.0f, 560.0f};
constexpr glm::vec2 kVersionSize{240.0f, 28.0f};
constexpr float kVersionY = -366.2f;  // just above the bottom edge; the root divides it by the screen's rate
constexpr float kVersionText = 20.0f;
constexpr float kSmallText = 24.0f;
constexpr glm::vec2 kCoinTextBox{300.0f, 90.0f};
constexpr float kCoinTextSize = 62.0f;
constexpr float kCoinTextOutline = 4.0f;
constexpr glm::vec3 kGoldCounter{500.0f, 350.0f, 0.0f};  // canvas-local: the gold counter's corner
constexpr glm::vec2 kGoldIconSize{48.0f, 48.0f};
constexpr glm::vec2 kTextPopupSize{320.0f, 72.0f};
constexpr float kTextPopupTextSize = 34.0f;
constexpr float kTextPopupShrink = 0.6f;
constexpr glm::vec2 kTextPopupPadding{12.0f, 6.0f};
constexpr glm::vec2 kBannerSize{900.0f, 160.0f};
constexpr glm::vec4 kDimmer = Hex(0x000000, 0.5f);
constexpr float kSpriteDimmerDepth = 1.0f;  // just in front of the camera

constexpr glm::vec2 kLoadingMarkSize{140.0f, 140.0f};
constexpr glm::vec2 kLoadingCardSize{190.0f, 190.0f};
constexpr glm::vec4 kLoadingCard = Hex(0x2b2340, 1.0f);  // ink: the orange dots read on any screen
constexpr glm::vec4 kLoadingVeil = Hex(0xfff6e3, 0.35f);  // light: the screen stays readable
constexpr int kLoadingDots = 8;
constexpr float kLoadingRadius = 54.0f;
constexpr float kLoadingDotSize = 30.0f;
constexpr float kLoadingDotSmallest = 0.4f;  // the faintest dot against the leading one

constexpr glm::vec2 kSecretSize{1000.0f, 56.0f};
constexpr float kSecretDrop = -120.0f;  // under the title's corner buttons

constexpr glm::vec2 kDebugSize{680.0f, 660.0f};
constexpr float kDebugInset = 24.0f;
constexpr float kDebugTitleSize = 34.0f;
constexpr glm::vec2 kDebugButtonSize{292.0f, 66.0f};
constexpr float kDebugButtonText = 24.0f;
constexpr float kDebugFirstRow = -120.0f;  // from the top edge
constexpr float kDebugRowStep = 78.0f;
constexpr Words kDebugTitle{"開発ツール", "Developer tools"};

struct DebugTool {
  const char* name;
  Words words;
  void (CGameManager::*handler)();
  engine::Look look;
};
constexpr DebugTool kDebugTools[] = {
    {"Win", {"勝ちにする", "Win the match"}, &CGameManager::DebugWin, engine::Look::Secondary},
    {"Lose", {"負けにする", "Lose the match"}, &CGameManager::DebugLose, engine::Look::Secondary},
    {"SuperMode", {"スーパーモード", "Super mode"}, &CGameManager::Debug_superMode, engine::Look::Secondary},
    {"ResetLoginDay", {"ログイン日リセット", "Reset login day"}, &CGameManager::Debug_Onclick_loginBonusDayReset,
     engine::Look::Plain},
    {"JumpGame", {"ジャンプ特訓", "Jump training"}, &CGameManager::Debug_onClick_himetokkun2, engine::Look::Plain},
    {"CapIds", {"かぶりものID", "Log hat ids"}, &CGameManager::Debug_showCapIdListText, engine::Look::Plain},
    {"Save", {"セーブ", "Save now"}, &CGameManager::TestSave, engine::Look::Danger},
};

Object& Hidden(Object& o) {
  o.SetActive(false);
  return o;
}

Object& Child(Object& parent, const char* name, const Widget::Place& place) {
  Object& o = parent.CreateChild(name);
  o.Add<Widget>(place);
  return o;
}

engine::Label& TextChild(Object& parent, const char* name, const Widget::Place& place, float size) {
  return Child(parent, name, place).Add<engine::Label>("", engine::TextStyle{.size = size});
}

void RegisterTemplates(engine::Templates& templates) {
  templates.Register(game::GameUtility::kGoldIconPath, [] {
    auto icon = Object::MakeDetached("IconGold");
    icon->Add<Widget>(Widget::At({0.5f, 0.5f}, {0, 0}, kGoldIconSize));
    icon->Add<engine::Image>().color = palette::kGold;
    return icon;
  });
  templates.Register(game::GameUtility::kTextPopupTemplate, [] {
    auto popup = Object::MakeDetached("TextPopup");
    popup->Add<Widget>(Widget::At({0.5f, 0.5f}, {0, 0}, kTextPopupSize));
    popup->Add<engine::Image>().color = palette::kInk;
    popup->Add<game::FuwaFuwaShun>().deleteEnd = true;
    // A note of two lines shrinks to stay inside its box, clear of the edges.
    Widget::Place inside = Widget::Fill();
    inside.sizeDelta = -2.0f * kTextPopupPadding;
    engine::Label& text = TextChild(*popup, "Text", inside, kTextPopupTextSize);
    engine::TextStyle style = text.Style();
    style.minSize = kTextPopupTextSize * kTextPopupShrink;
    text.SetStyle(style);
    popup->SetActive(false);
    return popup;
  });
}

// The dimmers: three plain ones, the one above everything and the world sprite for the black fade.
// Each catches every touch on the screen while it shows, even where the game sets it clear.
void BuildDimmers(Object& canvas, Object& camera, CGameManager& root) {
  const char* names[] = {"BlockBG_1000", "BlockBG_2000", "BlockBG_3000", "BlockBG_MostHigh"};
  for (size_t i = 0; i < 4; ++i) {
    Object& dimmer = engine::Panel(canvas).Blocker(names[i])->GetObject();
    dimmer.Add<engine::Image>().color = kDimmer;
    root.m_blockBGs[i] = &Hidden(dimmer);
  }
  Object& sprite = camera.CreateChild("BlockBG_MostHighSprite");
  sprite.SetLocalPosition({0, 0, kSpriteDimmerDepth});
  sprite.Add<engine::SpriteRenderer>().color = kDimmer;
  root.m_blockBGs[static_cast<size_t>(CGameManager::ID_BLOCK_BG::BLACK_MOST_HIGH_SPRITE)] = &Hidden(sprite);
}

// A ring of dots fading round, turned by the mark, over a light veil that holds the touches.
void BuildLoadingMark(Object& canvas, CGameManager& root) {
  Object& mark = engine::Panel(canvas).Blocker("LoadingMark")->GetObject();
  mark.Add<engine::Image>().color = kLoadingVeil;
  engine::Panel card = engine::Panel(mark).Card("Card", {.size = kLoadingCardSize});
  card.GetObject().Get<engine::Image>()->color = kLoadingCard;
  engine::Panel ring = card.Group("Ring", {.size = kLoadingMarkSize});
  const engine::Sprite dot = engine::KitSprite(*canvas.GetScene(), engine::KitPiece::Knob);
  for (int i = 0; i < kLoadingDots; ++i) {
    const float turn = glm::two_pi<float>() * static_cast<float>(i) / static_cast<float>(kLoadingDots);
    const float share = static_cast<float>(i + 1) / static_cast<float>(kLoadingDots);
    glm::vec4 colour = palette::kOrange;
    colour.a = share;
    const float size = kLoadingDotSize * (kLoadingDotSmallest + (1.0f - kLoadingDotSmallest) * share);
    // Counter-clockwise from the top, so that the brightest dot leads a clockwise turn.
    const glm::vec2 at = kLoadingRadius * glm::vec2(-std::sin(turn), std::cos(turn));
    ring.Picture("Dot" + std::to_string(i), dot, colour, {.at = at, .size = glm::vec2(size)});
  }
  auto& spinner = mark.Add<game::CLoadingMark>();
  spinner.m_loadingImg = &ring.GetObject();
  root.m_loadingMarkLayer = &spinner;
  Hidden(mark);
}

// The title's tools, in a column of their own: the room's size and bots, and (in a developer
// build only) free rating and gold.
struct TitleTool {
  const char* name;
  Words words;
  void (game::CLauncherScript::*handler)();
};
constexpr TitleTool kTitleTools[] = {
    {"PlayersUp", {"人数 +1", "Players +1"}, &game::CLauncherScript::Debug_onClickPlus},
    {"PlayersDown", {"人数 -1", "Players -1"}, &game::CLauncherScript::Debug_onClickMinus},
    {"BotsUp", {"ボット +1", "Bots +1"}, &game::CLauncherScript::Debug_onClickPlusAI},
    {"BotsDown", {"ボット -1", "Bots -1"}, &game::CLauncherScript::Debug_onClickMinusAI},
    {"BotsStill", {"ボット停止", "Bots stand still"}, &game::CLauncherScript::OnClick_AInotMove},
};
constexpr TitleTool kRateAndGold{"RateAndGold", {"レートとゴールド", "Rating and gold"}, &game::CLauncherScript::DebugGetRateAndCoin};
constexpr float kDebugColumn = 166.0f;  // from the panel's centre
constexpr glm::vec2 kDebugCountSize{140.0f, 40.0f};

void TitleTools(engine::Panel panel, game::CLauncherScript& launcher) {
  const engine::Ref<game::CLauncherScript> to(launcher);
  float y = kDebugFirstRow;
  auto add = [&](const TitleTool& tool) {
    auto button = panel.Button(tool.name, "", {.at = {kDebugColumn, y}, .size = kDebugButtonSize, .anchor = {0.5f, 1.0f},
                                               .look = engine::Look::Plain, .textSize = kDebugButtonText});
    Say(button.widget, tool.words).onClick.Add(to, tool.handler);
    y -= kDebugRowStep;
  };
  for (const TitleTool& tool : kTitleTools) add(tool);
  if (game::DeveloperBuild::s_on) add(kRateAndGold);
  engine::TextStyle count{.size = kDebugButtonText, .colour = palette::kParchment};
  launcher.debug_playerNumText =
      panel.Text("PlayerNum", "", {.at = {kDebugColumn - 70, y - 10}, .size = kDebugCountSize, .anchor = {0.5f, 1.0f}}).widget;
  launcher.debug_aiNumText =
      panel.Text("BotNum", "", {.at = {kDebugColumn + 70, y - 10}, .size = kDebugCountSize, .anchor = {0.5f, 1.0f}}).widget;
  launcher.debug_playerNumText->SetStyle(count);
  launcher.debug_aiNumText->SetStyle(count);
}

// The developers' tools: hidden by the root at start, never shown to players.
void BuildDebugPanel(Object& canvas, CGameManager& root, game::CLauncherScript* launcher) {
  engine::Panel panel = engine::Panel(canvas).Card("DebugPanel", {.size = kDebugSize});
  Hidden(panel.GetObject());  // as the root keeps it; its texts fill in if it is ever shown
  panel.GetObject().Get<Widget>()->SetPlace(Pinned({1.0f, 0.5f}, {-kDebugInset, 0}, kDebugSize));
  panel.GetObject().Get<engine::Image>()->color = palette::kInk;
  engine::Label& title = panel.Text("Title", "", {.at = {0, -44}, .size = {kDebugSize.x - 40, 56}, .anchor = {0.5f, 1.0f}}).widget;
  title.SetStyle(Heading(kDebugTitleSize, palette::kGold));
  Say(title, kDebugTitle);
  const engine::Ref<CGameManager> to(root);
  float y = kDebugFirstRow;
  for (const DebugTool& tool : kDebugTools) {
    auto button = panel.Button(tool.name, "", {.at = {-kDebugColumn, y}, .size = kDebugButtonSize, .anchor = {0.5f, 1.0f},
                                               .look = tool.look, .textSize = kDebugButtonText});
    Say(button.widget, tool.words).onClick.Add(to, tool.handler);
    y -= kDebugRowStep;
  }
  if (launcher) TitleTools(panel, *launcher);
  root.m_debugObj = &panel.GetObject();  // the root hides it at creation
}

// The version, on the title only: over a match or another screen it would be in the way. On the
// title's layer it also dims with the title under a dimmer. The root moves it to its height for
// the screen's shape, which is where its bottom edge sits: the whole line stays above the
// screen's edge. It stays on the centre line.
void BuildVersionLabel(Object& title, CGameManager& root) {
  Widget::Place place = Widget::At({0.5f, 0.5f}, {0, 0}, kVersionSize);
  place.pivot = {0.5f, 0.0f};
  root.m_clientVerText = &TextChild(title, "ClientVersion", place, kVersionText);
  root.m_clientVerText->SetStyle(Heading(kVersionText, palette::kParchment));
  root.m_clientVerY = kVersionY;
}

// What the root shows over the screens and their dimmers: loading mark, consent, hidden counts,
// banners, tools.
void BuildOverlays(Object& canvas, CGameManager& root, game::CLauncherScript* launcher) {
  // Hidden before it is adopted: its text fills in from the table when the root shows it.
  std::unique_ptr<Object> consent = BuildConsentPopup(*canvas.GetScene());
  consent->SetActive(false);
  root.m_privacyPolicy = &canvas.Adopt(std::move(consent));

  // A small card under the top edge: the counts of rooms and players, while the sequence has it on.
  engine::Panel secret = engine::Panel(canvas).Card("SecretText", {.size = kSecretSize});
  secret.GetObject().Get<Widget>()->SetPlace(Pinned({0.5f, 1.0f}, {0, kSecretDrop}, kSecretSize));
  engine::TextStyle secretStyle{.size = kSmallText, .colour = palette::kInk, .wrap = false};
  secretStyle.minSize = kSmallText * 0.7f;
  root.m_secretText = &secret.GetObject().Add<engine::Label>("", secretStyle);
  Hidden(secret.GetObject());
  root.debug_fpsText = &TextChild(canvas, "FpsText", Widget::At({0.0f, 0.0f}, {80.0f, 20.0f}, {160.0f, 40.0f}), kSmallText);

  for (size_t i = 0; i < root.m_centerText.size(); ++i) {
    Object& banner = Child(canvas, i == 0 ? "ReadyBanner" : "StartBanner", Widget::At({0.5f, 0.5f}, {0, 0}, kBannerSize));
    banner.Add<engine::Image>().color = i == 0 ? palette::kBlue : palette::kRed;
    root.m_centerText[i] = &Hidden(banner);
  }
  BuildDebugPanel(canvas, root, launcher);
  BuildLoadingMark(canvas, root);
}

// The floating gold: the text every gain of gold copies, and the place its icons fly to.
void BuildGoldShow(Object& canvas, CGameManager& root) {
  Object& coin = Hidden(Child(canvas, "CoinText", Widget::At({0.5f, 0.5f}, {0, 0}, kCoinTextBox)));
  root.m_coinText = &coin.Add<engine::Label>(
      "0", engine::TextStyle{.size = kCoinTextSize, .colour = palette::kGold, .outlineWidth = kCoinTextOutline});
  Object& counter = canvas.CreateChild("GoldCounter");
  counter.SetLocalPosition(kGoldCounter);
  root.m_goldCounter = &counter;
}

game::CLauncherScript* TitleOf(const game::CLayerController& layers) {
  game::CLayerBase* title = layers.GetLayer(game::CLayerController::LAYER_ID::OPENING);
  return title ? title->GetObject().Get<game::CLauncherScript>() : nullptr;
}

// The title's sample character stands on the arena's ground, dressed and moving as in a match.
void WireTitle(game::CLayerController& layers, Object& arena) {
  game::CLauncherScript* launcher = TitleOf(layers);
  if (!launcher) return;
  Object& sample = arena.CreateChild("SampleChara");
  sample.SetLocalPosition({kSampleX, kGroundHeight, 0});
  sample.Add<engine::BlobShadow>().groundHeight = kGroundHeight;
  models::Dress(sample, {}, "Idle").UseMatchMotions();
  launcher->m_sampleCharaObj = sample;
  launcher->m_onSampleDressed = [](game::CCharaController& chara) { chara.UseMatchMotions(); };
}

}  // namespace

namespace {

// What the steps of making the main scene hand on to the later ones.
struct MainParts {
  Object* camera = nullptr;
  Object* arena = nullptr;
  Object* charas = nullptr;
  game::CLayerController* layers = nullptr;
  Object* canvas = nullptr;
  game::CCanvasMatchSwitch* canvasSwitch = nullptr;
  game::CAudioManager* audio = nullptr;
  game::EffectManager* effects = nullptr;
};

void BuildServices(engine::Scene& scene, PlayerSave save) {
  scene.CreateObject("PlayerData").Add<PlayerDataBinding>(scene, save);
  UseGameTheme(scene);
  if (auto* templates = scene.GetService<engine::Templates>()) {
    RegisterTemplates(*templates);
    RegisterPopupTemplates(scene, *templates);
  }
}

void BuildStage(engine::Scene& scene, MainParts& parts) {
  Object& camera = scene.CreateObject("MainCamera");
  camera.SetLocalPosition({0, 0, kCameraDepth});
  camera.Add<engine::Camera>().clearColor = palette::kSkyTop;
  BuildBackdrop(scene);
  Object& arena = BuildArena(scene);
  parts.camera = &camera;
  parts.arena = &arena;
  parts.charas = &FighterRow(arena);
}

// The three that run their creation steps before the root's, with the canvas and its screens.
void BuildScreens(engine::Scene& scene, MainParts& parts) {
  auto& layers = scene.CreateObject("LayerController").Add<game::CLayerController>();
  Object& canvas = scene.CreateObject("MainCanvas");
  canvas.Add<engine::Canvas>();
  parts.canvasSwitch = &canvas.Add<game::CCanvasMatchSwitch>();
  parts.audio = &scene.CreateObject("AudioManager").Add<game::CAudioManager>();
  parts.effects = &scene.CreateObject("EffectManager").Add<game::EffectManager>();
  parts.layers = &layers;
  parts.canvas = &canvas;

  BuildLayers(canvas, layers);
  Object& webView = Child(canvas, "WebView", Widget::Fill());
  webView.Add<engine::Image>().color = palette::kParchment;
  layers.m_webViewManager = &webView.Add<game::WebViewManager>();
  Hidden(webView);
  Object& review = Child(canvas, "ReviewRequest", Widget::At({0.5f, 0.5f}, {0, 0}, kConsentSize));
  review.Add<engine::Image>().color = palette::kParchment;
  layers.m_requestReviewLayer = &review.Add<game::CReviewRequest>();
  Hidden(review);
  layers.m_inGameOtherObjParent = &scene.CreateObject("InGameOtherObjects");
}

// The match under the screens: the control halves and the in-match display on a canvas of their
// own, fitted to the arena and wired into the screens as the match scene wires them.
void BuildMatch(engine::Scene& scene, const MainParts& parts, CGameManager& root, game::CCharaCtrlBtn& buttons) {
  constexpr int kUnderTheScreens = -1;
  FitArena(scene, *parts.arena, root);
  engine::Panel screen = engine::Panel::Screen(scene, "BattleCanvas", kUnderTheScreens);
  game::CInGameUILayer& display = BuildFightControls(screen, buttons, *parts.arena);
  WireMatchScreens(scene, {.layers = *parts.layers, .root = root, .display = display});
}

// The root is wired whole before it is attached, so its creation step sees every reference.
void BuildRoot(engine::Scene& scene, const MainParts& parts) {
  std::unique_ptr<Object> rootTree = Object::MakeDetached("GameRoot");
  auto& root = rootTree->Add<CGameManager>();
  rootTree->Add<game::CWeaponInfoManager>();
  game::CCharaCtrlBtn& buttons = AddFightManagers(*rootTree, root);
  AddMatchPlay(*rootTree, scene);
  Object& canvas = *parts.canvas;
  root.m_mainCanvas = canvas.Get<engine::Canvas>();
  root.m_charaObjParent = parts.charas;
  root.m_canvasSwitch = parts.canvasSwitch;
  root.m_audioManager = parts.audio;
  root.m_effectManager = parts.effects;
  game::CLauncherScript* title = TitleOf(*parts.layers);
  BuildVersionLabel(title ? title->GetObject() : canvas, root);
  BuildDimmers(canvas, *parts.camera, root);
  BuildOverlays(canvas, root, TitleOf(*parts.layers));
  BuildGoldShow(canvas, root);
  scene.Instantiate(std::move(rootTree));
  BuildMatch(scene, parts, root, buttons);
}

void OpenTitle(const MainParts& parts) {
  WireTitle(*parts.layers, *parts.arena);
  parts.layers->Open(game::CLayerController::LAYER_ID::OPENING, true);
}

}  // namespace

game::StagedLoad MainSceneLoad(engine::Scene& scene, PlayerSave save, std::function<void()> beforeTitle) {
  auto parts = std::make_shared<MainParts>();
  engine::Scene* s = &scene;
  return game::StagedLoad({[s, save] { BuildServices(*s, save); }, [s, parts] { BuildStage(*s, *parts); },
                           [s, parts] { BuildScreens(*s, *parts); }, [s, parts] { BuildRoot(*s, *parts); }},
                          [parts, before = std::move(beforeTitle)] {
                            if (before) before();
                            OpenTitle(*parts);
                          });
}

void BuildMainScene(engine::Scene& scene, PlayerSave save) {
  game::StagedLoad load = MainSceneLoad(scene, save, nullptr);
  while (!load.Loaded()) load.Step();
  load.Activate();
}

void BuildMainScene(engine::Scene& scene) { BuildMainScene(scene, PlayerSave::Players); }

// The panel's tools change matches (room size, bots that stand still), so a player's build opens
// the plain game here.
void BuildMainSceneShowingTools(engine::Scene& scene) {
  BuildMainScene(scene);
  if (!game::DeveloperBuild::s_on) {
    engine::log::Warning("the developer panel exists only in a developer build");
    return;
  }
  if (CGameManager* root = CGameManager::instance; root && root->m_debugObj) root->m_debugObj->SetActive(true);
}

void BuildMainSceneLoading(engine::Scene& scene) {
  BuildMainScene(scene);
  game::GameUtility::ShowLoadingMark();
}

void PutConsentAside() {
  CGameManager* root = CGameManager::instance;
  Object* consent = root ? root->m_privacyPolicy.TryGet() : nullptr;
  // Closed as a press would close it (its opening tween would show it again otherwise), kept.
  if (game::Popup* popup = consent ? consent->GetInChildren<game::Popup>() : nullptr) popup->CloseNoneDestroy();
}

}  // namespace content
