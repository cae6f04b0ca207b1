#pragma once
// Two on/off widgets: a Toggle is a box that shows a tick, a Switch a track whose knob slides
// across. A tap flips either; onChange hears the new state (not when set from code quietly).
#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/ui/Event.h"
#include "engine/ui/Pointable.h"

namespace engine {

class OnOff : public Pointable {
 public:
  Event<bool> onChange;
  bool interactable = true;

  bool On() const { return on_; }
  void SetOn(bool on, bool notify = false);

  bool TakesPress() const override { return true; }
  bool Interactable() const override { return interactable; }
  void OnClick(const Pointer&) override { SetOn(!on_, true); }

 protected:
  virtual void Show() = 0;
  bool on_ = false;
};

class Toggle : public OnOff {
 public:
  void SetParts(Image& check);

 protected:
  void Show() override;

 private:
  Ref<Image> check_;
};

class Switch : public OnOff {
 public:
  static constexpr float kSlideRate = 18.0f;  // per second: the knob covers most of its way in 0.15 s

  void SetParts(Image& track, Image& knob);
  float KnobPosition() const { return knobAt_; }  // 0 off .. 1 on

 protected:
  void Show() override;
  void OnUpdate() override;

 private:
  void PlaceKnob();
  Ref<Image> track_, knob_;
  float knobAt_ = 0.0f;
};

}  // namespace engine
