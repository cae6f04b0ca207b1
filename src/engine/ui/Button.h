#pragma once
// A button: a rounded face standing on a darker lip. Pressed, the face sinks onto the lip; not
// interactable, both grey and touches on it do nothing (nor reach what lies beneath).
// Its parts are made by the layout builder (Panel.h): "Lip", "Face" and the face's "Label".
#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/ui/Event.h"
#include "engine/ui/Pointable.h"
#include "engine/ui/Theme.h"

namespace engine {

class Button : public Pointable {
 public:
  Event<> onClick;

  void SetInteractable(bool interactable);
  bool Interactable() const override { return interactable_; }
  void SetLook(Look look);
  Look GetLook() const { return look_; }
  bool Pressed() const { return pressed_; }
  Label* GetLabel() const { return label_.TryGet(); }

  // The builder's wiring of the parts.
  void SetParts(Image& face, Image& lip, Label* label);

  bool TakesPress() const override { return true; }
  void OnPress(const Pointer&) override;
  void OnRelease(const Pointer&, bool) override;
  void OnCancel() override;
  void OnClick(const Pointer&) override;

 protected:
  void OnCreate() override { Refresh(); }  // a button built in a detached tree takes the scene's theme here
  void OnDisable() override;

 private:
  void Refresh();

  Ref<Image> face_, lip_;
  Ref<Label> label_;
  Look look_ = Look::Plain;
  bool interactable_ = true;
  bool pressed_ = false;
};

}  // namespace engine
