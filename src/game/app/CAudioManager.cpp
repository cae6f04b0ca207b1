#include "game/app/CAudioManager.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"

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

// In id order; the clip of an id is its name in lower case.
constexpr const char* kEffectIdNames[] = {
    "YEAH", "SPEED_UP", "BUSYU", "GON", "SHU_ARROW", "HORAGAI", "UOOOO", "GAN", "ZUN", "DESTROY",
    "FLYPAN", "SPECIAL", "PI", "DURURU", "SEND_POWER", "ADDGEM", "TUTORIAL_DON", "FON", "ZUZUZU", "SWING1",
    "JYAN", "REJI", "KIRA", "SHINBARU", "PAFUPAFU", "ROLL_SHIME", "DRAM_ROLL", "SHIPPAI", "JYAJYAN", "PIPIPIN",
    "KAKA", "OUEN_FAIL", "OUEN_GREAT", "OU", "PON", "PYONYU", "PYUI", "WIN",
    "KAKEGOE_JUMP_1", "KAKEGOE_JUMP_2", "KAKEGOE_JUMP_3", "KAKEGOE_JUMP_4",
    "KAKEGOE_DEATH_1", "KAKEGOE_DEATH_2", "KAKEGOE_DEATH_3", "KAKEGOE_DEATH_4",
    "DAMAGE", "TIRIN", "GUSHA", "PAAN", "CHURIN", "DOSUN", "BISHI", "POWER_UP", "BUN4", "BUN3",
    "BUN2", "BUN1", "MAGIC_GUARD", "ROCKET", "PIN", "KAKIIIN", "SHU_ROLL", "ELEC", "DODON", "IKAZUTI",
    "POYON", "YUREI_FALL", "BOBOBO",
};
static_assert(std::size(kEffectIdNames) == static_cast<size_t>(ID_SE::NUM), "one clip name per effect id");

std::array<std::string, static_cast<size_t>(ID_SE::NUM)> EffectClips() {
  std::array<std::string, static_cast<size_t>(ID_SE::NUM)> clips;
  for (size_t i = 0; i < clips.size(); ++i) {
    std::string name = kEffectIdNames[i];
    std::transform(name.begin(), name.end(), name.begin(), [](unsigned char c) { return std::tolower(c); });
    clips[i] = kEffectFolder + name;
  }
  return clips;
}

bool InRange(ID_SE id) { return static_cast<int>(id) >= 0 && id < ID_SE::NUM; }
bool InRange(ID_BGM id) { return static_cast<int>(id) >= 0 && id < ID_BGM::NUM; }

}  // namespace

const std::array<std::string, static_cast<size_t>(ID_BGM::NUM)> CAudioManager::m_BGMfileName = {
    "BGM_opening", "BGM_battle", "BGM_cheer", "BGM_training", "BGM_skirmish", "BGM_shizuka", "win", "lose", "BGM_turncoat",
};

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
