// The settings screen, tapped as a player taps it: what each control saves and when, what changes
// at once, the play area over the field and the deletion of every saved value.
#include <gtest/gtest.h>

#include "engine/audio/AudioSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/layers/CLayerController.h"
#include "game/data/CSaveData.h"
#include "game/data/CWeaponInfoManager.h"
#include "game/data/SaveLoad.h"
#include "game/screens/CInGameUILayer.h"
#include "game/screens/CSettingLayer.h"
#include "MainSceneRun.h"

namespace {

using game::CSaveData;
using game::FIRST_FLAG_KEY;
using game::SAVE_KEY;
using game::SaveLoad;
using Id = game::CLayerController::LAYER_ID;

class SettingsTest : public ::testing::Test {
 protected:
  void Start(const testsupport::SavedState& saved = {}) {
    run = std::make_unique<testsupport::MainSceneRun>(saved);
    layers = game::CLayerController::instance();
    layers->Open(Id::SETTING, true);
    run->scene.RunFrames(testsupport::MainSceneRun::kSettleFrames);
    screen = layers->GetLayer<game::CSettingLayer>(Id::SETTING);
  }
  engine::Object& Card() { return testsupport::MainSceneRun::Find(screen->GetObject(), "Card"); }
  void Tap(const std::string& path) { run->Tap(testsupport::MainSceneRun::Find(Card(), path)); }
  void TapBack() { run->Tap(testsupport::MainSceneRun::Find(screen->GetObject(), "BackButton")); }
  // Presses OK (or cancel) on the topmost popup.
  void Answer(bool ok) {
    std::vector<game::Popup*> popups = game::GameUtility::OpenPopups();
    ASSERT_FALSE(popups.empty());
    run->Tap((ok ? popups.back()->m_button_ok : popups.back()->m_button_cancel)->GetObject());
    run->scene.RunFrames(testsupport::MainSceneRun::kSettleFrames * 3);
  }

  std::unique_ptr<testsupport::MainSceneRun> run;
  game::CLayerController* layers = nullptr;
  game::CSettingLayer* screen = nullptr;
};

// Each switch saves its key the moment it is tapped, with no save step, and shows the setting.
TEST_F(SettingsTest, EachSwitchSavesItsKeyAtOnce) {
  struct Case {
    const char* name;
    std::function<bool()> saved;
    bool shownOnAfterTap;  // the switch, once tapped from a new player's settings
    std::function<bool()> inMemory;
  };
  const Case cases[] = {
      {"Vibrate", [] { return SaveLoad::Load<bool>(SAVE_KEY::SETTING_MATCH_VIVE_NOT); }, false, nullptr},
      {"BlockedPlayers", [] { return SaveLoad::Load<bool>(SAVE_KEY::SETTING_MATCH_WITH_BAN_PLAYER); }, true,
       [] { return CSaveData::s_battleWithBanPlayer; }},
      {"Effects", [] { return SaveLoad::Load<bool>(SAVE_KEY::SETTING_EFFECT_OFF); }, false, [] { return CSaveData::s_isEffectOff; }},
      {"NoVoices", [] { return SaveLoad::Load<bool>(SAVE_KEY::SETTING_NO_VOCALOID); }, true, nullptr},
      {"GuideLine", [] { return SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::SETTING_NO_USE_GUIDE_LINE); }, false, nullptr},
  };
  Start();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ASSERT_FALSE(c.saved());
    Tap(c.name);
    EXPECT_TRUE(c.saved()) << "saved without the screen's save step";
    if (c.inMemory) EXPECT_TRUE(c.inMemory());
    EXPECT_EQ(testsupport::MainSceneRun::Find(Card(), c.name).Get<engine::Switch>()->On(), c.shownOnAfterTap);
    Tap(c.name);
    EXPECT_FALSE(c.saved()) << "a second tap turns it back";
  }
}

// The volumes and the super button's place apply at once and are saved by the way back.
TEST_F(SettingsTest, VolumesAndTheSuperButtonApplyAtOnceAndAreSavedOnTheWayBack) {
  Start();
  auto* music = testsupport::MainSceneRun::Find(Card(), "Music").Get<engine::Slider>();
  music->SetValue(0.2f, true);
  EXPECT_FLOAT_EQ(game::CGameManager::s_volume_bgm, 0.2f);
  if (auto* audio = run->scene.GetService<engine::AudioSystem>()) {
    const float at02 = audio->MusicVolume();
    music->SetValue(0.4f, true);
    EXPECT_NEAR(audio->MusicVolume(), at02 * 2.0f, 1e-4f) << "the music playing follows the slider";
  }
  Tap("SuperPlace1");
  EXPECT_EQ(CSaveData::s_superBtnPos, 1);
  Tap("SuperPlace1");
  EXPECT_EQ(CSaveData::s_superBtnPos, 1) << "tapping the chosen place keeps it";
  EXPECT_TRUE(testsupport::MainSceneRun::Find(Card(), "SuperPlace1").Get<engine::Toggle>()->On());
  EXPECT_NE(SaveLoad::Load<float>(SAVE_KEY::SOUND_VOLUME_BGM), 0.4f);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::BTN_POS_SUPER), 0);

  TapBack();
  EXPECT_FLOAT_EQ(SaveLoad::Load<float>(SAVE_KEY::SOUND_VOLUME_BGM), 0.4f);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::BTN_POS_SUPER), 1);
  EXPECT_TRUE(layers->IsOpen(Id::OPENING));
}

// A new language shows on the screen at once, is saved, and names the weapons in it.
TEST_F(SettingsTest, TheLanguageChangesWhatYouReadAtOnce) {
  Start({.ints = {{SAVE_KEY::LANGUAGE, 0}}});
  engine::Label& label = *testsupport::MainSceneRun::Find(Card(), "MusicLabel").Get<engine::Label>();
  EXPECT_EQ(label.Text(), "音楽");
  Tap("Language1");
  EXPECT_EQ(label.Text(), "Music");
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::LANGUAGE), 1);
  EXPECT_EQ(CSaveData::s_settedLang, 1);
  EXPECT_EQ(game::CWeaponInfoManager::GetFixedWeaponInfo(game::CWeaponInfoManager::ARROW_NORMAL)->weaponName, "Trainee Bow");
  EXPECT_TRUE(testsupport::MainSceneRun::Find(Card(), "LanguageMark1").ActiveSelf());
  EXPECT_FALSE(testsupport::MainSceneRun::Find(Card(), "LanguageMark0").ActiveSelf());
}

// The play area is set over the field with every screen closed; letting go saves it and comes back.
TEST_F(SettingsTest, ThePlayAreaIsSetOverTheFieldAndSavedOnRelease) {
  Start();
  Tap("PlayArea");
  engine::Object& editor = *screen->m_view.m_changePlayAreaObj;
  EXPECT_TRUE(editor.ActiveInHierarchy());
  for (int i = 0; i < game::CLayerController::kLayerCount; ++i) EXPECT_FALSE(layers->IsOpen(static_cast<Id>(i)));
  screen->m_view.m_playAreaSlider->SetValue(0.8f, true);
  screen->m_view.m_playAreaSlider->onRelease.Invoke(0.8f);
  run->scene.RunFrames(2);
  EXPECT_FLOAT_EQ(SaveLoad::Load<float>(SAVE_KEY::PLAY_AREA_SIZE_FLOAT), 0.8f);
  EXPECT_TRUE(layers->IsOpen(Id::SETTING));
  EXPECT_FALSE(editor.ActiveSelf());
}

// The slider sizes the field: its ends meet the left play-area marker, and the limit of play, the
// end pillars included, stays at the same place in the field at every size and on every screen
// shape, so that no size gives a side more room.
TEST_F(SettingsTest, ThePlayAreaSliderRescalesTheFieldAndItsEndsFollow) {
  constexpr float kFieldEnd = 667.0f / 75.0f;  // where play ends in the field: the layout's half width
  struct Case {
    glm::ivec2 size;
    float rate;  // how much smaller than the layout a screen fitted by its width shows it
  };
  for (const Case& c : {Case{{1334, 750}, 1.0f}, Case{{1024, 768}, 0.75f}, Case{{1600, 686}, 1.0f}}) {
    for (float value : {0.0f, 1.0f}) {
      SCOPED_TRACE(std::to_string(c.size.x) + "x" + std::to_string(c.size.y) + " at " + std::to_string(value));
      run.reset();
      run = std::make_unique<testsupport::MainSceneRun>(testsupport::SavedState{}, c.size);
      layers = game::CLayerController::instance();
      screen = layers->GetLayer<game::CSettingLayer>(Id::SETTING);
      const float fitted = (1.0f - 2.0f * 0.5f * game::CGameManager::kPlayAreaInset / 1334.0f) * c.rate;
      EXPECT_NEAR(game::CGameManager::instance->m_other3DObject->LocalScale().x, fitted, 2e-3f) << "a new player's size";
      screen->OnClick_changePlayArea();
      screen->m_view.m_playAreaSlider->SetValue(value, true);
      screen->OnRelease_changePlayAreaObj();
      run->scene.RunFrames(2);
      const game::CGameManager& root = *game::CGameManager::instance;
      const float expected = (1.0f - 2.0f * (1.0f - value) * game::CGameManager::kPlayAreaInset / 1334.0f) * c.rate;
      EXPECT_NEAR(root.m_other3DObject->LocalScale().x, expected, 2e-3f);
      const engine::Object& charas = *root.m_charaObjParent;
      EXPECT_NEAR(root.GetEndPosX_L(), charas.TransformPoint({-kFieldEnd, 0, 0}).x, 1e-3f) << "the field ends at the marker";
      EXPECT_NEAR(root.m_pillerStart->LocalPosition().x, -kFieldEnd, 1e-3f);
      EXPECT_NEAR(root.m_pillerEnd->LocalPosition().x, kFieldEnd, 1e-3f);
      const float end = root.GetEndPosX_L();
      root.m_inGameUILayer->Init();  // as a match starts
      EXPECT_FLOAT_EQ(root.GetEndPosX_L(), end) << "a match keeps the size set";
      EXPECT_FLOAT_EQ(root.GetEndPosX_R(), end);
    }
  }
}

// Deleting asks twice; a cancel deletes nothing. Once deleted, the game starts its player over
// from the empty save, so nothing of the old player is written back by the next save.
TEST_F(SettingsTest, DeletingDataAsksTwiceAndLeavesNothingToWriteBack) {
  Start({.ints = {{SAVE_KEY::COIN, 5000}, {SAVE_KEY::RATE, 900}, {SAVE_KEY::LANGUAGE, 0}}, .flags = {FIRST_FLAG_KEY::OPEN_SHIELD}});
  ASSERT_EQ(CSaveData::s_coin, 5000);
  game::CLauncherScript::s_selectingType = 1;  // the shield soldier, chosen on the title
  Tap("DeleteData");
  Answer(true);
  Answer(false);
  run->scene.RunFrames(120);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::COIN), 5000) << "the second question cancelled";

  screen->m_view.m_playAreaSlider->SetValue(1.0f, true);
  const float fieldScale = game::CGameManager::instance->m_other3DObject->LocalScale().x;
  Tap("DeleteData");
  Answer(true);
  Answer(true);
  run->scene.RunFrames(120);
  EXPECT_FLOAT_EQ(screen->m_view.m_playAreaSlider->Value(), 0.5f);
  EXPECT_LT(game::CGameManager::instance->m_other3DObject->LocalScale().x, fieldScale) << "the field back at its first size";
  EXPECT_EQ(CSaveData::s_coin, 0);
  EXPECT_EQ(CSaveData::s_rate, 0);
  EXPECT_FALSE(SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD));
  EXPECT_EQ(game::CLauncherScript::s_selectingType, 0) << "the locked shield is no longer chosen";
  EXPECT_FALSE(game::CLauncherScript::instance()->m_notOpenPopUp_shield->ActiveSelf());
  EXPECT_EQ(CSaveData::s_settedLang, 1) << "the language is the system's again";
  CSaveData::Save();
  run->scene.RunFrames(2);
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::COIN), 0) << "the old gold is not written back";
  EXPECT_EQ(SaveLoad::Load<int>(SAVE_KEY::RATE), 0);
  EXPECT_TRUE(layers->IsOpen(Id::OPENING));
}

}  // namespace
