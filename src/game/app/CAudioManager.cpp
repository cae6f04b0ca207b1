#include "game/app/CAudioManager.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityString.h"

namespace game {
namespace {

using ID_SE = CAudioManager::ID_SE;
using ID_BGM = CAudioManager::ID_BGM;

// The music plays at this share of the player's setting, so that effects stand out over it.
constexpr float kMusicMix = CAudioManager::VOLUME_BASE * 0.3f;
// Each start holds one of the four slots this long.
constexpr float kStartWindowSeconds = 0.2f;
// Frame times sum to a hair either side of a whole window; within this a window has passed.
constexpr float kWindowSlack = 1e-5f;
// A faded-out track is replaced after its fade and this much silence.
constexpr float kSilenceBeforeNextTrack = 0.5f;

constexpr const char* kEffectFolder = "Sound/SE/";
constexpr const char* kMusicFolder = "Sound/BGM/";

std::array<std::string, static_cast<size_t>(ID_SE::NUM)> EffectClips() {
#define ARROWFALL_SE_NAME(id) #id,
  constexpr std::string_view kIdNames[] = {ARROWFALL_SOUND_EFFECTS(ARROWFALL_SE_NAME)};
#undef ARROWFALL_SE_NAME
  std::array<std::string, static_cast<size_t>(ID_SE::NUM)> clips;
  for (size_t i = 0; i < clips.size(); ++i) clips[i] = kEffectFolder + GameUtility::LowerCase(kIdNames[i]);
  return clips;
}

bool InRange(ID_SE id) { return static_cast<int>(id) >= 0 && id < ID_SE::NUM; }
bool InRange(ID_BGM id) { return static_cast<int>(id) >= 0 && id < ID_BGM::NUM; }

}  // namespace

#define ARROWFALL_BGM_TRACK(id, track) track,
const std::array<std::string, static_cast<size_t>(ID_BGM::NUM)> CAudioManager::m_BGMfileName = {ARROWFALL_MUSIC(ARROWFALL_BGM_TRACK)};
#undef ARROWFALL_BGM_TRACK

const std::array<std::string, static_cast<size_t>(ID_SE::NUM)> CAudioManager::SE = EffectClips();

CAudioManager* CAudioManager::instance() {
  if (!_instance && CGameManager::instance) _instance = CGameManager::instance->m_audioManager;
  return _instance.TryGet();
}

void CAudioManager::OnCreate() {
  timeCnt.fill(0.0f);
  seNum = 0;
}

void CAudioManager::OnDestroy() {
  if (_instance.Unchecked() == this) _instance.Reset();
}

engine::AudioSystem* CAudioManager::Audio() const { return GetScene().GetService<engine::AudioSystem>(); }

// ---- effects

void CAudioManager::OnUpdate() {
  const float dt = GetTime().deltaTime;
  for (float& left : timeCnt) {
    if (left <= 0) continue;
    left -= dt;
    if (left <= kWindowSlack) {
      left = 0;
      --seNum;
    }
  }
}

bool CAudioManager::TakeStartSlot() {
  if (seNum >= MAX_PLAY_SE_NUM) return false;
  for (float& left : timeCnt) {
    if (left > 0) continue;
    left = kStartWindowSeconds;
    ++seNum;
    return true;
  }
  return false;
}

void CAudioManager::PlaySE(ID_SE seId, float pitch, float volume, float delay) {
  if (delay <= 0) {
    PlaySE(glm::vec3(0.0f), seId, pitch, volume);
    return;
  }
  engine::TweenSystem::Of(GetScene()).DelayedCall(delay, [this, seId, pitch, volume] { PlaySE(glm::vec3(0.0f), seId, pitch, volume); },
                                                  *this);
}

void CAudioManager::PlaySE(const glm::vec3& /*pos*/, ID_SE seId, float pitch, float volume) {
  if (!InRange(seId) || !TakeStartSlot()) return;
  engine::AudioSystem* audio = Audio();
  if (!audio) return;
  // The source's volume and the shot's are both v, so the heard level is v squared: the mix the
  // effects were balanced by.
  const float v = VOLUME_BASE * volume * CGameManager::s_volume_se;
  audio->SetEffectsPitch(pitch);
  audio->SetEffectsVolume(v);
  audio->PlayOneShot(SE[static_cast<size_t>(seId)], v);
}

void CAudioManager::StopSE() {
  if (engine::AudioSystem* audio = Audio()) audio->StopEffects();
}

// ---- music

std::string CAudioManager::GetBGMName(ID_BGM id) { return InRange(id) ? m_BGMfileName[static_cast<size_t>(id)] : std::string(); }

void CAudioManager::PlayBGM(ID_BGM bgmId, float pitch, float volume, bool loop) {
  if (!InRange(bgmId)) {
    engine::log::Warning("BGMのIDが範囲外: " + std::to_string(static_cast<int>(bgmId)));
    return;
  }
  // A direct request replaces a switch still waiting for its fade.
  StopRoutine(pendingSwitch_);
  playBGMID = static_cast<int>(bgmId);
  if (engine::AudioSystem* audio = Audio())
    audio->PlayMusic(kMusicFolder + GetBGMName(bgmId), loop, VOLUME_BASE * volume * CGameManager::s_volume_bgm, pitch);
}

void CAudioManager::PlayBGMwithFadeOut(ID_BGM id, float time, float volume) {
  if (!InRange(id)) {
    engine::log::Warning("BGMのIDが範囲外: " + std::to_string(static_cast<int>(id)));
    return;
  }
  StopRoutine(pendingSwitch_);
  pendingSwitch_ = StartRoutine(FadeThenPlayCol(id, time, volume));
}

// Waits on unscaled time, as the fade does: a hit stop never stretches the silence.
engine::Routine CAudioManager::FadeThenPlayCol(ID_BGM id, float time, float volume) {
  playBGMID = static_cast<int>(id);
  FadeOutBGM(time);
  co_await engine::RealSeconds(time + kSilenceBeforeNextTrack);
  pendingSwitch_ = {};
  PlayBGM(id, 1.0f, volume, true);
}

void CAudioManager::FadeOutBGM(float time) {
  if (engine::AudioSystem* audio = Audio()) audio->FadeMusic(0.0f, time);
}

void CAudioManager::StopBGM() {
  StopRoutine(pendingSwitch_);
  if (engine::AudioSystem* audio = Audio()) audio->StopMusic();
}

bool CAudioManager::IsPlayBGM() const {
  const engine::AudioSystem* audio = Audio();
  return audio && audio->MusicPlaying();
}

void CAudioManager::ChangeBGMVolume() {
  engine::Scene* scene = CGameManager::RootScene();
  if (CAudioManager* self = instance()) scene = &self->GetScene();
  if (!scene) return;
  if (engine::AudioSystem* audio = scene->GetService<engine::AudioSystem>()) audio->SetMusicVolume(kMusicMix * CGameManager::s_volume_bgm);
}

}  // namespace game
