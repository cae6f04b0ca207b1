#pragma once
// Dialogs and dimmers: the common popups made from their templates, the speech bubble, the plain
// dimmer controls and the black fade around a screen change.
#include <array>
#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "game/app/CGameManager.h"
#include "game/app/popup/Popup.h"
#include "game/app/popup/InputText.h"
#include "game/app/popup/PopupShippo.h"

namespace game::GameUtility {

inline constexpr const char* kPopupTwoButtons = "Prefab/UI/Popup_common";
inline constexpr const char* kPopupOneButton = "Prefab/UI/Popup_common_oneBtn";
inline constexpr const char* kPopupThreeChoices = "Prefab/UI/Popup_common_3choice";
inline constexpr const char* kPopupBubble = "Prefab/UI/GeneralPopup_shippo";
inline constexpr const char* kInputTextDialog = "Prefab/UI/InputTextDialog";
// The button-less notes, by colour index: plain, red, big, brown, new.
inline constexpr std::array<const char*, 5> kPopupNoneBtn = {
    "Prefab/UI/Popup_noneBtn", "Prefab/UI/Popup_noneBtn_red", "Prefab/UI/Popup_noneBtn_big",
    "Prefab/UI/Popup_noneBtn_brown", "Prefab/UI/Popup_noneBtn_new"};

// Text ids of the table that these popups show.
inline constexpr int kQuitGameText = 66;

// The common popup under the main canvas, from the one- or two-button template by isOneBtn,
// closed by destroying it unless the request says otherwise; none when the template or the canvas
// is missing (logged).
//
//   GameUtility::ShowPopup({.str = text, .isOneBtn = true, .fadeColorBlack = true});
Popup* ShowPopup(PopupRequest request);
// A popup of any template (the three-choice one has a third button and labels); `setBGID` dims behind it.
engine::Object* ShowPopupByName(std::string_view resName, PopupRequest request, CGameManager::ID_BLOCK_BG setBGID);
// A note without buttons at localPos (main canvas units), from the template of colorIdx: it
// appears `offset` seconds after the call and closes itself `time` seconds after that. None
// (logged) for an index without a template.
Popup* ShowPopupNoneBtn(const std::string& str, const glm::vec3& localPos, float time, float offset = 0.0f,
                        int posID = -1, int colorIdx = 0);
// The name dialog under the main canvas, bouncing in; the accepted text goes to `action`.
InputText* ShowInputTextDialog(std::string_view title, std::string_view leftText, std::string_view rightText,
                               InputText::Action action);
// "Quit the game?" over the black dimmer; OK quits through the platform.
Popup* ShowQuitGamePopup(PopupAction cancel);
// The popups under the main canvas that are open and not on their way out, the topmost last.
std::vector<Popup*> OpenPopups();

// Where the speech bubble goes for a point of the canvas: moved off the point so that the corner
// nearest the canvas's centre touches it, with the tail in that corner.
struct BubblePlace {
  glm::vec3 position{0.0f};
  PopupShippo::POS_SHIPPO tail = PopupShippo::POS_SHIPPO::NONE;
};
BubblePlace PlaceBubble(const glm::vec3& pos, const glm::vec2& size);
// The speech bubble pointing at `pos` (main canvas units), gone after `time` seconds.
PopupShippo* ShowGeneralPopup(std::string_view str, const glm::vec3& pos, float time);
// The object's world position in the main canvas's own space, to aim the bubble at a widget.
glm::vec3 GetCanvasPos(const engine::Object& obj);

// Plain dimmer control, not counted with the popups' dimmers. isColorWhite shows a clear one that
// only catches touches.
void ShowBlackBG(CGameManager::ID_BLOCK_BG id, float delay = 0.0f, bool noneFadeAnim = false, bool isColorWhite = false,
                 float fadeTime = 0.3f);
void CloseBlackBG(CGameManager::ID_BLOCK_BG id, bool noneFadeAnim = false, float fadeTime = 0.3f);
// Fades the world to black, runs the action at full black, and fades back (1.5 s in all).
void ShowFuncAfterBlackFade(PopupAction action);

}  // namespace game::GameUtility
