#include "content/scenes/GalleryScene.h"

#include <cmath>

#include "content/effects/FxSprites.h"
#include "content/scenes/EffectLoop.h"
#include "content/scenes/KitSamples.h"
#include "content/scenes/KitTheme.h"
#include "content/scenes/Palette.h"
#include "content/scenes/StageScene.h"
#include "content/scenes/StageWords.h"
#include "engine/audio/AudioSystem.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Camera.h"
#include "engine/text/TextService.h"
#include "engine/ui/Panel.h"

namespace content {
namespace {

using engine::Object;
using engine::Panel;
using glm::vec2;
using palette::Hex;

constexpr float kCameraDepth = -30.0f;
// The world under the canvas, in canvas units: the camera's default view is ten world units tall.
constexpr float kUnitsPerWorld = engine::Canvas::kReferenceSize.y / (2.0f * engine::Camera::kDefaultHalfHeight);

// Three columns, all inside 1000 x 750 units, so a 4:3 screen shows it whole and a wider one adds
// sky at the sides. The popup takes the tall bottom right: its frame needs the height.
constexpr float kColumn = 330.0f;
constexpr float kTopY = 220.0f;  // the short cards at the top
constexpr vec2 kTopSize{320, 300};
constexpr vec2 kControlsSize{320, 440};
constexpr float kControlsY = 150.0f;
constexpr float kStripY = -225.0f;
constexpr vec2 kStripSize{320, 290};
constexpr vec2 kPopupAreaSize{320, 430};
constexpr float kPopupAreaY = -155.0f;
constexpr float kCaptionSize = 24.0f;

// Characters in the canvas stand this many canvas units tall per model unit, in front of it.
constexpr float kModelScale = 105.0f;
constexpr float kModelDepth = -1400.0f;
constexpr float kModelYaw = 200.0f;

constexpr glm::vec4 kNight = Hex(0x3a3360);
constexpr vec2 kNightSize{300, 230};
constexpr float kNightDepth = 5.0f;  // behind the effects

struct GalleryWords {
  const char* mainFace;  // a line the main typeface has every glyph of
  const char* fallback;  // glyphs only the fallback typeface has
  const char* idle;
  const char* run;
  const char* effects;
};

constexpr GalleryWords kJapanese{"ゆみと たてで たたかおう", "【限定】ｱﾛｰ → ～", "まつ", "はしる", "こうか"};
constexpr GalleryWords kEnglish{"Bows and shields, ten a side", "【New】ｱﾛｰ → ～", "Idle", "Run", "Effects"};

const GalleryWords& GalleryWordsFor(engine::Language language) {
  return language == engine::Language::English ? kEnglish : kJapanese;
}

// At about the levels the game's default settings give a coin and a jingle: the engine's master
// gain lifts the game's small volumes, so a clip played at full volume would clip the output.
constexpr float kCoinVolume = 0.2f;
constexpr float kJingleVolume = 0.11f;

// Plays the gallery's sounds once, as it opens.
class OpeningSounds : public engine::Component {
 protected:
  void OnStart() override {
    auto* audio = GetScene().GetService<engine::AudioSystem>();
    if (!audio) return;
    audio->PlayOneShot("Sound/SE/addgem", kCoinVolume);
    audio->PlayMusic("Sound/BGM/win", /*loop=*/false, kJingleVolume);
  }
};

// Circles its object about where it started, so its trail draws a ring.
class Circler : public engine::Component {
 public:
  Circler(glm::vec3 centre, float radius, float secondsARound) : centre_(centre), radius_(radius), seconds_(secondsARound) {}

 protected:
  void OnUpdate() override {
    angle_ = std::fmod(angle_ + GetTime().deltaTime / seconds_ * kTurn, kTurn);
    GetObject().SetLocalPosition(centre_ + radius_ * glm::vec3(std::cos(angle_), std::sin(angle_), 0));
  }

 private:
  static constexpr float kTurn = 6.2831853f;
  glm::vec3 centre_;
  float radius_, seconds_, angle_ = 0;
};

glm::vec3 WorldAt(vec2 canvasPoint) { return {canvasPoint / kUnitsPerWorld, 0.0f}; }

engine::Made<engine::Label> Caption(Panel panel, const char* text, vec2 at, float width) {
  return panel.Text("Caption", text, {.at = at, .size = {width, kCaptionSize * 1.5f}, .textSize = kCaptionSize});
}

void BuildFonts(Panel card, const GalleryWords& words, int latin) {
  auto main = card.Text("MainFace", words.mainFace, {.at = {0, 28}, .size = {290, 44}, .textSize = 28});
  engine::TextStyle style = main->Style();
  style.font = latin;
  style.minSize = 18;  // the English line is the longer one
  main->SetStyle(style);
  // Always the main stack, so the glyphs it lacks come from its fallback.
  card.Text("Fallback", words.fallback, {.at = {0, -28}, .size = {290, 44}, .textSize = 30});
}

void BuildCharacters(Panel card, const GalleryWords& words) {
  struct Stand {
    const char* name;
    const char* caption;
    const char* pose;
    float x;
    models::Outfit outfit;
  };
  for (const Stand& s : {Stand{"Idler", words.idle, "Idle", -75, outfits::BlueArcher()},
                         Stand{"Runner", words.run, "Run", 75, outfits::RedShield()}}) {
    Panel spot = card.Group(s.name, {.at = {s.x, 0}, .size = {150, kStripSize.y}});
    Caption(spot, s.caption, {0, 115}, 140);
    Object& model = spot.GetObject().CreateChild("Model");
    model.SetLocalPosition({0, -125, kModelDepth});
    model.SetLocalScale(kModelScale);
    model.SetLocalEuler({0, kModelYaw, 0});
    Animate(model, s.outfit, s.pose, 0.3f);
  }
}

// The world shows through the middle panel: a charging effect and a trail circling beside it.
void BuildWorldShow(engine::Scene& scene, Panel strip, const GalleryWords& words) {
  Caption(strip, words.effects, {0, 115}, 200);
  // A night window behind them, so that light effects read against it.
  Object& night = scene.CreateObject("Night");
  night.SetLocalPosition(WorldAt({0, kStripY - 20}) + glm::vec3(0, 0, kNightDepth));
  auto& plate = night.Add<engine::SpriteRenderer>();
  plate.color = kNight;
  plate.size = kNightSize / kUnitsPerWorld;
  Object& effect = scene.CreateObject("Effect");
  effect.SetLocalPosition(WorldAt({-70, kStripY - 40}));
  effect.Add<EffectLoop>(std::string(kEffectFolder) + "kamae_shot_light", 0.2f, 3.0f, 3.0f, 1.0f);

  Object& comet = scene.CreateObject("Comet");
  comet.Add<Circler>(WorldAt({75, kStripY - 20}), 65 / kUnitsPerWorld, 1.2f);
  auto& trail = comet.Add<engine::TrailRenderer>();
  trail.time = 0.5f;
  trail.headWidth = 0.22f;
  trail.sprite = fx::Picture(scene, fx::FxPicture::SoftDot);
  trail.color = {{0, palette::kGold}, {1, Hex(0xff9f1c, 0)}};
}

}  // namespace

void BuildGalleryScene(engine::Scene& scene) {
  UseGameTheme(scene);
  Object& cam = scene.CreateObject("MainCamera");
  cam.SetLocalPosition({0, 0, kCameraDepth});
  cam.Add<engine::Camera>().clearColor = palette::kSkyLow;
  scene.CreateObject("Sounds").Add<OpeningSounds>();

  const engine::Language language = SceneLanguage(scene);
  const KitWords& kit = KitWordsFor(language);
  const GalleryWords& words = GalleryWordsFor(language);
  Panel screen = Panel::Screen(scene, "Canvas");

  AddButtonSamples(screen.Card("Buttons", {.at = {-kColumn, kTopY}, .size = kTopSize}), kit, {140, 64}, {16, 18});
  BuildFonts(screen.Card("Fonts", {.at = {-kColumn, -5}, .size = {320, 130}}), words, WordsFor(language).font);
  BuildCharacters(screen.Card("Stage", {.at = {-kColumn, kStripY}, .size = kStripSize}), words);

  AddControlSamples(screen.Card("Controls", {.at = {0, kControlsY}, .size = kControlsSize}), kit, 290, 78);
  BuildWorldShow(scene, screen.Group("Show", {.at = {0, kStripY}, .size = kStripSize}), words);

  AddListSample(screen.Card("ListCard", {.at = {kColumn, kTopY}, .size = kTopSize}), kTopSize - vec2(20, 30), 40);
  AddPopupSample(screen.Group("PopupLayer", {.at = {kColumn, kPopupAreaY}, .size = kPopupAreaSize}), kit, {300, 400},
                 {120, 64});
}

}  // namespace content
