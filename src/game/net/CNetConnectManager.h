#pragma once
// Connection to the room service and the room kinds: a ten-player room found at random, a
// two-versus-two room among players of a similar rating band, or a friend room by a name the
// players agree on. On joining it resets the match and hands over to the room entry.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/routine/Routine.h"
#include "engine/scene/Component.h"

namespace rooms::replica {
class RoomSession;
struct JoinFailure;
}  // namespace rooms::replica

namespace game {

class CNetConnectManager : public engine::Component {
 public:
  enum GAME_MODE : int { TEN_PLAYER = 0, TWO_ON_TWO = 1, FRIEND_CREATE = 2, FRIEND_JOIN = 3 };

  // 0 ten-player random battle, 1 two-versus-two, 2 friend room created, 3 friend room joined.
  static inline int s_selectGameMode = TEN_PLAYER;
  static inline std::string s_passWord;  // the friend-room name as typed on the title screen
  static inline int s_myUniqId = 0;

  // One player's score in friend rooms over this run of the app.
  struct FriendBattlePlayerInfo {
    int uniqId = 0;
    std::string name;
    int win = 0, lose = 0, draw = 0;
    int victoryProv = -1;  // win rate in whole percent; -1 while too few games are counted
  };
  // Every player met in a friend room this run, by unique id, in the order first met (the
  // scoreboard keeps that order among equal rates). Only the reset button clears it.
  static inline std::vector<FriendBattlePlayerInfo> s_friendBattleInfoDic;
  // The player's entry, added at the end when it is new.
  static FriendBattlePlayerInfo& FriendBattleInfoOf(int uniqId);

  const std::string GAME_MODE_PROP_KEY = "mode";
  const std::string ROOM_RANK_KEY = "rank";
  const std::string IS_DEBUG_KEY = "debug";
  const std::string SAME_VERSION_KEY = "version";

  static constexpr int kTwoOnTwoRoomSize = 4;
  static constexpr int kReconnectRounds = 4;
  static constexpr int kBandCount = 10;
  // A friend room's creator gives up after this many refused creations: the name is in use.
  static constexpr int kFriendCreateTries = 3;
  // How long the forced re-creation waits for the room to be left and the link to close.
  static constexpr float kForceWaitSeconds = 3.0f;

  // Text ids shown here.
  static constexpr int kTextCannotConnect = 46, kTitleConnectionError = 47;
  static constexpr int kTextMaintenance = 49, kTitleMaintenance = 50;
  static constexpr int kTextPausedOut = 65;
  static constexpr int kTextWaitingForRoom = 127, kTextInRoom = 128;
  static constexpr int kTextRoomNameInUse = 304, kTextRoomNameRefused = 305;

  bool m_forceCreateRoom = false;
  int waitCnt_friend = 0;
  int m_friendCreateFails = 0;
  int m_roomIdx = 0;  // the band of the current search

  void OnClick_connect();
  void ConnectInnner();
  engine::Routine ConnectCol();
  engine::Routine WaitForOpenRoom(float margineTime);
  bool Create10PlayerRoom();
  bool Create2on2Room();
  bool Create10PlayerRoomFriend();
  // The two-versus-two band of a rank with a band step (the master value plus the widening).
  static int GetRoomIdxByRate(int rankIdx, int step);
  int GetRoomIdxByRate() const;
  // After this player left a room because of the block list: a room of its own.
  engine::Routine CreateRoomForceCol();
  void OnApplicationPause(bool pauseStatus);
  void ShowMsgAndDisconnect();

  // The room size of the mode: 4 in two-versus-two, else the master value.
  static int GetMasterDataMaxPlayerNum();

  // ---- the session's events
  void OnConnectedToMaster();
  void OnJoinRandomFailed();
  void OnCreateRoomFailed();
  void OnJoinRoomFailed();
  void OnJoinedRoom();

 protected:
  void OnCreate() override;

 private:
  rooms::replica::RoomSession* Session() const;
  void ListenToSession();
  void ConnectWithSettings();
  void OnJoinFailed(const rooms::replica::JoinFailure& failure);
  void GiveUpFriendRoom();
  void ShowPopup(int textId, int titleId);
};

}  // namespace game
