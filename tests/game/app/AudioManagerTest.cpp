/*
 * Drives CAudioManager through a real AudioSystem whose sound goes to a NullAudioBackend, so a
 * test can check both the volume, pitch and clip the system reports and the effect starts and gain
 * the device received. Time moves only when a test calls Play or RunFrames, which makes the start
 * limit, the delays and the fades exact to check. The volume settings are statics of CGameManager,
 * so a test changes them directly and the fixture puts them back to 1 before each test.
 */
#include "game/app/CAudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/audio/NullAudioBackend.h"
#include "engine/host/FolderFiles.h"
#include "game/support/AppTest.h"

using namespace game;
using ID_SE = CAudioManager::ID_SE;
using ID_BGM = CAudioManager::ID_BGM;

namespace {

class AudioManagerTest : public testsupport::AppTest {
 protected:
  AudioManagerTest() {
    auto backend = std::make_unique<engine::NullAudioBackend>();
    // The raw pointer is taken before the move, since `backend` is null once the AudioSystem has
    // taken ownership.
    device = backend.get();
    audio = std::make_unique<engine::AudioSystem>(scene, files, std::move(backend));
    manager.m_audioManager = &sound;
    CGameManager::s_volume_se = CGameManager::s_volume_bgm = 1.0f;
  }

  engine::FolderFiles files{ARROWFALL_ASSET_DIR, "."};
  engine::NullAudioBackend* device = nullptr;
  std::unique_ptr<engine::AudioSystem> audio;
  // Member initialisers run before the constructor's body, so the component already exists when
  // m_audioManager is pointed at it.
  CAudioManager& sound = scene.CreateObject("Sound").Add<CAudioManager>();
};

TEST_F(AudioManagerTest, TheSingletonIsTheRootsManager) {
  EXPECT_EQ(CAudioManager::instance(), &sound);
  EXPECT_EQ(CAudioManager::SE[static_cast<int>(ID_SE::KAKEGOE_JUMP_1)], "Sound/SE/kakegoe_jump_1");
  EXPECT_EQ(CAudioManager::SE[static_cast<int>(ID_SE::BOBOBO)], "Sound/SE/bobobo");
  EXPECT_EQ(CAudioManager::GetBGMName(ID_BGM::HIMITSU), "BGM_shizuka");
  EXPECT_EQ(CAudioManager::GetBGMName(ID_BGM::NUM), "");
}

// The id lists and the asset build are kept apart: an id whose clip was never made plays nothing.
TEST_F(AudioManagerTest, EveryIdHasAClipTheAssetsBuilt) {
  for (const std::string& clip : CAudioManager::SE) EXPECT_TRUE(audio->Preload(clip)) << clip;
  for (int id = 0; id < static_cast<int>(ID_BGM::NUM); ++id) {
    // Starting the track is how its full clip path is obtained: MusicClip() then names what
    // Preload must find.
    sound.PlayBGM(static_cast<ID_BGM>(id));
    EXPECT_TRUE(audio->Preload(audio->MusicClip())) << audio->MusicClip();
  }
}

TEST_F(AudioManagerTest, AtMostFourEffectsStartWithinAnyFifthOfASecond) {
  for (int i = 0; i < 5; ++i) {  // five starts within 0.1 s
    sound.PlaySE(ID_SE::KIRA);
    scene.RunFrames(1);
  }
  EXPECT_EQ(device->EffectStarts(), 4) << "the fifth is dropped";

  Play(0.2f);
  // The start count is never reset: 4 from the first burst plus 4 of these five make 8.
  for (int i = 0; i < 5; ++i) sound.PlaySE(ID_SE::KIRA);
  EXPECT_EQ(device->EffectStarts(), 8) << "0.2 s later four can start again";

  sound.PlaySE(ID_SE::NUM);
  sound.PlaySE(static_cast<ID_SE>(-1));
  Play(0.2f);
  EXPECT_EQ(sound.PlayingStartCount(), 0) << "ids out of range take no slot";
}

TEST_F(AudioManagerTest, EffectVolumeIsBaseTimesCallTimesSettingOnSourceAndShot) {
  // The base volume is 1.2, so the sources are 1.2 * 0.5 * 1.0 = 0.6, then 0, then 1.2 * 1.0 * 0.7
  // = 0.84.
  struct Case {
    float setting, call, source;
  } cases[] = {{1.0f, 0.5f, 0.6f}, {0.0f, 1.0f, 0.0f}, {0.7f, 1.0f, 0.84f}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.setting);
    CGameManager::s_volume_se = c.setting;
    sound.StopSE();
    sound.PlaySE(ID_SE::PON, 1.5f, c.call);
    EXPECT_FLOAT_EQ(audio->EffectsVolume(), c.source);
    // The volume applies twice, once on the source and once on the shot: 0.6 is heard as 0.36, and
    // 0.84 as 0.7056.
    EXPECT_FLOAT_EQ(device->Voice(1).gain, c.source * c.source) << "heard at the source volume squared";
    EXPECT_FLOAT_EQ(audio->EffectsPitch(), 1.5f);
    Play(0.2f);
  }
}

TEST_F(AudioManagerTest, ADelayedEffectWaitsOnTheTweenClock) {
  // The last argument is the delay: nothing may have started at 0.4 s, and the one start must have
  // come by 0.6 s.
  sound.PlaySE(ID_SE::KIRA, 1.0f, 1.0f, 0.5f);
  Play(0.4f);
  EXPECT_EQ(device->EffectStarts(), 0);
  Play(0.2f);
  EXPECT_EQ(device->EffectStarts(), 1);
}

TEST_F(AudioManagerTest, MusicVolumeFollowsCallAndSetting) {
  CGameManager::s_volume_bgm = 0.5f;
  sound.PlayBGM(ID_BGM::OPENING, 1.0f, 0.3f, true);
  EXPECT_EQ(audio->MusicClip(), "Sound/BGM/BGM_opening");
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.2f * 0.3f * 0.5f);
  EXPECT_TRUE(sound.IsPlayBGM());
  EXPECT_EQ(sound.GetPlayBGMID(), 0);

  CGameManager::s_volume_bgm = 0.25f;
  // The playing track keeps its call volume of 0.3 and takes the new setting, falling from 0.18 to
  // 0.09.
  CAudioManager::ChangeBGMVolume();
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.2f * 0.3f * 0.25f);

  sound.StopBGM();
  EXPECT_FALSE(sound.IsPlayBGM());
  EXPECT_EQ(sound.GetPlayBGMID(), 0) << "stopping keeps the id, so the title does not restart its music";
}

TEST_F(AudioManagerTest, AFadeOutSwitchIsSilentAfterItsTimeAndStartsTheNewTrackHalfASecondLater) {
  EXPECT_EQ(sound.GetPlayBGMID(), CAudioManager::kNoBGM);
  sound.PlayBGM(ID_BGM::OPENING, 1.0f, 1.0f, true);
  // The old track fades over 1.0 s and the switch follows 0.5 s later, so the checks at 1.45 s and
  // 1.55 s stand on either side of it.
  sound.PlayBGMwithFadeOut(ID_BGM::INGAME001, 1.0f, 0.5f);
  EXPECT_EQ(sound.GetPlayBGMID(), 1) << "the new id counts at once";

  Play(1.0f);
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 0.0f);
  EXPECT_EQ(audio->MusicClip(), "Sound/BGM/BGM_opening") << "still playing, silently";
  Play(0.45f);
  EXPECT_EQ(audio->MusicClip(), "Sound/BGM/BGM_opening");
  Play(0.1f);
  EXPECT_EQ(audio->MusicClip(), "Sound/BGM/BGM_battle");
  EXPECT_FLOAT_EQ(audio->MusicVolume(), 1.2f * 0.5f);
}

// The later request wins: a switch still waiting for its fade never undoes a stop (a reward
// video's) or a track asked for since (the title's).
TEST_F(AudioManagerTest, AStopOrANewTrackCancelsASwitchStillWaitingForItsFade) {
  sound.PlayBGM(ID_BGM::INGAME001);
  sound.PlayBGMwithFadeOut(ID_BGM::INGAME002, 0.5f, 1.0f);
  sound.StopBGM();
  // Fade and pause would end at 1.0 s, so by 1.5 s a switch that had survived the stop would have
  // started its track.
  Play(1.5f);
  EXPECT_FALSE(sound.IsPlayBGM()) << "stopped";

  sound.PlayBGMwithFadeOut(ID_BGM::INGAME002, 0.5f, 1.0f);
  sound.PlayBGM(ID_BGM::OPENING);
  Play(1.5f);
  EXPECT_EQ(audio->MusicClip(), "Sound/BGM/BGM_opening");
  EXPECT_EQ(sound.GetPlayBGMID(), static_cast<int>(ID_BGM::OPENING));
}

}  // namespace
