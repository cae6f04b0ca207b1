#pragma once
// What a fight needs in whichever scene holds it: the fight's managers on the root, the room's
// character templates kitted out for a match, the arena's end markers and plate rows, the control
// halves with the in-match display, and the display, plates and result exits wired into a scene's
// screens. The battle on one device, the match scene and the game's main scene all build their
// fights from these, so a match looks and plays the same whichever way it was reached.
#include <functional>

#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "engine/ui/Panel.h"
#include "game/app/CGameManager.h"
#include "game/app/layers/CLayerController.h"
#include "game/battle/CCharaCtrlBtn.h"
#include "game/screens/CInGameUILayer.h"

namespace content {

// On the root's tree before it is attached: the object pool, the arrow landing registry, the
// received-action queues, the match's hooks and the control buttons (returned).
game::CCharaCtrlBtn& AddFightManagers(engine::Object& rootTree, game::CGameManager& root);

// On the same tree, after the fight's managers: network play with the match's calls, and the
// room's character templates as a match kits them out (shadow, colliders, plate, motions), the
// bots with their brain.
void AddMatchPlay(engine::Object& rootTree, engine::Scene& scene);

// The row the fighters stand in on the arena: the game places them at its base depth, the row
// takes them from there to the front of the walkway.
engine::Object& FighterRow(engine::Object& arena);

// Once the root is attached: the end markers with the pillars hung on them, the plates' rows and
// the damage number.
void FitArena(engine::Scene& scene, engine::Object& arena, game::CGameManager& root);

// The two control halves under everything on `screen`, then the in-match display over them.
game::CInGameUILayer& BuildFightControls(engine::Panel screen, game::CCharaCtrlBtn& buttons, engine::Object& arena);

// The display as the controller's INGAME layer and the root's, fed from the own character; the
// plates in their team's colours once the teams are set; and the result's retry, which leaves the
// room for the avatar screen and then runs `afterRetry` when set.
struct MatchScreens {
  game::CLayerController& layers;
  game::CGameManager& root;
  game::CInGameUILayer& display;
  std::function<void()> afterRetry;
};
void WireMatchScreens(engine::Scene& scene, const MatchScreens& screens);

}  // namespace content
