// Lookups between part ids and names, and the resource paths of the parts.
#include "game/avatar/AvatarPartCatalogue.h"

#include <algorithm>
#include <stdexcept>

namespace game {
namespace {

constexpr const char* kSecondCapMark = "Second_";
constexpr const char* kIconFolder = "Texture/CharaParts/";

bool IsSecondCapName(const std::string& name) { return name.find(kSecondCapMark) != std::string::npos; }

// An empty name is answered before the search, so it gives kNoPart even if a list held an empty
// entry.
int PositionOf(const std::vector<std::string>& names, const std::string& name) {
  if (name.empty()) return AvatarPartCatalogue::kNoPart;
  const auto it = std::find(names.begin(), names.end(), name);
  return it == names.end() ? AvatarPartCatalogue::kNoPart : static_cast<int>(it - names.begin());
}

// Rejects kNoPart and ids past the end with nullptr. The pointer leads into the static list
// itself, so callers must not free it.
const std::string* EntryAt(const std::vector<std::string>& names, int position) {
  if (position < 0 || position >= static_cast<int>(names.size())) return nullptr;
  return &names[static_cast<size_t>(position)];
}

}  // namespace

// The special parts sit at the list's end, so subtracting them leaves a bound for regular ids: 40
// names would give 25, ids 0 to 24.
int AvatarPartCatalogue::Get_bodyPartsNum() { return static_cast<int>(NAME_PARTS_BODY.size()) - kSpecialPartsNum; }

int AvatarPartCatalogue::Get_accessoryPartsNum() {
  return static_cast<int>(NAME_PARTS_ACCESSORY.size()) - kSpecialPartsNum;
}

int AvatarPartCatalogue::GetCapIdFromName(const std::string& name) {
  // The mark decides the set, so a second-set name is never taken for a first-set cap.
  if (!IsSecondCapName(name)) return PositionOf(NAME_PARTS_CAP, name);
  // Position 3 in the second set becomes id 1003. A miss is returned as kNoPart before the base is
  // added, or it would come out as 999.
  const int position = PositionOf(NAME_PARTS_CAP2, name);
  return position == kNoPart ? kNoPart : kSecondCapIdBase + position;
}

const std::string& AvatarPartCatalogue::GetCapNameFromIdx(int capId) {
  if (const std::string* name = FindName(CAP, capId)) return *name;
  throw std::out_of_range("no cap has the id " + std::to_string(capId));
}

const std::vector<std::string>& AvatarPartCatalogue::NamesOf(PARTS_TYPE type) {
  switch (type) {
    case BODY: return NAME_PARTS_BODY;
    case HEAD: return NAME_PARTS_HEAD;
    case ACCESSORY: return NAME_PARTS_ACCESSORY;
    // CAP leaves the switch for the return below, which also catches values outside the enum.
    case CAP: break;
  }
  return NAME_PARTS_CAP;
}

int AvatarPartCatalogue::IdOfName(PARTS_TYPE type, const std::string& name) {
  return type == CAP ? GetCapIdFromName(name) : PositionOf(NamesOf(type), name);
}

const std::string* AvatarPartCatalogue::FindName(PARTS_TYPE type, int id) {
  // Undoes the offset from GetCapIdFromName: 1003 reads position 3. Lower cap ids go to the first
  // set, which must therefore stay within 1000 names.
  if (type == CAP && id >= kSecondCapIdBase) return EntryAt(NAME_PARTS_CAP2, id - kSecondCapIdBase);
  return EntryAt(NamesOf(type), id);
}

std::string AvatarPartCatalogue::ModelPath(PARTS_TYPE type, const std::string& name) {
  switch (type) {
    case BODY: return "Prefab/CharaParts/body/" + name;
    case HEAD: return "Prefab/CharaParts/head/" + name;
    case ACCESSORY: return "Prefab/CharaParts/accessory/" + name;
    case CAP: break;
  }
  // Cap folders follow the same name mark as cap ids, so both agree on the set.
  return (IsSecondCapName(name) ? "Prefab/CharaParts/Cap2/" : "Prefab/CharaParts/Cap/") + name;
}

std::string AvatarPartCatalogue::IconPath(const std::string& name) { return kIconFolder + name; }

}  // namespace game
