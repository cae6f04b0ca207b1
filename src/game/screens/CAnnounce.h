#pragma once
// The announcements over the battlefield and the result: the short text that flashes for a hit, a
// kill, being hit, a cheer received or a ghost's success, the own contribution points, and the
// two teams' name lists, shown for a while as the match starts and again on the result. The
// contribution points send it what to flash.
#include <array>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/routine/Routine.h"
#include "engine/tween/Tween.h"
#include "game/app/layers/CLayerBase.h"
#include "game/screens/AnnounceLists.h"

namespace engine {
class Label;
}

namespace game {

// One name row, wired when the layout is built. Everything but the row itself may be missing.
struct ViewNameSet {
  engine::Ref<engine::Object> row;
  engine::Ref<engine::Object> slide;  // the row's first child: what slides in from the side
  engine::Ref<engine::Label> m_name, m_rank, m_contri, m_num, m_weaponLevel;
  engine::Ref<engine::Label> m_winNum;  // the streak; its parent shows it
  std::array<engine::Ref<engine::Object>, announce::kMedals> m_noMarkArr;
  engine::Ref<engine::Object> m_myMark;
  engine::Ref<engine::Object> m_cheatBtn;  // the block button: the result's, on the other players' rows
  // Shows the weapon's mark; the layout decides how each weapon looks.
  std::function<void(CWeaponInfoManager::TYPE_WEAPON)> m_showWeapon;

  // Hides the medals and the own mark.
  void Init();
};

class CAnnounce : public CLayerBase {
 public:
  // Text rows: formats whose {0} is a name, the name for nobody, and plain lines.
  static constexpr int kHitRow = 21, kKillRow = 8, kDamagedRow = 120, kNobodyRow = 22, kCheerRow = 9;
  static constexpr int kGhostOwnHalfRow = 250, kGhostOtherHalfRow = 251;
  static constexpr const char* kGhostKey = "YureiSuccessText";
  static constexpr float kGhostLockSeconds = 0.5f;
  static constexpr float kStay = 1.0f;
  // The lists at the match start: in, held, and out again once the match view is back.
  static constexpr float kListFade = 0.3f, kListHold = 7.0f, kListOverlap = 0.5f;
  // The own team's rows slide in from this far outside their place, one after another.
  static constexpr float kSlideDistance = 1000.0f, kSlideStep = 0.6f, kSlideSeconds = 1.0f, kTopSlideSeconds = 0.6f;
  static constexpr float kStreakDelay = 1.0f;
  // The chance battle's banner: it widens in, its rate bounces in a second later, and it narrows
  // away four seconds after that.
  static constexpr float kBannerWiden = 0.3f, kBannerRateAfter = 1.0f, kBannerHold = 4.0f, kBannerNarrow = 0.1f;

  enum class View : int { MATCH = 0, RESULT = 1 };

  // How a list is shown: with points (the result) or without (the start), who won (-1 none yet or
  // a draw), and whose row is the player's.
  struct ListShow {
    bool showContri = false;
    int winTeamId = -1;
    int ownId = -1;
    int ownTeam = -1;
    bool friendRoom = false;
  };

  // The layer as made, before it first opened; the controller's when there is one.
  static CAnnounce* instance();

  engine::Ref<engine::Label> m_announceText;
  engine::Ref<engine::Label> m_startNumText;
  engine::Ref<engine::AlphaGroup> m_centerObjParent;  // the match view: the flashing line, the points
  engine::Ref<engine::AlphaGroup> m_resuleObjParent;  // the name lists
  std::vector<ViewNameSet> m_nameSetArrLeft;   // team 1
  std::vector<ViewNameSet> m_nameSetArrRight;  // team 0
  engine::Ref<engine::Object> m_chanceBattleObj;  // the chance battle's banner
  engine::Ref<engine::Label> m_chanceBattleRate;  // the banner's bonus rate

  void Open() override;
  void SetHitText(const std::string& name) { Flash(Fill(kHitRow, name), false); }
  void SetKillText(const std::string& name) { Flash(Fill(kKillRow, name), false); }
  void SetMyDamagedText(const std::string& name) { Flash(Fill(kDamagedRow, name), true); }
  void SetOuenText();
  void YureiSuccessText(bool isYureiRed);
  void SetStartNumText(float starNum);

  void SetView(View mode);
  // The lists fade in over the match view, stay a while and give the view back.
  void ShowNameListAndFadeout();
  // The team's list from the match's characters, ordered by points when they are shown, drawn
  // into its side's rows; the list is returned.
  std::vector<announce::Info> SetupNameList(int teamId, bool showContri, int winTeamId);
  // A list already made, drawn into its side's rows; the own team's slide in when points show.
  void ShowNameList(int teamId, const std::vector<announce::Info>& list, const ListShow& how);
  // How the match on this device shows its lists.
  static ListShow MatchListShow(bool showContri, int winTeamId);
  // The banner of a chance battle, with its bonus rate given in hundredths.
  void ShowChanceBattleLayer(int ratePercent);

  // The text row with {0} filled by the name, or by the row for nobody when the name is empty.
  static std::string Fill(int row, const std::string& name);
  // The points as the display writes them: one decimal.
  static std::string Points(float points);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnDisable() override;

 private:
  void Flash(const std::string& text, bool damaged);
  void SlideIn(int teamId, size_t count);
  engine::Routine NameListCol();
  engine::Sequence m_banner;
  engine::RoutineHandle m_listShow;
};

}  // namespace game
