#pragma once
// A battle to see and play on one device: the stage, three fighters a side, the player's own on
// the left driven by the control halves (Left/A, Right/D, both to aim, Space the super), the
// others bots of mixed levels, bows and shields (a shield soldier on each side). Its stage and
// its fighters' fit-out serve the match too.
#include "content/models/Dress.h"
#include "content/scenes/PlayerDataBinding.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaCtrlBtn.h"
#include "game/screens/CInGameUILayer.h"

namespace content {

void BuildBattleScene(engine::Scene& scene);
// The same two seconds before the arena starts to close in, and with the own character down.
void BuildBattleSceneLate(engine::Scene& scene);
void BuildBattleSceneDown(engine::Scene& scene);
// A few seconds of the fight, then its end with the player's team winning.
void BuildBattleSceneEnd(engine::Scene& scene);
// The same with every bot's super attack ready at the start: volleys and thrown shields.
void BuildBattleSceneSupers(engine::Scene& scene);
// The same with the player as a shield soldier, as the title's soldier choice makes it.
void BuildBattleSceneShield(engine::Scene& scene);

// What a fight stands on: the arena with its end markers, the root with the pool, the landing
// registry, the received-action queues, the match's hooks and the control buttons, the control
// halves and the in-match display. No characters yet: they go under `charas`.
struct BattleStage {
  game::CGameManager& root;
  game::CCharaCtrlBtn& buttons;
  game::CInGameUILayer& display;
  engine::Object& charas;
};
// addToRoot, when set, adds to the root's tree before the root is attached. A fight only to look
// at plays on a throwaway save: a cap lost or a leave confirmed there costs the player nothing.
BattleStage BuildBattleStage(engine::Scene& scene, PlayerSave save,
                             void (*addToRoot)(engine::Object& rootTree, engine::Scene& scene));

// What a fighter carries whatever it wears: its shadow, its soldier set up, the match's motions
// (kept through later changes of dress), the body colliders and a name plate in its team's colour.
struct FighterKit {
  int team = 0;
  const char* plate = "";
  int font = 0;
  bool shield = false;  // a shield soldier: its behaviour and the hammer its repair swings
};
game::CCharaController& KitOutFighter(engine::Object& o, const FighterKit& kit, game::CCharaCtrlBtn& buttons);

// A fighter as a battle on one device shows one: dressed in its outfit with its weapon, then kitted out.
struct Fighter {
  models::Outfit outfit;
  int weaponLevel = 5;
  FighterKit kit;
};
game::CCharaController& FitOutFighter(engine::Object& o, const Fighter& look, game::CCharaCtrlBtn& buttons);

}  // namespace content
