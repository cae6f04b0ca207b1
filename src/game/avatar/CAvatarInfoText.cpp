// A player's owned bodies, heads and accessories as one line of text, for reading a wardrobe.
// Caps are not part of it. No way back from the text is offered: owned lists are only ever
// written by the game's own grants.
#include <vector>

#include "game/avatar/CAvatarChangeHelper.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

constexpr char kSectionMark = '@';
constexpr char kIdMark = ',';
constexpr SAVE_KEY kSections[] = {SAVE_KEY::HAVE_ITEM_LIST_BODY, SAVE_KEY::HAVE_ITEM_LIST_HEAD,
                                  SAVE_KEY::HAVE_ITEM_LIST_ACCESSORY};

std::vector<int>& OwnedList(SAVE_KEY key) {
  switch (key) {
    case SAVE_KEY::HAVE_ITEM_LIST_HEAD: return CSaveData::s_haveItemList_head;
    case SAVE_KEY::HAVE_ITEM_LIST_ACCESSORY: return CSaveData::s_haveItemList_accessory;
    default: return CSaveData::s_haveItemList_body;
  }
}

}  // namespace

std::string CAvatarChangeHelper::CreateAvatarInfoText() {
  std::string text;
  for (SAVE_KEY key : kSections) {
    if (key != kSections[0]) text += kSectionMark;
    for (int id : OwnedList(key)) text += std::to_string(id) + kIdMark;
  }
  return text;
}

}  // namespace game
