/*
 * Translates an avatar between its four part names and a list of four ids, one slot each for body,
 * head, accessory and cap. Going to names, ConvertToStatus first has FourIds clean the list, then
 * looks up each slot's name and writes it through FieldOf. ConvertToIntList goes the other way,
 * and its slot order must match kTypes.
 */
#include "game/avatar/CAvatarChangeHelper.h"

#include <string>

#include "engine/core/Log.h"

namespace game {
namespace {

using Catalogue = AvatarPartCatalogue;

// The name field a kind fills.
std::string* FieldOf(CAvatarChangeHelper::CharaPartsStatus& status, Catalogue::PARTS_TYPE type) {
  switch (type) {
    case Catalogue::BODY: return &status.m_bodyPartsName;
    case Catalogue::HEAD: return &status.m_headPartsName;
    case Catalogue::ACCESSORY: return &status.m_accessoryPartsName;
    case Catalogue::CAP: break;
  }
  // CAP breaks out of the switch to here, so the result is never null.
  return &status.m_helmet;
}

// The index is the slot in the id list. Reordering this alone would read a body id as another
// kind.
constexpr Catalogue::PARTS_TYPE kTypes[] = {Catalogue::BODY, Catalogue::HEAD, Catalogue::ACCESSORY, Catalogue::CAP};

}  // namespace

std::vector<int> CAvatarChangeHelper::ConvertToIntList(const CharaPartsStatus& status) {
  return {Catalogue::IdOfName(Catalogue::BODY, status.m_bodyPartsName),
          Catalogue::IdOfName(Catalogue::HEAD, status.m_headPartsName),
          Catalogue::IdOfName(Catalogue::ACCESSORY, status.m_accessoryPartsName),
          Catalogue::GetCapIdFromName(status.m_helmet)};
}

std::vector<int> CAvatarChangeHelper::FourIds(const std::vector<int>& ids) {
  std::vector<int> four(kAvatarIdListSize, Catalogue::kNoPart);
  if (ids.empty()) return four;
  // A list too short to say which entry is which kind is taken as no parts at all.
  if (ids.size() != kAvatarIdListSize)
    engine::log::Warning("avatar id list of " + std::to_string(ids.size()) + " entries; " +
                         (ids.size() < kAvatarIdListSize ? "wearing no parts" : "reading the first four"));
  if (ids.size() < kAvatarIdListSize) return four;
  // Slots are checked one by one, so an unknown head id empties slot 1 only and the other three
  // parts stay.
  for (size_t slot = 0; slot < kAvatarIdListSize; ++slot) {
    const int id = ids[slot];
    if (id == Catalogue::kNoPart) continue;
    if (Catalogue::FindName(kTypes[slot], id)) {
      four[slot] = id;
    } else {
      engine::log::Warning("no avatar part of kind " + std::to_string(slot) + " has the id " + std::to_string(id));
    }
  }
  return four;
}

CAvatarChangeHelper::CharaPartsStatus CAvatarChangeHelper::ConvertToStatus(const std::vector<int>& ids) {
  CharaPartsStatus status;
  const std::vector<int> four = FourIds(ids);
  // A slot whose id finds no name leaves its field at the default.
  for (size_t slot = 0; slot < kAvatarIdListSize; ++slot)
    if (const std::string* name = Catalogue::FindName(kTypes[slot], four[slot])) *FieldOf(status, kTypes[slot]) = *name;
  return status;
}

}  // namespace game
