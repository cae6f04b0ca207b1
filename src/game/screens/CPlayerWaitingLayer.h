#pragma once
// The waiting room, from the moment the player starts connecting until the match begins: the
// count of players with a spinning mark, the two-versus-two question and its banner, and in friend
// rooms the room's name with a status line, the creator's start button and the friend scoreboard,
// whose threshold, reset and two battle rules the creator sets.
//
// The connection and the match's waiting loop drive it: SetPlayerNumText, SetFrindBtlMsg,
// SetFrindBtlStartBtn, SetFriendRoomMasterObj, ShowFriendBtlRankingText and the question.
#include <string>
#include <vector>

#include "engine/tween/Tween.h"
#include "game/app/layers/CLayerBase.h"
#include "game/data/FixedWords.h"
#include "game/screens/ViewPlayerWaitingLayer.h"

namespace game {

class CPlayerWaitingLayer : public CLayerBase {
 public:
  static constexpr int kDefaultThreshold = 1;
  static constexpr float kBroadcastDelay = 2.0f;  // after the last press of a threshold arrow
  static constexpr float kRuleBubbleSeconds = 2.0f;
  // Steps of the threshold arrows, by button: -5, -1, +1, +5.
  static constexpr int kArrowSteps[] = {-5, -1, 1, 5};
  enum Answer : int { NO_ANSWER = -1, ANSWER_NO = 0, ANSWER_YES = 1 };

  // The battle rules the creator switches; sent with the room settings, kept over the run.
  static inline bool s_isClassicBattle = false;    // only the trainee bow and shield
  static inline bool s_isNoHelmentBattle = false;  // no caps

  // The scene's waiting room; none when the scene has none.
  static CPlayerWaitingLayer* Of();
  // The same while it is open; none otherwise (received scoreboards are dropped).
  static CPlayerWaitingLayer* Shown();

  ViewPlayerWaitingLayer* m_view = nullptr;
  int m_selectValidNum = kDefaultThreshold;  // fewer games than this show "-" as the rate
  std::vector<std::string> m_playerNameList;  // as the creator sent them, in board order
  int m_start2vs2Ans = NO_ANSWER;

  void Open() override;
  void Close() override;

  void SetPlayerNumText(int _playerNum, int _maxNum);
  void Show2vs2Question();
  void Hide2vs2Question();
  bool IsShow2vs2Question() const;
  void OnClick_start2vs2_yes();
  void OnClick_start2vs2_no();
  void ShowStart2vs2Text();

  // ---- friend rooms
  // The panel shows exactly when the room message is not empty.
  void SetFrindBtlMsg(const std::string& _roomMsg, const std::string& _subMsg);
  void SetFrindBtlStartBtn(bool shown);
  void SetFriendRoomMasterObj(bool shown);
  // The creator's board from this run's scores; with _sendOther also sent to the guests.
  void ShowFriendBtlRankingText(bool _sendOther);
  // A guest's board from the rows the creator sent.
  void ShowFriendBtlRankingText(const std::vector<int>& _showDataList);
  void SetPlayerNameList(const std::vector<std::string>& _list) { m_playerNameList = _list; }
  void OnClick_frindeProvNum(int _num);
  void OnClick_friendProvNumArrow(int _id);
  void OnClick_resetFriendScore();
  void OnClickOtameshiBtn();
  void OnClickNoHelmetBattle();
  void OnClickClassicBattle();
  // The creator's start button: the waiting ends at its next pass.
  void OnClick_friendStart();

 protected:
  void OnCreate() override;

 private:
  ViewPlayerWaitingLayer* View();
  void ShowBoard(const std::string& text);
  void SpinLoadingMark(bool spinning);
  void KeepScreenOn(bool on);
  void ToggleRule(const engine::Ref<engine::Object>& shownObj, bool& rule, const FixedWords& bubble);

  engine::Tween m_sendChangeDivNumSeq;  // the pending broadcast after threshold changes
  engine::Sequence m_bannerSeq;
};

}  // namespace game
