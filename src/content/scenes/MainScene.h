#pragma once
// The game's own start: the root with its managers, the main canvas with every screen, the
// overlays the root shows, and the title open. With the player's save it needs the host's save
// store (a scene service); a scene that shows a sample on it binds a throwaway one.
#include <functional>

#include "content/scenes/PlayerDataBinding.h"
#include "engine/scene/Scene.h"
#include "game/app/LoadingScene.h"

namespace content {

void BuildMainScene(engine::Scene& scene);
void BuildMainScene(engine::Scene& scene, PlayerSave save);
// The same in steps, one a frame for the boot display; its activation runs `beforeTitle`, then
// opens the title.
game::StagedLoad MainSceneLoad(engine::Scene& scene, PlayerSave save, std::function<void()> beforeTitle);
// The same with something the players never see at start, for a look at it: the developers'
// panel, or the loading mark.
void BuildMainSceneShowingTools(engine::Scene& scene);
void BuildMainSceneLoading(engine::Scene& scene);
// For the scenes that show one popup for a look: a first run's consent would stand in front of it.
void PutConsentAside();

}  // namespace content
