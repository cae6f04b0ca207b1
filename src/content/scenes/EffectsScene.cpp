#include "content/scenes/EffectsScene.h"

#include <cmath>
#include <string>

#include "content/effects/EffectTemplates.h"
#include "content/effects/FxSprites.h"
#include "content/scenes/EffectLoop.h"
#include "content/scenes/Palette.h"
#include "content/scenes/StageScene.h"
#include "engine/particles/TrailRenderer.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshKit.h"

namespace content {
namespace {

using engine::Object;
using glm::vec3;
using palette::Hex;

// The shot is taken 1.5 s in: bursts fired 0.2 s before it are at their brightest.
constexpr float kShotAt = 1.5f;
constexpr float kBurstAge = 0.2f;
constexpr float kBurstPeriod = 1.5f;
constexpr float kAloneScale = 2.0f;
// One effect alone fires again every 0.25 s from its first burst on: the desktop's shot at 1.5 s
// still sees one burst 0.2 s old, and a page's shot, which comes when the browser gets to it,
// always finds a young one.
constexpr float kAlonePeriod = 0.25f;

// Flies its object along an arc from one side to the other, again and again: each flight starts
// with a jump back, which its trail must not draw.
class ArcFlight : public engine::Component {
 public:
  static constexpr float kSeconds = 1.6f, kHalfSpan = 8.5f, kRise = 5.0f, kFromY = -1.5f;

 protected:
  void OnUpdate() override {
    t_ = std::fmod(t_ + GetTime().deltaTime / kSeconds, 1.0f);
    const float x = -kHalfSpan + 2 * kHalfSpan * t_;
    const float y = kFromY + kRise * 4 * t_ * (1 - t_);
    const float slope = kRise * 4 * (1 - 2 * t_) / (2 * kHalfSpan);
    GetObject().SetLocalPosition({x, y, -2.0f});
    GetObject().SetLocalEuler({0, 0, glm::degrees(std::atan(slope))});
  }

 private:
  float t_ = 0;
};

struct Slot {
  const char* name;
  glm::vec2 at;
  glm::vec4 plate;
  float firstAt, period, life, scale;
};

void Plate(Object& parent, glm::vec2 at, glm::vec4 colour) {
  Object& o = parent.CreateChild("Plate");
  o.SetLocalPosition({at.x, at.y - 1.25f, 1.0f});
  auto& sprite = o.Add<engine::SpriteRenderer>();
  sprite.color = colour;
  sprite.size = {2.2f, 0.18f};
}

void Arrow(engine::Scene& scene) {
  Object& arrow = scene.CreateObject("Arrow");
  arrow.Add<ArcFlight>();
  Object& shaft = arrow.CreateChild("Shaft");
  shaft.Add<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::mesh::Box({0.9f, 0.07f, 0.07f}, Hex(0x9c7a5b))));
  Object& head = arrow.CreateChild("Head");
  head.SetLocalPosition({0.5f, 0, 0});
  head.Add<engine::MeshRenderer>(std::make_shared<const engine::Mesh>(engine::mesh::Box({0.18f, 0.16f, 0.1f}, Hex(0xd9d9e6))));
  auto& trail = arrow.Add<engine::TrailRenderer>();
  trail.time = 0.28f;
  trail.headWidth = 0.16f;
  trail.sprite = fx::Picture(scene, fx::FxPicture::SoftDot);
  trail.color = {{0, palette::kParchment}, {1, Hex(0xfff6e3, 0)}};
}

void Stage(engine::Scene& scene) {
  BuildStageScene(scene);
  // The stage's own runner and idler step aside: the effects are the subject here.
  if (Object* arena = scene.Find("Arena/Players")) arena->SetActive(false);
  if (Object* canvas = scene.Find("Canvas")) canvas->SetActive(false);
}

}  // namespace

void BuildEffectsScene(engine::Scene& scene) {
  Stage(scene);
  const float burst = kShotAt - kBurstAge;
  // Plates: pink cheer, gold super, green clear, light blue shield, red fire, yellow charge,
  // orange confetti, blue reflection, white air.
  const Slot slots[] = {
      {"add_ouen_power", {-7.0f, 1.2f}, palette::kPink, 0.3f, 3.0f, 3.0f, 1.0f},
      {"use_special_power", {-3.5f, 1.6f}, palette::kGold, burst, kBurstPeriod, 1.0f, 0.8f},
      {"clear", {0.0f, 1.2f}, palette::kGreen, burst - 0.25f, kBurstPeriod, 1.2f, 1.0f},
      {"shield_hit", {3.5f, 1.2f}, Hex(0x9fd0ff), burst + 0.1f, kBurstPeriod, 1.0f, 1.2f},
      {"fire_exp", {7.0f, 1.2f}, palette::kRed, burst - 0.05f, kBurstPeriod, 1.0f, 1.0f},
      {"kamae_shot_light", {-5.25f, -2.4f}, Hex(0xffe9a0), 0.2f, 3.0f, 3.0f, 1.0f},
      {"win_confetti", {-1.75f, -2.4f}, palette::kOrange, 0.0f, 5.0f, 5.0f, 0.3f},
      {"reflec_blue", {1.75f, -2.4f}, palette::kBlue, burst + 0.08f, kBurstPeriod, 1.0f, 1.0f},
      {"light_air", {5.25f, -2.4f}, Hex(0xffffff), 1.2f, kBurstPeriod, 0.5f, 1.0f},
  };
  Object& row = scene.CreateObject("Effects");
  for (const Slot& s : slots) {
    Object& at = row.CreateChild(s.name);
    at.SetLocalPosition({s.at.x, s.at.y, 0});
    at.Add<EffectLoop>(kEffectFolder + std::string(s.name), s.firstAt, s.period, s.life, s.scale);
    Plate(row, s.at, s.plate);
  }
  Arrow(scene);
}

bool BuildEffectAlone(engine::Scene& scene, std::string_view name) {
  const auto& names = fx::EffectNames();
  if (std::find(names.begin(), names.end(), name) == names.end()) return false;
  Stage(scene);
  Object& at = scene.CreateObject("Effect");
  at.SetLocalPosition({0, -1.0f, 0});
  const bool looping = name == "win_confetti" || name == "kamae_shot_light" || name == "add_ouen_power";
  at.Add<EffectLoop>(kEffectFolder + std::string(name), looping ? 0.0f : kShotAt - kBurstAge, looping ? 5.0f : kAlonePeriod,
                     looping ? 5.0f : 1.0f, name == "win_confetti" ? 1.0f : kAloneScale);
  return true;
}

}  // namespace content
