#pragma once
// The avatar screen's class: the part catalogue and the name record of one avatar.
#include <string>

#include "game/avatar/AvatarPartCatalogue.h"

namespace game {

class CAvatarChangeLayer : public AvatarPartCatalogue {
 public:
  // One avatar as four part names; an empty name is no part of that kind.
  struct CharaPartsStatus {
    std::string m_bodyPartsName;
    std::string m_headPartsName;
    std::string m_accessoryPartsName;
    std::string m_helmet;  // a name of either cap set

    bool operator==(const CharaPartsStatus&) const = default;
  };
};

}  // namespace game
