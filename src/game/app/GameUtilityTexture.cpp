/*
 * Swaps the picture an image shows, either for a texture in hand or for one decoded from resource
 * bytes. The loading routine waits a frame, finds the resources, reads, decodes and ends in
 * ChangeTexture, so both roads share its null checks. A failed read or decode ends the routine
 * before the image is touched.
 */
#include "game/app/GameUtilityTexture.h"

#include <memory>
#include <optional>
#include <string_view>

#include "engine/core/Log.h"
#include "engine/resource/Resources.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"
#include "game/app/CGameManager.h"

namespace game::GameUtility {

void ChangeTexture(const engine::Ref<engine::Image>& image, const engine::TexturePtr& texture) {
  engine::Image* target = image.TryGet();
  if (!target || !texture) return;
  target->sprite = engine::Sprite::Whole(texture);
}

engine::Routine LoadTextureAndSetCol(engine::Ref<engine::Image> image, std::string texPath) {
  co_await engine::NextFrame{};
  // Looked up after the wait, since the image may have gone during that frame; the root scene then
  // serves for the read.
  engine::Scene* scene = image ? image->GetObject().GetScene() : CGameManager::RootScene();
  const engine::Resources* resources = scene ? scene->GetService<engine::Resources>() : nullptr;
  const std::optional<std::vector<uint8_t>> bytes =
      resources && resources->Exists(texPath) ? resources->Bytes(texPath) : std::nullopt;
  if (!bytes) {
    engine::log::Error("画像が無い: " + texPath);
    co_return;
  }
  std::string error;
  std::optional<engine::Pixels> pixels =
      engine::DecodeImage(std::string_view(reinterpret_cast<const char*>(bytes->data()), bytes->size()), &error);
  if (!pixels) {
    engine::log::Error("画像が読めない: " + texPath + " (" + error + ")");
    co_return;
  }
  ChangeTexture(image, std::make_shared<engine::Texture>(std::move(*pixels)));
}

}  // namespace game::GameUtility
