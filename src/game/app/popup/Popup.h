#pragma once
// Every dialog of the game: a panel made from a template under the main canvas, with a message,
// a title and up to three buttons whose actions the caller gives. It scales in when it opens and
// out when it closes, may close itself after a time, and may dim the screen behind it with one of
// the root's dimmers, counted so that stacked popups share one.
//
// A press on any of its buttons runs the caller's action, then the close. The first press marks
// the popup closing and later presses (a double tap, the other button) do nothing, so an action
// runs once and the dimmer count drops once.
//
//   popup.ShowPopup({.str = text, .eventA = onOk, .time = 2.0f, .fadeColorBlack = true});
#include <array>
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

// What one showing of a popup holds; every field has the value most callers want.
struct PopupRequest {
  std::string str;                       // the message; empty keeps the template's
  std::string title;                     // empty clears the title
  PopupAction eventA;                    // on OK
  PopupAction eventB;                    // on cancel
  bool isOneBtn = false;                 // picks the one-button template where a popup is made
  float time = 0.0f;                     // above 0: closes itself time + offset seconds after the call
  float offset = 0.0f;                   // seconds before it appears
  int posID = -1;
  std::optional<glm::vec3> position;     // local position; where it stands when none
  bool isDestroy = true;                 // destroyed when it closes, else kept for another showing
  bool fadeColorBlack = false;           // dims behind it with the topmost dimmer
  float fontSize = 0.0f;                 // the message's size; 0 keeps it
  std::string okBtnText;                 // empty keeps the OK label
  PopupAction ok2Event;                  // on the third button
  std::vector<std::string> btnTextArr;   // the buttons' labels, in template order
  int fontIdx = -1;                      // into CGameManager::m_font; off the table keeps the font
};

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
  // Open popups that show each dimmer, by dimmer id: a dimmer hides when the last popup on it closes.
  static inline std::array<int, CGameManager::kBlockBgCount> s_bgRefCnt{};
  static int DimmerUsers(ID_BLOCK_BG id) {
    return id == ID_BLOCK_BG::NONE ? 0 : s_bgRefCnt[static_cast<size_t>(id)];
  }

  // Fills and opens the popup. The actions of an earlier showing are dropped first, so a popup
  // shown again runs only the new ones. isOneBtn is not read here: the one-button form is a
  // template of its own.
  void ShowPopup(PopupRequest request);

  // After `offset` seconds it appears and grows back to its own scale, overshooting a little.
  void Open(float offset, int posID, std::optional<glm::vec3> position);
  // Shrinks away, then hides (and is destroyed when `destroy`). Only the first close counts.
  void Close(bool destroy);
  void CloseDestroy() { Close(true); }
  void CloseNoneDestroy() { Close(false); }
  bool Closing() const { return closing_; }
  // The back key's answer: the cancel button, pressed. False for a popup without one.
  bool HasCancel() const { return static_cast<bool>(m_button_cancel); }
  void PressCancel() { Pressed(m_button_cancel); }
  // Counts the openings, so that a self-close timer never closes a later one.
  int Openings() const { return openings_; }

  // Shows dimmer `id` behind the popup and counts it there. A popup dims with one dimmer at a
  // time: given another (NONE too), it lets go of the one it had. NONE shows and counts nothing.
  void SetBG(ID_BLOCK_BG id);

  // Adds the caller's action to the OK (or cancel) button, or to a given one of this popup's
  // buttons; a press runs them in the order they were added. Nothing for a missing button or
  // action.
  void SetEvent(bool isOKbutton, PopupAction action);
  void SetEvent(const engine::Ref<engine::Button>& button, PopupAction action);

 protected:
  void OnDestroy() override;

 private:
  struct Slot {
    engine::Ref<engine::Button> button;
    std::vector<PopupAction> actions;
    bool closeOnPress = false;
    bool destroyOnClose = true;
  };

  Slot* SlotFor(const engine::Ref<engine::Button>& button);
  void Pressed(const engine::Ref<engine::Button>& button);
  void Shrink(bool destroy);
  void SetCloseOnPress(bool destroy);
  void ReleaseBG();
  void ClearActions();

  std::vector<Slot> slots_;
  bool closing_ = false;
  ID_BLOCK_BG heldBG_ = ID_BLOCK_BG::NONE;  // the dimmer this popup is counted on
  float restScale_ = 0.0f;  // the scale it opens to: its own, remembered across closes
  int openings_ = 0;
};

}  // namespace game
