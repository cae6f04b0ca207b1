/*
 * Loads the effect pictures on first request and keeps their textures in one table shared by every
 * scene. Picture picks the slot and calls Load at most once for it, and a failed load is
 * remembered as well.
 */
#include "content/effects/FxSprites.h"

#include <array>
#include <string>

#include <fmt/format.h>

#include "engine/core/Log.h"
#include "engine/host/Platform.h"

namespace content::fx {
namespace {

// Indexed by FxPicture, so the paths must stay in the enum's order.
constexpr std::array<const char*, static_cast<size_t>(FxPicture::Count)> kFiles = {
    "Images/fx/soft_dot.png", "Images/fx/spark.png", "Images/fx/star.png", "Images/fx/ring.png", "Images/fx/confetti.png",
};

struct Slot {
  engine::TexturePtr texture;
  bool tried = false;
};

engine::TexturePtr Load(engine::FileSystem& files, const char* path) {
  const std::optional<std::string> bytes = files.ReadResource(path);
  if (!bytes) {
    engine::log::Warning(fmt::format("エフェクトの画像がない: {}", path));
    return nullptr;
  }
  std::string error;
  std::optional<engine::Pixels> pixels = engine::DecodeImage(*bytes, &error);
  if (!pixels) {
    engine::log::Warning(fmt::format("エフェクトの画像が読めない: {} ({})", path, error));
    return nullptr;
  }
  return std::make_shared<engine::Texture>(std::move(*pixels));
}

}  // namespace

engine::Sprite Picture(engine::Scene& scene, FxPicture picture) {
  // One process, one GL context: each picture uploads once and serves every scene.
  static std::array<Slot, kFiles.size()> slots;
  const auto index = static_cast<size_t>(picture);
  if (index >= slots.size()) return {};
  Slot& slot = slots[index];
  engine::FileSystem* files = scene.GetService<engine::FileSystem>();
  // Without a file system the slot stays untried, so a later scene that has one can still load the
  // picture.
  if (!slot.tried && files) {
    slot.tried = true;
    slot.texture = Load(*files, kFiles[index]);
  }
  return engine::Sprite::Whole(slot.texture);
}

}  // namespace content::fx
