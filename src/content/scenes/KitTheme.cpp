/*
 * Holds the game's colours as single shared objects and hands a scene pointers to them. Each
 * object is built on the first call of its getter and lasts until the program ends, so the
 * pointers outlive any scene. The getters return mutable references, so a change made through one
 * shows wherever that object is used.
 */
#include "content/scenes/KitTheme.h"

#include "content/scenes/Palette.h"

namespace content {
namespace {

using palette::Hex;

engine::Theme MakeTheme() {
  engine::Theme t;
  using engine::Look;
  auto set = [&](Look look, glm::vec4 face, glm::vec4 lip, glm::vec4 text) {
    // The enum's value is the index, so a look added to the enum needs its own call below to get
    // colours.
    t.looks[static_cast<size_t>(look)] = {face, lip, text};
  };
  // Every label stands at least 3:1 against its face: cream on the light orange and red faces
  // reads at under 3:1, so those two carry ink.
  set(Look::Primary, palette::kOrange, Hex(0xc46f00), palette::kInk);
  set(Look::Secondary, palette::kBlue, Hex(0x1f5cc0), palette::kParchment);
  set(Look::Plain, palette::kParchment, Hex(0xd9c7a0), palette::kInk);
  set(Look::Danger, palette::kRed, Hex(0xbf2f2a), palette::kInk);
  t.disabled = {Hex(0xc9c4cc), Hex(0x8f8896), Hex(0x6e6876)};
  t.ink = palette::kInk;
  t.card = palette::kParchment;
  t.track = Hex(0xd9c7a0);
  t.fill = palette::kGreen;
  t.knob = palette::kParchment;
  t.badge = palette::kRed;
  t.badgeText = palette::kParchment;
  t.tabIdle = Hex(0xd9c7a0);
  t.tabChosen = palette::kGold;
  t.dimmer = Hex(0x2b2340, 0.6f);
  return t;
}

}  // namespace

engine::Theme& KitTheme() {
  static engine::Theme theme = MakeTheme();
  return theme;
}

engine::RenderInk& SceneInk() {
  static engine::RenderInk ink{.lines = palette::kInk, .shadow = glm::vec3(palette::kInk)};
  return ink;
}

game::GameLook& ShowLook() {
  static game::GameLook look{.flash = {0.8f, 0.5f, 0.5f, 0.7f}, .nodArrow = {1.0f, 0.85f, 0.2f, 1.0f}};
  return look;
}

// Registers the theme and the game look only; the ink from SceneInk has to be fetched separately.
void UseGameTheme(engine::Scene& scene) {
  scene.SetService<engine::Theme>(&KitTheme());
  scene.SetService<game::GameLook>(&ShowLook());
}

}  // namespace content
