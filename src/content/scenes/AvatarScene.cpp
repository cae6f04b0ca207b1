#include "content/scenes/AvatarScene.h"

#include <utility>
#include <vector>

#include "content/scenes/DialogScenes.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/layers/CLayerController.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/battle/CCharaStatus.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace content {
namespace {

using Layer = game::CAvatarChangeLayer;

// What a look scene does once the screen is open.
enum class Then { Nothing, Record, PastSeason, Shield, ShieldPose, ArcherPose, Locked, Cheer, CheerFirst };

struct View {
  std::string_view name;
  int tab;
  Then then;
};
constexpr View kViews[] = {
    {"body", Layer::BODY, Then::Nothing},
    {"head", Layer::HEAD, Then::Nothing},
    {"accessory", Layer::ACCESSORY, Then::Nothing},
    {"cap", Layer::CAP, Then::Nothing},
    {"profile", Layer::CAP, Then::Record},         // this season's record
    {"profile:past", Layer::CAP, Then::PastSeason},  // the season before it
    {"shield", Layer::CAP, Then::Shield},          // the shield soldier, at rest
    {"shield:pose", Layer::CAP, Then::ShieldPose},  // its shield raised
    {"pose", Layer::CAP, Then::ArcherPose},        // the archer drawing its bow
    {"locked", Layer::CAP, Then::Locked},          // a new player's tap on the soldier switch
    {"cheer", Layer::CAP, Then::Cheer},            // the cheer game's switch, just switched on
    {"cheer:first", Layer::CAP, Then::CheerFirst},  // the switch the first time, off, with its hint
};
constexpr int kIntoBattle = 1;

std::vector<int> Run(int first, int count) {
  std::vector<int> ids;
  for (int i = 0; i < count; ++i) ids.push_back(first + i);
  return ids;
}

// A player some way into the game: a few bodies, most hairs, some accessories and caps (a
// second-set hat three times over), two parts still new, and one of each kind worn, on the look
// scenes' throwaway save.
void GiveSampleWardrobe() {
  using game::CSaveData;
  using game::SAVE_KEY;
  using game::SaveLoad;
  struct Owned {
    SAVE_KEY key;
    std::vector<int>& list;
    std::vector<int> sample;
  };
  const Owned owned[] = {
      {SAVE_KEY::HAVE_ITEM_LIST_BODY, CSaveData::s_haveItemList_body, {115, 0, 1, 2, 7, 60, 140, 222}},
      {SAVE_KEY::HAVE_ITEM_LIST_HEAD, CSaveData::s_haveItemList_head, Run(0, 200)},
      {SAVE_KEY::HAVE_ITEM_LIST_ACCESSORY, CSaveData::s_haveItemList_accessory, {87, 0, 12, 30, 64, 80, 100, 120, 163, 164}},
      {SAVE_KEY::HAVE_ITEM_LIST_CAP, CSaveData::s_haveItemList_cap, {1005, 3, 3, 0, 22, 1000, 1005, 1005, 1011, 1049}},
  };
  for (const Owned& o : owned) {
    SaveLoad::SaveList(o.key, o.sample);
    o.list = o.sample;
  }
  CSaveData::s_coin = 12480;
  CSaveData::s_rate = 1230;
  // A record this season and the one before.
  const std::pair<SAVE_KEY, int> counters[] = {{SAVE_KEY::NUM_PLAY_GAME, 57}, {SAVE_KEY::NUM_KILL, 83},   {SAVE_KEY::MAX_NUM_CONSECUTIVE_WIN, 6},
                                               {SAVE_KEY::NUM_WIN, 33},      {SAVE_KEY::NUM_LOSE, 24},   {SAVE_KEY::NUM_WIN_ARROW, 29},
                                               {SAVE_KEY::NUM_LOSE_ARROW, 19}, {SAVE_KEY::NUM_WIN_SHIELD, 4}, {SAVE_KEY::NUM_LOSE_SHIELD, 5}};
  for (const auto& [key, value] : counters) SaveLoad::Save(key, value);
  SaveLoad::SaveList(SAVE_KEY::SCORE_SEASON3_LIST, std::vector<int>{4, 5813, 6000, 4545, 9});
  if (!CSaveData::s_name || CSaveData::s_name->empty()) CSaveData::s_name = "Archer0042";
  SaveLoad::SaveList(SAVE_KEY::AVATAR, std::vector<int>{115, 150, 87, 1005});
  SaveLoad::SaveList(SAVE_KEY::NEW_MARK_AVATAR_LIST,
                     std::vector<int>{Layer::NewMarkCode(Layer::BODY, 140), Layer::NewMarkCode(Layer::ACCESSORY, 163)});
  SaveLoad::SaveList(SAVE_KEY::FAV_CAP_ID_LIST, std::vector<int>{3});
}

}  // namespace

// What the look needs saved before the screen opens.
void Prepare(Then then) {
  using game::FIRST_FLAG_KEY;
  using game::SaveLoad;
  const bool shield = then == Then::Shield || then == Then::ShieldPose;
  game::CLauncherScript::s_selectingType = shield ? game::CCharaStatus::SHIELD : game::CCharaStatus::ARCHER;
  if (then == Then::Locked) {
    game::CSaveData::s_rate = 0;
    SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::OPEN_SHIELD, false);
  }
  if (then == Then::Cheer || then == Then::CheerFirst) {
    if (game::CGameManager* root = game::CGameManager::instance) root->m_isYureiSystem = false;
    SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::SUPER_OUEN, true);
    SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::SUPER_OUEN_EXP, then == Then::Cheer);
    SaveLoad::Save(game::SAVE_KEY::IS_SUPER_OUEN_MODE, false);
  }
}

void Act(Layer& avatar, Then then) {
  switch (then) {
    case Then::Record: avatar.OnClick_myInfoPanel(); break;
    case Then::PastSeason:
      avatar.OnClick_myInfoPanel();
      avatar.OnClick_seasonBtn(2);
      break;
    case Then::ShieldPose:
    case Then::ArcherPose: avatar.OnClick_animPose(0); break;
    case Then::Locked: avatar.Oclick_changeWeapon(); break;
    case Then::Cheer: avatar.OnClick_superOuenBtn(); break;
    case Then::Nothing:
    case Then::Shield:
    case Then::CheerFirst: break;
  }
}

bool BuildAvatarScene(engine::Scene& scene, std::string_view name) {
  View chosen{"", Layer::CAP, Then::Nothing};
  if (!name.empty()) {
    const View* found = nullptr;
    for (const View& v : kViews)
      if (v.name == name) found = &v;
    if (!found) return false;
    chosen = *found;
  }
  BuildWithShow(scene, [chosen] {
    GiveSampleWardrobe();
    Prepare(chosen.then);
    game::CLayerController* layers = game::CLayerController::instance();
    if (!layers) return;
    layers->OpenAvatarChangeLayer(kIntoBattle);
    auto* avatar = layers->GetLayer<Layer>(game::CLayerController::LAYER_ID::AVATAR);
    if (!avatar) return;
    if (chosen.tab != Layer::CAP) avatar->OnClick_tab(chosen.tab);
    Act(*avatar, chosen.then);
  });
  return true;
}

}  // namespace content
