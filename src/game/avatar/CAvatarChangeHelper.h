#pragma once
// The two forms an avatar travels in: four part ids (saved, and sent to the other players) and
// four part names (what a model is built from).
#include <vector>

#include "game/avatar/CAvatarChangeLayer.h"

namespace game {

class CAvatarChangeHelper {
 public:
  using CharaPartsStatus = CAvatarChangeLayer::CharaPartsStatus;

  // Body, head, accessory and cap ids, in PARTS_TYPE order; -1 for an empty or unknown name.
  static std::vector<int> ConvertToIntList(const CharaPartsStatus& status);
  // The names of an avatar id list; -1 is no part. An empty list is an avatar without parts.
  // A list of another length or an id its kind does not have (a damaged save, a bad packet)
  // is logged and that part left empty.
  static CharaPartsStatus ConvertToStatus(const std::vector<int>& ids);

  static constexpr size_t kAvatarIdListSize = 4;

  // What every body model carries: a "Base" whose parent is the model root, and three props
  // under that root that parts and weapons hang on.
  static constexpr const char* kBaseName = "Base";
  static constexpr const char* kHeadPropName = "Dummy Prop Head";
  static constexpr const char* kLeftPropName = "Dummy Prop Left";    // the bow
  static constexpr const char* kRightPropName = "Dummy Prop Right";  // the shield
};

}  // namespace game
