#pragma once
// The avatar grid's icons, drawn from the parts' own models on the CPU the first time a page of
// them is needed, and kept for the scene's life. A page holds kPageSide x kPageSide icons of one
// kind in id order (caps: the first set, then the second), so a grid that scrolls through a kind
// draws a page at a time.
//
// Bodies are drawn whole; hair and accessories on a plain bald head, as they sit on it; caps
// alone. Every part is turned three-quarters towards the viewer, as the avatar screen shows it.
#include <map>
#include <optional>
#include <utility>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/avatar/AvatarIcons.h"

namespace content::models {

class PartIconAtlas : public engine::Component, public game::AvatarIconSource {
 public:
  static constexpr int kIconPixels = 96;
  static constexpr int kPageSide = 4;  // 16 icons: about 40 ms to draw on a desktop

  std::optional<engine::Sprite> Icon(game::AvatarPartCatalogue::PARTS_TYPE type, int id) override;

  size_t PagesDrawn() const { return pages_.size(); }

 protected:
  void OnCreate() override;
  void OnDestroy() override;

 private:
  using Key = std::pair<int, int>;  // kind, page
  engine::TexturePtr DrawPage(game::AvatarPartCatalogue::PARTS_TYPE type, int page);
  std::map<Key, engine::TexturePtr> pages_;
};

// One part's icon, kIconPixels square: transparent where the part is not. Empty pixels for a
// part without a model.
engine::Pixels DrawPartIcon(engine::Scene& scene, game::AvatarPartCatalogue::PARTS_TYPE type, int id);

}  // namespace content::models
