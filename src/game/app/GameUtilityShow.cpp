/*
 * Plays short effects on screen and in the world: red pulses, arrows, button changes, slides,
 * fades, spoken text and plain lines. The animated ones get their tween service from Tweens, set
 * the starting state at once and leave the rest to tweens and callbacks that run after the call
 * has returned. Those hold Refs and test them, since the object may be destroyed in the meantime.
 * Several functions return the tween or sequence so that the caller can extend it; it is empty
 * when no tween service was found. The state shared between calls is g_nodArrow, which allows one
 * nodding arrow at a time.
 */
#include "game/app/GameUtilityShow.h"

#include <cmath>
#include <memory>
#include <vector>

#include "engine/render/MeshRenderer.h"
#include "engine/render/WorldLabel.h"
#include "engine/render/mesh/MeshKit.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CGameManager.h"
#include "game/app/GameLook.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilitySight.h"
#include "game/app/HostAccess.h"
#include "game/app/layers/WebPages.h"

namespace game::GameUtility {
namespace {

constexpr float kAlertAlpha = 0.2f, kAlertStep = 0.5f;
constexpr int kAlertPulses = 2;
constexpr float kArrowFallHeight = 50.0f, kArrowRestHeight = 3.0f, kArrowStartScale = 0.01f;
constexpr float kArrowSpin = 1080.0f, kArrowSpinTime = 0.5f, kArrowShrinkTime = 0.2f;
constexpr float kNodArrowRadius = 0.3f, kNodArrowHeight = 0.6f;
constexpr glm::vec3 kNodArrowScale{2.5f, 2.0f, 1.5f};
constexpr float kNodDistance = 0.5f, kNodTime = 0.4f;
constexpr int kNods = 5;
constexpr float kButtonFade = 0.1f, kButtonOffAlpha = 0.5f, kButtonSwell = 1.2f, kButtonSwellTime = 0.2f, kButtonSettle = 0.1f;
constexpr float kSlideDistance = 1000.0f;
constexpr float kGroupFade = 0.2f;
constexpr float kBlackFade = 1.0f;
constexpr float kTalkGrow = 0.2f, kTalkGrowQuick = 0.05f, kTalkShrink = 0.2f;
constexpr float kTalkTextSize = 0.5f;
constexpr int kPlainTalk = 0;  // the kind of talk a list shows
constexpr float kLineDepth = 0.01f;

// Prefers the object's own scene, so that its tweens live in the same scene as the object. A null
// object, or one outside any scene, falls back to the root scene, so a result here says nothing
// about whether the object exists.
engine::TweenSystem* Tweens(const engine::Object* near) {
  engine::Scene* scene = near && near->InScene() ? near->GetScene() : CGameManager::RootScene();
  return scene ? scene->GetService<engine::TweenSystem>() : nullptr;
}

// The getter and setter test the image each time, as it may be destroyed while the tween runs.
engine::Tween ImageAlpha(engine::TweenSystem& tweens, const engine::Ref<engine::Image>& image, float to, float time) {
  return tweens
      .Float(image, [image] { return image ? image->color.a : 0.0f; }, [image](float a) { if (image) image->color.a = a; }, to, time)
      .SetEase(engine::Ease::Linear);
}

engine::Tween GroupAlpha(engine::TweenSystem& tweens, const engine::Ref<engine::AlphaGroup>& group, float to, float time) {
  return tweens
      .Float(group, [group] { return group ? group->alpha : 0.0f; }, [group](float a) { if (group) group->alpha = a; }, to, time)
      .SetEase(engine::Ease::Linear);
}

// Adds the group on first use, so objects need not be prepared for fading. The reference belongs
// to the object; the tweens keep a Ref to it instead.
engine::AlphaGroup& GroupOf(engine::Object& o) {
  auto* group = o.Get<engine::AlphaGroup>();
  return group ? *group : o.Add<engine::AlphaGroup>();
}

// Set when the marker is made and not reset by hand: it tests false again once the marker is
// destroyed, which is what lets the next arrow appear.
engine::Ref<engine::Object> g_nodArrow;  // the one shared marker of the nodding form

}  // namespace

// Two pulses of 0.5 s up, 0.5 s held and 0.5 s down, 3 s in all. The first one rises from whatever
// alpha the image has. The image ends clear but still active, whereas ShowRedFlash switches it
// off.
engine::Sequence ShowRedAlert(const engine::Ref<engine::Image>& redPoly, bool /*isSE*/) {
  engine::TweenSystem* tweens = redPoly ? Tweens(&redPoly->GetObject()) : nullptr;
  if (!tweens) return {};
  redPoly->GetObject().SetActive(true);
  engine::Sequence pulse = tweens->NewSequence(redPoly);
  for (int i = 0; i < kAlertPulses; ++i)
    pulse.Append(ImageAlpha(*tweens, redPoly, kAlertAlpha, kAlertStep))
        .AppendInterval(kAlertStep)
        .Append(ImageAlpha(*tweens, redPoly, 0.0f, kAlertStep));
  return pulse;
}

engine::Sequence ShowRedFlash(const engine::Ref<engine::Image>& redPoly, float oneTime, int times) {
  engine::TweenSystem* tweens = redPoly ? Tweens(&redPoly->GetObject()) : nullptr;
  if (!tweens) return {};
  // Cleared before the image is switched on, so an alpha left from earlier does not show.
  redPoly->color.a = 0.0f;
  redPoly->GetObject().SetActive(true);
  engine::Sequence flash = tweens->NewSequence(redPoly);
  // Each flash takes four steps of oneTime, the last one a pause: 3 flashes of 0.1 s steps last
  // 1.2 s. With times at 0 the sequence holds just the callback that switches the image off.
  for (int i = 0; i < times; ++i)
    flash.Append(ImageAlpha(*tweens, redPoly, kAlertAlpha, oneTime))
        .AppendInterval(oneTime)
        .Append(ImageAlpha(*tweens, redPoly, 0.0f, oneTime))
        .AppendInterval(oneTime);
  return flash.AppendCallback([redPoly] { if (redPoly) redPoly->GetObject().SetActive(false); }, redPoly);
}

engine::Sequence Show3DArrow(const glm::vec3& pos, const engine::Ref<engine::Object>& arrow, bool isFall, float time) {
  engine::TweenSystem* tweens = Tweens(arrow.TryGet());
  if (!tweens) return {};
  // Read before anything changes it, because the growing form shrinks the arrow at once and both
  // forms end at scale 0. The last callback needs it to restore the arrow.
  const glm::vec3 scale = arrow->LocalScale();
  const glm::vec3 rest = pos + glm::vec3(0.0f, kArrowRestHeight, 0.0f);
  arrow->SetActive(true);
  engine::Sequence show = tweens->NewSequence(arrow);
  // A falling arrow drops from 50 above pos to 3 above it; the other form stays at 3 above and
  // grows from a hundredth of its size. Either takes `time` seconds.
  if (isFall) {
    arrow->SetPosition(pos + glm::vec3(0.0f, kArrowFallHeight, 0.0f));
    show.Append(tweens->Move(arrow, rest, time));
  } else {
    arrow->SetPosition(rest);
    arrow->SetLocalScale(scale * kArrowStartScale);
    show.Append(tweens->Scale(arrow, scale, time));
  }
  // Three full turns in 0.5 s and a shrink of 0.2 s follow, so the whole show lasts time + 0.7 s.
  return show.Append(tweens->RotateBy(arrow, {0.0f, kArrowSpin, 0.0f}, kArrowSpinTime))
      .Append(tweens->Scale(arrow, 0.0f, kArrowShrinkTime))
      .AppendCallback([arrow, scale] {
        if (!arrow) return;
        arrow->SetActive(false);
        // The arrow belongs to the caller and is used again, so it must not keep the zero scale:
        // the next call would take that as its full size.
        arrow->SetLocalScale(scale);
      }, arrow);
}

engine::Sequence Show3DArrow(const glm::vec3& pos, float angle) {
  // While a marker is still nodding, a further call leaves it alone and returns an empty sequence.
  if (g_nodArrow) return {};
  engine::Scene* scene = CGameManager::RootScene();
  engine::TweenSystem* tweens = Tweens(nullptr);
  if (!scene || !tweens) return {};
  engine::Object& marker = scene->CreateObject("Arrow3D");
  const glm::vec4 colour = scene->ServiceOrDefault<GameLook>().nodArrow;
  marker.Add<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(engine::mesh::Cone(kNodArrowRadius, kNodArrowHeight, colour)));
  marker.SetPosition(pos);
  marker.SetLocalEuler({0.0f, angle, 0.0f});
  marker.SetLocalScale(kNodArrowScale);
  g_nodArrow = engine::Ref<engine::Object>(marker);
  const engine::Ref<engine::Object> ref = g_nodArrow;
  engine::Sequence nod = tweens->NewSequence(ref);
  // Each nod goes 0.5 forward and the same way back, so the marker ends where it began. Five nods
  // of 0.8 s last 4 s.
  for (int i = 0; i < kNods; ++i)
    nod.Append(tweens->MoveAlongAxis(ref, {0, 0, 1}, kNodDistance, kNodTime).SetEase(engine::Ease::Linear))
        .Append(tweens->MoveAlongAxis(ref, {0, 0, 1}, -kNodDistance, kNodTime).SetEase(engine::Ease::Linear));
  // The marker was made here, so it is destroyed here as well, and that also frees g_nodArrow for
  // the next call.
  return nod.AppendCallback([ref] { if (ref) ref->GetScene()->Destroy(ref); }, ref);
}

void SetButtonActive(const engine::Ref<engine::Button>& btn, float defaultScale) {
  engine::TweenSystem* tweens = btn ? Tweens(&btn->GetObject()) : nullptr;
  if (!tweens) return;
  engine::Object& o = btn->GetObject();
  // Takes effect at once, so the button can be pressed while it is still fading and swelling.
  btn->SetInteractable(true);
  GroupAlpha(*tweens, engine::Ref<engine::AlphaGroup>(GroupOf(o)), 1.0f, kButtonFade);
  const engine::Ref<engine::Object> obj(o);
  // Runs alongside the alpha fade. A defaultScale of 0.5 swells to 0.6 in 0.2 s and settles at 0.5
  // in another 0.1 s. The resting size is passed in and not read from the object, so a call made
  // during a swell still aims at the right size.
  tweens->NewSequence(obj)
      .Append(tweens->Scale(obj, defaultScale * kButtonSwell, kButtonSwellTime))
      .Append(tweens->Scale(obj, defaultScale, kButtonSettle));
}

void SetButtonDeActive(const engine::Ref<engine::Button>& btn) {
  engine::TweenSystem* tweens = btn ? Tweens(&btn->GetObject()) : nullptr;
  if (!tweens) return;
  // Input stops at once, and the fade to half alpha follows. The scale is left alone.
  btn->SetInteractable(false);
  GroupAlpha(*tweens, engine::Ref<engine::AlphaGroup>(GroupOf(btn->GetObject())), kButtonOffAlpha, kButtonFade);
}

engine::Tween MoveIn(const engine::Ref<engine::Object>& obj, float time, float delay) {
  engine::TweenSystem* tweens = Tweens(obj.TryGet());
  if (!tweens) return {};
  const glm::vec3 at = obj->LocalPosition();
  // Placed off to the side before it is switched on, so it does not show at its old place first.
  // The slide ends at local x = 0 whatever x the object had; y and z are kept.
  obj->SetLocalPosition({kSlideDistance, at.y, at.z});
  obj->SetActive(true);
  return tweens->MoveLocal(obj, {0.0f, at.y, at.z}, time).SetEase(engine::Ease::InOutBack).SetDelay(delay);
}

engine::Sequence MoveOut(const engine::Ref<engine::Object>& obj, float time, float delay, std::function<void()> endAction) {
  engine::TweenSystem* tweens = Tweens(obj.TryGet());
  if (!tweens) return {};
  // Noted at the call, before the delay and the slide, so the hidden object can be put back where
  // it stood.
  const glm::vec3 at = obj->LocalPosition();
  return tweens->NewSequence(obj)
      .AppendInterval(delay)
      .Append(tweens->MoveBy(obj, {kSlideDistance, 0.0f, 0.0f}, time).SetEase(engine::Ease::InOutBack))
      .AppendCallback([obj, at, endAction = std::move(endAction)] {
        if (obj) {
          obj->SetLocalPosition(at);
          obj->SetActive(false);
        }
        // Runs last, when the object is already back in place and hidden, so the action may show
        // it again.
        if (endAction) endAction();
      }, obj);
}

void FadeOutInObject(const engine::Ref<engine::Object>& obj, float time, bool isIn) {
  engine::TweenSystem* tweens = Tweens(obj.TryGet());
  if (!tweens) return;
  std::vector<engine::MeshRenderer*> meshes;
  obj->GetAllInChildren(meshes);
  // Each mesh gets its own tween from its present alpha, so parts that start at different
  // strengths all reach the same end. The objects' active state is not changed.
  for (engine::MeshRenderer* m : meshes) {
    const engine::Ref<engine::MeshRenderer> mesh(m);
    tweens->Float(mesh, [mesh] { return mesh ? mesh->tint.a : 0.0f; }, [mesh](float a) { if (mesh) mesh->tint.a = a; },
                  isIn ? 1.0f : 0.0f, time);
  }
}

engine::Sequence ShowCanvasObjAndFadeOut(const engine::Ref<engine::Object>& obj, float time, int id) {
  engine::TweenSystem* tweens = Tweens(obj.TryGet());
  if (!tweens) return {};
  // A repeated call with the same id replaces the running show and does not compete with it. The
  // alpha stays where the stopped one left it, and the new fade goes on from there. Another object
  // shown under the same id is cut short too.
  tweens->KillById(id);
  const engine::Ref<engine::AlphaGroup> group(GroupOf(*obj));
  obj->SetActive(true);
  // With time = 2 the show lasts 0.2 + 2 + 0.2 = 2.4 s. The object stays active afterwards, just
  // at alpha 0.
  return tweens->NewSequence(obj)
      .SetId(id)
      .Append(GroupAlpha(*tweens, group, 1.0f, kGroupFade))
      .AppendInterval(time)
      .Append(GroupAlpha(*tweens, group, 0.0f, kGroupFade));
}

void ShowObjAfterBlackFade(const engine::Ref<engine::Object>& obj) {
  CGameManager* root = CGameManager::instance;
  engine::TweenSystem* tweens = Tweens(obj.TryGet());
  if (!root || !tweens) return;
  engine::Object* dimmer = root->GetBlockBG(CGameManager::ID_BLOCK_BG::BLACK_MOST_HIGH);
  const engine::Ref<engine::AlphaGroup> group = dimmer ? engine::Ref<engine::AlphaGroup>(GroupOf(*dimmer)) : nullptr;
  FadeInObj(group, kBlackFade);
  // The dimmer's fades run outside this sequence, and using kBlackFade for both the fades and the
  // waits keeps them in step. The object bounces in at 1 s, when the black is complete, and the
  // black starts to clear at 2 s.
  tweens->NewSequence(obj)
      .AppendInterval(kBlackFade)
      .AppendCallback([obj] { Boyon(obj); }, obj)
      .AppendInterval(kBlackFade)
      .AppendCallback([group] { FadeOutObj(group, kBlackFade); });
}

engine::Object* ShowTalkText(const engine::Ref<engine::Object>& target, const std::string& str, float time, float scale,
                             float moveYDir, int /*type*/, bool isSetChild, bool isQuick) {
  engine::TweenSystem* tweens = Tweens(target.TryGet());
  if (!tweens) return nullptr;
  engine::Scene& scene = *target->GetScene();
  // As a child the text follows the target when it moves; otherwise it stays where it was spoken.
  engine::Object& text = scene.CreateObject("TalkText", isSetChild ? target.TryGet() : nullptr);
  text.Add<engine::WorldLabel>(str, engine::TextStyle{.size = kTalkTextSize});
  text.SetPosition(SeenAt(target->Position()));
  // Starts at nothing, as the first tween grows it to `scale`.
  text.SetLocalScale(0.0f);
  const engine::Ref<engine::Object> ref(text);
  const float grow = isQuick ? kTalkGrowQuick : kTalkGrow;
  // Growing and drifting by moveYDir happen together through Join. With time = 1 and the normal
  // growth of 0.2 s, the text starts to shrink 1.2 s after the call; isQuick shortens only the
  // growth.
  tweens->NewSequence(ref)
      .Append(tweens->Scale(ref, scale, grow))
      .Join(tweens->MoveBy(ref, {0.0f, moveYDir, 0.0f}, grow))
      .AppendInterval(time)
      .AppendCallback([ref] { Shun(ref, kTalkShrink); }, ref);
  return &text;
}

// The parameters are taken by value because the routine is suspended between texts, and references
// could outlive what the caller passed.
engine::Routine ShowTalkTextList(engine::Ref<engine::Object> host, engine::Ref<engine::Object> target,
                                 std::vector<std::string> strs, float margineTime, float scale, float moveYDir,
                                 bool isSetChild) {
  for (const std::string& str : strs) {
    // Tested again before each text, since the target may have been destroyed during the wait.
    if (!target) break;
    ShowTalkText(target, str, margineTime, scale, moveYDir, kPlainTalk, isSetChild);
    // With margineTime = 1 the next text starts after 1.2 s, just as the one before it begins to
    // shrink.
    co_await engine::Seconds(margineTime + kTalkShrink);
  }
  // Reached after the last text and also when the target is lost, so the host is removed either
  // way. It must be an object the caller can give up.
  if (engine::Object* gone = host.TryGet()) gone->GetScene()->Destroy(*gone);
}

engine::Object* Draw3DLine(const glm::vec3& start, const glm::vec3& end, float lineWidth, const glm::vec4& color) {
  engine::Scene* scene = CGameManager::RootScene();
  if (!scene) return nullptr;
  const glm::vec3 way = end - start;
  const float length = glm::length(way);
  engine::Object& line = scene->CreateObject("Line3D");
  auto& mesh = line.Add<engine::MeshRenderer>(
      std::make_shared<const engine::Mesh>(engine::mesh::Box({length, lineWidth, kLineDepth}, color)));
  // Neither outlined nor lit, so the line shows in its plain colour at its given width.
  mesh.outline = 0.0f;
  mesh.lit = false;
  // The box extends equally to both sides of its centre, so it goes at the midpoint. From (0, 0,
  // 0) to (3, 4, 0) the bar is 5 long, centred at (1.5, 2, 0) and turned by about 53 degrees.
  line.SetPosition(start + way * 0.5f);
  // A bar along x turned about z to the way as the camera sees it.
  line.SetLocalEuler({0.0f, 0.0f, glm::degrees(std::atan2(way.y, way.x))});
  return &line;
}

void OpenAppPage() {
  engine::Scene* scene = CGameManager::RootScene();
  // Does nothing when there is no root scene or the scene has no device.
  if (engine::Device* device = scene ? HostAccess::DeviceOf(*scene) : nullptr) device->OpenUrl(kAppPage);
}

}  // namespace game::GameUtility
