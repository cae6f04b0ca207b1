/*
 * Holds a button's look, pressed and interactable state and repaints its parts from the theme
 * whenever one changes. Release, cancel and disable share one path that lifts the face, while a
 * click only raises the event.
 */
#include "engine/ui/Button.h"

#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace engine {

void Button::SetParts(Image& face, Image& lip, Label* label) {
  face_ = Ref<Image>(face);
  lip_ = Ref<Image>(lip);
  label_ = Ref<Label>(label);
  Refresh();
}

void Button::SetInteractable(bool interactable) {
  interactable_ = interactable;
  // Ends a press in progress, so the face does not stay sunk.
  if (!interactable) pressed_ = false;
  Refresh();
}

void Button::SetLook(Look look) {
  look_ = look;
  Refresh();
}

void Button::OnPress(const Pointer&) {
  pressed_ = true;
  Refresh();
}

void Button::OnRelease(const Pointer&, bool) { OnCancel(); }

void Button::OnCancel() {
  pressed_ = false;
  Refresh();
}

void Button::OnClick(const Pointer&) {
  if (interactable_) onClick.Invoke();
}

void Button::OnDisable() { OnCancel(); }

void Button::Refresh() {
  Image* face = face_.TryGet();
  Image* lip = lip_.TryGet();
  if (!face || !lip || !GetObject().InScene()) return;
  const Theme& theme = Theme::Of(GetScene());
  const Theme::Paint& paint = interactable_ ? theme.For(look_) : theme.disabled;
  face->color = paint.face;
  lip->color = paint.lip;
  if (Label* label = label_.TryGet()) label->SetColour(paint.text);
  // The face is the button's rectangle less the lip's height; up, it stands on the lip.
  if (auto* w = face->GetObject().Get<Widget>()) {
    // With a lip of 12 units the face sits 6 above centre when up and 6 below when pressed, level
    // with the lip.
    const float lift = pressed_ ? -theme.lipHeight * 0.5f : theme.lipHeight * 0.5f;
    w->SetOffset({0.0f, lift});
  }
}

}  // namespace engine
