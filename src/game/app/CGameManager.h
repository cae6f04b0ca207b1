#pragma once
// The scene's root: its start-up (the save load, the privacy consent, the start-up bonus sequence),
// the back key, a developer panel and the hidden player-count display. Other subsystems reach it
// through `instance`.
#include <array>
#include <cstdint>
#include <optional>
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
#include "engine/tween/Tween.h"
#include "game/net/NetActionRecords.h"

namespace rooms::replica {
class RoomSession;
}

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
class CNormalClientManager;
class CLogin;
class Popup;
namespace announce {
struct Info;
}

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

  // The match's states. Every device runs them; the room master decides when they move on
  // (MatchStates.cpp, MatchWaiting.cpp, MatchSetup.cpp, MatchStart.cpp, MatchEnd.cpp).
  enum class STATE_GAME : int { PRE_WAIT, WAITING_PLAYERS, SETUP_CHARA_INFO, WAITING_CHARA_INFO, PRE_IN_GAME, IN_GAME, RESULT };
  STATE_GAME m_gameState = STATE_GAME::PRE_WAIT;
  bool m_isTutorial = false;
  static const char* StateName(STATE_GAME state);

  // ---- the match (MatchStates.cpp)
  static constexpr int TIME_GAME = 80;
  static constexpr int TIME_GAME2on2 = 60;
  static constexpr glm::vec3 kPlayerBasePos{0.0f, -6.78f, 3.55f};
  glm::vec3 PLAYER_BASE_POS = kPlayerBasePos;
  // Fixed by the master at the end of the waiting: humans (-1 while unknown) and bots.
  static inline int m_maxPlayerNum = -1;
  static inline int m_maxAINum = 0;
  static inline bool s_startGameByMaster = false;
  static inline int s_2on2roomExpandCnt = 0;
  bool m_init = false;             // the dispatcher is armed
  float m_gameCnt = 0.0f;          // remaining match seconds
  uint8_t m_oldCnt = 0;            // the last whole second the master's count has passed
  bool m_roomPlayerNumOK = false;  // the room settings arrived
  bool m_startGameNot = false;     // the start arrived
  bool m_isPreStartGame = false;
  bool m_isForceEnd = false;       // this device gave up the room while waiting
  int m_timeShown = TIME_GAME;     // the second of the master's last time message
  std::optional<std::vector<int>> m_teamIdListFromMaster;
  int m_chanceBattleRate = 0;
  bool m_resultDone = false;
  bool m_activeBackUpPlan = false;
  int m_helmetId = -1;
  int m_checkPlayerNumOld = -1;
  std::vector<NetCharaStatus> m_receiveCharaStatusList;

  // A room was joined: the match starts afresh.
  void Init();
  void NextState();
  // The master's countdown, in every fixed step of play.
  void InGameUpdate(float dt);
  // True when one side has no living member; winTeam the side with more, -1 a draw.
  bool CheckGameEnd(int& winTeam) const;
  void CheckEndGameAndSendEndGame();
  void GameStart();
  bool IsGameResult() const { return m_gameState == STATE_GAME::RESULT; }
  // This device decides the match-wide events.
  bool IsMaster() const;
  // Room size and bot maximum of the current mode.
  static int GetMasterDataMaxPlayerNum();
  static int GetMasterDataMaxAINum();
  static int MatchSeconds();
  // A second from the master's time message: the display, and the count a new master goes on from.
  void ReceivedTime(int seconds);

  // ---- waiting for players (MatchWaiting.cpp)
  engine::Routine WaitUntilPlayerMaxNum();
  engine::Routine WaitTimeAndSendPlayerNumCol();
  // The count the waiting room shows for n real players after waited seconds.
  static int ShownPlayerNum(int realNum, int maxNum, float waited, bool real);
  bool CheckPlayerUniqIdsAndProc();
  void Debug_OnClick_startForce() { s_startGameByMaster = true; }
  // What the master's two-versus-two offer does in one pass of its waiting, from the waited and
  // limit seconds, the players in the room, whether the question shows and its answer.
  enum class OfferStep { None, Show, Hide, Accept, Decline };
  static OfferStep TwoOnTwoOfferStep(float waited, float limit, int players, bool shown, int answer);
  // Bots that fill a room of that size beside the players, at most the mode's bot maximum.
  static int BotsFor(int roomSize, int players);
  void LeaveFriendRoomLeftAlone();
  // The master's draw of the room's settings (chance battle, ghosts), sent with the mode.
  void SendRoomSettings();
  // Fills the arrow pool before play, a few arrows a frame.
  engine::Routine WarmUpPool();

  // ---- status exchange, bots and teams (MatchSetup.cpp)
  static constexpr std::array<int, 5> kTeamOnePositions{0, 3, 5, 7, 9};
  engine::Routine SetupCharaInfoCol();
  void SetOtherCharaStatus(const NetCharaStatus& info) { m_receiveCharaStatusList.push_back(info); }
  void CreateAIPlayer(int num);
  // With ghosts on: the own ghost object, and on the master one for each bot.
  void CreateGhosts(rooms::replica::RoomSession& session);
  void RemoveNullPlayerObj(bool checkSettedUp);
  void ShowErrorPopAndDisconnect(int errorCode);
  // The master's team order of the characters: ids, team 1 at kTeamOnePositions.
  std::vector<int> DecideTeamOrder();
  void SendBotRecords(CNormalClientManager& normal, size_t count);
  void ApplyBotRecords(const std::vector<engine::Ref<CCharaController>>& bots);
  void FinishCharacters(const rooms::replica::RoomSession& session);
  // 0 when the teams are set from the master's order; -1 while a named id is not here yet; else
  // the set-up error's number.
  int ApplyTeamOrder(const std::vector<int>& ids);
  // Level of a new bot from the master's games played and rating.
  static int BotLevelFor(int gamesPlayed, int rate, engine::RandomStream& random);

  // ---- pre-start and start (MatchStart.cpp)
  engine::Routine PreStartGameCol();
  void StartBotStamps();

  // Room size and bot count from the master data, for the match; a full room until the start-up
  // has read them.
  static constexpr int kDefaultMaxPlayers = 10, kDefaultMaxBots = 9;
  static inline int MASTER_DATA_MAX_PLAYER_NUM = kDefaultMaxPlayers;
  static inline int MASTER_DATA_AI_PLAYER_NUM = kDefaultMaxBots;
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
  // The character templates of the match: the waiting room's, else the root's own.
  engine::Ref<CLogin> m_cLogin;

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
  // The field: the arena's scenery, its characters and pillars, scaled to the play-area size.
  engine::Ref<engine::Object> m_other3DObject;
  // Markers in layout units on a canvas of their own: the layout's left edge, and the two
  // play-area ends (the left one is where the field ends on the left; the right one holds the
  // right end negated). Then the end pillars, in the field.
  engine::Ref<engine::Object> m_endPosBlick;
  engine::Ref<engine::Object> m_endPosBlick_playAreaL, m_endPosBlick_playAreaR;
  engine::Ref<engine::Object> m_pillerStart, m_pillerEnd;
  // How far in from the layout's edge the field ends at the smallest play-area size (0); at the
  // largest (1) it reaches the edge.
  static constexpr float kPlayAreaInset = 120.0f;
  static constexpr float kDefaultPlayAreaSize = 0.5f;
  // Arrow speed level, 1 to 3, rising as the match time runs down.
  int m_arrowSpeed = 1;
  // The in-match display; none in a scene without one.
  engine::Ref<CInGameUILayer> m_inGameUILayer;
  // A second of the match: the arrow level follows from it, and the display shows both with the
  // living members of each side.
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
  // Scales the field so that its ends meet the left play-area marker, on this screen's shape,
  // and puts the end pillars there. Nothing without the field and its markers.
  void SetModelScale();
  // Moves the left play-area marker for a size from 0 (smallest) to 1, then rescales the field.
  void SetPlayAreaSize(float size);
  // The size the settings saved, else the default.
  static float SavedPlayAreaSize();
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

  // ---- the end, the result and the exits (MatchEnd.cpp)
  // The master's end reached this device (or the developer panel ended the match): the end show,
  // then the result. Runs once a match, however often it is asked.
  void StartEndGame(int winTeamId);
  bool m_endStarted = false;
  engine::Routine EndGameCol(int winTeamId);
  engine::Routine ShowResultCol(int winTeamId);
  void PostBotStamps(int winTeamId);
  void CountFriendScores(int winTeamId) const;
  void CountBotStreaks(int winTeamId) const;
  // A team's rows on the result screen.
  std::vector<announce::Info> ResultNameList(int team) const;
  // The master sends the end again every few seconds while a side stands empty and no result began.
  engine::Routine ResultBackUpPlan();
  // Replaces a pending automatic disconnection with one after `time` seconds.
  void ScheduleAutoDesconnect(float time);
  engine::Sequence m_autoDisconnectSeq;
  // The result's retry: the room is left and the next search begins from the avatar screen.
  void OnClick_retry();
  // Every character of the match goes.
  void DestroyAllCharaObj();
  // The leave question while it is open; the end closes it.
  engine::Ref<Popup> m_leavePopup;

  // ---- leaving a match
  // Home in play asks first, unless a thinned-out match still has a long way to go.
  static constexpr int kFreeLeaveSeconds = 40;
  static constexpr int kFullMatchCharacters = 10;
  static bool LeaveNeedsAsking(bool playing, float secondsLeft, int charactersLeft) {
    return playing && !(secondsLeft > static_cast<float>(kFreeLeaveSeconds) && charactersLeft < kFullMatchCharacters);
  }
  void OnClickHomeBtn();
  // The leave question's OK.
  void ConfirmLeave();
  void ForceDisconnect(bool calcRate, bool abnormal, bool toOpening);
  std::array<int, 2> BestRatesOwnAndOther() const;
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
  void OnFixedStep() override;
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
