/*
 * Builds the title, and the screens that lie behind it, for a fixed sample player. Every builder
 * hands BuildWithShow a step that writes the player's figures through SaveLoad and opens the title
 * layer. Where a scene needs more, the step then calls the title script's own click handlers or
 * opens a further layer. The figures have to be saved before the opening, because the title reads
 * them as it starts.
 */
#include "content/scenes/TitleScenes.h"

#include "content/scenes/DialogScenes.h"
#include "game/app/CLauncherScript.h"
#include "game/app/layers/CLayerController.h"
#include "game/data/SaveLoad.h"

namespace content {
namespace {

using game::FIRST_FLAG_KEY;
using game::SAVE_KEY;
using game::SaveLoad;

constexpr int kSampleRate = 742;
constexpr int kSampleCoin = 2400;
constexpr int kSampleGames = 120;  // past the developer talk's hundred
constexpr const char* kSampleName = "Aoi";

// The sample player's figures, then the title opened again so that its start-up reads them.
void ShowSeasonedTitle(bool shieldOpen) {
  // The rating and the shield flag further down move together: true saves 742 and an open shield,
  // false saves 0 and a closed one.
  SaveLoad::Save(SAVE_KEY::RATE, shieldOpen ? kSampleRate : 0);
  SaveLoad::Save(SAVE_KEY::COIN, kSampleCoin);
  SaveLoad::Save(SAVE_KEY::USER_NAME, kSampleName);
  SaveLoad::Save(SAVE_KEY::NUM_PLAY_GAME, kSampleGames);
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD, shieldOpen);
  SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::BOW_TUTORIAL_DONE, true);
  if (game::CLayerController* layers = game::CLayerController::instance())
    layers->Open(game::CLayerController::LAYER_ID::OPENING, true);
}

game::CLauncherScript* Title() { return game::CLauncherScript::instance(); }

}  // namespace

void BuildTitleScene(engine::Scene& scene) {
  BuildWithShow(scene, [] { ShowSeasonedTitle(true); });
}

void BuildTitleMenuScene(engine::Scene& scene) {
  BuildWithShow(scene, [] {
    ShowSeasonedTitle(true);
    if (game::CLauncherScript* title = Title()) title->OnClick_showSelectMenu();
  });
}

void BuildTitleFriendsScene(engine::Scene& scene) {
  BuildWithShow(scene, [] {
    ShowSeasonedTitle(true);
    if (game::CLauncherScript* title = Title()) {
      // Same order as a player's taps: the mode menu first, then the friend button that sits on
      // it.
      title->OnClick_showSelectMenu();
      title->OnClick_friendBattle();
    }
  });
}

void BuildTitleLockedScene(engine::Scene& scene) {
  BuildWithShow(scene, [] {
    ShowSeasonedTitle(false);
    if (game::CLauncherScript* title = Title()) title->OnClick_Shield();
  });
}

namespace {

// The screen opened from the sample player's title.
void BuildOpened(engine::Scene& scene, game::CLayerController::LAYER_ID id) {
  // The id is captured by value, so the step does not depend on this call's parameter still
  // existing when it runs.
  BuildWithShow(scene, [id] {
    ShowSeasonedTitle(true);
    if (game::CLayerController* layers = game::CLayerController::instance()) layers->Open(id, true);
  });
}

}  // namespace

void BuildNameInputScene(engine::Scene& scene) { BuildOpened(scene, game::CLayerController::LAYER_ID::INPUT_NAME); }
void BuildSettingsScene(engine::Scene& scene) { BuildOpened(scene, game::CLayerController::LAYER_ID::SETTING); }
void BuildRankingScreenScene(engine::Scene& scene) { BuildOpened(scene, game::CLayerController::LAYER_ID::RANKING); }
void BuildDeveloperTalkScene(engine::Scene& scene) { BuildOpened(scene, game::CLayerController::LAYER_ID::SECRET_TALK); }

}  // namespace content
