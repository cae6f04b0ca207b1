/*
 * Fills a scene with the stage (camera, backdrop, arena, two characters, HUD and sound), or with a
 * line-up of the library's poses. BuildStageScene picks the words first, because the name plates
 * and the HUD share that set and its font. Characters hang under a Players object inside the arena
 * and so take its scale and raise; the HUD hangs under a separate Canvas object and does not.
 * Helpers such as AddImage and Card create a child, add its components and return a reference,
 * which lets calls nest. Scores and bar levels are fixed figures, while the clock's text also gets
 * a Countdown component.
 */
#include "content/scenes/StageScene.h"

#include <algorithm>

#include "content/models/Rig.h"
#include "content/scenes/Countdown.h"
#include "content/scenes/Palette.h"
#include "content/scenes/Pacer.h"
#include "content/scenes/StageArt.h"
#include "content/scenes/StageScenery.h"
#include "content/scenes/StageWords.h"
#include "content/scenes/StageSounds.h"
#include "engine/animation/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/Screen.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/character/DefaultBody.h"
#include "engine/render/character/PoseFollower.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"

namespace content {
namespace {

using engine::Image;
using engine::Label;
using engine::Object;
using engine::TextStyle;
using engine::Widget;
using glm::vec2;
using glm::vec3;
using palette::Hex;

// Smaller z is nearer the viewer. The characters stand at z 0, the backdrop lies at positive
// depths and the nearest arena piece is at -1.65, so the camera must stay in front of all of them.
constexpr float kCameraDepth = -30.0f;
// Mirror angles, 55 degrees either side of 180, so that characters turned opposite ways show
// equally much of their fronts.
constexpr float kFaceRight = 125.0f, kFaceLeft = 235.0f;  // yaw: towards the camera and the other side
// Turns model units into canvas units: a figure 2.35 tall, the plate height that clears the
// tallest hat, comes to about 294 units against a card 330 high.
constexpr float kPreviewScale = 125.0f;  // a tall hat still inside the card
constexpr float kPreviewDepth = -1400.0f;  // canvas units towards the camera, as a preview sits
// Has to agree with the clock's opening text in BuildHud: 90 seconds is "1:30".
constexpr float kMatchSeconds = 90.0f;
// Lettering multiplies this by the letter size, so the rim keeps its proportion: size 30 gets 4.2,
// size 0.42 gets about 0.06.
constexpr float kOutlineShare = 0.14f;  // HUD outlines against the em: bold enough over the sky
// Name plates float over the head, in the character's own (unrotated) space.
constexpr float kPlateHeight = 2.35f;  // over the tallest hat
// World label sizes are in the character's units, whereas HUD sizes are in canvas units, hence
// 0.42 here and 18 to 46 there.
constexpr float kPlateSize = 0.42f;
// 0.6 above the name plate, enough for letters of 0.42 and 0.62 not to run into each other.
constexpr float kDamageHeight = 2.95f;
constexpr float kDamageSize = 0.62f;

void MakeCamera(engine::Scene& scene) {
  Object& o = scene.CreateObject("MainCamera");
  o.SetLocalPosition({0, 0, kCameraDepth});
  o.Add<engine::Camera>().clearColor = palette::kSkyTop;
}



// Leaves the new child at its parent's origin; StandOnGround gives it a place and a turn
// afterwards.
Object& MakeCharacter(Object& parent, const char* name, const models::Outfit& outfit, std::string_view pose, float cycle) {
  Object& o = parent.CreateChild(name);
  Animate(o, outfit, pose, cycle);
  return o;
}


// The position is local to the parent, so the parent must share the arena's space; Players does,
// as a child left at its default transform. Feet and shadow take the same ground height and must
// change together. Each call adds a shadow, so it is meant to run once per character.
Object& StandOnGround(Object& character, float x, float yaw) {
  character.SetLocalPosition({x, kGroundHeight, 0});
  character.SetLocalEuler({0, yaw, 0});
  character.Add<engine::BlobShadow>().groundHeight = kGroundHeight;
  return character;
}

// Returns the image rather than its object, so that callers can adjust borderScale; GetObject()
// leads back to the object when children have to go inside.
Image& AddImage(Object& parent, const char* name, const Widget::Place& place, engine::Sprite sprite, glm::vec4 color,
                Image::Fill fill = Image::Fill::Simple) {
  Object& o = parent.CreateChild(name);
  o.Add<Widget>(place);
  Image& img = o.Add<Image>(std::move(sprite), color);
  img.fill = fill;
  return img;
}

// White letters ringed in ink, as every HUD word is drawn.
TextStyle Lettering(float size, int font, glm::vec4 colour = glm::vec4(1)) {
  TextStyle style;
  style.size = size;
  style.minSize = size * 0.6f;  // a long word in another language shrinks rather than spills
  style.colour = colour;
  style.outlineWidth = size * kOutlineShare;
  style.outlineColour = palette::kInk;
  style.font = font;
  return style;
}

Label& AddLabel(Object& parent, const char* name, const Widget::Place& place, std::string_view text, const TextStyle& style) {
  Object& o = parent.CreateChild(name);
  o.Add<Widget>(place);
  return o.Add<Label>(text, style);
}

// As a child of the character, the plate follows it when it moves. No widget box bounds the text
// here, so the shrink floor that Lettering sets is cleared.
void AddPlate(Object& character, const char* name, glm::vec4 colour, int font) {
  Object& plate = character.CreateChild("NamePlate");
  plate.SetLocalPosition({0, kPlateHeight, 0});
  TextStyle style = Lettering(kPlateSize, font, colour);
  style.minSize = 0;
  plate.Add<engine::WorldLabel>(name, style);
}

Image& Card(Object& parent, const char* name, const Widget::Place& place, glm::vec4 color) {
  return AddImage(parent, name, place, art::Card(), color, Image::Fill::Sliced);
}

// A button face with a darker lip under it, in the manner of the widget kit's buttons.
Object& Button(Object& parent, const char* name, const Widget::Place& place, glm::vec4 color) {
  Object& root = parent.CreateChild(name);
  root.Add<Widget>(place);
  // The lip is created before the face, which then covers all but its lowest 6 units. The factor
  // darkens red, green and blue to 72 per cent and leaves alpha alone.
  Card(root, "Lip", Widget::At({0.5f, 0.5f}, {0, -6}, place.sizeDelta), color * glm::vec4(0.72f, 0.72f, 0.72f, 1));
  Card(root, "Face", Widget::At({0.5f, 0.5f}, {0, 0}, place.sizeDelta), color);
  return root;
}

// Groups are anchored to an edge or corner of the canvas, so they keep their place when the screen
// changes shape; parts inside a group are anchored to it and move along. Creation order matters
// where parts overlap, since later siblings lie over earlier ones.
void BuildHud(Object& canvas, const StageWords& words) {
  // Top left, clear of a notch: life and stamina.
  Object& gauges = canvas.CreateChild("Gauges");
  Widget::Place gp = Widget::At({0, 1}, {24, -18}, {300, 70});
  gp.safeArea = true;
  gauges.Add<Widget>(gp);
  AddImage(gauges, "Heart", Widget::At({0, 0.5f}, {0, 0}, {58, 58}), art::Disc(), palette::kRed);
  for (int row = 0; row < 2; ++row) {
    // The rows' centres are 28 units apart and the bars 26 high, which leaves a gap of 2 between
    // life and stamina.
    const float y = row == 0 ? 12.0f : -16.0f;
    Image& back = Card(gauges, row == 0 ? "LifeBar" : "StaminaBar", Widget::At({0, 0.5f}, {70, y}, {230, 26}), Hex(0x4a4361));
    back.borderScale = 0.5f;
    Widget::Place fill = Widget::Fill();
    // The right anchor is the bar's level: 0.74 covers about 170 of the 230 units, 1.0 the whole
    // width. A live gauge would move this one value.
    fill.anchorMax = {row == 0 ? 0.74f : 1.0f, 1.0f};
    Image& bar = Card(back.GetObject(), "Fill", fill, row == 0 ? Hex(0x58d35f) : palette::kGold);
    bar.borderScale = 0.5f;
  }

  // Top centre: the clock and the speed badge.
  Image& clock = Card(canvas, "Clock", Widget::At({0.5f, 1}, {0, -12}, {150, 74}), palette::kParchment);
  TextStyle clockStyle = Lettering(44, words.font, palette::kInk);
  // The digits are already ink-coloured, so a rim in the same ink would only thicken them.
  clockStyle.outlineWidth = 0;
  AddLabel(clock.GetObject(), "Time", Widget::At({0.5f, 0.5f}, {0, 6}, {140, 56}), "1:30", clockStyle)
      .GetObject()
      .Add<Countdown>(kMatchSeconds);
  Image& speed = Card(clock.GetObject(), "Speed", Widget::At({0.5f, 0}, {0, -4}, {104, 28}), palette::kGold);
  speed.borderScale = 0.5f;
  AddLabel(speed.GetObject(), "Words", Widget::At({0.5f, 0.5f}, {0, 0}, {96, 26}), words.speed, Lettering(18, words.font));
  // The score of each side, beside the clock.
  AddLabel(clock.GetObject(), "BlueScore", Widget::At({0, 0.5f}, {-44, 4}, {70, 60}), "3", Lettering(46, words.font, palette::kBlue));
  AddLabel(clock.GetObject(), "RedScore", Widget::At({1, 0.5f}, {44, 4}, {70, 60}), "2", Lettering(46, words.font, palette::kRed));

  // Top right: home.
  Widget::Place hp = Widget::At({1, 1}, {-22, -18}, {76, 76});
  hp.safeArea = true;
  Object& home = Button(canvas, "Home", hp, palette::kParchment);
  AddImage(home, "Icon", Widget::At({0.5f, 0.5f}, {0, 2}, {52, 52}), art::House(), glm::vec4(1));

  // The super button, glowing.
  Widget::Place sp = Widget::At({0, 0.5f}, {128, 52}, {190, 190});
  sp.safeArea = true;
  Object& super = canvas.CreateChild("Super");
  super.Add<Widget>(sp);
  // The ring fills the 190-unit box and the face is 128 across, so the glow reaches 31 units past
  // the face on every side.
  AddImage(super, "Glow", Widget::Fill(), art::Ring(), Hex(0xffe9a0, 0.8f));
  AddImage(super, "Face", Widget::At({0.5f, 0.5f}, {0, 0}, {128, 128}), art::Disc(), palette::kOrange);
  AddLabel(super, "Words", Widget::At({0.5f, 0.5f}, {0, 0}, {116, 60}), words.super, Lettering(30, words.font));

  // Hints on the two control halves; the left one is the right one mirrored.
  constexpr float kHintFromCentre = 430;
  Image& left = AddImage(canvas, "HintLeft", Widget::At({0.5f, 0}, {-kHintFromCentre, 50}, {64, 64}), art::ArrowHint(),
                         glm::vec4(1, 1, 1, 0.9f));
  // A negative x scale flips the shared arrow art, so one drawing serves both sides.
  left.GetObject().SetLocalScale({-1, 1, 1});
  AddImage(canvas, "HintRight", Widget::At({0.5f, 0}, {kHintFromCentre, 50}, {64, 64}), art::ArrowHint(), glm::vec4(1, 1, 1, 0.9f));

  // A dressing-room card with a character shown inside the canvas: the card, the model over it,
  // then a badge over the model's feet, in that order.
  Widget::Place pp = Widget::At({1, 1}, {-22, -112}, {210, 330});
  pp.safeArea = true;
  Image& preview = Card(canvas, "Preview", pp, palette::kParchment);
  Image& inner = Card(preview.GetObject(), "Inner", Widget::At({0.5f, 0.5f}, {0, 8}, {186, 296}), Hex(0xffe7a8));
  Object& model = inner.GetObject().CreateChild("Model");
  // The model's origin is at its feet. Set 140 below the middle of a card 296 high, they stand 8
  // units above its lower edge; the depth brings the body forward of the flat card.
  model.SetLocalPosition({0, -140, kPreviewDepth});
  model.SetLocalScale(kPreviewScale);
  model.SetLocalEuler({0, 200, 0});
  Animate(model, outfits::GreenHero(), "Idle", 0.15f);
  Image& badge = Card(preview.GetObject(), "Badge", Widget::At({0.5f, 0}, {0, -12}, {120, 34}), palette::kOrange);
  badge.borderScale = 0.6f;
  AddLabel(badge.GetObject(), "Name", Widget::Fill(), words.hero, Lettering(24, words.font));
}

void BuildCanvas(engine::Scene& scene, const StageWords& words) {
  Object& canvas = scene.CreateObject("Canvas");
  canvas.Add<engine::Canvas>();
  BuildHud(canvas, words);
}

}  // namespace

// MakeCharacter and the HUD preview both dress their figures through here, so a change reaches the
// arena and the canvas alike.
void Animate(Object& o, const models::Outfit& outfit, std::string_view pose, float cycle) {
  models::Dress(o, outfit, pose, cycle);
}

namespace outfits {

using W = game::CWeaponInfoManager;

models::Outfit BlueArcher() {
  return models::OutfitOf("Male White Archer 02 Blue", "Hair Male 02 Brown", "", "m_RobinHoodHat01", W::ARROW_NORMAL);
}
models::Outfit RedShield() {
  return models::OutfitOf("Female Brown Archer 04 Red", "Hair Female 03 Black", "", "m_KnightHelmet02", W::SHIELD_NORMAL);
}
models::Outfit GreenHero() {
  return models::OutfitOf("Male Black Archer 03 Green", "Hair Male 08 Black", "Glasses 01 Green", "Second_m_CowboyHat01",
                          W::ARROW_POWER_BOW);
}
// Builds the whole list on each call and returns a copy of one entry, so the result does not
// depend on the local array. The first three are the outfits the stage itself uses.
models::Outfit Lineup(size_t i) {
  const models::Outfit all[] = {
      BlueArcher(), RedShield(), GreenHero(),
      models::OutfitOf("Female White Archer 01 Magenta", "Hair Female 04 Blonde", "Cat Ears Black Pink", "", W::ARROW_STEP_BOW),
      models::OutfitOf("Male Brown Archer 05 Yellow", "Hair Male 09 Red", "Beard 01 Red", "m_VikingHelmet01",
                       W::SHIELD_HIGH_GURD_SHIELD),
      models::OutfitOf("SpecialBody_3", "Hair Female 01 Purple", "Crown 01 Sorceress Blue", "", W::ARROW_BIG_BOW),
      models::OutfitOf("Female Black Archer 02 Purple", "Hair Female 06 Cyan", "", "Second_m_WitchHat01",
                       W::SHIELD_REFLECTION_SHIELD),
  };
  // Wraps round, so any index is valid: with seven outfits, 7 gives the blue archer again and 9
  // the green hero.
  return all[i % std::size(all)];
}

}  // namespace outfits

void BuildStageScene(engine::Scene& scene) {
  const StageWords& words = WordsFor(SceneLanguage(scene));
  MakeCamera(scene);
  BuildBackdrop(scene);
  // This is the raised inner object, not the scaled field around it, so the positions below are
  // arena local.
  Object& arena = BuildArena(scene);
  Object& players = arena.CreateChild("Players");
  Object& idler = StandOnGround(MakeCharacter(players, "Idler", outfits::BlueArcher(), "Idle", 0.0f), -3.2f, kFaceRight);
  AddPlate(idler, words.blue, palette::kBlue, words.font);
  Object& runner = StandOnGround(MakeCharacter(players, "Runner", outfits::RedShield(), "Run", 0.0f), 4.6f,
                                 kFaceLeft);
  // The starting x of 4.6 lies midway between the 1.6 and 7.6 given to Pacer.
  runner.Add<Pacer>(1.6f, 7.6f, 2.4f);
  AddPlate(runner, words.red, palette::kRed, words.font);
  // A hit just landed on the idler.
  Object& damage = idler.CreateChild("Damage");
  damage.SetLocalPosition({0.5f, kDamageHeight, 0});
  TextStyle hit = Lettering(kDamageSize, words.font, palette::kGold);
  hit.minSize = 0;
  damage.Add<engine::WorldLabel>("128", hit);
  BuildCanvas(scene, words);
  AddStageSounds(scene);
}

void BuildPoseLineup(engine::Scene& scene) {
  MakeCamera(scene);
  BuildBackdrop(scene);
  Object& arena = BuildArena(scene);
  Object& players = arena.CreateChild("Players");
  const auto& poses = engine::PoseLibrary::All();
  // Centres the row on x 0: five poses would stand at -4.6, -2.3, 0, 2.3 and 4.6. With an empty
  // library the loop does not run and this value goes unused.
  const float step = 2.3f, first = -step * static_cast<float>(poses.size() - 1) * 0.5f;
  for (size_t i = 0; i < poses.size(); ++i) {
    Object& c = MakeCharacter(players, poses[i].name.c_str(), outfits::Lineup(i), poses[i].name, 0.3f);
    // Neighbours face opposite ways, so the line-up shows poses from both sides.
    StandOnGround(c, first + step * static_cast<float>(i), i % 2 ? kFaceLeft : kFaceRight);
  }
}

}  // namespace content
