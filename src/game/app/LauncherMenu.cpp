// The title's buttons: the mode menu and the friend-room plate, the start of a mode, the
// tutorial entry, the lucky offer's reward, the princess retry and the developer panel's tools.
#include <string>

#include "engine/animation/Animator.h"
#include "engine/core/Log.h"
#include "game/app/AdsManager.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/DeveloperBuild.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityGuard.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/GameUtilityShow.h"
#include "game/app/HostAccess.h"
#include "game/app/layers/CLayerController.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/battle/CCpuAI.h"
#include "game/battle/CharaAnimStates.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/net/CNetConnectManager.h"

namespace game {
namespace {

using LAYER_ID = CLayerController::LAYER_ID;
using Mode = CNetConnectManager::GAME_MODE;

constexpr int kModeMenuTitle = 121;
constexpr int kRoomNameMissing = 131;
constexpr int kRewardCapsText = 61;
// The two feature prompts: their texts, then their titles.
constexpr int kFeatureTexts[] = {68, 69};
// Read with the same index as the texts, so the order must match: text 68 goes with title 70, and
// 69 with 71.
constexpr int kFeatureTitles[] = {70, 71};
constexpr float kFeatureTextSize[] = {38.0f, 32.0f};  // by language: Japanese, English
constexpr float kLoginBonusSeconds = 0.3f;
constexpr float kLoginBonusRate = 1.2f;
constexpr float kLoginBonusFrom = 0.5f;
constexpr const char* kTutorialTitle = "TUTORIAL";
constexpr int kIntoBattle = 1;  // the avatar screen's mode on the way into a battle
constexpr int kGamesForFullMenu = 2;
constexpr int kRewardCaps = 3;
constexpr float kMenuSeconds = 0.2f;
constexpr float kMenuRate = 1.2f;
constexpr float kHelpSeconds = 0.3f;
constexpr float kHelpRate = 1.1f;
constexpr float kTutorialFade = 0.7f;
constexpr float kTutorialVolume = 0.3f;
constexpr float kTitleMusicVolume = 0.3f;
constexpr float kRewardSoundVolume = 0.5f;
constexpr int kDebugRate = 10;
constexpr int kDebugCoin = 10000;

// The room service reports no count of players online, so the count is none.
constexpr int kPlayersOnline = 0;

// A missing object counts as hidden. Only the object's own flag is asked, not whether a parent is
// hidden.
bool Shown(const engine::Ref<engine::Object>& o) { return o && o->ActiveSelf(); }
void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}

std::string Text(int id) { return CSaveData::s_textTable.GetTextData(id); }

// Called before leaving for the tutorial layer or the avatar screen; a missing character or
// animator is passed over.
void StopDance(const engine::Ref<CCharaController>& chara) {
  engine::Animator* animator = chara ? chara->GetAnimator() : nullptr;
  if (animator) animator->SetBool(chara_anim::kDanceMode, false);
}

}  // namespace

// ---- the mode menu

void CLauncherScript::OnClick_showSelectMenu() {
  // With 0 or 1 games played the menu is cut down: the second start button is hidden, and the
  // title reads TUTORIAL until the bow tutorial's flag is set. From the second game on the full
  // menu shows.
  const int games = SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME);
  if (games < kGamesForFullMenu) {
    if (m_startTitleText)
      m_startTitleText->SetText(SaveLoad::LoadFirstFlag(FIRST_FLAG_KEY::BOW_TUTORIAL_DONE) ? Text(kModeMenuTitle) : kTutorialTitle);
    SetShown(m_startBtn2, false);
  } else {
    if (m_startTitleText) m_startTitleText->SetText(Text(kModeMenuTitle));
    // The online count is 0, so the button shows for any master value above 0 and is hidden when
    // the value is 0.
    SetShown(m_startBtn2, kPlayersOnline < CSaveData::GetMasterData(MASTER_DATA_KEY::OPEN_2on2_NUM));
  }
  GameUtility::Boyon(m_selectModePlate, kMenuSeconds, kMenuRate, 0.0f, 0.0f, 1.0f);
  SetShown(m_selectMenuCloseBtn, true);
}

// Swaps the mode plate for the room plate. The close button is left showing, since
// OnClick_closeSelectMenu uses it as the way back.
void CLauncherScript::OnClick_friendBattle() {
  GameUtility::Boyon(m_createRoomPlate, kMenuSeconds, kMenuRate, 0.0f, 0.0f, 1.0f);
  SetShown(m_selectModePlate, false);
}

// Goes back one level per press. From the room plate it returns to the mode plate and leaves
// early, so the close button stays for the next press; from the mode plate it closes the menu and
// takes the button away too.
void CLauncherScript::OnClick_closeSelectMenu() {
  if (Shown(m_createRoomPlate)) {
    GameUtility::Shun(m_createRoomPlate, kMenuSeconds, 0.0f, true);
    GameUtility::Boyon(m_selectModePlate, kMenuSeconds, kMenuRate, 0.0f, 0.0f, 1.0f);
    return;
  }
  if (Shown(m_selectModePlate)) GameUtility::Shun(m_selectModePlate, kMenuSeconds, 0.0f, true);
  SetShown(m_selectMenuCloseBtn, false);
}

// Starts a mode in steps that can each end the call: a friend mode needs a room name, and the
// ten-player mode sends a player to the tutorial the first time. Only when neither stops it does
// the avatar screen open on the way into battle.
void CLauncherScript::OnClick_start(int gameMode) {
  if (gameMode == Mode::FRIEND_CREATE || gameMode == Mode::FRIEND_JOIN) {
    // A missing input field reads as an empty name, so it ends in the same popup as a name not
    // typed.
    const std::string name = m_settedRoomName ? m_settedRoomName->Text() : std::string();
    // The plate stays as it is, its way back included, for the name to be typed.
    if (name.empty()) {
      GameUtility::ShowPopup({.str = Text(kRoomNameMissing), .isOneBtn = true});
      return;
    }
    // The room name doubles as the password the net manager holds. The other modes leave its
    // former value in place.
    CNetConnectManager::s_passWord = name;
  }
  SetShown(m_selectMenuCloseBtn, false);
  CNetConnectManager::s_selectGameMode = gameMode;
  if (gameMode == Mode::TEN_PLAYER) {
    // Shield has a flag of its own; every other type shares the bow's, so finishing with one of
    // those types covers the rest.
    const FIRST_FLAG_KEY tutorial =
        s_selectingType == CCharaStatus::SHIELD ? FIRST_FLAG_KEY::SHIELD_TUTORIAL_DONE : FIRST_FLAG_KEY::BOW_TUTORIAL_DONE;
    if (!SaveLoad::LoadFirstFlag(tutorial)) {
      // Saved before the tutorial opens, so the detour is taken once per flag even when the player
      // leaves the tutorial midway. The next press goes on to the avatar screen.
      SaveLoad::SaveFirstFlag(tutorial, true);
      OnClick_help();
      return;
    }
  }
  StopDance(m_charaCon);
  if (CLayerController* layers = CLayerController::instance()) layers->OpenAvatarChangeLayer(kIntoBattle);
}

// ---- the tutorial entry

void CLauncherScript::OnClick_help() {
  // Shield has no tutorial layer to enter here: it gets a popup instead, and the dance, the music
  // and the open layer stay as they are.
  if (s_selectingType == CCharaStatus::SHIELD) {
    GameUtility::Boyon(m_tutorialPopup_shield, kHelpSeconds, kHelpRate, 0.0f, 0.0f, 1.0f);
    return;
  }
  StopDance(m_charaCon);
  if (CAudioManager* audio = CAudioManager::instance())
    audio->PlayBGMwithFadeOut(CAudioManager::ID_BGM::INGAME001, kTutorialFade, kTutorialVolume);
  if (CLayerController* layers = CLayerController::instance()) layers->Open(LAYER_ID::TUTORIAL, true);
}

// The order matters: OnClick_help branches on s_selectingType, and if that were still SHIELD it
// would bring back the popup just hidden. The change to the archer therefore comes before it.
void CLauncherScript::OnClick_HighAndBow() {
  SetShown(m_tutorialPopup_shield, false);
  OnClick_Archer();
  OnClick_help();
}

// Serves both outcomes of OnClick_help, returning to the opening layer and shrinking the shield
// popup away.
void CLauncherScript::OnClick_closeHelp() {
  if (CLayerController* layers = CLayerController::instance()) layers->Open(LAYER_ID::OPENING, true);
  GameUtility::Shun(m_tutorialPopup_shield, kHelpSeconds, 0.0f, true);
}

void CLauncherScript::OnClick_closeShieldLock() { GameUtility::Shun(m_notOpenPopUp_shield, kHelpSeconds, 0.0f, true); }

void CLauncherScript::OnClick_secretTalk() {
  if (CLayerController* layers = CLayerController::instance()) layers->Open(LAYER_ID::SECRET_TALK, true);
}

// ---- the lucky offer

void CLauncherScript::OnClick_specialCM() {
  // The key tested here and the key given to the guard routine must be the same, or the guard
  // would cover another button. The caps are given within this same press, with nothing to wait
  // for.
  if (!GameUtility::CanPushBtn(kSpecialCmKey)) return;
  if (CGameManager* root = CGameManager::instance) root->StartRoutine(GameUtility::BtnGardCol(kSpecialCmKey, kGuardSeconds));
  SetShown(m_cmBtn, false);
  GetRewardKabuto();
}

// Each cap comes from either set with equal chance; a copy already owned is owned once more.
void CLauncherScript::GetRewardKabuto() {
  engine::RandomStream& random = CGameManager::LookRandom();
  const int firstSet = static_cast<int>(CAvatarChangeLayer::NAME_PARTS_CAP.size());
  const int secondSet = static_cast<int>(CAvatarChangeLayer::NAME_PARTS_CAP2.size());
  for (int i = 0; i < kRewardCaps; ++i) {
    // The coin is tossed only when both sets have caps; otherwise the one that has some is used.
    // The chance is equal per set, not per cap: with 10 caps in the first and 5 in the second,
    // each first cap comes up 1 time in 20 and each second cap 1 in 10.
    const bool second = secondSet > 0 && (firstSet == 0 || random.Range(0, 2) == 1);
    // Second-set ids start at kSecondCapIdBase, so one list of owned caps can hold both sets and
    // still tell them apart.
    const int id = second ? CAvatarChangeLayer::kSecondCapIdBase + random.Range(0, secondSet) : random.Range(0, firstSet);
    CSaveData::s_haveItemList_cap.push_back(id);
  }
  // Written once after the loop, so the three caps reach the save together and before the popup
  // tells of them.
  SaveLoad::SaveList(SAVE_KEY::HAVE_ITEM_LIST_CAP, CSaveData::s_haveItemList_cap);
  GameUtility::ShowPopup({.str = Text(kRewardCapsText), .isOneBtn = true});
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(CAudioManager::ID_SE::JYAJYAN, 1.0f, kRewardSoundVolume);
}

// ---- the princess retry

void CLauncherScript::OnClick_himeRetryCM() {
  engine::log::Info("OnClick_himeRetryCM");
  if (!GameUtility::CanPushBtn(kHimeRetryKey)) return;
  if (CGameManager* root = CGameManager::instance) root->StartRoutine(GameUtility::BtnGardCol(kHimeRetryKey, kGuardSeconds));
  // The day is stored at the press, not when the reward comes. Without a clock no day is stored,
  // and the rest goes on.
  if (engine::Clock* clock = HostAccess::ClockOf(GetScene())) SaveLoad::Save(SAVE_KEY::LAST_HIME_TOKKUN_RETRY_DAY, clock->Now());
  SetShown(m_himeRetryBtn, false);
  // The reward is left as an event to be called later, by which time the launcher may be gone. The
  // reference is therefore checked for the buttons, while the flags and the music, which do not
  // need the launcher, are handled either way.
  AdsManager::s_rewardEvent = [self = engine::Ref<CLauncherScript>(*this)] {
    if (self) {
      SetShown(self->m_himeTalkBtnObj, true);
      SetShown(self->m_himeRetryBtn, false);
    }
    // Clearing the done flag opens the talk again, and the second flag records that the retry was
    // used.
    SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::HIME_TALK_DONE, false);
    SaveLoad::SaveFirstFlag(FIRST_FLAG_KEY::HIME_RETRY_CM, true);
    if (CAudioManager* audio = CAudioManager::instance()) audio->PlayBGM(CAudioManager::ID_BGM::OPENING, 1.0f, kTitleMusicVolume, true);
  };
  // The opening music stays silent from here until the reward event starts it again.
  if (CAudioManager* audio = CAudioManager::instance()) audio->StopBGM();
}

// ---- the feature prompts and the login-bonus panel

void CLauncherScript::OnClick_feature(int idx) {
  // Anything but 0 means the second prompt, so a stray idx cannot read past the two-entry tables.
  // The language is narrowed to 0 or 1 in the same way for the text size.
  const size_t which = idx == 0 ? 0 : 1;
  GameUtility::ShowPopup({.str = Text(kFeatureTexts[which]),
                          .title = Text(kFeatureTitles[which]),
                          .eventA = [] { GameUtility::OpenAppPage(); },
                          .fontSize = kFeatureTextSize[CSaveData::s_settedLang == 0 ? 0 : 1]});
}

// The backing and the panel are separate objects, so both are shown here and CloseLoginBonusMenu
// has to put both away.
void CLauncherScript::OpenLoginBonusMenu() {
  SetShown(m_loginMenuBlackBG, true);
  GameUtility::Boyon(m_loginBonusMenu, kLoginBonusSeconds, kLoginBonusRate, kLoginBonusFrom, 0.0f, 1.0f);
}

void CLauncherScript::CloseLoginBonusMenu() {
  GameUtility::Shun(m_loginBonusMenu, kLoginBonusSeconds, 0.0f, true);
  SetShown(m_loginMenuBlackBG, false);
}

// Recording is never offered: the toggle only turns a saved choice off.
void CLauncherScript::OnClick_useRecord() {
  // With the saved choice already off, nothing is written and the mark is left as it is.
  if (!SaveLoad::Load<bool>(SAVE_KEY::SETTING_RECORD_REPLAY)) return;
  SaveLoad::Save(SAVE_KEY::SETTING_RECORD_REPLAY, false);
  SetShown(m_recordOFFMark, true);
}

// ---- the developer panel

void CLauncherScript::RefreshDebugTexts() {
  // The counts belong to CGameManager and outlive this panel, so the labels are filled from there
  // after each change rather than kept here.
  if (debug_playerNumText) debug_playerNumText->SetText(std::to_string(CGameManager::m_maxPlayerNum));
  if (debug_aiNumText) debug_aiNumText->SetText(std::to_string(CGameManager::m_maxAINum));
}

void CLauncherScript::Debug_onClickPlus() {
  // At least one player remains. The floor is applied when adding too, so a value that was somehow
  // below it comes back in range: -3 becomes 1, not -2.
  CGameManager::m_maxPlayerNum = std::max(1, CGameManager::m_maxPlayerNum + 1);
  RefreshDebugTexts();
}
void CLauncherScript::Debug_onClickMinus() {
  CGameManager::m_maxPlayerNum = std::max(1, CGameManager::m_maxPlayerNum - 1);
  RefreshDebugTexts();
}
void CLauncherScript::Debug_onClickPlusAI() {
  CGameManager::m_maxAINum = std::max(0, CGameManager::m_maxAINum + 1);
  RefreshDebugTexts();
}
void CLauncherScript::Debug_onClickMinusAI() {
  // The AI count may fall to 0, unlike the player count, so a battle can be set up without any.
  CGameManager::m_maxAINum = std::max(0, CGameManager::m_maxAINum - 1);
  RefreshDebugTexts();
}
void CLauncherScript::OnClick_AInotMove() {
  // One static switch for all CPU characters, not one for the character on the title. Neither
  // label shows its state.
  CCpuAI::debug_ai_notMove = !CCpuAI::debug_ai_notMove;
  RefreshDebugTexts();
}

// Free rating and gold: a developer's shortcut that a player's build never carries.
void CLauncherScript::DebugGetRateAndCoin() {
  // Tested when the button is pressed, before anything changes, so a refused call leaves rating
  // and gold as they were.
  if (!DeveloperBuild::s_on) {
    engine::log::Warning("DebugGetRateAndCoin: not a developer build");
    return;
  }
  // Raises the values in memory and on the labels; this method itself does not write them to the
  // save.
  CSaveData::s_rate += kDebugRate;
  CSaveData::s_coin += kDebugCoin;
  if (m_rateText) m_rateText->SetText(std::to_string(CSaveData::s_rate));
  UpdateCoinText();
  RefreshDebugTexts();
}

}  // namespace game
