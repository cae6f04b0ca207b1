// A cheer that reaches the own character shows on the in-match display: the super gauge takes the
// new power and the "a cheer arrived" text blinks.
#include <gtest/gtest.h>

#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/net/CNetworkActionManager.h"
#include "game/screens/CInGameUILayer.h"
#include "game/screens/ViewInGameUILayer.h"
#include "host/common/HostPaths.h"
#include "host/common/LocalDevice.h"
#include "host/common/SceneServices.h"
#include "host/headless/ManualClock.h"
#include "support/TempDir.h"

namespace {

TEST(BattleCheerTest, ACheerForTheOwnTeamFillsTheOwnSuperGaugeAndSaysSo) {
  // Locals are destroyed in reverse order, so with this order the scene goes before the screen it
  // points at, and the platform before its clock, files and device.
  testsupport::TempDir data;
  engine::FolderFiles files{host::BuildResourceRoots(), data.Path().string()};
  host::ManualClock clock{{2026, 12, 29, 8, 0, 0}};
  host::LocalDevice device{engine::Language::English};
  engine::Platform platform{&clock, &files, &device};
  engine::Screen screen;
  engine::Scene scene{1};
  scene.SetService<engine::Screen>(&screen);
  host::SceneServices services(scene, platform);
  ASSERT_TRUE(content::BuildScene("battle", scene));
  scene.RunFrames(10);

  game::CGameManager& root = *game::CGameManager::instance;
  game::CCharaController& own = *root.m_myCharaInfo;
  game::ViewInGameUILayer& view = *root.m_inGameUILayer->m_view;
  // Zero power and a hidden text give a known start, so nothing the ten opening frames did can
  // satisfy the checks below.
  own.m_status->m_super = 0.0f;
  view.m_receiveOuenText->GetObject().SetActive(false);
  // The cheer goes straight into the queue, carrying the own character's team id.
  root.GetObject().Get<game::CNetworkActionManager>()->m_ouen.Enqueue({.teamId = own.m_status->m_team, .id = 999});
  scene.RunFrames(2);

  // This has to stop the test, because at zero power an empty gauge would pass the next comparison
  // too.
  ASSERT_GT(own.m_status->m_super, 0.0f);
  // The gauge shows hundredths of the power, so 25 must read 0.25.
  EXPECT_FLOAT_EQ(view.m_slider_super->Value(), own.m_status->m_super / 100.0f);
  EXPECT_TRUE(view.m_receiveOuenText->GetObject().ActiveSelf());
}

}  // namespace
