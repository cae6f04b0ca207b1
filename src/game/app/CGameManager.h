#pragma once
// The scene's root: its start-up (the save load, the privacy consent, the start-up bonus sequence),
// the back key, a developer panel and the hidden player-count display. Other subsystems reach it
// through `instance`.
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Label.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"
#include "engine/scene/Scene.h"

namespace game {

class CWeaponInfoManager;
class CCharaController;
class CAudioManager;
class EffectManager;
class CCanvasMatchSwitch;
class CLoadingMark;
class CObjectPoolManager;
class CArrowCalcManager;
class CInGameUILayer;

class CGameManager : public engine::Component {
 public:
  static inline CGameManager* instance = nullptr;
  static constexpr int s_clientVersion = 200;

  // Volume settings; kDefaultVolume until the player state is loaded.
  static constexpr float kDefaultVolume = 0.5f;
  static inline float s_volume_se = kDefaultVolume;
  static inline float s_volume_bgm = kDefaultVolume;

  // The dimmers, by drawing order. NONE is no dimmer.
  enum class ID_BLOCK_BG : int { BLACK_1000, BLACK_2000, BLACK_3000, BLACK_MOST_HIGH, BLACK_MOST_HIGH_SPRITE, NONE };
  static constexpr size_t kBlockBgCount = static_cast<size_t>(ID_BLOCK_BG::NONE);

  // The match's states. Nothing moves the root on from PRE_WAIT: the game has no match to play.
  enum class STATE_GAME : int { PRE_WAIT, WAITING_PLAYERS, SETUP_CHARA_INFO, WAITING_CHARA_INFO, PRE_IN_GAME, IN_GAME, RESULT };
  STATE_GAME m_gameState = STATE_GAME::PRE_WAIT;
  bool m_isTutorial = false;

  // Room size and bot count from the master data, for the match.
  static inline int MASTER_DATA_MAX_PLAYER_NUM = 0;
  static inline int MASTER_DATA_AI_PLAYER_NUM = 0;
  bool m_isYureiSystem = false;

  // Font stacks of the TextService by language: 0 Japanese, 1 the others. Both stacks start with
  // the same typeface.
  static inline std::array<int, 2> m_font{0, 0};

  // When true the waiting room shows the real player count.
  static inline bool s_showRealPlayerNum = false;
  static inline bool s_debugSuper = false;
  // The hidden sequence: the ids of the two hidden buttons in the order of the presses.
  static constexpr std::array<int, 7> command{1, 1, 1, 0, 1, 1, 1};
  int m_secretCnt = 0;

  // ---- wired when the scene is built
  engine::Ref<engine::Object> m_debugObj;      // developer panel; never shown by the program
  engine::Ref<engine::Label> debug_fpsText;
  engine::Ref<engine::Object> m_privacyPolicy;  // holds the consent popup
  engine::Ref<engine::Label> m_clientVerText;
  float m_clientVerY = 0.0f;  // the label's height on the reference screen; divided by the screen's rate
  engine::Ref<CCanvasMatchSwitch> m_canvasSwitch;
  engine::Ref<engine::Canvas> m_mainCanvas;  // parent of popups and floating texts
  engine::Ref<CLoadingMark> m_loadingMarkLayer;
  std::array<engine::Ref<engine::Object>, kBlockBgCount> m_blockBGs;
  std::array<engine::Ref<engine::Object>, 2> m_centerText;  // the ready and start banners
  engine::Ref<engine::Label> m_coinText;      // hidden; the floating gold text is a copy of it
  engine::Ref<engine::Object> m_goldCounter;  // under the main canvas: where the gold icons fly
  engine::Ref<engine::Label> m_secretText;
  engine::Ref<CAudioManager> m_audioManager;
  engine::Ref<EffectManager> m_effectManager;

  // Fetched by the creation step from this object. Weak: a component removed before the root
  // reads as gone.
  engine::Ref<CWeaponInfoManager> m_lastAttackDataManager;

  // The local player's own character in a match; none, as nothing makes one outside a test.
  engine::Ref<CCharaController> m_myCharaInfo;
  // ---- the arena (CGameManagerArena.cpp)
  // Inner edges of the two halves: 0.75 at a match start; the arena shrink moves them.
  static constexpr float CENTER_END_POS = 0.75f;
  static inline float s_centerEndPosL = CENTER_END_POS;  // team 1, the left half
  static inline float s_centerEndPosR = CENTER_END_POS;  // team 0, the right half
  // Every character of the match, and the bots among them.
  std::vector<engine::Ref<CCharaController>> m_charaObjList;
  std::vector<engine::Ref<CCharaController>> m_charaObjList_ai;
  // Parent of the characters and arrows: match positions are local to it.
  engine::Ref<engine::Object> m_charaObjParent;
  // The play-area end markers and the end pillars.
  engine::Ref<engine::Object> m_endPosBlick_playAreaL, m_endPosBlick_playAreaR;
  engine::Ref<engine::Object> m_pillerStart, m_pillerEnd;
  // Arrow speed level, 1 to 3, rising as the match time runs down.
  int m_arrowSpeed = 1;
  // Whole seconds left in the match, as the last time message gave them.
  int m_gameCnt = 0;
  // The in-match display; none in a scene without one.
  engine::Ref<CInGameUILayer> m_inGameUILayer;
  // A second of the match: the arrow level follows from it, and the display shows both.
  void UpdateTimeCntText(int cnt);
  engine::Ref<CObjectPoolManager> m_objPoolManager;
  engine::Ref<CArrowCalcManager> m_arrowCalcManager;

  bool IsGamePlaying() const { return m_gameState == STATE_GAME::IN_GAME; }
  // Flight seconds of a shot at the current arrow speed level.
  float GetArrowSpeed(bool isHoldShot) const;
  // Local x of an arena limit: 0 the left end, 1 and 2 the centre edges, 3 the right end; 0 else.
  float GetAreaPos(int idx) const;
  // World x of the left play-area end, and of the right one negated: both non-positive.
  float GetEndPosX_L() const;
  float GetEndPosX_R() const;
  // The arena's scale on this screen.
  float GetCharaScaleEx() const;
  // Living members of each team, by team number.
  std::array<int, 2> LivingByTeam() const;
  // The first character of the match with this id; none when there is none.
  CCharaController* FindChara(int id) const;

  // Set by the creation step.
  bool m_shownPrivacyPolicy = false;
  glm::vec3 POS_CAMERA{0.0f};

  // ---- start-up
  engine::Routine SetMasterDataValueCol();
  // The consent popup's OK.
  void OnAgreePrivacy();

  // ---- every fixed step, first thing
  void UpdateAndroid();

  engine::Object* GetBlockBG(ID_BLOCK_BG id) const;
  // The names of the references that building the scene and the creation step must set and
  // left unset: a missing one makes its feature go quiet, so the built scene is checked for none.
  std::vector<std::string> UnwiredFields() const;
  engine::Camera* GetMainCamera() const;

  // ---- hidden buttons and tools
  void OnClick_secretBtn(int id);
  engine::Routine Debug_ShowPlayerNumCol();
  void RemoveVideoCache();
  engine::Routine RemoveVideoCacheCol();
  // The recording cache below the app's private files folder; empty when no folder is known.
  static std::string VideoCachePath(const std::string& privateFilesDir);

  void DebugWin();
  void DebugLose();
  void Debug_superMode();
  void Debug_Onclick_loginBonusDayReset();
  void Debug_onClick_himetokkun2();
  void Debug_showCapIdListText();
  void TestSave();

  // ---- leaving a match
  // Home in play asks first, unless a thinned-out match still has a long way to go.
  static constexpr int kFreeLeaveSeconds = 40;
  static constexpr int kFullMatchCharacters = 10;
  static bool LeaveNeedsAsking(bool playing, int secondsLeft, int charactersLeft) {
    return playing && !(secondsLeft > kFreeLeaveSeconds && charactersLeft < kFullMatchCharacters);
  }
  void OnClickHomeBtn();
  void ForceDisconnect(bool calcRate, bool abnormal, bool toOpening);
  // The rating change and the records of a match left before its result, from the two teams' best.
  void CountLeftMatchAsLoss(int bestOwnTeam, int bestOtherTeam);

  // The scene the root lives in; none before the root exists. Helpers that run without a scene
  // of their own (the guard's clock, delayed actions) reach it here.
  static engine::Scene* RootScene() {
    return instance && instance->GetObject().InScene() ? instance->GetObject().GetScene() : nullptr;
  }
  // The root scene's presentation stream; a stream of its own before the root exists.
  static engine::RandomStream& LookRandom() {
    if (engine::Scene* scene = RootScene()) return scene->LookRandom();
    static engine::RandomStream beforeTheRoot;
    return beforeTheRoot;
  }

 protected:
  void OnCreate() override;
  void OnStart() override;
  void OnFixedStep() override { UpdateAndroid(); }
  void OnDestroy() override {
    if (instance == this) instance = nullptr;
  }

 private:
  void FetchSiblings();
  void AskPrivacyConsent();
  bool ShowConsentPopup();
  void ShowSaveRecoveredNotice();
  void PlaceVersionLabel();

  bool bonusStarted_ = false;
};

}  // namespace game
