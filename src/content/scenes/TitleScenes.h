#pragma once
// The title as a player who has played a while sees it (a rating, gold, the shield open, the
// princess and the developer talk offered), alone or with its mode menu, its friend-room plate or
// the note of the locked shield open, to judge their look.
#include "engine/scene/Scene.h"

namespace content {

void BuildTitleScene(engine::Scene& scene);
void BuildTitleMenuScene(engine::Scene& scene);
void BuildTitleFriendsScene(engine::Scene& scene);
void BuildTitleLockedScene(engine::Scene& scene);
// The screens opened from that title: settings, the name input, the switched-off ranking and
// the developer talk.
void BuildSettingsScene(engine::Scene& scene);
void BuildNameInputScene(engine::Scene& scene);
void BuildRankingScreenScene(engine::Scene& scene);
void BuildDeveloperTalkScene(engine::Scene& scene);

}  // namespace content
