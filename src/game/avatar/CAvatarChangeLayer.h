#pragma once
// The avatar screen, the player's home before a battle: the player's character turning slowly
// with its bow or shield, gold, rating, rank letters and name, and a tab for each part kind whose
// grid (CInfScrollControllerAvatar) wears and takes off owned parts, each change saved at once.
// A switch chooses archer or shield soldier, a button shows the character in its pose, a record
// panel shows this season's counters and three past seasons, and a switch turns the cheer game on
// or off. Its connect button goes on to a match; its name button opens the name input.
// (CAvatarChangeLayer.cpp: showing it, tabs, parts; AvatarSoldier.cpp: the soldier switch, the
// weapon and the pose; AvatarRecord.cpp: the record panel; AvatarCheerSwitch.cpp: the cheer game.)
//
// The class also carries the part catalogue as its statics (AvatarPartCatalogue).
#include <array>
#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/routine/Routine.h"
#include "engine/scene/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Tabs.h"
#include "game/app/decor/FuwaFuwaShun.h"
#include "game/app/layers/CLayerBase.h"
#include "game/avatar/AvatarPartCatalogue.h"
#include "game/avatar/CAvatarChangeHelper.h"

namespace game {

class CCharaController;
class CInfScrollControllerAvatar;

// The screen's widgets, set by the layout.
struct ViewAvatarChangeLayer {
  engine::Ref<engine::Tabs> m_tabs;          // one tab a part kind, in PARTS_TYPE order
  engine::Ref<engine::Object> m_charaObj;    // the preview character: a CCharaController and its status
  engine::Ref<engine::Label> m_titleText;    // the tab's kind
  engine::Ref<engine::Button> m_startWarBtn; // connect and go on to a match
  engine::Ref<engine::Label> m_coinText, m_rateNumText, m_rankText, m_userNameText;
  engine::Ref<CInfScrollControllerAvatar> m_infScrollController;
  engine::Ref<engine::Label> m_haveNumText;  // the owned count; its parent is shown and hidden

  // The weapon panel's tab: kept hidden while the game has no weapon panel.
  engine::Ref<engine::Button> m_weaponTabBtn;
  // The soldier switch shows one of these: 0 the bow, 1 the shield. The lock's note floats from
  // the parent of the bow's.
  std::array<engine::Ref<engine::Object>, 2> m_weaponImg;

  // The record panel, over the grid.
  engine::Ref<engine::Object> m_myInfoPanel;
  engine::Ref<engine::Label> m_totalPlayNum, m_avatarNum, m_consecutiveVictoriesNum, m_killNum;
  engine::Ref<engine::Label> m_winRate, m_winRate_arrow, m_winRate_shield, m_topRank, m_mostHighRankTitle;
  // The season tabs' highlights: 0-2 the past seasons, 3 this one.
  std::array<engine::Ref<engine::Object>, 4> m_seasonBG;

  // The cheer game's switch, its "off" mark, the hint after each flip and the one shown once.
  engine::Ref<engine::Object> m_superOuenBtnParent, m_superOuenNotMark;
  engine::Ref<FuwaFuwaShun> m_superOuenExplain, m_firstExpSuperOuen;
};

class CAvatarChangeLayer : public CLayerBase, public AvatarPartCatalogue {
 public:
  static constexpr int kIntoBattle = 1;  // the mode that shows the connect button
  static constexpr float kPreviewYaw = 165.67f;  // three-quarters towards the camera
  static constexpr float kDressYaw = 16.3f;      // the model's own turn inside the preview
  static constexpr float kTurnSeconds = 5.0f;    // one whole turn
  static constexpr float kTurnRestartDelay = 2.0f;
  static constexpr float kPreviewScale = 160.0f;  // canvas units per model unit
  static constexpr float kBounceSeconds = 0.2f, kBouncePeak = 1.2f;
  static constexpr float kShowDelay = 0.5f;
  static constexpr int kCoinCountSteps = 15;
  static constexpr int kTitleRows[kPartsTypeNum] = {16, 17, 18, 19};
  static constexpr const char* kNoName = "NO NAME";
  static constexpr float kShieldScale = 0.5f;  // the preview is large: a full shield would hide it
  static constexpr float kPoseFade = 0.1f;
  static constexpr const char* kArcherPoseFlag = "POSE_000";
  // The lock's note over the soldier switch.
  static constexpr int kShieldLockedRow = 237;
  static constexpr glm::vec3 kShieldLockedAt{0.0f, 59.5f, -500.0f};
  static constexpr float kShieldLockedScale = 1.5f;
  // The record panel.
  static constexpr int kRecordTitleRow = 103;
  static constexpr int kBestRankRow = 240, kSeasonBestRankRow = 241;
  static constexpr int kThisSeason = 3, kPastSeasons = 3;
  static constexpr const char* kNoFigure = "-";
  // The cheer game's hints, after it is switched on and off.
  static constexpr int kCheerOnRow = 134, kCheerOffRow = 135;

  ViewAvatarChangeLayer m_view;
  glm::vec3 m_charaDefaultPos{0.0f};
  CAvatarChangeHelper m_avatarChangeHelper;
  int m_selectedTabIdx = CAP;
  engine::Ref<engine::Object> m_selectMark;  // the worn frame of the cell last marked
  CharaPartsStatus m_charaPartsStatus;
  bool m_isPose = false;  // the preview shows its pose
  // The preview's shield plate as the fist holds it raised (as it hangs, leant) and at rest
  // (turned by the shield's own rest turn), the way a match's shield soldier holds it.
  struct ShieldHold {
    engine::Ref<engine::Object> plate;
    glm::vec3 position{0.0f}, raisedEuler{0.0f}, restEuler{0.0f};
  } m_shieldHold;
  int _showTab = -1;      // the season the record panel shows; -1 before it first opens

  // What the title calls before it opens the screen: mode kIntoBattle shows the connect button.
  void SetupBeforEnable(int mode);
  void Open() override;
  void Close() override;

  void OnClick_tab(int tabIdx);
  // The part name of a tapped grid cell: worn, or taken off when it is the one worn (a body is
  // never taken off). The preview is dressed again and the avatar saved.
  void OnClickIcon(const std::string& resName);
  // The chosen soldier's bow or shield in the preview's hands, in its resting pose.
  void ReloadWeaponModel();
  // Flips the preview between its pose and rest: the archer draws its bow, the shield soldier
  // raises its shield. The id is the button's and is not read.
  void OnClick_animPose(int id);
  // Archer to shield soldier and back; the shield stays locked (a note says when it opens) until
  // the title has opened it or the rating reaches the shield's rank.
  void Oclick_changeWeapon();
  // The record panel on this season's counters.
  void OnClick_myInfoPanel();
  // A season tab: 0-2 the past seasons, kThisSeason this one; the tab shown does nothing.
  void OnClick_seasonBtn(int season);
  // A past season's saved record into the panel; this season's games and kills stay.
  void SetScoreText(int seasonIdx);
  void OnClick_superOuenBtn();
  void OnClick_openInputNameLayer();
  void OnClick_startWar();
  void SetViewPlayerName();
  void ReloadCoinUI();
  void RefreshEquipData(int newIdx);

  // Builds a tab's cells from the player's owned list and hands them to the grid.
  engine::Routine LoadAndSetTextCol(int tabIdx);
  // Shows a part's icon in the image and gives the part's name ("" for an id its kind lacks).
  std::string ChangeAvatarImg(PARTS_TYPE type, int idx, engine::Image& image);

  // The owned-count header of a tab: "3/257" for the listed kinds, the copies alone for caps.
  static std::string HaveNumText(int tabIdx);
  // Parts of the three listed kinds owned, against their regular totals: "12/643".
  static std::string OwnedPartsText();
  // This season's win rate: "-" without games, else the whole percentage with one decimal ("75.0").
  static std::string WinRateText(int wins, int losses);
  // A past season's record as the panel shows it: best rank, the three win rates, best streak.
  struct SeasonTexts {
    std::string topRank, winRate, winRateArrow, winRateShield, bestStreak;
  };
  static SeasonTexts SeasonScoreTexts(const std::vector<int>& scores);

 private:
  void ShowTexts();
  void ShowCheerSwitch();
  void ShowWeaponImage();
  void SetTitle(int row);
  void ShowHaveNum(bool shown);
  void HighlightSeason(int season);
  void RestartTurn(float delay);
  CCharaController* Preview() const;
  bool m_showStartWar = true;
  bool m_loadingCells = false;  // a tab's cells are being built, under the loading mark
};

}  // namespace game
