#pragma once
// Pictures put into UI images at run time: a texture already made, or one read from the resources.
#include <string>

#include "engine/core/Handle.h"
#include "engine/render/Texture.h"
#include "engine/render/ui/Image.h"
#include "engine/routine/Routine.h"

namespace game::GameUtility {

// The image shows the whole texture; nothing when either is missing.
void ChangeTexture(const engine::Ref<engine::Image>& image, const engine::TexturePtr& texture);
// Reads and decodes the picture at texPath a frame later, so the frame that asks is not held up,
// then shows it in the image. A missing or unreadable picture is logged and leaves the image as it was.
engine::Routine LoadTextureAndSetCol(engine::Ref<engine::Image> image, std::string texPath);

// Screen recording is off in this game: the recording and replay roads of its callers never run.
inline bool CanReplayRecord(bool /*checkSave*/ = false) { return false; }

}  // namespace game::GameUtility
