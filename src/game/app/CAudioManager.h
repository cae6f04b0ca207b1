#pragma once
// All of the game's sound: effects by id, music by id, and the volume settings applied to them.
// A scene component over the engine's audio system: effects are overlapping one-shots on the
// effect bus, at most four starts in any 0.2 s; music is one track at a time.
//
//   if (CAudioManager* audio = CAudioManager::instance())
//     audio->PlaySE(CAudioManager::ID_SE::KIRA, 1.0f, 0.5f);
#include <array>
#include <string>

#include <glm/glm.hpp>

#include "engine/audio/AudioSystem.h"
#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "game/app/SoundList.h"

namespace game {

class CAudioManager : public engine::Component {
 public:
  // Effect ids: indices into SE; NUM is the count and means no sound.
  enum class ID_SE : int {
#define ARROWFALL_SE_ID(id) id,
    ARROWFALL_SOUND_EFFECTS(ARROWFALL_SE_ID)
#undef ARROWFALL_SE_ID
    NUM
  };
  // Music ids: indices into m_BGMfileName.
  enum class ID_BGM : int {
#define ARROWFALL_BGM_ID(id, track) id,
    ARROWFALL_MUSIC(ARROWFALL_BGM_ID)
#undef ARROWFALL_BGM_ID
    NUM
  };

  static constexpr int MAX_PLAY_SE_NUM = 4;
  static constexpr float VOLUME_BASE = 1.2f;
  static constexpr int kNoBGM = 2147483647;  // playBGMID before any music

  // Music resource names, below "Sound/BGM/".
  static const std::array<std::string, static_cast<size_t>(ID_BGM::NUM)> m_BGMfileName;
  // Effect clips by id: "Sound/SE/" + the id's name in lower case.
  static const std::array<std::string, static_cast<size_t>(ID_SE::NUM)> SE;

  // The singleton; the first use after its creation takes CGameManager::m_audioManager.
  // None while neither exists.
  static CAudioManager* instance();

  // ---- effects
  // With a delay the sound waits for it on the tween clock; the start limit counts when it plays.
  void PlaySE(ID_SE seId, float pitch = 1.0f, float volume = 1.0f, float delay = 0.0f);
  // The immediate form; sounds are not placed in space, so the point is not used.
  void PlaySE(const glm::vec3& pos, ID_SE seId, float pitch, float volume);
  void StopSE();

  // ---- music
  // PlayBGM and StopBGM also drop a switch of PlayBGMwithFadeOut still waiting for its fade: the
  // later request wins, so a stop before a reward video or the title's own track is never
  // replaced by an older switch.
  void PlayBGM(ID_BGM bgmId, float pitch = 1.0f, float volume = 1.0f, bool loop = true);
  // Fades the current music out over `time`, then starts the new one looped half a second later.
  // The id counts as the music at once.
  void PlayBGMwithFadeOut(ID_BGM id, float time, float volume);
  // The track keeps playing silently until stopped or replaced.
  void FadeOutBGM(float time);
  // Stops the music; playBGMID is left as it was.
  void StopBGM();
  bool IsPlayBGM() const;
  int GetPlayBGMID() const { return playBGMID; }
  // The resource name of a music id; empty for one out of range.
  static std::string GetBGMName(ID_BGM id);

  // Applies the music volume setting to the playing music.
  static void ChangeBGMVolume();

  // Effect starts still inside their window, for tests and the debug overlay.
  int PlayingStartCount() const { return seNum; }

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  engine::Routine FadeThenPlayCol(ID_BGM id, float time, float volume);
  engine::AudioSystem* Audio() const;
  bool TakeStartSlot();

  static inline engine::Ref<CAudioManager> _instance;

  int seNum = 0;
  std::array<float, MAX_PLAY_SE_NUM> timeCnt{};
  int playBGMID = kNoBGM;
  engine::RoutineHandle pendingSwitch_;
};

}  // namespace game
