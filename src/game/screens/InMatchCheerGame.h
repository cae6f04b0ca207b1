#pragma once
// The rhythm game a downed player may play over the battlefield instead of tapping the cheer
// button. The display starts it when the cheer button shows and ends it when the button hides;
// each judgement comes back through CInGameUILayer::OnClickOuenBtnSuper.
namespace game {

class InMatchCheerGame {
 public:
  virtual ~InMatchCheerGame() = default;
  virtual void StartInMatch() = 0;
  virtual void EndInMatch() = 0;
};

}  // namespace game
