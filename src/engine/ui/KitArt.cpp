#include "engine/ui/KitArt.h"

#include <array>
#include <string>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Scene.h"

namespace engine {
namespace {

struct PieceArt {
  const char* path;
  glm::vec4 border;  // left, bottom, right, top in the picture's pixels, as drawn in its SVG
};

// Borders follow the corner radii of the sources (plus their outline), so a change to an SVG's
// corners is a change here.
constexpr std::array<PieceArt, static_cast<size_t>(KitPiece::Count)> kArt{{
    {"Images/ui/kit_card", glm::vec4(26.0f)},
    {"Images/ui/kit_pill", glm::vec4(31.0f)},
    {"Images/ui/kit_gauge_frame", glm::vec4(31.0f)},
    {"Images/ui/kit_knob", glm::vec4(0.0f)},
    {"Images/ui/kit_check", glm::vec4(0.0f)},
    {"Images/ui/kit_caret", glm::vec4(0.0f, 4.0f, 0.0f, 4.0f)},
    {"Images/ui/kit_badge", glm::vec4(0.0f)},
}};

TexturePtr Load(const Resources& resources, const char* path) {
  const auto bytes = resources.Bytes(path);
  if (!bytes) return nullptr;
  std::string error;
  auto pixels = DecodeImage(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
  if (!pixels) {
    log::Warning(std::string(path) + ": " + error);
    return nullptr;
  }
  return std::make_shared<Texture>(std::move(*pixels));
}

}  // namespace

Sprite KitSprite(const Scene& scene, KitPiece piece) {
  // Textures belong to the process (one GL context), so every scene shares one load of each.
  static std::array<TexturePtr, static_cast<size_t>(KitPiece::Count)> loaded;
  static std::array<bool, static_cast<size_t>(KitPiece::Count)> warned{};
  const size_t i = static_cast<size_t>(piece);
  if (!loaded[i])
    if (const Resources* resources = scene.GetService<Resources>()) loaded[i] = Load(*resources, kArt[i].path);
  if (!loaded[i]) {
    if (!warned[i]) log::Warning(std::string("ui kit: no picture for ") + kArt[i].path + ", drawing a plain quad");
    warned[i] = true;
    return {};
  }
  Sprite s = Sprite::Whole(loaded[i]);
  s.border = kArt[i].border;
  return s;
}

}  // namespace engine
