#pragma once
// A scene with a tween system, templates and the game's root, as the app frame's parts expect it;
// time counted in frames of 1/60 s.
#include <cmath>

#include "engine/resource/Templates.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/support/FreshProcess.h"
#include "support/EngineTest.h"

namespace testsupport {

class AppTest : public EngineTest {
 protected:
  AppTest() { scene.SetService(&templates); }

  static int Frames(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }
  void Play(float seconds) { scene.RunFrames(Frames(seconds)); }

  FreshProcess fresh;  // first of the members: made before the root, gone after it
  // Declared after the scene (in the base), so they go first.
  engine::TweenSystem tweens{scene};
  engine::Templates templates{scene};
  engine::Object& root = scene.CreateObject("GameRoot");
  game::CGameManager& manager = root.Add<game::CGameManager>();
};

}  // namespace testsupport
