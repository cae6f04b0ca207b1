#pragma once
// Touch catchers. A Blocker takes every touch on its rectangle, even at alpha 0, so nothing
// beneath hears it; onTap hears a tap on it (a tap beside a popup). A Dimmer is a full-screen
// blocker with a dark veil, shown while any of its users holds it: every Hold is matched by one
// Release, and extra releases never take the count below zero.
#include "engine/ui/Event.h"
#include "engine/ui/Pointable.h"

namespace engine {

class Blocker : public Pointable {
 public:
  Event<> onTap;
  Blocker() { catchWhenClear = true; }
  bool TakesPress() const override { return true; }
  void OnClick(const Pointer&) override { onTap.Invoke(); }
};

class Dimmer : public Blocker {
 public:
  void Hold();
  void Release();
  int Holders() const { return holders_; }
  bool Shown() const { return holders_ > 0; }

 protected:
  void OnCreate() override;

 private:
  void Show();
  int holders_ = 0;
};

}  // namespace engine
