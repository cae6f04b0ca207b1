// The game's own start, run headless on a data folder of its own, and the state it leaves there.
#include <gtest/gtest.h>

#include "content/scenes/SceneCatalog.h"
#include "engine/host/FolderFiles.h"
#include "engine/render/Screen.h"
#include "game/app/CGameManager.h"
#include "game/app/EffectManager.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/ProcessState.h"
#include "game/bonus/CLoginGetItemManager.h"
#include "game/data/CSaveData.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/data/SaveLoad.h"
#include "host/common/HostPaths.h"
#include "host/common/LocalDevice.h"
#include "host/common/SceneServices.h"
#include "host/headless/ManualClock.h"
#include "support/TempDir.h"

namespace {

using game::SAVE_KEY;

constexpr int kFrames = 120;

class MainSceneTest : public ::testing::Test {
 protected:
  // One start of the game on the folder: the main scene for two seconds. `during` runs before the
  // scene goes, while the save is still bound.
  void Start(const std::function<void()>& during = {}) {
    game::ResetProcessState();  // what a new process finds
    engine::FolderFiles files(host::BuildResourceRoots(), data.Path().string());
    host::ManualClock clock({2026, 12, 29, 8, 0, 0});
    engine::Platform platform{&clock, &files, &device};
    engine::Scene scene(1);
    engine::Screen screen;
    scene.SetService(&screen);
    host::SceneServices services(scene, platform);
    ASSERT_TRUE(content::BuildScene("main", scene));
    scene.RunFrames(kFrames);
    if (during) during();
  }

  testsupport::TempDir data;
  host::LocalDevice device{engine::Language::English};
};

// A finger down and up on the button's middle, as the player taps it.
void Tap(const engine::Button& button) {
  engine::Scene& scene = *button.GetObject().GetScene();
  engine::Canvas& canvas = *game::CGameManager::instance->m_mainCanvas;
  canvas.Layout();  // a headless run draws nothing, so nothing has placed the widgets yet
  const glm::vec2 at = canvas.CanvasToScreen(glm::vec2(game::GameUtility::GetCanvasPos(button.GetObject())));
  scene.GetInput().TouchDown(0, at);
  scene.RunFrame();
  scene.GetInput().TouchUp(0, at);
  scene.RunFrame();
}

// The popup shown last, above the others.
game::Popup& TopPopup() {
  std::vector<game::Popup*> popups;
  game::CGameManager::instance->m_mainCanvas->GetObject().GetAllInChildren(popups);
  return *popups.back();
}

game::Popup& ConsentPopup() { return *game::CGameManager::instance->m_privacyPolicy->GetInChildren<game::Popup>(); }

TEST_F(MainSceneTest, AFirstStartWritesTheStartingStateAndWaitsForConsent) {
  Start([] {
    EXPECT_TRUE(game::CGameManager::instance->m_shownPrivacyPolicy);
    EXPECT_EQ(game::CLoginGetItemManager::s_getBonusCount, 0) << "no bonus before the consent";
    const engine::Ref<engine::Object> consent(ConsentPopup().GetObject());
    EXPECT_TRUE(consent->ActiveInHierarchy());
    const engine::Button& ok = *ConsentPopup().m_button_ok;
    Tap(ok);
    Tap(ok);  // a double tap
    EXPECT_EQ(game::CLoginGetItemManager::s_getBonusCount, 1) << "once, however often OK is pressed";
    game::CGameManager::instance->GetScene().RunFrames(30);
    EXPECT_FALSE(consent) << "the consent closes itself";
    // Making the scene's models must not have built the weapon table before the tuning loaded.
    const auto* shield = game::CWeaponInfoManager::GetFixedWeaponInfo(game::CWeaponInfoManager::SHIELD_NORMAL);
    ASSERT_NE(shield, nullptr);
    EXPECT_GT(shield->shieldNum, 0);
    EXPECT_EQ(shield->shieldNum, game::CSaveData::GetMasterData(game::MASTER_DATA_KEY::ShieldHP));
  });
  engine::SaveStore onDisk(data.Path().string());
  onDisk.Open();
  game::SaveLoad::Bind(&onDisk);
  EXPECT_EQ(game::SaveLoad::LoadList<int>(SAVE_KEY::HAVE_ITEM_LIST_BODY), (std::vector<int>{0, 1, 2}));
  EXPECT_EQ(game::SaveLoad::LoadList<int>(SAVE_KEY::HAVE_ITEM_LIST_HEAD), (std::vector<int>{0}));
  EXPECT_EQ(game::SaveLoad::LoadList<int>(SAVE_KEY::AVATAR), (std::vector<int>{0, 0, -1, -1}));
  EXPECT_FLOAT_EQ(game::SaveLoad::Load<float>(SAVE_KEY::SOUND_VOLUME_BGM), 0.3f);
  EXPECT_FLOAT_EQ(game::SaveLoad::Load<float>(SAVE_KEY::SOUND_VOLUME_SE), 0.7f);
  EXPECT_EQ(game::SaveLoad::Load<int>(SAVE_KEY::LANGUAGE), 1);
  EXPECT_TRUE(game::SaveLoad::Load<bool>(SAVE_KEY::IS_AGREE_PRIVACY));
  EXPECT_FALSE(game::SaveLoad::IsExistKey(SAVE_KEY::HAVE_ITEM_LIST_CAP));
  game::SaveLoad::Bind(nullptr);
}

TEST_F(MainSceneTest, ASecondStartKeepsWhatTheFirstWroteAndStartsTheBonusAtOnce) {
  Start([] { Tap(*ConsentPopup().m_button_ok); });
  {
    engine::SaveStore store(data.Path().string());
    store.Open();
    game::SaveLoad::Bind(&store);
    game::SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_BODY, std::vector<int>{0, 1, 2, 9});
    game::SaveLoad::Save(SAVE_KEY::SOUND_VOLUME_BGM, 0.0f);
    store.Commit();
    game::SaveLoad::Bind(nullptr);
  }
  Start([] {
    EXPECT_FALSE(game::CGameManager::instance->m_shownPrivacyPolicy) << "agreed once: never asked again";
    EXPECT_FALSE(game::CGameManager::instance->m_privacyPolicy->ActiveSelf());
    EXPECT_EQ(game::CLoginGetItemManager::s_getBonusCount, 1);
    EXPECT_EQ(game::CSaveData::s_haveItemList_body, (std::vector<int>{0, 1, 2, 9}));
    EXPECT_EQ(game::CGameManager::s_volume_bgm, 0.0f);
  });
}

// A reference the scene forgets to set makes its feature do nothing without a word, so the built
// scene must leave none unset, and an effect must really start in it.
TEST_F(MainSceneTest, TheBuiltSceneWiresEveryReferenceOfTheRoot) {
  Start([] {
    game::CGameManager& root = *game::CGameManager::instance;
    EXPECT_EQ(root.UnwiredFields(), std::vector<std::string>{});
    const engine::Ref<engine::Object> at(root.GetObject());
    EXPECT_TRUE(game::EffectManager::PlayEffectNew(at, game::EffectManager::PARTICLE::REFLEC_BLUE).IsActive());
  });
}

TEST_F(MainSceneTest, BackOnTheTitleAsksToQuitAndOkQuits) {
  Start([this] {
    Tap(*ConsentPopup().m_button_ok);
    engine::Scene& scene = game::CGameManager::instance->GetScene();
    scene.GetInput().PressKey(engine::Key::Back);
    scene.RunFrames(3);
    scene.GetInput().ReleaseKey(engine::Key::Back);
    scene.RunFrames(30);
    game::Popup& quit = TopPopup();
    EXPECT_EQ(quit.m_text->Text(), "Quit the game?");
    EXPECT_FALSE(device.quitAsked);
    Tap(*quit.m_button_ok);
    EXPECT_TRUE(device.quitAsked);
  });
}

}  // namespace
