/*
 * Makes popups by copying a template under the root's main canvas and handing the request to the
 * component found on the copy, and fades the root's dimmers by tweening the alpha of their colour.
 * Everything goes through CGameManager::instance and the root scene's tween service, so popup
 * calls give null and plain dimmer calls do nothing while these are missing. Dimmer calls begin
 * with TakeVeil, which finds the dimmer and stops its running fades, and then set an alpha at once
 * or start FadeVeil. The black fade chains two such fades around the caller's action.
 */
#include "game/app/GameUtilityPopup.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Widget.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/HostAccess.h"
#include "game/data/CSaveData.h"

namespace game::GameUtility {
namespace {

using ID_BLOCK_BG = CGameManager::ID_BLOCK_BG;
using POS_SHIPPO = PopupShippo::POS_SHIPPO;

constexpr float kBubbleGap = 20.0f;  // between the pointed-at place and the bubble's corner
constexpr float kBubbleIn = 0.2f, kBubbleOvershoot = 1.2f, kBubbleStartScale = 0.8f;
constexpr float kBubbleOut = 0.3f;
constexpr float kDimmerFadedIn = 0.25f;
constexpr float kDimmerShown = 0.5f;
constexpr float kBlackFade = 0.5f;  // each way
constexpr float kBlackHold = 0.5f;  // at full black, after the action

engine::Object* MainCanvas() {
  CGameManager* root = CGameManager::instance;
  return root && root->m_mainCanvas ? &root->m_mainCanvas->GetObject() : nullptr;
}

engine::TweenSystem* RootTweens() {
  engine::Scene* scene = CGameManager::RootScene();
  return scene ? scene->GetService<engine::TweenSystem>() : nullptr;
}

// A copy of the template under the main canvas, unturned, at the template's place and scale.
engine::Object* MakeUnderCanvas(std::string_view resName) {
  engine::Object* canvas = MainCanvas();
  // The canvas is checked first, so that no copy is made that would have no parent to go under.
  engine::Object* o = canvas ? CreateObject(resName) : nullptr;
  if (!o) {
    engine::log::Error(std::string(resName) + ": ポップアップを作れない");
    return nullptr;
  }
  o->SetParent(canvas, false);
  o->SetLocalEuler(glm::vec3(0.0f));
  return o;
}

// The colour a dimmer shows: its UI image's, or its world sprite's.
glm::vec4* VeilColour(engine::Object& dimmer) {
  if (auto* image = dimmer.Get<engine::Image>()) return &image->color;
  if (auto* sprite = dimmer.Get<engine::SpriteRenderer>()) return &sprite->color;
  return nullptr;
}

// A dimmer of the root's that can be faded: its object, its colour, and the tweens to fade it
// with, its running fades already stopped. Empty when any of them is missing.
struct Veil {
  engine::Object* dimmer = nullptr;
  glm::vec4* colour = nullptr;
  engine::TweenSystem* tweens = nullptr;
  // The dimmer needs no test of its own, since a colour is only ever found through one. Self()
  // dereferences it and so may be called only on a veil that tests true.
  explicit operator bool() const { return colour && tweens; }
  engine::Ref<engine::Object> Self() const { return engine::Ref<engine::Object>(*dimmer); }
};

Veil TakeVeil(ID_BLOCK_BG id) {
  CGameManager* root = CGameManager::instance;
  Veil veil;
  veil.dimmer = root ? root->GetBlockBG(id) : nullptr;
  veil.colour = veil.dimmer ? VeilColour(*veil.dimmer) : nullptr;
  veil.tweens = RootTweens();
  // Without this an older fade would go on writing the same alpha as the new one. Fades are found
  // by their owner, which is why FadeVeil starts them on the dimmer itself.
  if (veil) veil.tweens->KillAllOf(veil.Self());
  return veil;
}

// Looks the colour up again at each read and write instead of keeping a pointer, so a dimmer
// destroyed during the fade reads as 0 and is not written. The tween service is used unchecked:
// call this only after TakeVeil gave a veil that tests true.
engine::Tween FadeVeil(const engine::Ref<engine::Object>& dimmer, float to, float seconds) {
  auto colour = [dimmer] { return dimmer ? VeilColour(*dimmer) : nullptr; };
  return RootTweens()
      ->Float(dimmer, [colour] { glm::vec4* c = colour(); return c ? c->a : 0.0f; },
              [colour](float a) { if (glm::vec4* c = colour()) c->a = a; }, to, seconds)
      .SetEase(engine::Ease::Linear);
}

void Quit() {
  engine::log::Info("ゲーム終了");
  engine::Scene* scene = CGameManager::RootScene();
  if (engine::Device* device = scene ? HostAccess::DeviceOf(*scene) : nullptr) device->Quit();
}

}  // namespace

Popup* ShowPopup(PopupRequest request) {
  engine::Object* o = MakeUnderCanvas(request.isOneBtn ? kPopupOneButton : kPopupTwoButtons);
  Popup* popup = o ? o->Get<Popup>() : nullptr;
  if (!popup) return nullptr;
  popup->ShowPopup(std::move(request));
  return popup;
}

engine::Object* ShowPopupByName(std::string_view resName, PopupRequest request, ID_BLOCK_BG setBGID) {
  engine::Object* o = MakeUnderCanvas(resName);
  Popup* popup = o ? o->Get<Popup>() : nullptr;
  if (!popup) return nullptr;
  popup->ShowPopup(std::move(request));
  popup->SetBG(setBGID);
  return o;
}

Popup* ShowPopupNoneBtn(const std::string& str, const glm::vec3& localPos, float time, float offset, int posID,
                        int colorIdx) {
  // Tested before the cast to size_t, where a negative index would turn into a huge one. With five
  // templates the valid indices are 0 to 4.
  if (colorIdx < 0 || colorIdx >= static_cast<int>(kPopupNoneBtn.size())) {
    engine::log::Warning("ボタン無しポップアップの色が無い: " + std::to_string(colorIdx));
    return nullptr;
  }
  engine::Object* o = MakeUnderCanvas(kPopupNoneBtn[static_cast<size_t>(colorIdx)]);
  Popup* popup = o ? o->Get<Popup>() : nullptr;
  if (!popup) return nullptr;
  popup->ShowPopup({.str = str, .time = time, .offset = offset, .posID = posID, .position = localPos});
  return popup;
}

InputText* ShowInputTextDialog(std::string_view title, std::string_view leftText, std::string_view rightText,
                               InputText::Action action) {
  engine::Object* o = MakeUnderCanvas(kInputTextDialog);
  InputText* dialog = o ? o->Get<InputText>() : nullptr;
  if (!dialog) return nullptr;
  dialog->Init(title, leftText, rightText, std::move(action));
  Boyon(engine::Ref<engine::Object>(*o));
  return dialog;
}

std::vector<Popup*> OpenPopups() {
  std::vector<Popup*> open;
  CGameManager* root = CGameManager::instance;
  if (engine::Canvas* canvas = root ? root->m_mainCanvas.TryGet() : nullptr) canvas->GetObject().GetAllInChildren(open);
  // Popups still playing their way out remain in the tree, so they are dropped here. remove_if
  // keeps the order of the rest, and with it the topmost popup last.
  open.erase(std::remove_if(open.begin(), open.end(), [](const Popup* p) { return p->Closing(); }), open.end());
  return open;
}

Popup* ShowQuitGamePopup(PopupAction cancel) {
  return ShowPopup({.str = CSaveData::s_textTable.GetTextData(kQuitGameText),
                    .eventA = Quit,
                    .eventB = std::move(cancel),
                    .fadeColorBlack = true});
}

// The bubble goes toward the canvas's centre by half its size plus the gap. For pos (-100, 50) and
// size (200, 100), hx is 120 and hy is 70, so the centre lands at (20, -20) with the tail LEFT_UP,
// and that corner lies at (-80, 30), 20 units off the point on each axis. A coordinate of exactly
// 0 counts as right or down.
BubblePlace PlaceBubble(const glm::vec3& pos, const glm::vec2& size) {
  const float hx = size.x * 0.5f + kBubbleGap, hy = size.y * 0.5f + kBubbleGap;
  const bool left = pos.x < 0.0f, up = pos.y > 0.0f;
  BubblePlace place;
  place.position = {pos.x + (left ? hx : -hx), pos.y + (up ? -hy : hy), pos.z};
  place.tail = left ? (up ? POS_SHIPPO::LEFT_UP : POS_SHIPPO::LEFT_DOWN) : (up ? POS_SHIPPO::RIGHT_UP : POS_SHIPPO::RIGHT_DOWN);
  return place;
}

PopupShippo* ShowGeneralPopup(std::string_view str, const glm::vec3& pos, float time) {
  engine::Object* o = MakeUnderCanvas(kPopupBubble);
  PopupShippo* bubble = o ? o->Get<PopupShippo>() : nullptr;
  if (!bubble) return nullptr;
  const engine::Widget* rect = o->Get<engine::Widget>();
  // A template without a widget counts as having no size, which leaves just the gap as the offset.
  const BubblePlace place = PlaceBubble(pos, rect ? rect->GetPlace().sizeDelta : glm::vec2(0.0f));
  SetLocalPos(*o, place.position);
  o->SetActive(false);
  bubble->Init(str, place.tail);
  const engine::Ref<engine::Object> self(*o);
  Boyon(self, kBubbleIn, kBubbleOvershoot, kBubbleStartScale, 0.0f, 1.0f);
  // Set up together with the opening animation and given the display time, so the caller need not
  // close the bubble.
  Shun(self, kBubbleOut, 0.0f, false, time);
  return bubble;
}

glm::vec3 GetCanvasPos(const engine::Object& obj) {
  const engine::Object* canvas = MainCanvas();
  // With no canvas to convert into, the world position comes back unchanged.
  return canvas ? canvas->InverseTransformPoint(obj.Position()) : obj.Position();
}

void ShowBlackBG(ID_BLOCK_BG id, float delay, bool noneFadeAnim, bool isColorWhite, float fadeTime) {
  const Veil veil = TakeVeil(id);
  if (!veil) return;
  veil.dimmer->SetActive(true);
  // Both of these forms show at once and ignore delay and fadeTime. isColorWhite wins over
  // noneFadeAnim and changes the alpha only, not the colour's other channels. The instant dimmer
  // stands at 0.5, while the faded one below ends at 0.25.
  if (noneFadeAnim || isColorWhite) {
    veil.colour->a = isColorWhite ? 0.0f : kDimmerShown;
    return;
  }
  // Cleared before the delayed fade starts, so the dimmer is already active but invisible during
  // the delay.
  veil.colour->a = 0.0f;
  FadeVeil(veil.Self(), kDimmerFadedIn, fadeTime).SetDelay(delay);
}

void CloseBlackBG(ID_BLOCK_BG id, bool noneFadeAnim, float fadeTime) {
  const Veil veil = TakeVeil(id);
  if (!veil) return;
  if (noneFadeAnim) {
    veil.dimmer->SetActive(false);
    // The hidden dimmer keeps a visible shade, so switching its object on again shows it dimmed
    // and not clear.
    veil.colour->a = kDimmerShown;
    return;
  }
  veil.colour->a = 1.0f;
  const engine::Ref<engine::Object> self = veil.Self();
  // The object is switched off only once the fade has ended, and only if it still exists by then.
  FadeVeil(self, 0.0f, fadeTime).OnComplete([self] { if (self) self->SetActive(false); }, self);
}

// The action runs in both cases: at once, inside this call, when there is nothing to fade, and
// otherwise later from the sequence. Callers must not rely on it having run, or not having run,
// when this returns.
void ShowFuncAfterBlackFade(PopupAction action) {
  const Veil veil = TakeVeil(ID_BLOCK_BG::BLACK_MOST_HIGH_SPRITE);
  if (!veil) {
    if (action) action();  // no fade to wait for
    return;
  }
  const engine::Ref<engine::Object> self = veil.Self();
  *veil.colour = {0.0f, 0.0f, 0.0f, 0.0f};
  // Switched on only after the colour was set to clear black, so the colour left by an earlier use
  // is not seen.
  veil.dimmer->SetActive(true);
  // Black is reached at 0.5 s and the action runs there; the hold lasts until 1.0 s and gives the
  // new screen time to settle, and the dimmer is clear and switched off at 1.5 s. The action is
  // copied into the callback because the sequence outlives this call.
  veil.tweens->NewSequence(self)
      .Append(FadeVeil(self, 1.0f, kBlackFade))
      .AppendCallback([action] { if (action) action(); })
      .AppendInterval(kBlackHold)
      .Append(FadeVeil(self, 0.0f, kBlackFade))
      .AppendCallback([self] { if (self) self->SetActive(false); }, self);
}

}  // namespace game::GameUtility
