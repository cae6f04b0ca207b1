#pragma once
// Where the avatar grid's icons come from: a scene service that draws each part's icon from the
// part's own model. The content that builds the scene provides it.
#include <optional>

#include "engine/render/Texture.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace game {

class AvatarIconSource {
 public:
  virtual ~AvatarIconSource() = default;
  // The icon of a part; none for an id its kind does not have, or a part without a model.
  virtual std::optional<engine::Sprite> Icon(AvatarPartCatalogue::PARTS_TYPE type, int id) = 0;
};

}  // namespace game
