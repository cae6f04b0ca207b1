#pragma once
// A horizontal slider with a value from 0 to 1: press anywhere on it or drag the knob. onChange
// hears every new value, onRelease the value the finger let go at.
#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/ui/Event.h"
#include "engine/ui/Pointable.h"

namespace engine {

class Slider : public Pointable {
 public:
  Event<float> onChange;
  Event<float> onRelease;
  bool interactable = true;

  float Value() const { return value_; }
  void SetValue(float value, bool notify = false);

  void SetParts(Image& fill, Image& knob);

  bool TakesPress() const override { return true; }
  bool TakesDrag() const override { return true; }
  bool Interactable() const override { return interactable; }
  void OnPress(const Pointer& p) override { Follow(p); }
  void OnDrag(const Pointer& p) override { Follow(p); }
  void OnRelease(const Pointer&, bool) override { onRelease.Invoke(value_); }

 private:
  void Follow(const Pointer& p);
  void Show();

  Ref<Image> fill_, knob_;
  float value_ = 0.0f;
};

}  // namespace engine
