#pragma once
// Every dialog of the game: a panel made from a template under the main canvas, with a message,
// a title and up to three buttons whose actions the caller gives. It scales in when it opens and
// out when it closes, may close itself after a time, and may dim the screen behind it with one of
// the root's dimmers, counted so that stacked popups share one.
//
// A press on any of its buttons runs the caller's action, then the close. The first press marks
// the popup closing and later presses (a double tap, the other button) do nothing, so an action
// runs once and the dimmer count drops once.
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/Event.h"
#include "game/app/CGameManager.h"

namespace game {

using PopupAction = std::function<void()>;

class Popup : public engine::Component {
 public:
  using ID_BLOCK_BG = CGameManager::ID_BLOCK_BG;

  static constexpr float kOpenSeconds = 0.3f;
  static constexpr float kCloseSeconds = 0.2f;
  static constexpr float kDimmerAlpha = 0.3f;

  // ---- wired by the template; any of them may be missing
  engine::Ref<engine::Button> m_button_ok;
  engine::Ref<engine::Button> m_button_cancel;
  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Label> m_text;
  engine::Ref<engine::Label> m_okBtnText;
  engine::Ref<engine::Button> m_button_ok2;  // the three-choice template's third button
  std::vector<engine::Ref<engine::Label>> m_buttonTexts;  // button labels, in template order

  int m_posID = -1;  // the caller's position id, kept for it
  ID_BLOCK_BG BG_ID = ID_BLOCK_BG::NONE;
  // Open popups that show a dimmer.
  static inline int s_bgRefCnt = 0;

  // Fills and opens the popup. An empty str keeps the template's message; an empty title clears
  // it. With time above 0 it closes itself time + offset seconds after the call. isOneBtn is
  // carried for the callers: the one-button form is a template of its own.
  void ShowPopup(const std::string& str, const std::string& title, PopupAction eventA = {}, PopupAction eventB = {},
                 bool isOneBtn = false, float time = 0.0f, float offset = 0.0f, int posID = -1,
                 std::optional<glm::vec3> position = std::nullopt, bool isDestroy = true, bool fadeColorBlack = false,
                 float fontSize = 0.0f, const std::string& okBtnText = {}, PopupAction ok2Event = {},
                 const std::vector<std::string>& btnTextArr = {}, int fontIdx = -1);

  // After `offset` seconds it appears and grows back to its own scale, overshooting a little.
  void Open(float offset, int posID, std::optional<glm::vec3> position);
  // Shrinks away, then hides (and is destroyed when `destroy`). Only the first close counts.
  void Close(bool destroy);
  void CloseDestroy() { Close(true); }
  void CloseNoneDestroy() { Close(false); }
  bool Closing() const { return closing_; }
  // Counts the openings, so that a self-close timer never closes a later one.
  int Openings() const { return openings_; }

  // Shows dimmer `id` behind the popup and counts it; NONE shows and counts nothing.
  void SetBG(ID_BLOCK_BG id);

  // The caller's action on the OK (or cancel) button, or on a given one of this popup's buttons.
  // A button holds one caller action: a second call replaces the first, so a popup shown twice
  // never runs an action twice per press. Nothing for a missing button or action.
  void SetEvent(bool isOKbutton, PopupAction action);
  void SetEvent(const engine::Ref<engine::Button>& button, PopupAction action);

 protected:
  void OnDestroy() override;

 private:
  struct Slot {
    engine::Ref<engine::Button> button;
    PopupAction action;
    bool closeOnPress = false;
    bool destroyOnClose = true;
  };

  Slot* SlotFor(const engine::Ref<engine::Button>& button);
  void Pressed(const engine::Ref<engine::Button>& button);
  void Shrink(bool destroy);
  void SetCloseOnPress(bool destroy);
  void ReleaseBG();

  std::vector<Slot> slots_;
  bool closing_ = false;
  bool countsBG_ = false;
  float restScale_ = 0.0f;  // the scale it opens to: its own, remembered across closes
  int openings_ = 0;
};

}  // namespace game
