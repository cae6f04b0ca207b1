#pragma once
// What the back key does, decided from where the game stands: the first case that holds wins.
namespace game {

struct BackKeyState {
  bool popupOpen = false;     // a popup that is not closing stands over everything
  bool popupCancels = false;  // ... and it has a cancel button
  bool webViewOpen = false;
  bool secretTalkOpen = false;
  bool titleOpen = false;
  bool homeButtonShown = false;  // the in-match display's home button
  bool pastPreWait = false;      // a match has begun to gather
  bool tutorial = false;
  bool waitingForPlayers = false;  // the waiting layer is open while the match waits for players
};

enum class BackKeyAction {
  CancelPopup,   // the topmost popup's cancel, as a press would
  CloseWebViewToTitle,
  CloseSecretTalk,
  AskToQuit,
  Home,          // the match's home button
  ToTitle,       // the title, every other layer closed
  Nothing,
};

// While a popup is open, back answers it and nothing else: its cancel, or nothing where it has
// none (the privacy consent), so a second press never stacks a second popup.
inline BackKeyAction DecideBackKey(const BackKeyState& s) {
  if (s.popupOpen) return s.popupCancels ? BackKeyAction::CancelPopup : BackKeyAction::Nothing;
  if (s.webViewOpen) return BackKeyAction::CloseWebViewToTitle;
  if (s.secretTalkOpen) return BackKeyAction::CloseSecretTalk;
  if (s.titleOpen) return BackKeyAction::AskToQuit;
  if (s.homeButtonShown) return BackKeyAction::Home;
  if (!s.pastPreWait) return BackKeyAction::ToTitle;
  if (s.tutorial) return BackKeyAction::ToTitle;
  return s.waitingForPlayers ? BackKeyAction::Home : BackKeyAction::Nothing;
}

}  // namespace game
