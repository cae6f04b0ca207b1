#include "content/scenes/AvatarScene.h"

#include <vector>

#include "content/scenes/DialogScenes.h"
#include "game/app/layers/CLayerController.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace content {
namespace {

using Layer = game::CAvatarChangeLayer;

struct Tab {
  std::string_view name;
  int tab;
};
constexpr Tab kTabs[] = {{"body", Layer::BODY}, {"head", Layer::HEAD}, {"accessory", Layer::ACCESSORY}, {"cap", Layer::CAP}};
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
  if (!CSaveData::s_name || CSaveData::s_name->empty()) CSaveData::s_name = "Archer0042";
  SaveLoad::SaveList(SAVE_KEY::AVATAR, std::vector<int>{115, 150, 87, 1005});
  SaveLoad::SaveList(SAVE_KEY::NEW_MARK_AVATAR_LIST,
                     std::vector<int>{Layer::NewMarkCode(Layer::BODY, 140), Layer::NewMarkCode(Layer::ACCESSORY, 163)});
  SaveLoad::SaveList(SAVE_KEY::FAV_CAP_ID_LIST, std::vector<int>{3});
}

}  // namespace

bool BuildAvatarScene(engine::Scene& scene, std::string_view tab) {
  int chosen = Layer::CAP;
  if (!tab.empty()) {
    const Tab* found = nullptr;
    for (const Tab& t : kTabs)
      if (t.name == tab) found = &t;
    if (!found) return false;
    chosen = found->tab;
  }
  BuildWithShow(scene, [chosen] {
    GiveSampleWardrobe();
    game::CLayerController* layers = game::CLayerController::instance();
    if (!layers) return;
    layers->OpenAvatarChangeLayer(kIntoBattle);
    if (auto* avatar = layers->GetLayer<Layer>(game::CLayerController::LAYER_ID::AVATAR); avatar && chosen != Layer::CAP)
      avatar->OnClick_tab(chosen);
  });
  return true;
}

}  // namespace content
