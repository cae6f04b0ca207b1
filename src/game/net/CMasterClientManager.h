#pragma once
// The calls only the room master sends: remaining time, room settings, player and bot numbers,
// team order, start, end and the friend-room scoreboard. Their handlers act at once, and only on
// a call from the master this device knows.
#include <string>
#include <vector>

#include "game/net/NetCallComponent.h"

namespace game {

class CGameManager;

class CMasterClientManager : public NetCallComponent {
 public:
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

  // Another device became master: the characters' flags follow who controls them now.
  void OnMasterClientSwitched();

  // A new match: the end may start again.
  void Init() { m_endGameStarted = false; }

  // ---- what the master said that the match does not keep (the rest goes onto the root)
  bool m_endGameStarted = false;  // the end runs once a match, however often the master repeats it
  int m_winTeam = 0;

 protected:
  void RegisterHandlers() override;

 private:
  bool Master(const rooms::replica::ReceivedCall& call);
  CGameManager* Root() const;
  void ReceiveRoomPlayerNumOK(const rooms::replica::ReceivedCall& call);
};

}  // namespace game
