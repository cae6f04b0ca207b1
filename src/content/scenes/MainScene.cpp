#include "content/scenes/MainScene.h"

#include <memory>
#include <stdexcept>

#include "content/popups/PopupTemplates.h"
#include "content/scenes/KitTheme.h"
#include "content/scenes/MainScreens.h"
#include "content/scenes/Palette.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"
#include "engine/resource/Templates.h"
#include "engine/store/SaveStore.h"
#include "engine/ui/Dimmer.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityCount.h"
#include "game/app/HostAccess.h"
#include "game/app/decor/CLoadingMark.h"
#include "game/app/layers/CLayerController.h"
#include "game/app/ui/CCanvasMatchSwitch.h"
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
constexpr glm::vec2 kLoadingMarkSize{96.0f, 96.0f};
constexpr glm::vec2 kConsentSize{900.0f, 560.0f};
constexpr glm::vec2 kVersionSize{240.0f, 40.0f};
constexpr float kVersionX = 560.0f;  // the version label's corner, right of centre
constexpr float kSmallText = 24.0f;
constexpr float kCoinTextSize = 62.0f;
constexpr glm::vec2 kGoldIconSize{48.0f, 48.0f};
constexpr glm::vec2 kBannerSize{900.0f, 160.0f};
constexpr glm::vec4 kDimmer = Hex(0x000000, 0.5f);
constexpr float kSpriteDimmerDepth = 1.0f;  // just in front of the camera

// The player's data is bound for as long as the scene has its root.
class PlayerDataBinding : public engine::Component {
 public:
  explicit PlayerDataBinding(engine::Scene& scene) {
    auto* store = scene.GetService<engine::SaveStore>();
    if (!store) throw std::runtime_error("the main scene needs the host's save store");
    game::SaveLoad::Bind(store);
    game::BindTextResources(game::HostAccess::FilesOf(scene));
  }

 protected:
  void OnDestroy() override {
    game::SaveLoad::Bind(nullptr);
    game::BindTextResources(nullptr);
  }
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
  templates.Register(game::GameUtility::kCoinTextTemplate, [] {
    auto coin = Object::MakeDetached("CoinText");
    coin->Add<Widget>(Widget::At({0.5f, 0.5f}, {0, 0}, {300.0f, 90.0f}));
    coin->Add<engine::Label>("0", engine::TextStyle{.size = kCoinTextSize, .colour = palette::kGold, .outlineWidth = 4.0f});
    coin->SetActive(false);
    return coin;
  });
  templates.Register(game::GameUtility::kGoldIconPath, [] {
    auto icon = Object::MakeDetached("IconGold");
    icon->Add<Widget>(Widget::At({0.5f, 0.5f}, {0, 0}, kGoldIconSize));
    icon->Add<engine::Image>().color = palette::kGold;
    return icon;
  });
}

// The dimmers: three plain ones, the one above everything and the world sprite for the black fade.
void BuildDimmers(Object& canvas, Object& camera, CGameManager& root) {
  const char* names[] = {"BlockBG_1000", "BlockBG_2000", "BlockBG_3000", "BlockBG_MostHigh"};
  for (size_t i = 0; i < 4; ++i) {
    Object& dimmer = Child(canvas, names[i], Widget::Fill());
    dimmer.Add<engine::Image>().color = kDimmer;
    dimmer.Add<engine::Blocker>();  // nothing beneath hears a touch, even on a clear one
    root.m_blockBGs[i] = &Hidden(dimmer);
  }
  Object& sprite = camera.CreateChild("BlockBG_MostHighSprite");
  sprite.SetLocalPosition({0, 0, kSpriteDimmerDepth});
  sprite.Add<engine::SpriteRenderer>().color = kDimmer;
  root.m_blockBGs[static_cast<size_t>(CGameManager::ID_BLOCK_BG::BLACK_MOST_HIGH_SPRITE)] = &Hidden(sprite);
}

// What the root shows over the screens: version, loading mark, consent, hidden counts, banners, tools.
void BuildOverlays(Object& canvas, CGameManager& root) {
  Widget::Place version = Widget::At({0.5f, 0.5f}, {kVersionX, 0}, kVersionSize);
  root.m_clientVerText = &TextChild(canvas, "ClientVersion", version, kSmallText);

  Object& mark = Child(canvas, "LoadingMark", Widget::At({0.5f, 0.5f}, {0, 0}, kLoadingMarkSize));
  mark.Add<engine::Image>().color = palette::kParchment;
  root.m_loadingMarkLayer = &mark.Add<game::CLoadingMark>();
  Hidden(mark);

  // Hidden before it joins: its text fills in from the table when the root shows it.
  std::unique_ptr<Object> consent = BuildConsentPopup(*canvas.GetScene());
  consent->SetActive(false);
  root.m_privacyPolicy = &canvas.Adopt(std::move(consent));

  root.m_secretText = &TextChild(canvas, "SecretText", Widget::At({0.5f, 0.0f}, {0, 40.0f}, {1200.0f, 40.0f}), kSmallText);
  Hidden(root.m_secretText->GetObject());
  root.debug_fpsText = &TextChild(canvas, "FpsText", Widget::At({0.0f, 0.0f}, {80.0f, 20.0f}, {160.0f, 40.0f}), kSmallText);

  for (size_t i = 0; i < root.m_centerText.size(); ++i) {
    Object& banner = Child(canvas, i == 0 ? "ReadyBanner" : "StartBanner", Widget::At({0.5f, 0.5f}, {0, 0}, kBannerSize));
    banner.Add<engine::Image>().color = i == 0 ? palette::kBlue : palette::kRed;
    root.m_centerText[i] = &Hidden(banner);
  }
  Object& tools = Child(canvas, "DebugPanel", Widget::At({1.0f, 0.5f}, {-160.0f, 0}, {300.0f, 600.0f}));
  tools.Add<engine::Image>().color = Hex(0x000000, 0.6f);
  root.m_debugObj = &tools;  // the root hides it at creation
}

}  // namespace

void BuildMainScene(engine::Scene& scene) {
  scene.CreateObject("PlayerData").Add<PlayerDataBinding>(scene);
  scene.SetService<engine::Theme>(&KitTheme());
  if (auto* templates = scene.GetService<engine::Templates>()) {
    RegisterTemplates(*templates);
    RegisterPopupTemplates(scene, *templates);
  }

  Object& camera = scene.CreateObject("MainCamera");
  camera.SetLocalPosition({0, 0, kCameraDepth});
  camera.Add<engine::Camera>().clearColor = palette::kSkyTop;

  // These three run their creation steps before the root's.
  auto& layers = scene.CreateObject("LayerController").Add<game::CLayerController>();
  Object& canvas = scene.CreateObject("MainCanvas");
  canvas.Add<engine::Canvas>();
  auto& canvasSwitch = canvas.Add<game::CCanvasMatchSwitch>();
  auto& audio = scene.CreateObject("AudioManager").Add<game::CAudioManager>();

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

  // The root is wired whole before it is attached, so its creation step sees every reference.
  std::unique_ptr<Object> rootTree = Object::MakeDetached("GameRoot");
  auto& root = rootTree->Add<CGameManager>();
  rootTree->Add<game::CWeaponInfoManager>();
  root.m_mainCanvas = canvas.Get<engine::Canvas>();
  root.m_canvasSwitch = &canvasSwitch;
  root.m_audioManager = &audio;
  BuildDimmers(canvas, camera, root);
  BuildOverlays(canvas, root);
  scene.Instantiate(std::move(rootTree));

  layers.Open(game::CLayerController::LAYER_ID::OPENING, true);
}

}  // namespace content
