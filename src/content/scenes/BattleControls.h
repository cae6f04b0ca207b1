#pragma once
// The battle's controls and what drives its display on one device: the two control halves under
// every other widget, the feed from the own character to the display (Space presses the super
// or the cheer button, whichever shows), and a match clock that stands in for the room master's
// time messages. They read and call the game; they hold no rules of their own.
#include "engine/core/Handle.h"
#include "engine/render/ui/Canvas.h"
#include "engine/ui/Pointable.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaCtrlBtn.h"
#include "game/screens/CInGameUILayer.h"

namespace content {

// One half of the screen as a control button.
class ControlHalf : public engine::Pointable {
 public:
  ControlHalf(engine::Ref<game::CCharaCtrlBtn> buttons, bool right) : buttons_(std::move(buttons)), right_(right) {}
  bool TakesPress() const override { return true; }
  void OnPress(const engine::Pointer& pointer) override;
  void OnRelease(const engine::Pointer&, bool) override { Up(); }
  void OnCancel() override { Up(); }

 private:
  void Up();
  engine::Ref<game::CCharaCtrlBtn> buttons_;
  bool right_;
};

// Each frame the own character's gauges, heart and super readiness go to the display; when it
// falls, the cheer button comes up.
class OwnCharaFeed : public engine::Component {
 public:
  explicit OwnCharaFeed(engine::Ref<game::CInGameUILayer> display) : display_(std::move(display)) {}

 protected:
  void OnUpdate() override;

 private:
  engine::Ref<game::CInGameUILayer> display_;
  int shownHp_ = -1;
  bool down_ = false;
};

// Counts the match down from `seconds`, a whole second at a time, through the root, with the
// living members of each side; at zero the match ends and the display puts its buttons away.
class BattleClock : public engine::Component {
 public:
  BattleClock(engine::Ref<game::CInGameUILayer> display, int seconds) : display_(std::move(display)), left_(seconds) {}

 protected:
  void OnStart() override { Tick(); }
  void OnUpdate() override;

 private:
  void Tick();
  engine::Ref<game::CInGameUILayer> display_;
  int left_;
  float sinceTick_ = 0.0f;
};

}  // namespace content
