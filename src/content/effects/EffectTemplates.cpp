/*
 * Builds the game's particle effects as object trees and registers a factory for each under its
 * template path. A table pairs each particle kind with a function that fills a Builder, which
 * hangs one child emitter per layer under a shared root. BuildEffect finds the row by name, runs
 * its function and hands the finished tree to the caller. The registered factories go through the
 * same lookup, using names kept in static storage, so the table's order and the kinds' numeric
 * values must agree.
 */
#include "content/effects/EffectTemplates.h"

#include <array>
#include <string>

#include "content/effects/FxSprites.h"
#include "content/scenes/Palette.h"
#include "engine/core/TableRows.h"
#include "engine/particles/ParticleEmitter.h"
#include "game/app/EffectManager.h"

namespace content::fx {
namespace {

using engine::Burst;
using engine::ColorKey;
using engine::EmitShape;
using engine::Object;
using engine::ParticleLook;
using engine::Simulation;
using glm::vec4;
using palette::Hex;

constexpr vec4 kWhite{1.0f};
// White with zero alpha rather than black, so a blend between this and kWhite changes only the
// opacity and does not darken the particle on the way.
constexpr vec4 kClear{1, 1, 1, 0};

// Bright while young, fading out over the last part of life.
std::vector<ColorKey> FadeOut(vec4 colour, float holdUntil = 0.5f) {
  // The last key keeps the colour's red, green and blue and drops only alpha. With holdUntil at
  // 0.85, a particle living 4.0 keeps its full colour until 3.4 and fades over the remaining 0.6.
  return {{0, colour}, {holdUntil, colour}, {1, vec4(glm::vec3(colour), 0)}};
}

// Carries what a look function needs while it runs: the scene the pictures are loaded through, and
// the root that owns the layers until BuildEffect moves it out.
struct Builder {
  engine::Scene& scene;
  std::unique_ptr<Object> root;

  // Takes the look by value, so a caller can pass the same look again or go on changing its own
  // copy. The sprite is always set from `picture` here, which overwrites one already in the look.
  engine::ParticleEmitter& Layer(const char* name, ParticleLook look, FxPicture picture,
                                 Simulation simulation = Simulation::World, glm::vec3 at = glm::vec3(0.0f)) {
    look.sprite = Picture(scene, picture);
    Object& o = root->CreateChild(name);
    o.SetLocalPosition(at);
    auto& emitter = o.Add<engine::ParticleEmitter>(std::move(look));
    emitter.simulation = simulation;
    return emitter;
  }
};

// A single flash at the heart of a burst.
ParticleLook Flash(vec4 colour, float size, float life) {
  ParticleLook l;
  l.bursts = {{0, 1}};
  l.maxParticles = 1;
  l.speed = {0, 0};
  l.lifetime = {life, life};
  l.startSize = {size, size};
  l.endSize = 1.4f;
  l.colorOverLife = {{0, colour}, {1, vec4(glm::vec3(colour), 0)}};
  l.additive = true;
  return l;
}

// A shock ring growing from small to `size` across.
ParticleLook Shock(vec4 colour, float size, float life, float delay = 0) {
  ParticleLook l;
  l.bursts = {{delay, 1}};
  l.maxParticles = 1;
  l.speed = {0, 0};
  l.lifetime = {life, life};
  l.startSize = {size * 0.15f, size * 0.15f};
  // endSize multiplies the start size, so the reciprocal brings the ring to exactly `size`: for
  // 4.2 it starts at 0.63 and ends at 0.63 / 0.15 = 4.2. The 0.15 here and in startSize must
  // change together.
  l.endSize = 1.0f / 0.15f;
  l.randomAngle = false;
  l.colorOverLife = {{0, colour}, {0.4f, colour}, {1, vec4(glm::vec3(colour), 0)}};
  return l;
}

// Streaks thrown out from a point, slowing as they go.
ParticleLook Sparks(int count, engine::Range speed, engine::Range life, float size) {
  ParticleLook l;
  l.bursts = {{0, count}};
  // The cap is just the burst's count, so a caller that replaces the burst has to set maxParticles
  // as well.
  l.maxParticles = count;
  l.speed = speed;
  l.lifetime = life;
  l.drag = 3.0f;
  l.startSize = {size * 0.7f, size};
  l.endSize = 0.4f;
  l.stretch = 0.035f;
  // Added light is the default for sparks; a caller that needs them to show against a bright
  // background turns it off again.
  l.additive = true;
  return l;
}

void AddOuenPower(Builder& b) {
  // Cheer power flowing into the character: pink and gold sparks rising around the body.
  ParticleLook rise;
  rise.rate = 36;
  rise.bursts = {{0, 10}};
  rise.looping = true;
  rise.duration = 1;
  // Room for the steady flow and the burst together: 36 a second living at most 0.8 is about 29,
  // plus 10 makes 39.
  rise.maxParticles = 48;
  rise.shape = EmitShape::Box;
  rise.boxHalf = {0.55f, 0.15f};
  rise.direction = {0, 1, 0};
  rise.coneDegrees = 8;
  rise.speed = {1.6f, 2.6f};
  rise.lifetime = {0.5f, 0.8f};
  rise.startSize = {0.14f, 0.22f};
  rise.endSize = 0.5f;
  rise.stretch = 0.06f;
  rise.tints = {palette::kPink, palette::kGold, Hex(0xff9bd8)};
  rise.colorOverLife = FadeOut(kWhite, 0.6f);
  // Blended, not added: added pink and gold wash out to white against the sky.
  b.Layer("Sparks", rise, FxPicture::Spark, Simulation::Local, {0, 0.2f, 0});

  // Copied after the sparks are set up, so the stars keep the box, the looping, the lifetime and
  // the fade. Any later change to `rise` above reaches them too, unless it is overridden below.
  ParticleLook stars = rise;
  stars.rate = 8;
  stars.bursts = {{0, 3}};
  stars.maxParticles = 12;
  stars.stretch = 0;
  stars.speed = {1.0f, 1.6f};
  stars.startSize = {0.22f, 0.3f};
  stars.spin = {90, 180};
  stars.tints = {palette::kGold, palette::kPink};
  stars.additive = false;
  b.Layer("Stars", stars, FxPicture::Star, Simulation::Local, {0, 0.4f, 0});

  b.Layer("Glow", Flash(Hex(0xff8fd0, 0.7f), 2.0f, 0.5f), FxPicture::SoftDot, Simulation::Local, {0, 1.0f, 0});
}

void UseSpecialPower(Builder& b) {
  // The super attack: a bright gold burst, a ring and a shower of sparks.
  b.Layer("Flash", Flash(Hex(0xfff1b0), 2.6f, 0.35f), FxPicture::SoftDot, Simulation::Local, {0, 1.0f, 0});
  b.Layer("Ring", Shock(palette::kGold, 4.2f, 0.5f), FxPicture::Ring, Simulation::Local, {0, 1.0f, 0});
  // Starts 0.08 after the first ring and lives 0.45, so it ends at 0.53, just behind the first
  // one's 0.5.
  b.Layer("Ring2", Shock(Hex(0xfff6e3), 3.0f, 0.45f, 0.08f), FxPicture::Ring, Simulation::Local, {0, 1.0f, 0});
  ParticleLook sparks = Sparks(36, {4.0f, 7.5f}, {0.35f, 0.7f}, 0.26f);
  sparks.tints = {palette::kGold, palette::kOrange, Hex(0xfff1b0)};
  sparks.colorOverLife = FadeOut(kWhite, 0.5f);
  sparks.gravity = {0, -3.0f, 0};
  // Simulated in world space, unlike the flash and rings, so sparks already thrown do not follow
  // the character.
  b.Layer("Sparks", sparks, FxPicture::Spark, Simulation::World, {0, 1.0f, 0});
}

void Clear(Builder& b) {
  // Celebratory stars thrown up and tumbling down.
  ParticleLook stars;
  stars.bursts = {{0, 22}, {0.15f, 10}};
  // Covers both bursts, 22 + 10. The first stars live at least 0.8, so all of them are still there
  // when the second burst comes at 0.15.
  stars.maxParticles = 32;
  stars.direction = {0, 1, 0};
  stars.coneDegrees = 60;
  stars.speed = {2.5f, 5.0f};
  stars.gravity = {0, -6.0f, 0};
  stars.drag = 0.8f;
  stars.lifetime = {0.8f, 1.1f};
  stars.startSize = {0.3f, 0.5f};
  stars.endSize = 0.7f;
  stars.spin = {120, 300};
  stars.tints = {palette::kGold, palette::kPink, palette::kBlue, palette::kGreen, palette::kOrange};
  stars.colorOverLife = FadeOut(kWhite, 0.7f);
  b.Layer("Stars", stars, FxPicture::Star);
  b.Layer("Flash", Flash(Hex(0xfff6e3, 0.9f), 1.6f, 0.3f), FxPicture::SoftDot);
}

void ShieldHit(Builder& b) {
  // A blue-white splash of sparks off the shield. Light alone vanishes against the pale sky, so
  // half the sparks and the ring are laid on in a deep blue rather than added.
  b.Layer("Flash", Flash(Hex(0xcfe6ff), 1.2f, 0.18f), FxPicture::SoftDot);
  ParticleLook sparks = Sparks(22, {3.5f, 6.5f}, {0.25f, 0.45f}, 0.24f);
  sparks.direction = {0, 1, 0};
  sparks.coneDegrees = 75;
  sparks.gravity = {0, -8.0f, 0};
  sparks.tints = {kWhite, Hex(0x9fd0ff)};
  sparks.colorOverLife = FadeOut(kWhite, 0.4f);
  b.Layer("Sparks", sparks, FxPicture::Spark);
  // Shares the direction, speed, gravity and fade of the bright sparks; only the count, the
  // blending and the tints differ.
  ParticleLook deep = sparks;
  deep.bursts = {{0, 12}};
  deep.maxParticles = 12;
  deep.additive = false;
  deep.tints = {palette::kBlue, Hex(0x1f5fd0)};
  b.Layer("DeepSparks", deep, FxPicture::Spark);
  b.Layer("Ring", Shock(Hex(0x3d8bff, 0.9f), 1.4f, 0.26f), FxPicture::Ring);
}

void FireExp(Builder& b) {
  // An orange-red fiery burst: a hot core, flame puffs rolling out, embers, then smoke rising.
  b.Layer("Core", Flash(Hex(0xffe27a), 1.8f, 0.22f), FxPicture::SoftDot);
  ParticleLook fire;
  fire.bursts = {{0, 16}};
  fire.maxParticles = 16;
  fire.shape = EmitShape::Circle;
  fire.radius = 0.2f;
  fire.radial = true;
  fire.speed = {1.2f, 3.0f};
  fire.drag = 3.5f;
  // Upward, so the flames lift as drag slows their outward roll; the embers below get a downward
  // pull instead.
  fire.gravity = {0, 1.5f, 0};
  fire.lifetime = {0.35f, 0.6f};
  fire.startSize = {0.55f, 0.9f};
  fire.endSize = 1.7f;
  fire.spin = {30, 120};
  // The fire cools with age through these keys instead of using tints. A puff living 0.6 is orange
  // at 0.15 and red at 0.36, then darkens as it fades out.
  fire.colorOverLife = {{0, Hex(0xffe27a)}, {0.25f, palette::kOrange}, {0.6f, Hex(0xe8432e, 0.9f)}, {1, Hex(0x8a2a1e, 0)}};
  b.Layer("Fire", fire, FxPicture::SoftDot);
  ParticleLook smoke;
  smoke.bursts = {{0.12f, 7}};
  smoke.maxParticles = 7;
  smoke.shape = EmitShape::Circle;
  smoke.radius = 0.4f;
  smoke.direction = {0, 1, 0};
  smoke.coneDegrees = 50;
  smoke.speed = {0.4f, 1.1f};
  smoke.gravity = {0, 0.8f, 0};
  smoke.drag = 1.0f;
  smoke.lifetime = {0.6f, 0.9f};
  smoke.startSize = {0.6f, 0.9f};
  smoke.endSize = 2.2f;
  smoke.spin = {20, 60};
  // Starts at zero alpha and peaks at 0.4 a quarter of the way through, so the late smoke thickens
  // out of the fire instead of popping in.
  smoke.colorOverLife = {{0, Hex(0x7d7088, 0)}, {0.25f, Hex(0x7d7088, 0.4f)}, {1, Hex(0xa59bb0, 0)}};
  b.Layer("Smoke", smoke, FxPicture::SoftDot);
  ParticleLook embers = Sparks(14, {3.0f, 6.0f}, {0.3f, 0.6f}, 0.18f);
  embers.gravity = {0, -5.0f, 0};
  embers.tints = {Hex(0xffe27a), palette::kOrange};
  embers.colorOverLife = FadeOut(kWhite, 0.5f);
  b.Layer("Embers", embers, FxPicture::Spark);
}

void KamaeShotLight(Builder& b) {
  // Charging: motes of light drawn in from a circle to a glowing point at the bow.
  ParticleLook gather;
  gather.rate = 34;
  gather.looping = true;
  gather.maxParticles = 24;
  gather.shape = EmitShape::Circle;
  gather.radius = 1.0f;
  gather.edgeOnly = true;
  gather.radial = true;
  // Negative radial speed pulls the motes inward from the circle's edge. The farthest any can go
  // is 2.2 * 0.45 = 0.99, just short of the radius of 1.0, so none shoots out the other side.
  // Change radius, speed and lifetime together.
  gather.speed = {-2.2f, -2.0f};
  gather.lifetime = {0.42f, 0.45f};
  gather.startSize = {0.12f, 0.18f};
  gather.endSize = 0.6f;
  gather.stretch = 0.05f;
  gather.tints = {Hex(0xfff1b0), Hex(0xffe9a0), Hex(0xbfe3ff)};
  gather.colorOverLife = {{0, kClear}, {0.25f, kWhite}, {1, vec4(1, 1, 1, 0.6f)}};
  gather.additive = true;
  b.Layer("Gather", gather, FxPicture::Spark, Simulation::Local);
  ParticleLook core;
  core.rate = 10;
  core.looping = true;
  // Ten a second living 0.5 keeps about five glows overlapping, each fading in and out, which
  // reads as one steady light.
  core.maxParticles = 6;
  core.speed = {0, 0};
  core.lifetime = {0.5f, 0.5f};
  core.startSize = {0.5f, 0.6f};
  core.endSize = 1.5f;
  core.colorOverLife = {{0, Hex(0xfff1b0, 0)}, {0.3f, Hex(0xfff1b0, 0.8f)}, {1, Hex(0xffc93c, 0)}};
  core.additive = true;
  b.Layer("Core", core, FxPicture::SoftDot, Simulation::Local);
}

void WinConfetti(Builder& b) {
  // Coloured paper falling from above the screen and fluttering down for the results.
  ParticleLook paper;
  paper.rate = 40;
  paper.bursts = {{0, 40}};
  paper.looping = true;
  // At 40 a second and an average life of 4, about 160 pieces are in the air, which leaves room
  // for a burst of 40.
  paper.maxParticles = 200;
  paper.shape = EmitShape::Box;
  paper.boxHalf = {6.5f, 0.6f};
  paper.direction = {0, -1, 0};
  paper.coneDegrees = 35;
  paper.speed = {0.5f, 2.0f};
  paper.gravity = {0, -2.5f, 0};
  paper.drag = 1.4f;
  paper.lifetime = {3.5f, 4.5f};
  paper.startSize = {0.2f, 0.3f};
  paper.endSize = 1.0f;
  paper.spin = {60, 220};
  paper.flutter = 1.3f;
  paper.tints = {palette::kRed, palette::kGold, palette::kBlue, palette::kGreen, palette::kPink, palette::kOrange};
  paper.colorOverLife = FadeOut(kWhite, 0.85f);
  b.Layer("Confetti", paper, FxPicture::Confetti, Simulation::World, {0, 5.8f, 0});
}

void ReflecBlue(Builder& b) {
  // A reflected arrow: a blue ring flashes out, a second follows, with a spray of blue glints.
  b.Layer("Flash", Flash(Hex(0xcfe6ff), 1.4f, 0.2f), FxPicture::SoftDot);
  b.Layer("Ring", Shock(Hex(0x7fc0ff), 2.6f, 0.4f), FxPicture::Ring);
  b.Layer("Ring2", Shock(palette::kBlue, 1.8f, 0.35f, 0.1f), FxPicture::Ring);
  ParticleLook glints = Sparks(12, {2.5f, 4.5f}, {0.25f, 0.45f}, 0.2f);
  glints.tints = {kWhite, Hex(0x9fd0ff)};
  glints.colorOverLife = FadeOut(kWhite, 0.4f);
  b.Layer("Glints", glints, FxPicture::Spark);
}

void LightAir(Builder& b) {
  // The step attack's air: soft motes of light drifting up and away from the body.
  ParticleLook motes;
  motes.rate = 30;
  motes.bursts = {{0, 12}};
  motes.looping = true;
  motes.maxParticles = 40;
  motes.shape = EmitShape::Circle;
  motes.radius = 0.7f;
  motes.direction = {0, 1, 0};
  motes.coneDegrees = 90;
  motes.speed = {0.3f, 0.9f};
  motes.gravity = {0, 0.6f, 0};
  motes.drag = 0.5f;
  motes.lifetime = {0.4f, 0.7f};
  motes.startSize = {0.16f, 0.34f};
  motes.endSize = 0.5f;
  motes.tints = {kWhite, Hex(0xdff4ff), Hex(0xfff1b0)};
  motes.colorOverLife = {{0, kClear}, {0.2f, vec4(1, 1, 1, 0.95f)}, {1, kClear}};
  motes.additive = true;
  b.Layer("Motes", motes, FxPicture::SoftDot, Simulation::World, {0, 0.9f, 0});
}

using PARTICLE = game::EffectManager::PARTICLE;

// A row of the table: the kind, and the function that adds its layers to a Builder whose root
// already exists.
struct Look {
  PARTICLE kind;
  void (*build)(Builder&);
};

// One row per kind of the game, in the kinds' order.
constexpr Look kLooks[] = {
    {PARTICLE::ADD_OUEN_POWER, &AddOuenPower}, {PARTICLE::USE_SPECIAL_POWER, &UseSpecialPower},
    {PARTICLE::CLEAR, &Clear},                 {PARTICLE::SHIELD_HIT, &ShieldHit},
    {PARTICLE::FIRE_EXP, &FireExp},            {PARTICLE::KAMAE_SHOT_LIGHT, &KamaeShotLight},
    {PARTICLE::WIN_CONFETTI, &WinConfetti},    {PARTICLE::REFLEC_BLUE, &ReflecBlue},
    {PARTICLE::LIGHT_AIR, &LightAir},
};

// The lookups below use a kind's value as an array index. This check stops the build when a row is
// missing or out of order, which would otherwise leave a kind with an empty name.
static_assert(engine::OneRowPerIdInOrder(kLooks, &Look::kind, game::EffectManager::kKinds),
              "every particle kind needs its look, in the kinds' order");

// The kinds' template names, which the effect scene and the look lookup go by.
const std::array<std::string, game::EffectManager::kKinds>& KindNames() {
  // Filled once on first use and kept until the program ends. EffectNames and the registered
  // factories hold string views into these strings, so they must stay static.
  static const std::array<std::string, game::EffectManager::kKinds> names = [] {
    std::array<std::string, game::EffectManager::kKinds> n;
    for (const Look& l : kLooks) n[static_cast<size_t>(l.kind)] = game::EffectManager::TemplateName(l.kind);
    return n;
  }();
  return names;
}

}  // namespace

const std::vector<std::string_view>& EffectNames() {
  static const std::vector<std::string_view> names(KindNames().begin(), KindNames().end());
  return names;
}

std::unique_ptr<Object> BuildEffect(engine::Scene& scene, std::string_view name) {
  for (const Look& l : kLooks)
    if (KindNames()[static_cast<size_t>(l.kind)] == name) {
      Builder b{scene, Object::MakeDetached("Effect")};
      l.build(b);
      // The explicit move is needed: root is a member, not a local variable, and a unique_ptr
      // cannot be copied.
      return std::move(b.root);
    }
  return nullptr;
}

void RegisterEffectTemplates(engine::Scene& scene, engine::Templates& templates) {
  const auto paths = game::EffectManager::DefaultParticles();
  for (const Look& l : kLooks) {
    std::string_view name = KindNames()[static_cast<size_t>(l.kind)];
    // The factory keeps a reference to the scene, so the scene must outlive every use of the
    // template. The name is copied as a view into KindNames' static strings, and each call builds
    // a new tree.
    templates.Register(paths[static_cast<size_t>(l.kind)], [&scene, name] { return BuildEffect(scene, name); });
  }
}

}  // namespace content::fx
