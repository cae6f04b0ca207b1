#include "content/scenes/MatchKit.h"

#include <string>
#include <utility>

#include "content/scenes/BattleControls.h"
#include "content/scenes/BattleScene.h"
#include "content/scenes/InGameLayout.h"
#include "content/scenes/NetCharacters.h"
#include "content/scenes/OverheadText.h"
#include "content/scenes/Palette.h"
#include "content/scenes/StageScenery.h"
#include "content/scenes/StageWords.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Component.h"
#include "game/app/MatchHooks.h"
#include "game/app/ui/CCanvasMatchSwitch.h"
#include "game/battle/CArrowCalcManager.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCpuAI.h"
#include "game/battle/CObjectPoolManager.h"
#include "game/battle/CPlayerNameObjController.h"
#include "game/battle/YureiManager.h"
#include "rooms/replica/NetTransform.h"
#include "game/net/CLogin.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/NetBattleCalls.h"
#include "game/screens/CResultLayer.h"

namespace content {
namespace {

using engine::Object;
using game::CGameManager;

constexpr float kCharaDepth = CGameManager::kPlayerBasePos.z;
constexpr float kStandDepth = -0.6f;  // arena depth of the fighters: in front of the end pillars
constexpr const char* kDamageNumberPath = "Prefab/Battle/DamageNumber";
constexpr float kDamageNumberSize = 0.7f;
constexpr glm::vec2 kHalfSize{667.0f, 750.0f};

void RegisterDamageNumber(engine::Templates& templates) {
  templates.Register(kDamageNumberPath, [] {
    // The number rises with its root; its text slides sideways to stay in view.
    auto root = Object::MakeDetached("DamageNumber");
    engine::TextStyle style;
    style.size = kDamageNumberSize;
    style.colour = palette::kGold;
    style.minSize = 0;
    style.outlineWidth = kDamageNumberSize * 0.14f;
    style.outlineColour = palette::kInk;
    Object& text = root->CreateChild("Text");
    text.Add<engine::WorldLabel>("0", style);
    text.Add<KeepInView>();
    return root;
  });
}

// The room's characters as a match kits them out, over network play's bare ones. They come
// undressed: the room entry dresses the own one from the save, the set-up every other one from the
// look its record carries.
void RegisterMatchCharacters(engine::Scene& scene, const game::CLogin& login, game::CCharaCtrlBtn& buttons) {
  auto* templates = scene.GetService<engine::Templates>();
  if (!templates) return;
  const int font = WordsFor(SceneLanguage(scene)).font;
  const engine::Ref<game::CCharaCtrlBtn> controls(buttons);
  for (const std::string* name : {&login.playerPrefab, &login.playerPrefab_Shield, &login.playerPrefab_cpu,
                                  &login.playerPrefab_Shield_cpu}) {
    const bool bot = name == &login.playerPrefab_cpu || name == &login.playerPrefab_Shield_cpu;
    const bool shield = IsShieldTemplate(login, *name);
    templates->Register(*name, [name = *name, bot, shield, font, controls] {
      auto tree = Object::MakeDetached(name);
      if (game::CCharaCtrlBtn* buttons = controls.TryGet()) KitOutFighter(*tree, {.font = font, .shield = shield}, *buttons);
      if (bot) tree->Add<game::CCpuAI>();
      // Copies on the other devices stand and run where the owner has its character.
      tree->Add<rooms::replica::NetTransform>();
      return tree;
    });
  }
}

// Once the teams are set (the match reaches its pre-start) every character wears its name in its
// team's colour.
class TeamPlates : public engine::Component {
 protected:
  void OnFixedStep() override {
    const CGameManager* root = CGameManager::instance;
    if (!root || !root->m_init || root->m_gameState == last_) return;
    last_ = root->m_gameState;
    if (last_ == CGameManager::STATE_GAME::PRE_IN_GAME) Colour(*root);
  }

 private:
  static void Colour(const CGameManager& root) {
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

  CGameManager::STATE_GAME last_ = CGameManager::STATE_GAME::PRE_WAIT;
};

Object& Marker(Object& parent, const char* name, float x) {
  Object& o = parent.CreateChild(name);
  o.SetLocalPosition({x, kGroundHeight, 0});
  return o;
}

// The end pillars stand just outside the limits that the root's end markers hold, and move with them.
void HangEndPillars(Object& arena, CGameManager& root) {
  const std::pair<const char*, engine::Ref<Object>*> ends[] = {{"PillarLeft", &root.m_pillerStart}, {"PillarRight", &root.m_pillerEnd}};
  for (auto [name, marker] : ends)
    if (Object* pillar = arena.Find(name); pillar && *marker) pillar->SetParent(marker->TryGet());
}

// The play-area markers stand on a canvas of their own, in layout units, so that they mark the
// same place on the layout on every screen: the layout's left edge, and the field's ends, which
// the play-area size moves in from it. The field then scales to meet them.
void MarkPlayArea(engine::Scene& scene, CGameManager& root) {
  Object& markers = scene.CreateObject("PlayAreaMarkers");
  markers.Add<engine::Canvas>();
  markers.Add<game::CCanvasMatchSwitch>();
  const float edge = -engine::Canvas::kReferenceSize.x * 0.5f;
  root.m_endPosBlick = Marker(markers, "LayoutEdge", edge);
  root.m_endPosBlick_playAreaL = Marker(markers, "PlayAreaL", edge);
  root.m_endPosBlick_playAreaR = Marker(markers, "PlayAreaR", edge);
}

}  // namespace

game::CCharaCtrlBtn& AddFightManagers(Object& rootTree, CGameManager& root) {
  root.m_objPoolManager = &rootTree.Add<game::CObjectPoolManager>();
  root.m_arrowCalcManager = &rootTree.Add<game::CArrowCalcManager>();
  rootTree.Add<game::CNetworkActionManager>();
  rootTree.Add<game::MatchHooks>();
  rootTree.Add<game::YureiManager>();
  rootTree.Add<game::CContributionManager>();
  return rootTree.Add<game::CCharaCtrlBtn>();
}

void AddMatchPlay(Object& rootTree, engine::Scene& scene) {
  AddNetPlay(rootTree, scene.GetService<engine::Templates>());  // the ghosts with the bare characters
  rootTree.Add<game::NetBattleCalls>();
  RegisterMatchCharacters(scene, *rootTree.Get<game::CLogin>(), *rootTree.Get<game::CCharaCtrlBtn>());
}

Object& FighterRow(Object& arena) {
  Object& charas = arena.CreateChild("Charas");
  charas.SetLocalPosition({0, 0, kStandDepth - kCharaDepth});
  return charas;
}

void FitArena(engine::Scene& scene, Object& arena, CGameManager& root) {
  if (auto* templates = scene.GetService<engine::Templates>()) RegisterDamageNumber(*templates);
  root.m_other3DObject = arena.Parent();
  root.m_pillerStart = Marker(arena, "PillarStart", -kArenaEnd);
  root.m_pillerEnd = Marker(arena, "PillarEnd", kArenaEnd);
  MarkPlayArea(scene, root);
  CGameManager::s_centerEndPosL = CGameManager::s_centerEndPosR = CGameManager::CENTER_END_POS;
  HangEndPillars(arena, root);
  root.SetPlayAreaSize(CGameManager::SavedPlayAreaSize());
  if (Object* right = root.m_endPosBlick_playAreaR.TryGet()) right->SetPosition(root.m_endPosBlick_playAreaL->Position());
  scene.CreateObject("NamePlates").Add<NamePlateRows>();
}

game::CInGameUILayer& BuildFightControls(engine::Panel screen, game::CCharaCtrlBtn& buttons, Object& arena) {
  for (bool right : {false, true}) {
    engine::Panel half = screen.Group(right ? "RightHalf" : "LeftHalf", {.size = kHalfSize, .anchor = {right ? 0.75f : 0.25f, 0.5f}});
    half.GetObject().Add<engine::Image>().color = glm::vec4(0.0f);
    half.GetObject().Add<ControlHalf>(&buttons, right).catchWhenClear = true;
  }
  return BuildInGameLayer(screen, arena);
}

void WireMatchScreens(engine::Scene& scene, const MatchScreens& screens) {
  screens.layers.m_layers[static_cast<size_t>(game::CLayerController::LAYER_ID::INGAME)] = &screens.display;
  screens.root.m_inGameUILayer = &screens.display;
  screens.display.Init();
  Object& match = scene.CreateObject("MatchDisplay");
  match.Add<OwnCharaFeed>(&screens.display);
  match.Add<TeamPlates>();
  auto* result = screens.layers.GetLayer<game::CResultLayer>(game::CLayerController::LAYER_ID::RESULT);
  if (!result) return;
  result->m_exits.retry = [root = engine::Ref<CGameManager>(screens.root), after = screens.afterRetry] {
    if (root) root->OnClick_retry();
    if (after) after();
  };
}

}  // namespace content
