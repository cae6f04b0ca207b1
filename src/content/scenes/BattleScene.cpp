#include "content/scenes/BattleScene.h"

#include <string>

#include "content/models/Dress.h"
#include "content/models/ShieldPieces.h"
#include "content/models/GhostModels.h"
#include "content/popups/PopupTemplates.h"
#include "content/scenes/AnnounceLayout.h"
#include "content/scenes/BattleControls.h"
#include "content/scenes/InGameLayout.h"
#include "content/scenes/KitTheme.h"
#include "content/scenes/MatchKit.h"
#include "content/scenes/OverheadText.h"
#include "content/scenes/PlayerDataBinding.h"
#include "content/scenes/Palette.h"
#include "content/scenes/StageScene.h"
#include "content/scenes/StageScenery.h"
#include "content/scenes/StageWords.h"
#include "engine/contact/BoxCollider.h"
#include "engine/contact/ContactListener.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/mesh/MeshKit.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/mesh/MeshKit.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Widget.h"
#include "engine/tween/TweenSystem.h"
#include "engine/ui/Panel.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/EffectManager.h"
#include "game/battle/CContributionManager.h"
#include "game/battle/CYurei.h"
#include "game/battle/YureiManager.h"
#include "game/screens/CAnnounce.h"
#include "game/battle/CCharaCtrlBtn.h"
#include "game/battle/CCharaSoldier_archer.h"
#include "game/battle/CCharaSoldier_shield.h"
#include "game/battle/CShield.h"
#include "game/battle/CCpuAI.h"
#include "game/battle/CPlayerNameObjController.h"

namespace content {
namespace {

using engine::Object;
using engine::Place;
using game::CCharaController;
using game::CGameManager;
using W = game::CWeaponInfoManager;

constexpr float kCameraDepth = -30.0f;
constexpr float kCharaDepth = CGameManager::kPlayerBasePos.z;
constexpr int kBodyLayer = 8;
constexpr float kPlateSize = 0.42f;
constexpr int kMatchSeconds = 90;
constexpr int kLateStartSeconds = 62;  // two seconds before the arena starts to close in
constexpr float kEndAfterSeconds = 4.0f;
constexpr int kStartBanner = 1;
constexpr float kStartBannerSeconds = 1.0f;
constexpr float kPointerDelay = 0.05f;
constexpr glm::vec4 kDimmer = palette::Hex(0x000000, 0.5f);

// The body's collider sets: standing, tired, repairing.
struct BodyBox {
  const char* name;
  glm::vec3 size;
};
constexpr BodyBox kBodyBoxes[] = {{"BodyUp", {0.7f, 1.6f, 0.6f}}, {"BodyCenter", {0.9f, 1.0f, 0.6f}}, {"BodyDown", {0.7f, 1.1f, 0.6f}}};

// Who stands where: team 1 holds the left half, team 0 the right.
struct CastRow {
  const char* name;
  int team;
  float x;
  W::TYPE_WEAPON bow;
  bool own;
  int botLevel;  // -1: not a bot
  models::Outfit (*outfit)();
};

models::Outfit OwnOutfit() { return outfits::BlueArcher(); }
models::Outfit BlueMate() {
  return models::OutfitOf("Male Brown Archer 05 Yellow", "Hair Male 09 Red", "", "", W::ARROW_BIG_BOW);
}
models::Outfit BlueStepOutfit() {
  return models::OutfitOf("Female White Archer 01 Magenta", "Hair Female 04 Blonde", "", "", W::ARROW_STEP_BOW);
}
models::Outfit RedOne() { return outfits::GreenHero(); }
models::Outfit RedTwo() {
  return models::OutfitOf("Female Brown Archer 04 Red", "Hair Female 03 Black", "", "m_KnightHelmet02", W::ARROW_NORMAL);
}
models::Outfit RedNormalOutfit() {
  return models::OutfitOf("Female Black Archer 02 Purple", "Hair Female 06 Cyan", "", "", W::ARROW_NORMAL);
}

// The own character's weapon follows the title's soldier choice; a shield on each side shows
// the shield soldiers among the bots.
const CastRow kCast[] = {
    {"You", 1, -4.0f, W::ARROW_NORMAL, true, -1, &OwnOutfit},
    {"BlueBig", 1, -6.8f, W::ARROW_BIG_BOW, false, 2, &BlueMate},
    {"BlueMirror", 1, -2.0f, W::SHIELD_REFLECTION_SHIELD, false, 3, &BlueStepOutfit},
    {"RedPower", 0, 6.4f, W::ARROW_POWER_BOW, false, 4, &RedOne},
    {"RedGuard", 0, 4.0f, W::SHIELD_HIGH_GURD_SHIELD, false, 3, &RedTwo},
    {"RedNormal", 0, 1.6f, W::ARROW_NORMAL, false, 3, &RedNormalOutfit},
};

W::TYPE_WEAPON WeaponOf(const CastRow& row) {
  if (!row.own) return row.bow;
  return game::CLauncherScript::s_selectingType == game::CCharaStatus::SHIELD ? W::SHIELD_NORMAL : row.bow;
}

void AddBody(Object& o, CCharaController& chara) {
  engine::Ref<Object> sets[3];
  for (int i = 0; i < 3; ++i) {
    Object& body = o.CreateChild(kBodyBoxes[i].name);
    body.SetLayer(kBodyLayer);
    body.Add<engine::BoxCollider>(kBodyBoxes[i].size, glm::vec3(0, kBodyBoxes[i].size.y * 0.5f, 0));
    body.Add<engine::ContactRelay>(engine::Ref<engine::ContactListener>(&chara));
    sets[i] = body;
  }
  chara.m_colliderParentUp = sets[0];
  chara.m_colliderParentCenter = sets[1];
  chara.m_colliderParentDown = sets[2];
  chara.ChangeCollider(0);
}

// The star the own character shows over its name once it has scored; hidden until then.
constexpr glm::vec3 kScoreStarAt{0.0f, 2.85f, 0.0f};
constexpr float kScoreStarOuter = 0.2f, kScoreStarInner = 0.085f, kScoreStarDepth = 0.06f;

void AddScoreStar(Object& o, CCharaController& chara) {
  static const engine::MeshPtr star = [] {
    engine::MeshBuilder b;
    b.Add(engine::mesh::Slab(engine::mesh::StarOutline(5, kScoreStarOuter, kScoreStarInner), kScoreStarDepth, palette::kGold));
    return b.Build();
  }();
  Object& mark = o.CreateChild("ScoreStar");
  mark.SetLocalPosition(kScoreStarAt);
  mark.Add<engine::MeshRenderer>(star);
  mark.SetActive(false);
  chara.m_starObj = mark;
}

void AddPlate(Object& o, CCharaController& chara, const char* name, glm::vec4 colour, int font) {
  Object& plate = o.CreateChild("NamePlate");
  plate.SetLocalPosition({0, game::CPlayerNameObjController::kHeights[0], 0});
  engine::TextStyle style;
  style.size = kPlateSize;
  style.colour = colour;
  style.minSize = 0;
  style.outlineWidth = kPlateSize * 0.14f;
  style.outlineColour = palette::kInk;
  style.font = font;
  auto& controller = plate.Add<game::CPlayerNameObjController>();
  controller.m_text = &plate.Add<engine::WorldLabel>(name, style);
  plate.Add<engine::AlphaGroup>();
  chara.m_playerNameController = &controller;
}

// The own character's mark and guide line: a gold point over the name plates, and a thin pale line
// from there to the top of the view, unlit and without an outline so that it stays light. Both
// are round about the upright axis, so they read the same whichever way the character faces. The
// line grows from its foot.
constexpr float kMarkAt = 3.4f;  // the point's tip, over the third row of name plates
constexpr float kMarkRadius = 0.2f, kMarkHeight = 0.36f;
constexpr float kGuideLineRadius = 0.022f, kGuideLineLength = 8.0f;
constexpr glm::vec4 kGuideLineColour = palette::Hex(0xffe39a);

const engine::MeshPtr& OwnMarkMesh() {
  static const engine::MeshPtr mesh = [] {
    engine::MeshBuilder b;
    // Shapes are centred on their origin: the point's tip and the line's foot go to the object's.
    b.Add(engine::mesh::Cone(kMarkRadius, kMarkHeight, palette::kGold), glm::vec3(0, kMarkHeight * 0.5f, 0), {180, 0, 0});
    return b.Build();
  }();
  return mesh;
}

const engine::MeshPtr& GuideLineMesh() {
  static const engine::MeshPtr mesh = [] {
    engine::MeshBuilder b;
    b.Add(engine::mesh::Cylinder(kGuideLineRadius, kGuideLineLength, kGuideLineColour), glm::vec3(0, kGuideLineLength * 0.5f, 0));
    return b.Build();
  }();
  return mesh;
}

void AddOwnMarks(Object& o, CCharaController& chara) {
  Object& mark = o.CreateChild("OwnMark");
  mark.SetLocalPosition({0, kMarkAt, 0});
  mark.Add<engine::MeshRenderer>(OwnMarkMesh());
  Object& line = o.CreateChild("GuideLine");
  line.SetLocalPosition({0, kMarkAt + kMarkHeight, 0});
  auto& lineLook = line.Add<engine::MeshRenderer>(GuideLineMesh());
  lineLook.outline = 0.0f;
  lineLook.lit = false;
  chara.m_myCharaMark = &mark;
  chara.m_myCharaGuideLine = &line;
  chara.HideOwnMarks();
}

}  // namespace

namespace {

game::CCharaSoldier_shield& AddShieldSoldier(Object& o) {
  auto* status = o.Get<game::CCharaStatus>();
  if (!status) status = &o.Add<game::CCharaStatus>();
  status->m_charaType = game::CCharaStatus::SHIELDER;
  auto* shielder = o.Get<game::CCharaSoldier_shield>();
  return shielder ? *shielder : o.Add<game::CCharaSoldier_shield>();
}

}  // namespace

CCharaController& KitOutFighter(Object& o, const FighterKit& kit, game::CCharaCtrlBtn& buttons) {
  o.Add<engine::BlobShadow>().groundHeight = kGroundHeight;
  if (!o.Get<game::CCharaStatus>()) o.Add<game::CCharaStatus>();
  // Every character carries the archer's launch: a shield soldier's reflection shoots with it.
  auto* archer = o.Get<game::CCharaSoldier_archer>();
  if (!archer) archer = &o.Add<game::CCharaSoldier_archer>();
  game::CCharaSoldier_shield* shielder = kit.shield ? &AddShieldSoldier(o) : nullptr;
  auto* chara = o.Get<CCharaController>();
  if (!chara) chara = &o.Add<CCharaController>();
  chara->Init();
  archer->Init();
  if (shielder) shielder->m_reparingMark = models::AddHammerMark(o).Get<game::CHanmerMark>();
  chara->SetStaminaRate();
  chara->m_ctrlBtn = &buttons;
  chara->UseMatchMotions();
  AddBody(o, *chara);
  if (shielder) shielder->Init();
  AddPlate(o, *chara, kit.plate, kit.team == 1 ? palette::kBlue : palette::kRed, kit.font);
  AddOwnMarks(o, *chara);
  AddScoreStar(o, *chara);
  return *chara;
}

CCharaController& FitOutFighter(Object& o, const Fighter& look, game::CCharaCtrlBtn& buttons) {
  // The dresser hands a shield soldier its shield: the soldier is there first.
  const bool shield = look.outfit.soldier == game::CCharaStatus::SHIELD;
  if (shield) AddShieldSoldier(o);
  CCharaController& chara = models::Dress(o, look.outfit, "Idle");
  if (game::CCharaStatus* status = chara.m_status.TryGet()) {
    status->m_team = static_cast<uint8_t>(look.kit.team);
    status->SetWeaponType(look.outfit.weapon, look.weaponLevel);
  }
  FighterKit kit = look.kit;
  kit.shield = shield;
  return KitOutFighter(o, kit, buttons);
}

namespace {

CCharaController& MakeArcher(Object& parent, const CastRow& row, short id, game::CCharaCtrlBtn& buttons, const StageWords& words) {
  Object& o = parent.CreateChild(row.name);
  o.SetLocalPosition({row.x, kGroundHeight, kCharaDepth});
  models::Outfit outfit = row.outfit();
  outfit.weapon = WeaponOf(row);
  outfit.soldier = W::IsArrowType(outfit.weapon) ? game::CCharaStatus::ARCHER : game::CCharaStatus::SHIELD;
  CCharaController& chara =
      FitOutFighter(o, {.outfit = outfit, .kit = {.team = row.team, .plate = row.own ? words.hero : "", .font = words.font}}, buttons);
  chara.m_myId = id;
  chara.m_isAI = !row.own;
  chara.m_ownerName = row.own ? words.hero : row.name;
  chara.TurnForEnemy();
  if (row.botLevel >= 0) o.Add<game::CCpuAI>().SetLevel(row.botLevel);
  return chara;
}

// Where a match shown on one device starts and how the own character stands.
struct BattleStart {
  int seconds = kMatchSeconds;
  bool ownDown = false;
  float endAfter = 0.0f;  // when above 0, the player's team wins after these seconds of play
  bool botsFullSuper = false;  // the bots start with their super attack ready
};

// Ends the fight with the player's team as the winner, as the developers' panel does: the end
// show plays (the winners dance, the others drop tired) over the arena.
class EndAfter : public engine::Component {
 public:
  EndAfter(engine::Ref<CGameManager> root, float seconds) : root_(std::move(root)), left_(seconds) {}

 protected:
  void OnUpdate() override {
    if (left_ <= 0.0f || (left_ -= GetTime().deltaTime) > 0.0f) return;
    if (CGameManager* root = root_.TryGet()) root->DebugWin();
  }

 private:
  engine::Ref<CGameManager> root_;
  float left_;
};

// The two halves and the display on a screen of their own, with a dimmer over it all for the
// leave question.
game::CInGameUILayer& BuildControls(engine::Scene& scene, game::CCharaCtrlBtn& buttons, Object& arena, CGameManager& root) {
  engine::Panel screen = engine::Panel::Screen(scene, "BattleCanvas");
  game::CInGameUILayer& display = BuildFightControls(screen, buttons, arena);
  Object& dimmer = screen.Blocker("Dimmer")->GetObject();
  dimmer.Add<engine::Image>().color = kDimmer;
  dimmer.SetActive(false);
  root.m_blockBGs[static_cast<size_t>(CGameManager::ID_BLOCK_BG::BLACK_MOST_HIGH)] = &dimmer;
  root.m_mainCanvas = screen.GetObject().Get<engine::Canvas>();
  return display;
}

// The match as the pre-start leaves it: the display open, the home button up, the start banner
// and the pointer at the own character; the clock running.
void StartMatch(engine::Scene& scene, game::CInGameUILayer& display, CGameManager& root, const BattleStart& start) {
  display.Init();
  display.Open();
  // The announcements lie over the display, under the leave question's dimmer.
  if (engine::Canvas* canvas = root.m_mainCanvas.TryGet()) {
    game::CAnnounce& announce = BuildAnnounceLayer(engine::Panel(canvas->GetObject()));
    if (Object* dimmer = canvas->GetObject().Find("Dimmer")) announce.GetObject().SetSiblingIndex(dimmer->SiblingIndex());
    announce.Open();
  }
  display.ShowHomeBtn();
  display.ShowCenterText(kStartBanner, kStartBannerSeconds, true);
  // The pointer waits a frame, for the canvas to know the screen it points on.
  if (auto* tweens = scene.GetService<engine::TweenSystem>())
    tweens->DelayedCall(kPointerDelay, [&display] { display.ShowPositionEffect(); }, engine::Ref<game::CInGameUILayer>(display));
  Object& clock = scene.CreateObject("MatchClock");
  clock.Add<BattleClock>(&display, start.seconds);
  clock.Add<OwnCharaFeed>(&display);
  if (start.endAfter > 0.0f) clock.Add<EndAfter>(engine::Ref<CGameManager>(root), start.endAfter);
  if (!start.ownDown) return;
  if (game::CCharaController* own = root.m_myCharaInfo.TryGet()) own->Damaged(game::CCharaStatus::kFullHp);
}

// A ghost for every character, as a room's set-up makes them, paired the same way.
void AddGhosts(engine::Scene& scene, CGameManager& root, Object& charas) {
  auto* templates = scene.GetService<engine::Templates>();
  auto* ghosts = root.GetObject().Get<game::YureiManager>();
  if (!templates || !ghosts) return;
  models::RegisterGhosts(*templates);
  std::vector<game::CYurei*> made;
  for (const auto& ref : root.m_charaObjList) {
    const char* name = ref && ref->m_isAI ? game::YureiManager::kBotTemplate : game::YureiManager::kTemplate;
    if (Object* o = templates->Instantiate(name, &charas))
      if (auto* ghost = o->Get<game::CYurei>()) made.push_back(ghost);
  }
  ghosts->InitAllYureiId(made);
}

void BuildBattle(engine::Scene& scene, const BattleStart& start) {
  BattleStage stage = BuildBattleStage(scene, PlayerSave::Throwaway, nullptr);
  CGameManager& root = stage.root;
  const StageWords& words = WordsFor(SceneLanguage(scene));
  short nextBot = CCharaController::kBotIdBase;
  for (const CastRow& row : kCast) {
    CCharaController& chara = MakeArcher(stage.charas, row, row.own ? 1 : nextBot++, stage.buttons, words);
    root.m_charaObjList.push_back(&chara);
    if (row.own)
      root.m_myCharaInfo = &chara;
    else
      root.m_charaObjList_ai.push_back(&chara);
    if (!row.own && start.botsFullSuper) chara.m_status->m_super = game::CCharaStatus::kFullSuper;
  }
  AddGhosts(scene, root, stage.charas);
  root.m_gameState = CGameManager::STATE_GAME::IN_GAME;
  StartMatch(scene, stage.display, root, start);
}

}  // namespace

BattleStage BuildBattleStage(engine::Scene& scene, PlayerSave save, void (*addToRoot)(Object& rootTree, engine::Scene& scene)) {
  scene.SetService<engine::Theme>(&KitTheme());
  scene.CreateObject("PlayerData").Add<PlayerDataBinding>(scene, save);
  if (auto* templates = scene.GetService<engine::Templates>()) RegisterPopupTemplates(scene, *templates);
  Object& camera = scene.CreateObject("MainCamera");
  camera.SetLocalPosition({0, 0, kCameraDepth});
  camera.Add<engine::Camera>().clearColor = palette::kSkyTop;
  BuildBackdrop(scene);
  Object& arena = BuildArena(scene);
  Object& charas = FighterRow(arena);

  auto& audio = scene.CreateObject("AudioManager").Add<game::CAudioManager>();
  auto& effects = scene.CreateObject("EffectManager").Add<game::EffectManager>();
  // The root is wired whole before it is attached, so its creation step sees every reference.
  std::unique_ptr<Object> rootTree = Object::MakeDetached("GameRoot");
  auto& root = rootTree->Add<CGameManager>();
  rootTree->Add<W>();
  game::CCharaCtrlBtn& buttons = AddFightManagers(*rootTree, root);
  root.m_audioManager = &audio;
  root.m_effectManager = &effects;
  root.m_charaObjParent = charas;
  if (addToRoot) addToRoot(*rootTree, scene);
  scene.Instantiate(std::move(rootTree));
  FitArena(scene, arena, root);
  game::CInGameUILayer& display = BuildControls(scene, buttons, arena, root);
  root.m_inGameUILayer = &display;
  return {root, buttons, display, charas};
}

void BuildBattleScene(engine::Scene& scene) { BuildBattle(scene, {}); }
void BuildBattleSceneLate(engine::Scene& scene) { BuildBattle(scene, {.seconds = kLateStartSeconds}); }
void BuildBattleSceneDown(engine::Scene& scene) { BuildBattle(scene, {.ownDown = true}); }
void BuildBattleSceneEnd(engine::Scene& scene) { BuildBattle(scene, {.endAfter = kEndAfterSeconds}); }
void BuildBattleSceneSupers(engine::Scene& scene) { BuildBattle(scene, {.botsFullSuper = true}); }
void BuildBattleSceneShield(engine::Scene& scene) {
  game::CLauncherScript::s_selectingType = game::CCharaStatus::SHIELD;
  BuildBattle(scene, {});
}

}  // namespace content
