/*
 * Plays small show animations on objects, images, sprites and the camera: bounces, shrinks, fades,
 * shakes and the opening banners. The helpers find a TweenSystem through Tweens, set the starting
 * state at once and leave the rest to tweens and callbacks, so they return before the animation is
 * over. Those callbacks capture handles and test them, since the object may go in the meantime.
 * Camera shakes alone share state between calls: shakeCameraSeq holds the one waiting for its
 * delay, and shakeRest holds the place the camera returns to.
 */
#include "game/app/GameUtilityAnim.h"

#include <algorithm>
#include <optional>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"

namespace game::GameUtility {
namespace {

constexpr float kSettleShare = 0.5f;  // the settle after the bounce takes half its time
constexpr int kShakeVibrato = 20;
constexpr float kShakeRandomness = 90.0f;
constexpr float kBannerOpen = 0.2f, kBannerStay = 1.0f, kBannerPause = 1.3f;

std::optional<engine::Sequence> shakeCameraSeq;  // a shake still waiting for its delay

// Where the camera rests while shakes overlap: a shake that starts while another still moves the
// camera would otherwise take the moved place for the resting one, and put the camera back there.
// Kept by time rather than by a count, so a shake cut short by its scene leaves nothing behind.
struct ShakeRest {
  const engine::Object* camera = nullptr;
  glm::vec3 position{};
  double endsAt = 0;  // scene seconds when the last shake begun ends
};
ShakeRest shakeRest;
// A finished shake may report a hair before its computed end because of frame steps and rounding.
// Half a frame of slack lets the last one still count as last, so the camera is put back.
constexpr double kShakeEndSlack = 0.5 * engine::kFrameSeconds;

double SceneSeconds(const engine::Object& o) { return o.InScene() ? o.GetScene()->GetTime().time : 0.0; }

// Call this before the new shake moves the camera. A shake of 1 s begun at 0 records the position
// and an end of 1. Another of 1 s begun at 0.5 keeps that position and moves the end to 1.5. A
// different camera, or a start at or past the end, records afresh. The stored camera pointer is
// only compared, never followed, so it may outlive its object.
glm::vec3 RestOfShakeStarting(const engine::Object& camera, float lasts) {
  const double now = SceneSeconds(camera);
  if (shakeRest.camera != &camera || now >= shakeRest.endsAt) shakeRest = {&camera, camera.Position(), now};
  shakeRest.endsAt = std::max(shakeRest.endsAt, now + lasts);
  return shakeRest.position;
}

// The last of overlapping shakes puts the camera back; an earlier one leaves it to the shakes still
// running, which move it by offsets from where it is.
void PutBackAfterShake(engine::Object* camera, glm::vec3 rest) {
  if (!camera) return;
  // With shakes ending at 1 and 1.5, the first returns here at 1 and the second sets the position
  // at 1.5. When shakeRest has passed to another camera, this one is put back without waiting.
  if (shakeRest.camera == camera && SceneSeconds(*camera) + kShakeEndSlack < shakeRest.endsAt) return;
  camera->SetPosition(rest);
}

// Prefers the scene of the given object, so that a tween runs where its object lives, and falls
// back to the manager's root scene. The result is null when there is no scene or it has no tween
// service.
engine::TweenSystem* Tweens(const engine::Object* near = nullptr) {
  engine::Scene* scene = near && near->InScene() ? near->GetScene() : CGameManager::RootScene();
  return scene ? scene->GetService<engine::TweenSystem>() : nullptr;
}

}  // namespace

// With a time of 0.2, a bigScaleRate of 1.2 and a resting scale of 1, the object grows to 1.2 in
// 0.2 s and settles to 1 in another 0.1 s. The object shows at startScale during the delay.
void Boyon(const engine::Ref<engine::Object>& obj, float time, float bigScaleRate, float startScale, float delay,
           float defaultScale) {
  engine::Object* o = obj.TryGet();
  engine::TweenSystem* tweens = Tweens(o);
  if (!o || !tweens) return;
  // Zero means the object's present x scale, used for all axes. It must be read before startScale
  // overwrites it below.
  if (defaultScale == 0.0f) defaultScale = o->LocalScale().x;
  o->SetActive(true);
  o->SetLocalScale(startScale);
  tweens->NewSequence(obj)
      .AppendInterval(delay)
      .AppendCallback([obj] { if (obj) obj->SetActive(true); }, obj)
      .Append(tweens->Scale(obj, defaultScale * bigScaleRate, time))
      .Append(tweens->Scale(obj, defaultScale, time * kSettleShare));
}

// Shrinks or grows the object to endSize, then hides it when dontDestroy is set and destroys it
// otherwise. A hidden object keeps endSize as its scale, so whoever shows it again must set the
// scale. The returned handle is inactive when nothing could be started.
engine::Sequence Shun(const engine::Ref<engine::Object>& targetObj, float time, float endSize, bool dontDestroy, float delay) {
  engine::Object* o = targetObj.TryGet();
  engine::TweenSystem* tweens = Tweens(o);
  if (!o || !tweens) return {};
  return tweens->NewSequence(targetObj)
      .AppendInterval(delay)
      .Append(tweens->Scale(targetObj, endSize, time))
      .AppendCallback(
          [targetObj, dontDestroy] {
            engine::Object* gone = targetObj.TryGet();
            if (!gone) return;
            if (dontDestroy) gone->SetActive(false);
            else gone->GetScene()->Destroy(*gone);
          },
          targetObj);
}

void FadeInObj(const engine::Ref<engine::AlphaGroup>& group, float time, float delay) {
  engine::AlphaGroup* g = group.TryGet();
  if (!g) return;
  engine::Object& o = g->GetObject();
  // A group already fully shown is left alone; going on would drop it to transparent and make it
  // flicker.
  if (g->alpha == 1.0f && o.ActiveSelf()) return;
  engine::TweenSystem* tweens = Tweens(&o);
  g->alpha = 0.0f;
  o.SetActive(true);
  if (!tweens) return;
  tweens->Float(group, [group] { return group ? group->alpha : 0.0f; }, [group](float a) { if (group) group->alpha = a; },
                1.0f, time)
      .SetDelay(delay);
}

// Fades from whatever alpha the group has now, so it can take over from a half-finished state. The
// object is switched off only at the end, as it must stay active to be seen fading.
void FadeOutObj(const engine::Ref<engine::AlphaGroup>& group, float time) {
  engine::AlphaGroup* g = group.TryGet();
  if (!g) return;
  if (g->alpha == 0.0f && !g->GetObject().ActiveSelf()) return;
  engine::TweenSystem* tweens = Tweens(&g->GetObject());
  if (!tweens) return;
  tweens->Float(group, [group] { return group ? group->alpha : 0.0f; }, [group](float a) { if (group) group->alpha = a; },
                0.0f, time)
      .OnComplete([group] { if (group) group->GetObject().SetActive(false); }, group);
}

// Each pass takes twice oneTime, so three passes of 0.5 s last 3 s and end with the group hidden.
// The handle is taken by value because the routine runs on after the caller has returned.
engine::Routine FadeInOutCol(engine::Ref<engine::AlphaGroup> group, float oneTime, int times) {
  for (int i = 0; i < times; ++i) {
    FadeInObj(group, oneTime);
    co_await engine::Seconds(oneTime);
    FadeOutObj(group, oneTime);
    co_await engine::Seconds(oneTime);
  }
}

// The fade parameter is the alpha of the visible end: fading in goes from 0 to it, fading out from
// it to 0. The starting alpha is set at once, so it already shows during startOffset.
void FadeOutInImage(const engine::Ref<engine::Image>& image, float time, bool isIn, float startOffset, float fade) {
  engine::Image* img = image.TryGet();
  if (!img) return;
  img->color.a = isIn ? 0.0f : fade;
  img->GetObject().SetActive(true);
  engine::TweenSystem* tweens = Tweens(&img->GetObject());
  if (!tweens) return;
  engine::Tween t = tweens->Float(image, [image] { return image ? image->color.a : 0.0f; },
                                  [image](float a) { if (image) image->color.a = a; }, isIn ? fade : 0.0f, time)
                        .SetEase(engine::Ease::Linear)
                        .SetDelay(startOffset);
  if (!isIn) t.OnComplete([image] { if (image) image->GetObject().SetActive(false); }, image);
}

// Unlike the image version, this starts from the sprite's present alpha and never switches its
// object on or off.
void FadeOutInSprite(const engine::Ref<engine::SpriteRenderer>& sprite, float time, bool isIn) {
  engine::SpriteRenderer* s = sprite.TryGet();
  engine::TweenSystem* tweens = s ? Tweens(&s->GetObject()) : nullptr;
  if (!tweens) return;
  tweens->Float(sprite, [sprite] { return sprite ? sprite->color.a : 0.0f; },
                [sprite](float a) { if (sprite) sprite->color.a = a; }, isIn ? 1.0f : 0.0f, time);
}

void ShakeCamera(float time, float shakePower, float delay, engine::Camera* camera) {
  // Only a shake still waiting for its delay blocks a new one. The handle is cleared when the
  // shake itself begins, so later calls may overlap it, and shakeRest takes care of those.
  if (shakeCameraSeq && shakeCameraSeq->IsActive()) return;
  engine::Scene* scene = CGameManager::RootScene();
  if (!camera && scene) camera = engine::Camera::Main(*scene);
  engine::TweenSystem* tweens = camera ? Tweens(&camera->GetObject()) : nullptr;
  if (!tweens) return;
  const engine::Ref<engine::Object> target(camera->GetObject());
  // The delay is included because the shake's end is reckoned from this call: a delay of 0.5 and a
  // time of 1 end 1.5 s from now.
  const glm::vec3 rest = RestOfShakeStarting(camera->GetObject(), delay + time);
  const engine::ShakeSettings shake{shakePower, static_cast<float>(kShakeVibrato), kShakeRandomness, true};
  shakeCameraSeq = tweens->NewSequence(target);
  shakeCameraSeq->AppendInterval(delay)
      .AppendCallback(
          [target, time, shake, rest] {
            shakeCameraSeq.reset();
            // Put back once the shake has made its last move, so no move of it comes after.
            if (engine::TweenSystem* t = Tweens(target.TryGet()))
              t->ShakePosition(target, time, shake).OnComplete([target, rest] { PutBackAfterShake(target.TryGet(), rest); },
                                                                target);
          },
          target);
}

// Plays the manager's banners one after another in a single sequence, then calls compAction. Each
// banner takes 0.2 s to open, stays 1 s and takes 0.2 s to shut, so with two of them the second
// starts at 2.7 s and compAction comes at 4.1 s. Without a manager or a tween service it returns
// at once and compAction is not called.
void ShowReadyStart(std::function<void()> compAction) {
  CGameManager* root = CGameManager::instance;
  engine::TweenSystem* tweens = Tweens();
  if (!root || !tweens) return;
  engine::Sequence show = tweens->NewSequence(engine::Ref<CGameManager>(*root));
  for (size_t i = 0; i < root->m_centerText.size(); ++i) {
    const engine::Ref<engine::Object> banner = root->m_centerText[i];
    if (!banner) continue;
    // Flattened to zero width before being switched on, so a later banner stays unseen until its
    // turn although it is already active.
    banner->SetLocalScale({0.0f, banner->LocalScale().y, banner->LocalScale().z});
    banner->SetActive(true);
    const glm::vec3 open{1.0f, banner->LocalScale().y, banner->LocalScale().z};
    const glm::vec3 shut{0.0f, open.y, open.z};
    if (i > 0) show.AppendInterval(kBannerPause);
    show.Append(tweens->Scale(banner, open, kBannerOpen).SetEase(engine::Ease::InOutBack))
        .AppendInterval(kBannerStay)
        .Append(tweens->Scale(banner, shut, kBannerOpen).SetEase(engine::Ease::Linear))
        .AppendCallback([banner] { if (banner) banner->SetActive(false); });
  }
  show.AppendCallback(std::move(compAction));
}

}  // namespace game::GameUtility
