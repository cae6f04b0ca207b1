#include "game/app/CAudioManager.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"

namespace game {
namespace {
// The music plays at this share of the player's setting, so that effects stand out over it.
constexpr float kMusicMix = 1.2f * 0.3f;

engine::AudioSystem* Audio() {
  if (!CGameManager::instance || !CGameManager::instance->GetObject().GetScene()) return nullptr;
  return CGameManager::instance->GetScene().GetService<engine::AudioSystem>();
}
}  // namespace

void CAudioManager::ChangeBGMVolume() {
  if (engine::AudioSystem* audio = Audio()) audio->SetMusicVolume(kMusicMix * CGameManager::s_volume_bgm);
}

}  // namespace game
