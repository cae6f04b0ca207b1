#pragma once
// Where the avatar grid's icons come from: a scene service that draws each part's icon from the
// part's own model. The content that builds the scene provides it.
#include <cstdint>
#include <optional>

#include "engine/render/Texture.h"
#include "game/avatar/AvatarPartCatalogue.h"

namespace game {

class AvatarIconSource {
 public:
  virtual ~AvatarIconSource() = default;
  // The icon of a part; none for an id its kind does not have, a part without a model, or an icon
  // not drawn yet (asking for it has it drawn over the next frames).
  virtual std::optional<engine::Sprite> Icon(AvatarPartCatalogue::PARTS_TYPE type, int id) = 0;
  // Goes up each time more icons are ready, so that a view that showed none can ask again.
  virtual uint64_t Generation() const = 0;
};

}  // namespace game
