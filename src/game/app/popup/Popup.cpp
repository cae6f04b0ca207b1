#include "game/app/popup/Popup.h"

#include <algorithm>

#include "engine/render/MeshRenderer.h"
#include "engine/render/ui/Image.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Scene.h"
#include "engine/text/TextService.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/GameUtilityObject.h"

namespace game {
namespace {

engine::TweenSystem* TweensOf(const engine::Object& o) {
  return o.InScene() ? o.GetScene()->GetService<engine::TweenSystem>() : nullptr;
}

bool FontExists(const engine::Scene& scene, int stack) {
  const auto* text = scene.GetService<engine::TextService>();
  return text && stack >= 0 && stack < text->StackCount();
}

// A dimmer's veil is a UI image, or a sprite for the one drawn in the world.
void TintVeil(engine::Object& dimmer, float alpha) {
  if (auto* image = dimmer.Get<engine::Image>()) image->color.a = alpha;
  else if (auto* sprite = dimmer.Get<engine::SpriteRenderer>()) sprite->color.a = alpha;
}

// Runs on the root, so it outlives the popup: the handle tells whether there is still one to close.
engine::Routine CloseAfter(engine::Ref<Popup> popup, int opening, float seconds, bool destroy) {
  co_await engine::Seconds(seconds);
  if (Popup* p = popup.TryGet(); p && p->Openings() == opening) p->Close(destroy);
}

}  // namespace

void Popup::ShowPopup(PopupRequest request) {
  if (request.fadeColorBlack) SetBG(ID_BLOCK_BG::BLACK_MOST_HIGH);
  if (m_text && !request.str.empty()) m_text->SetText(request.str);
  if (m_text && request.fontSize != 0.0f) m_text->SetSize(request.fontSize);
  if (m_title) m_title->SetText(request.title);
  // Any index off the table (not only -1) leaves the font as it is.
  const int fontIdx = request.fontIdx;
  if (m_text && fontIdx >= 0 && fontIdx < static_cast<int>(CGameManager::m_font.size())) {
    const int stack = CGameManager::m_font[static_cast<size_t>(fontIdx)];
    if (FontExists(GetScene(), stack)) {
      engine::TextStyle style = m_text->Style();
      style.font = stack;
      m_text->SetStyle(style);
    }
  }
  if (m_okBtnText && !request.okBtnText.empty()) m_okBtnText->SetText(request.okBtnText);
  ClearActions();
  if (request.eventA) SetEvent(true, std::move(request.eventA));
  if (request.eventB) SetEvent(false, std::move(request.eventB));
  if (request.ok2Event) SetEvent(m_button_ok2, std::move(request.ok2Event));
  const size_t labels = std::min(request.btnTextArr.size(), m_buttonTexts.size());
  for (size_t i = 0; i < labels; ++i)
    if (m_buttonTexts[i]) m_buttonTexts[i]->SetText(request.btnTextArr[i]);
  SetCloseOnPress(request.isDestroy);
  Open(request.offset, request.posID, request.position);
  CGameManager* root = CGameManager::instance;
  if (request.time > 0.0f && root)
    root->StartRoutine(
        CloseAfter(engine::Ref<Popup>(*this), openings_, request.time + request.offset, request.isDestroy));
}

void Popup::Open(float offset, int posID, std::optional<glm::vec3> position) {
  m_posID = posID;
  closing_ = false;
  ++openings_;
  engine::Object& o = GetObject();
  // A popup kept after a close sits at scale 0: it opens to the scale it had the first time.
  if (o.LocalScale().x > 0.0f) restScale_ = o.LocalScale().x;
  o.SetLocalScale(0.0f);
  if (position) GameUtility::SetLocalPos(o, *position);
  engine::TweenSystem* tweens = TweensOf(o);
  if (!tweens) return;
  const engine::Ref<engine::Object> self(o);
  tweens->KillAllOf(self);
  tweens->NewSequence(self)
      .AppendInterval(offset)
      .AppendCallback([self] { if (self) self->SetActive(true); }, self)
      .Append(tweens->Scale(self, restScale_, kOpenSeconds).SetEase(engine::Ease::OutBack));
}

void Popup::Close(bool destroy) {
  if (closing_) return;
  closing_ = true;
  Shrink(destroy);
}

void Popup::Shrink(bool destroy) {
  ReleaseBG();
  engine::Object& o = GetObject();
  engine::TweenSystem* tweens = TweensOf(o);
  const engine::Ref<engine::Object> self(o);
  auto end = [self, destroy] {
    engine::Object* gone = self.TryGet();
    if (!gone) return;
    gone->SetActive(false);
    if (destroy) gone->GetScene()->Destroy(*gone);
  };
  if (!tweens) return end();
  tweens->KillAllOf(self);
  tweens->NewSequence(self)
      .Append(tweens->Scale(self, 0.0f, kCloseSeconds).SetEase(engine::Ease::Linear))
      .AppendCallback(end, self);
}

void Popup::SetBG(ID_BLOCK_BG id) {
  if (id != heldBG_) ReleaseBG();
  BG_ID = id;
  CGameManager* root = CGameManager::instance;
  engine::Object* dimmer = root ? root->GetBlockBG(id) : nullptr;
  if (!dimmer) return;
  TintVeil(*dimmer, kDimmerAlpha);
  dimmer->SetActive(true);
  if (heldBG_ == id) return;  // shown on it again: still one count
  heldBG_ = id;
  ++s_bgRefCnt[static_cast<size_t>(id)];
}

void Popup::ReleaseBG() {
  if (heldBG_ == ID_BLOCK_BG::NONE) return;
  const ID_BLOCK_BG id = heldBG_;
  heldBG_ = ID_BLOCK_BG::NONE;
  int& users = s_bgRefCnt[static_cast<size_t>(id)];
  if (users >= 2) {
    --users;
    return;
  }
  users = 0;
  CGameManager* root = CGameManager::instance;
  if (engine::Object* dimmer = root ? root->GetBlockBG(id) : nullptr) dimmer->SetActive(false);
}

// A popup destroyed without its close (its screen went) lets go of the dimmer all the same.
void Popup::OnDestroy() { ReleaseBG(); }

void Popup::SetEvent(bool isOKbutton, PopupAction action) {
  SetEvent(isOKbutton ? m_button_ok : m_button_cancel, std::move(action));
}

void Popup::SetEvent(const engine::Ref<engine::Button>& button, PopupAction action) {
  if (!action) return;
  if (Slot* slot = SlotFor(button)) slot->actions.push_back(std::move(action));
}

void Popup::ClearActions() {
  for (Slot& slot : slots_) slot.actions.clear();
}

void Popup::SetCloseOnPress(bool destroy) {
  for (const engine::Ref<engine::Button>* button : {&m_button_ok, &m_button_cancel, &m_button_ok2})
    if (Slot* slot = SlotFor(*button)) {
      slot->closeOnPress = true;
      slot->destroyOnClose = destroy;
    }
}

// Each button gets one listener of the popup's, the first time it is given anything to do.
Popup::Slot* Popup::SlotFor(const engine::Ref<engine::Button>& button) {
  if (!button) return nullptr;
  for (Slot& slot : slots_)
    if (slot.button == button) return &slot;
  button->onClick.Add(engine::Ref<Popup>(*this), &Popup::Pressed, button);
  slots_.push_back(Slot{.button = button});
  return &slots_.back();
}

void Popup::Pressed(const engine::Ref<engine::Button>& button) {
  if (closing_) return;
  Slot* slot = SlotFor(button);
  if (!slot) return;
  // Copied: an action may show this popup again, which rewrites the slots.
  const std::vector<PopupAction> actions = slot->actions;
  const bool close = slot->closeOnPress, destroy = slot->destroyOnClose;
  if (close) closing_ = true;  // marked first: a press that comes while the actions run is late
  for (const PopupAction& action : actions) action();
  if (close) Shrink(destroy);
}

}  // namespace game
