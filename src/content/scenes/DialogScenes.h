#pragma once
// The main scene with one of the dialogs the game keeps in its kit but no screen opens, to judge
// its look: the name dialog, the five button-less notes, or a ranking list; and the result screen
// after a sample match won, lost or drawn. On a first run the consent shows beneath them, as in the
// popups scene.
#include <functional>

#include "engine/scene/Scene.h"

namespace content {

// The main scene with the consent put aside, then `show` once the root and its canvas are up.
void BuildWithShow(engine::Scene& scene, std::function<void()> show);

void BuildInputDialogScene(engine::Scene& scene);
void BuildNotesScene(engine::Scene& scene);
void BuildRankingScene(engine::Scene& scene);
void BuildResultsScene(engine::Scene& scene);
void BuildResultsLoseScene(engine::Scene& scene);
void BuildResultsDrawScene(engine::Scene& scene);
// The waiting room while a random room fills, and a friend room's creator with a sample scoreboard.
void BuildWaitingScene(engine::Scene& scene);
void BuildWaitingQuestionScene(engine::Scene& scene);
void BuildWaitingBannerScene(engine::Scene& scene);
void BuildWaitingFriendScene(engine::Scene& scene);
void BuildWaitingRulesScene(engine::Scene& scene);

}  // namespace content
