#pragma once
// The scene's root: its start-up (the save load, the privacy consent, the start-up bonus sequence),
// the back key, a developer panel and the hidden player-count display. The match half joins it
// later. Other subsystems reach it through `instance`.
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

class CGameManager : public engine::Component {
 public:
  static inline CGameManager* instance = nullptr;
  static constexpr int s_clientVersion = 200;

  // Volume settings; 0.5 until the player state is loaded.
  static inline float s_volume_se = 0.5f;
  static inline float s_volume_bgm = 0.5f;

  // The dimmers, by drawing order. NONE is no dimmer.
  enum class ID_BLOCK_BG : int { BLACK_1000, BLACK_2000, BLACK_3000, BLACK_MOST_HIGH, BLACK_MOST_HIGH_SPRITE, NONE };
  static constexpr size_t kBlockBgCount = static_cast<size_t>(ID_BLOCK_BG::NONE);

  // The match's states; the match itself joins later, so the root stays in PRE_WAIT.
  enum class STATE_GAME : int { PRE_WAIT, WAITING_PLAYERS, SETUP_CHARA_INFO, WAITING_CHARA_INFO, PRE_IN_GAME, IN_GAME, RESULT };
  STATE_GAME m_gameState = STATE_GAME::PRE_WAIT;
  bool m_isTutorial = false;

  // Room size and bot count from the master data, for the match.
  static inline int MASTER_DATA_MAX_PLAYER_NUM = 0;
  static inline int MASTER_DATA_AI_PLAYER_NUM = 0;
  bool m_isYureiSystem = false;

  // Font stacks of the TextService by language: 0 Japanese, 1 the others. One typeface serves both
  // until a second joins.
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

  // The local player's own character in a match; none until the room entry makes it.
  engine::Ref<CCharaController> m_myCharaInfo;
  // Every character of the match.
  std::vector<engine::Ref<CCharaController>> m_charaObjList;
  // Parent of the characters and arrows: match positions are local to it.
  engine::Ref<engine::Object> m_charaObjParent;

  bool IsGamePlaying() const { return m_gameState == STATE_GAME::IN_GAME; }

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

  // ---- the match's entries, filled when the match joins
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
