#pragma once
// Moves every screen uses: the bounce in, the shrink away, fades of groups, images and sprites,
// the camera shake and the two-banner ready/start show. All run on the root scene's tweens.
#include <functional>

#include "engine/core/Handle.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ui/Image.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"

namespace game::GameUtility {

// Shows the object at startScale, then after `delay` grows it to defaultScale x bigScaleRate in
// `time` and settles at defaultScale in half that. defaultScale 0 keeps the object's own x scale.
void Boyon(const engine::Ref<engine::Object>& obj, float time = 0.3f, float bigScaleRate = 1.2f, float startScale = 0.0f,
           float delay = 0.0f, float defaultScale = 0.0f);
// After `delay` scales to endSize in `time`, then destroys the object (or only hides it).
engine::Sequence Shun(const engine::Ref<engine::Object>& targetObj, float time = 0.2f, float endSize = 0.0f,
                      bool dontDestroy = false, float delay = 0.0f);

void FadeInObj(const engine::Ref<engine::AlphaGroup>& group, float time, float delay = 0.0f);
void FadeOutObj(const engine::Ref<engine::AlphaGroup>& group, float time);
engine::Routine FadeInOutCol(engine::Ref<engine::AlphaGroup> group, float oneTime, int times);
// Fades the image's alpha to `fade` (in, from 0) or to 0 (out, from `fade`, then hides it).
void FadeOutInImage(const engine::Ref<engine::Image>& image, float time, bool isIn, float startOffset = 0.0f,
                    float fade = 1.0f);
void FadeOutInSprite(const engine::Ref<engine::SpriteRenderer>& sprite, float time, bool isIn);

// A shake of the camera (the main one when none) after `delay`. A request while another still
// waits for its delay is dropped.
void ShakeCamera(float time, float shakePower, float delay = 0.0f, engine::Camera* camera = nullptr);
// Banner 0, a pause, banner 1, then the action (4.1 s after the call).
void ShowReadyStart(std::function<void()> compAction);

template <class Handle>
bool IsTweenActive(const Handle& tween) {
  return tween.IsActive() && tween.IsPlaying();
}

}  // namespace game::GameUtility
