// A player's owned bodies, heads and accessories as one line of text, and back: for moving a
// wardrobe by hand. Caps are not part of it.
#include <charconv>
#include <string_view>
#include <vector>

#include "game/app/GameUtilityString.h"
#include "game/avatar/CAvatarChangeHelper.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

constexpr char kSectionMark = '@';
constexpr char kIdMark = ',';
constexpr SAVE_KEY kSections[] = {SAVE_KEY::HAVE_ITEM_LIST_BODY, SAVE_KEY::HAVE_ITEM_LIST_HEAD,
                                  SAVE_KEY::HAVE_ITEM_LIST_ACCESSORY};

// Every piece that is a whole number; the rest are skipped.
std::vector<int> Numbers(std::string_view section) {
  std::vector<int> ids;
  for (std::string_view piece : GameUtility::SplitOn(section, kIdMark)) {
    int id = 0;
    const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
    if (!piece.empty() && error == std::errc() && end == piece.data() + piece.size()) ids.push_back(id);
  }
  return ids;
}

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

void CAvatarChangeHelper::ForceLoadAvatarInfo(const std::string& text) {
  if (text.empty()) return;
  const std::vector<std::string_view> sections = GameUtility::SplitOn(text, kSectionMark);
  for (size_t i = 0; i < sections.size() && i < std::size(kSections); ++i) {
    SaveLoad::SaveList(kSections[i], Numbers(sections[i]));
    OwnedList(kSections[i]) = SaveLoad::LoadList<int>(kSections[i]);
  }
}

}  // namespace game
