#pragma once
// The avatar grid's icons, drawn from the parts' own models on the CPU once a page of them is
// asked for, and kept for the scene's life. A page holds kPageSide x kPageSide icons of one kind in
// id order (caps: the first set, then the second). Pages asked for are drawn kIconsPerFrame icons
// a frame, in the order asked, so a grid scrolling through a kind never stalls a frame; a page
// becomes a texture when its last icon is drawn.
//
// Bodies are drawn whole; hair and accessories on a plain bald head, as they sit on it; caps
// alone. Every part is turned three-quarters towards the viewer, as the avatar screen shows it.
#include <map>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include <glm/gtc/quaternion.hpp>

#include "engine/render/Texture.h"
#include "engine/scene/Component.h"
#include "game/avatar/AvatarIcons.h"

namespace content::models {

class PartIconAtlas : public engine::Component, public game::AvatarIconSource {
 public:
  static constexpr int kIconPixels = 96;
  static constexpr int kPageSide = 4;
  static constexpr int kIconsPerFrame = 3;  // about 2.5 ms each on a desktop

  std::optional<engine::Sprite> Icon(game::AvatarPartCatalogue::PARTS_TYPE type, int id) override;
  uint64_t Generation() const override { return generation_; }

  size_t PagesReady() const;
  // Draws every page asked for to its end at once (for a picture taken before it shows).
  void Finish();

 protected:
  void OnCreate() override;
  void OnUpdate() override;
  void OnDestroy() override;

 private:
  using Key = std::pair<int, int>;  // kind, page
  struct Page {
    engine::Pixels pixels;
    int drawn = 0;  // icons of the page drawn so far
    engine::TexturePtr texture;  // once all are
  };
  // Draws up to `budget` icons of the oldest unfinished pages; false when none is left to draw.
  bool DrawSome(int budget);
  std::map<Key, Page> pages_;
  std::vector<Key> queue_;  // pages asked for and not finished, oldest first
  uint64_t generation_ = 0;
};

// One part's icon, kIconPixels square: transparent where the part is not. Empty pixels for a
// part without a model.
engine::Pixels DrawPartIcon(engine::Scene& scene, game::AvatarPartCatalogue::PARTS_TYPE type, int id);

// A model of the scene's templates standing alone, as an icon the same way: the avatar screen's
// bow and shield. Empty pixels for a path without a template.
engine::Pixels DrawModelIcon(engine::Scene& scene, const std::string& templatePath, const glm::quat& turn);

}  // namespace content::models
