#pragma once
// The calls only the room master sends: remaining time, room settings, player and bot numbers,
// team order, start, end and the friend-room scoreboard. Their handlers act at once, and only on
// a call from the master this device knows.
#include <string>
#include <vector>

#include "game/net/NetCallComponent.h"

namespace game {

class CMasterClientManager : public NetCallComponent {
 public:
  // Arrow speed levels by the remaining time.
  static constexpr int kFastArrowsBelow = 30;
  static constexpr int kMiddleArrowsBelow = 60;
  static constexpr size_t kMaxScoreRows = 20;

  void SendTimeCntData(int time);
  // The settings, then the bare call that marks them received; both to everybody.
  void SendRoomPlayerNumOK(int gameMode, int chanceBattleRate, int isYureiMode);
  void SendPlayerNum(int playerNum, int cpuNum);
  void SendTeamMemberIdList(const std::vector<int>& list);  // the tutorial's team list goes out too
  void SendStartGame();
  void SendEndGame(int winTeam);
  void SendFriendBattlePlayerInfo(const std::vector<int>& list);
  void SendFriendBattlePlayerName(const std::vector<std::string>& list);

  // Another device became master: this one only notes whether it is now.
  void OnMasterClientSwitched();

  // A new match: the end may start again.
  void Init() { m_endGameStarted = false; }

  // ---- what the master said, for the match
  int m_gameCnt = 0;     // remaining seconds, on every device but the master's
  int m_arrowSpeed = 1;  // 1 to 3
  bool s_isClassicBattle = false;
  bool s_isNoHelmentBattle = false;
  int m_chanceBattleRate = 0;
  bool m_roomPlayerNumOK = false;
  int m_maxPlayerNum = 0;
  int m_maxAINum = 0;
  std::vector<int> m_teamIdListFromMaster;
  bool m_startGameNot = false;
  bool m_endGameStarted = false;  // the end runs once a match, however often the master repeats it
  int m_winTeam = 0;

 protected:
  void RegisterHandlers() override;

 private:
  bool Master(const rooms::replica::ReceivedCall& call);
  void ReceiveRoomPlayerNumOK(const rooms::replica::ReceivedCall& call);
};

}  // namespace game
