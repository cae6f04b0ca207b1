#pragma once
// The title screen: rank, rating and gold, the sample character who jumps in and dances, the
// choice of archer or shield soldier, the mode menu with the friend-room plate, the tutorial
// entry, the princess buttons, the lucky offer and the developer-talk button. It sits on the
// OPENING layer's object, and its start-up routine runs each time the layer opens.
// (LauncherStart.cpp: creation and start-up; LauncherMenu.cpp: the buttons.)
#include <array>
#include <functional>
#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/render/ui/Label.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Slider.h"
#include "engine/ui/TextInput.h"

namespace game {

class CCharaController;

class CLauncherScript : public engine::Component {
 public:
  // The soldier chosen on the title screen: 0 archer, 1 shield soldier.
  static inline int s_selectingType = 0;

  // The scene's title; none before its creation step or after it is gone.
  static CLauncherScript* instance() { return _instance.TryGet(); }

  // ---- wired when the scene is built
  std::array<engine::Ref<engine::Object>, 2> m_selectMark;  // by soldier type
  engine::Ref<engine::Label> m_rateRankText, m_rateText, m_coinText;
  engine::Ref<engine::Object> m_sampleCharaObj;  // carries a CCharaController
  engine::Ref<engine::Object> m_shieldBtn, m_notOpenMark_shield, m_notOpenPopUp_shield, m_tutorialPopup_shield;
  engine::Ref<engine::Object> m_cmBtn;  // the lucky offer
  engine::Ref<engine::Object> m_selectModePlate, m_startBtn10, m_startBtn2, m_selectMenuCloseBtn;
  engine::Ref<engine::Label> m_startTitleText;
  engine::Ref<engine::Object> m_createRoomPlate;
  engine::Ref<engine::TextInput> m_settedRoomName;
  engine::Ref<engine::Object> m_recordBtnParent, m_recordOFFMark;
  engine::Ref<engine::Object> m_himeTalkBtnObj, m_himeRetryBtn, m_secretTalkBtn;
  // The login-bonus panel and the backdrop behind it.
  engine::Ref<engine::Object> m_loginBonusMenu, m_loginMenuBlackBG;
  // How the scene makes a freshly dressed sample move (its motions and poses).
  std::function<void(CCharaController&)> m_onSampleDressed;
  engine::Ref<engine::Slider> m_playAreaSlider;  // on the settings screen's play-area object
  engine::Ref<engine::Label> debug_playerNumText, debug_aiNumText;  // developer builds only
  // Where the developer-talk button stands on the reference screen; its height is divided by
  // the screen's rate.
  float m_secretTalkBtnY = kSecretTalkBtnY;

  // ---- set at run time
  engine::Ref<CCharaController> m_charaCon;
  engine::Sequence m_danceSeq;
  glm::vec3 DEFAULT_POS_SAMPLE_CHARA{0.0f};

  // ---- start-up (LauncherStart.cpp)
  engine::Routine InitCol();
  // The lucky offer is drawn with a chance of one in n; n of 1 or less (a master value of 0
  // included) means always.
  static bool DrawLucky(int oneIn, engine::RandomStream& random);
  void OnClick_Archer();
  void OnClick_Shield();
  void StartOpenSoldierAnim();
  void CheckSelectMark();
  void DoDanceRandom();
  void ShowHimeBtn();
  engine::Routine ShowCMBtnCol();
  void UpdateCoinText();
  void OnSliderChange();

  // ---- the buttons (LauncherMenu.cpp)
  // 0 ten players, 1 two against two, 2 create a friend room, 3 join one.
  void OnClick_start(int gameMode);
  void OnClick_help();
  void OnClick_HighAndBow();
  void OnClick_closeHelp();
  void OnClick_showSelectMenu();
  void OnClick_closeSelectMenu();
  void OnClick_friendBattle();
  void OnClick_specialCM();
  void GetRewardKabuto();
  void OnClick_himeRetryCM();
  void OnClick_useRecord();
  // Asks for a review (0) or for ideas (any other) on the store page.
  void OnClick_feature(int idx);
  void OpenLoginBonusMenu();
  void CloseLoginBonusMenu();
  void OnClick_closeShieldLock();
  void OnClick_secretTalk();

  // The developer panel's (developer builds only).
  void Debug_onClickPlus();
  void Debug_onClickMinus();
  void Debug_onClickPlusAI();
  void Debug_onClickMinusAI();
  void OnClick_AInotMove();
  void DebugGetRateAndCoin();
  void RefreshDebugTexts();

  // Guard keys of the double-tap guard, and how long each locks.
  static constexpr const char* kSpecialCmKey = "OnClick_specialCM";
  static constexpr const char* kHimeRetryKey = "OnClick_himeRetryCM";
  static constexpr float kGuardSeconds = 2.0f;
  static constexpr float kSecretTalkBtnY = -319.2f;
  // Games a player must have played past for the developer talk to show.
  static constexpr int kSecretTalkAfterGames = 100;

 protected:
  void OnCreate() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void DressSample();
  void PlaceSecretTalkBtn();
  static inline engine::Ref<CLauncherScript> _instance;
};

}  // namespace game
