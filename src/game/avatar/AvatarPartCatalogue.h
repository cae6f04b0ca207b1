#pragma once
// The fixed catalogue of avatar parts: the name of every body, head, accessory and cap, in id
// order. A part's id is its position in its list, and ids are kept in saves and sent to other
// players, so the lists only ever grow at their ends. The avatar screen exposes this catalogue
// as its own statics (CAvatarChangeLayer::NAME_PARTS_BODY and so on).
#include <string>
#include <vector>

namespace game {

class AvatarPartCatalogue {
 public:
  // Also the slot of the kind in an avatar id list and the tab of the avatar screen.
  enum PARTS_TYPE : int { BODY = 0, HEAD = 1, ACCESSORY = 2, CAP = 3 };
  static constexpr int kPartsTypeNum = 4;

  // One avatar as four part names; an empty name is no part of that kind.
  struct CharaPartsStatus {
    std::string m_bodyPartsName;
    std::string m_headPartsName;
    std::string m_accessoryPartsName;
    std::string m_helmet;  // a name of either cap set

    bool operator==(const CharaPartsStatus&) const = default;
  };

  static const std::vector<std::string> NAME_PARTS_BODY;
  static const std::vector<std::string> NAME_PARTS_HEAD;
  static const std::vector<std::string> NAME_PARTS_ACCESSORY;
  static const std::vector<std::string> NAME_PARTS_CAP;   // cap ids 0 on
  static const std::vector<std::string> NAME_PARTS_CAP2;  // cap ids kSecondCapIdBase on

  static constexpr int kNoPart = -1;
  static constexpr int kSecondCapIdBase = 1000;
  // The last bodies and accessories are kept for special grants: no draw, bonus or bot picks them.
  static constexpr int kSpecialPartsNum = 15;
  // Freshly won parts are marked by one code: id + kind * kNewMarkKindStep (head 5 is 1005).
  static constexpr int kNewMarkKindStep = 1000;

  // The regular bodies and accessories: every random choice is taken below these counts.
  static int Get_bodyPartsNum();
  static int Get_accessoryPartsNum();

  // The cap id of a name: a name holding "Second_" is looked up in the second set only.
  // -1 for an empty or unknown name.
  static int GetCapIdFromName(const std::string& name);
  // The name of a cap id. An id naming no cap (26-999, past the second set) is the caller's
  // fault and throws std::out_of_range.
  static const std::string& GetCapNameFromIdx(int capId);

  // The name list of a kind; for CAP, the first set.
  static const std::vector<std::string>& NamesOf(PARTS_TYPE type);
  // Position of the first exact match in the kind's list (for CAP, the cap id); -1 when absent.
  static int IdOfName(PARTS_TYPE type, const std::string& name);
  // The part's name, or nullptr for -1 and any id its kind does not have.
  static const std::string* FindName(PARTS_TYPE type, int id);

  // Resource paths of a part by name: its model and its icon texture.
  static std::string ModelPath(PARTS_TYPE type, const std::string& name);
  static std::string IconPath(const std::string& name);

  static int NewMarkCode(PARTS_TYPE type, int id) { return id + type * kNewMarkKindStep; }
};

}  // namespace game
