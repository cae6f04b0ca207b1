#pragma once
// The battle's controls and gauges: the two control halves under every other widget, the super
// button (Space on a keyboard), and the own character's stamina and super gauges. They read and
// call the game; they hold no rules of their own.
#include "engine/core/Handle.h"
#include "engine/render/ui/Canvas.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/Pointable.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaCtrlBtn.h"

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

// Fills the gauges from the own character and fires its super when the gauge is full.
class OwnCharaGauges : public engine::Component {
 public:
  engine::Ref<engine::Gauge> m_stamina, m_super, m_life;
  engine::Ref<engine::Object> m_superReady;  // shown while the super can be fired

  void FireSuper();

 protected:
  void OnUpdate() override;
};

// The super button: a tap fires the super when it is ready.
class SuperButton : public engine::Pointable {
 public:
  explicit SuperButton(engine::Ref<OwnCharaGauges> gauges) : gauges_(std::move(gauges)) {}
  bool TakesPress() const override { return true; }
  void OnClick(const engine::Pointer&) override {
    if (OwnCharaGauges* g = gauges_.TryGet()) g->FireSuper();
  }

 private:
  engine::Ref<OwnCharaGauges> gauges_;
};

}  // namespace content
