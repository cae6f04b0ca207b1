#include "content/scenes/MatchScene.h"

#include <cstdio>
#include <string>

#include "content/scenes/BattleControls.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/NetCharacters.h"
#include "content/scenes/Palette.h"
#include "content/scenes/StageScene.h"
#include "content/scenes/StageWords.h"
#include "content/scenes/WaitingLayout.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/ui/Canvas.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCpuAI.h"
#include "game/battle/CPlayerNameObjController.h"
#include "game/net/CLogin.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/NetBattleCalls.h"
#include "game/net/NetAccess.h"

namespace content {
namespace {

using engine::Object;
using game::CGameManager;

// The room's character templates as a match kits them out, the bots with their brain. They come
// undressed: the room entry dresses the own one from the save, the set-up every other one from
// the look its record carries.
void RegisterMatchCharacters(engine::Scene& scene, const game::CLogin& login, game::CCharaCtrlBtn& buttons) {
  auto* templates = scene.GetService<engine::Templates>();
  if (!templates) return;
  const int font = WordsFor(SceneLanguage(scene)).font;
  const engine::Ref<game::CCharaCtrlBtn> controls(buttons);
  for (const std::string* name : {&login.playerPrefab, &login.playerPrefab_Shield, &login.playerPrefab_cpu,
                                  &login.playerPrefab_Shield_cpu}) {
    const bool bot = name == &login.playerPrefab_cpu || name == &login.playerPrefab_Shield_cpu;
    templates->Register(*name, [name = *name, bot, font, controls] {
      auto tree = Object::MakeDetached(name);
      if (game::CCharaCtrlBtn* buttons = controls.TryGet()) KitOutFighter(*tree, {.font = font}, *buttons);
      if (bot) tree->Add<game::CCpuAI>();
      return tree;
    });
  }
}

// Once the teams are set every character wears its name in its team's colour.
void NamePlates(const CGameManager& root) {
  for (const auto& ref : root.m_charaObjList) {
    game::CCharaController* chara = ref.TryGet();
    game::CPlayerNameObjController* plate = chara ? chara->m_playerNameController.TryGet() : nullptr;
    engine::WorldLabel* label = plate ? plate->m_text.TryGet() : nullptr;
    if (!label) continue;
    engine::TextStyle style = label->Style();
    style.colour = chara->m_status && chara->m_status->m_team == 1 ? palette::kBlue : palette::kRed;
    label->SetStyle(style);
    chara->SetPlayerName(chara->m_ownerName);
  }
}

// Enters the room once the root has started, then prints each state the match moves to.
class MatchWatch : public engine::Component {
 protected:
  void OnStart() override {
    CGameManager* root = CGameManager::instance;
    auto* connect = root ? root->GetObject().Get<game::CNetConnectManager>() : nullptr;
    if (!connect) return Print("match: no connection manager");
    game::CNetConnectManager::s_selectGameMode = game::CNetConnectManager::TEN_PLAYER;
    connect->ConnectInnner();
  }

  void OnFixedStep() override {
    CGameManager* root = CGameManager::instance;
    if (!root || !root->m_init || root->m_gameState == last_) return;
    last_ = root->m_gameState;
    char line[96];
    std::snprintf(line, sizeof line, "%8.3f go next = %s", GetTime().time, CGameManager::StateName(last_));
    Print(line);
    if (last_ == CGameManager::STATE_GAME::PRE_IN_GAME) NamePlates(*root);
  }

 private:
  static void Print(const std::string& line) {
    std::printf("%s\n", line.c_str());
    std::fflush(stdout);
  }

  CGameManager::STATE_GAME last_ = CGameManager::STATE_GAME::PRE_WAIT;
};

// The waiting room covers the battle from the joining to the run-in, under the leave question's
// dimmer.
void AddWaitingRoom(engine::Scene& scene, CGameManager& root) {
  engine::Canvas* canvas = root.m_mainCanvas.TryGet();
  if (!canvas) return;
  auto& layers = scene.CreateObject("LayerController").Add<game::CLayerController>();
  game::CPlayerWaitingLayer& waiting = BuildWaitingLayer(engine::Panel(canvas->GetObject()), layers);
  layers.m_layers[static_cast<size_t>(game::CLayerController::LAYER_ID::PLAYER_WAITING)] = &waiting;
  if (Object* dimmer = canvas->GetObject().Find("Dimmer")) waiting.GetObject().SetSiblingIndex(dimmer->SiblingIndex());
}

void AddMatchPlay(Object& rootTree, engine::Scene& scene) {
  AddNetPlay(rootTree, scene.GetService<engine::Templates>());
  rootTree.Add<game::NetBattleCalls>();
  RegisterMatchCharacters(scene, *rootTree.Get<game::CLogin>(), *rootTree.Get<game::CCharaCtrlBtn>());
}

}  // namespace

void BuildMatchScene(engine::Scene& scene) {
  BattleStage stage = BuildBattleStage(scene, &AddMatchPlay);
  stage.display.Init();
  AddWaitingRoom(scene, stage.root);
  Object& watch = scene.CreateObject("Match");
  watch.Add<MatchWatch>();
  watch.Add<OwnCharaFeed>(&stage.display);
}

}  // namespace content
