// A scripted key goes the way a keyboard's goes: holding Right runs the own character right, as a
// finger held on the right control half does.
#include <gtest/gtest.h>

#include <string>

#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "host/common/FrameLoop.h"
#include "host/common/HostPaths.h"
#include "host/common/InputScript.h"
#include "host/common/LocalDevice.h"
#include "host/common/SceneServices.h"
#include "host/headless/ManualClock.h"
#include "support/TempDir.h"

namespace {

// How far the own character ran along x while the script played in the battle scene.
float RunOfOwnCharacter(const std::string& script, bool withScreen) {
  testsupport::TempDir data;
  engine::FolderFiles files{host::BuildResourceRoots(), data.Path().string()};
  host::ManualClock clock{{2026, 12, 29, 8, 0, 0}};
  host::LocalDevice device{engine::Language::English};
  engine::Platform platform{&clock, &files, &device};
  engine::Screen screen{.size = {844, 390}};
  engine::Scene scene{1};
  if (withScreen) scene.SetService<engine::Screen>(&screen);
  host::SceneServices services(scene, platform);
  if (!content::BuildScene("battle", scene)) return 0.0f;
  scene.RunFrames(30);
  const engine::Object& own = game::CGameManager::instance->m_myCharaInfo->GetObject();
  const float start = own.Position().x;
  const host::ParsedScript parsed = host::ParseInputScript(script);
  EXPECT_TRUE(parsed.Ok()) << parsed.error;
  host::InputScriptPlayer player(parsed.events);
  host::FrameLoop loop({.scene = &scene, .script = &player});
  while (!player.Done()) loop.Run(1);
  return own.Position().x - start;
}

TEST(ScriptedKeysTest, AHeldKeyRunsTheOwnCharacterAsAFingerOnItsHalfDoes) {
  struct Case {
    const char* what;
    std::string script;
    bool withScreen;
    float sign;  // +1 ran right, -1 ran left
  };
  const Case cases[] = {
      {"a finger on the right half", "at 1.0 touch 1 down 1000 525\nat 1.8 touch 1 up 1000 525\n", false, 1.0f},
      {"the right arrow", "at 1.0 press Right\nat 1.8 release Right\n", false, 1.0f},
      {"A, on a screen of another size", "at 1.0 press A\nat 1.8 release A\n", true, -1.0f},
  };
  for (const Case& c : cases) {
    const float ran = RunOfOwnCharacter(c.script, c.withScreen);
    EXPECT_GT(ran * c.sign, 0.5f) << c.what << " ran " << ran;
  }
}

}  // namespace
