/*
 * Pauses or resumes the scene's sound, then passes the same change on to the game's network
 * manager.
 */
#include "host/common/AppPause.h"

#include "engine/audio/AudioSystem.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"
#include "game/net/CNetConnectManager.h"

namespace host {

void SetAppPaused(engine::Scene& scene, bool paused) {
  if (auto* audio = scene.GetService<engine::AudioSystem>()) audio->SetPaused(paused);
  game::CGameManager* root = game::CGameManager::instance;
  // A scene other than the game's root one has only its sound paused.
  if (!root || game::CGameManager::RootScene() != &scene) return;
  if (auto* connect = root->GetObject().Get<game::CNetConnectManager>()) connect->OnApplicationPause(paused);
}

}  // namespace host
