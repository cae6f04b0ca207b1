// The game's one session with the room service: it owns the link, says hello, keeps the room the
// device is in (name, properties, actors, the master) and carries remote calls and network objects.
// Every event reaches the game from Dispatch, which the game runs once a frame at the network step.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "rooms/client/Link.h"
#include "rooms/protocol/Codec.h"
#include "rooms/replica/NetObjects.h"
#include "rooms/replica/RemoteCalls.h"

namespace rooms::replica {

enum class SessionState : uint8_t {
  Offline,     // no link, or the link closed
  Connecting,  // the link is opening, or the hello waits for its welcome
  InLobby,     // welcomed, outside a room; room requests go out from here
  InRoom,
};

struct SessionOptions {
  std::string app{protocol::kAppName};
  int32_t clientVersion = protocol::kClientVersion;
  std::string nickname;
  int64_t heartbeatMs = protocol::kHeartbeatMs;  // a heartbeat this often, whatever else goes out
  int64_t silenceMs = protocol::kSilenceLimitMs; // this long without a frame from the service closes the link
};

struct RoomRequest {
  std::string name;  // empty: the service makes one up
  bool visible = true;
  bool open = true;
  int32_t maxPlayers = 10;
  std::vector<protocol::Property> props{};
  std::vector<std::string> matchKeys{};  // the properties a random join matches on
};

struct RandomJoinRequest {
  std::vector<protocol::Property> expected{};
  int32_t maxPlayers = 10;
};

struct Actor {
  int32_t number = 0;
  std::string nickname;
};

// A room request the service refused: which request and why.
struct JoinFailure {
  protocol::MessageKind request = protocol::MessageKind::JoinRoom;
  protocol::Refusal reason = protocol::Refusal::None;
};

struct Disconnection {
  client::LinkClose link;                                  // the link's own code and words
  protocol::Refusal refusal = protocol::Refusal::None;     // VersionMismatch when the hello was refused
  bool silent = false;                                     // the service said nothing for too long

  // The row of the interface text table that tells the player, 0 when the game ended it itself.
  int TextId() const {
    constexpr int kConnectionLostText = 302;
    constexpr int kUpdateTheGameText = 303;
    if (refusal == protocol::Refusal::VersionMismatch) return kUpdateTheGameText;
    return silent ? kConnectionLostText : link.textId;
  }
};

// The game's callbacks; any may be left empty. Called only from Dispatch.
struct SessionEvents {
  std::function<void()> connected;  // the hello was welcomed: the device is in the lobby
  std::function<void()> joined;
  std::function<void(const JoinFailure&)> joinFailed;
  std::function<void(const Actor&)> playerEntered;
  std::function<void(const Actor&)> playerLeft;
  std::function<void(int32_t newMaster)> masterSwitched;
  std::function<void(bool kicked)> leftRoom;  // after Leave, or the master's kick
  std::function<void(const Disconnection&)> disconnected;
};

struct SessionSetup {
  engine::Scene* scene = nullptr;          // where network objects live
  engine::Templates* templates = nullptr;  // what received creations are built from
  SessionOptions options{};
};

class RoomSession {
 public:
  explicit RoomSession(SessionSetup setup);
  ~RoomSession();
  RoomSession(const RoomSession&) = delete;
  RoomSession& operator=(const RoomSession&) = delete;

  // Replaces the callbacks; not from inside one of them.
  void SetEvents(SessionEvents events) { m_events = std::move(events); }
  // The nickname of the next hello; the service keeps the one it was greeted with.
  void SetNickname(std::string nickname) { m_options.nickname = std::move(nickname); }

  // ---- the connection
  // Takes the link and says hello as soon as it is open; a link held before is closed.
  void Connect(std::unique_ptr<client::Link> link);
  void Disconnect();
  // Drains the link on the game's clock: every event, call and object change happens in here.
  void Dispatch(int64_t nowMs);

  SessionState State() const { return m_state; }
  bool IsConnected() const { return m_state == SessionState::InLobby || m_state == SessionState::InRoom; }
  bool InRoom() const { return m_state == SessionState::InRoom; }
  int64_t Now() const { return m_nowMs; }

  // ---- rooms: each request needs the lobby and one answer at a time; false when not sent
  bool CreateRoom(const RoomRequest& request);
  bool JoinRoom(std::string_view name);
  bool JoinRandom(const RandomJoinRequest& request);
  bool Leave();
  // Master only, checked here before the service checks it again.
  bool SetRoomOpen(bool open);
  bool Kick(int32_t actor);

  const std::string& RoomName() const { return m_room.name; }
  const std::vector<protocol::Property>& RoomProperties() const { return m_room.props; }
  const protocol::Property* FindProperty(std::string_view key) const;
  bool RoomOpen() const { return m_room.open; }
  bool RoomVisible() const { return m_room.visible; }
  int32_t MaxPlayers() const { return m_room.maxPlayers; }
  int32_t PlayerCount() const { return static_cast<int32_t>(m_room.actors.size()); }
  const std::vector<Actor>& Actors() const { return m_room.actors; }  // by rising actor number
  const Actor* FindActor(int32_t number) const;
  int32_t MyActor() const { return m_room.myActor; }  // 0 outside a room
  int32_t MasterActor() const { return m_room.master; }
  // A device outside a room is not master.
  bool IsMasterClient() const { return InRoom() && m_room.master == m_room.myActor; }

  // ---- remote calls (see RemoteCalls)
  RemoteCalls& Calls() { return m_calls; }
  template <class... Args>
  bool Call(std::string_view name, protocol::Target target, Args&&... args) {
    const protocol::CallArg list[] = {protocol::CallArg(std::forward<Args>(args))...};
    return m_calls.Send(name, target, list);
  }
  bool Call(std::string_view name, protocol::Target target) { return m_calls.Send(name, target, {}); }

  // ---- network objects (see NetObjects)
  NetObjects& Objects() { return m_objects; }
  engine::Object* Instantiate(std::string_view templateName, const glm::vec3& position, const glm::vec3& euler,
                              bool roomOwned = false) {
    return m_objects.Instantiate(templateName, position, euler, roomOwned);
  }

  // Frames the service refused, by what they asked, for the log and the tests.
  uint64_t RefusedByService() const { return m_refusedByService; }
  uint64_t MalformedFrames() const { return m_malformed; }

  // ---- for the parts inside: the one way out
  void SendFrame(std::span<const uint8_t> frame);
  std::vector<uint8_t>& OutBuffer() { return m_out; }

 private:
  struct RoomView {
    std::string name;
    bool open = false;
    bool visible = false;
    int32_t maxPlayers = 0;
    std::vector<protocol::Property> props;
    std::vector<Actor> actors;
    int32_t myActor = 0;
    int32_t master = 0;
  };
  class Sink;

  void OnFrame(std::span<const uint8_t> frame);
  void OnMessage(const protocol::Message& m);
  void OnJoined(const protocol::Message& m);
  void OnRefused(protocol::Refusal reason, protocol::MessageKind kind);
  void OnActorLeft(int32_t actor);
  bool RoomTraffic(protocol::MessageKind kind) const;
  void SendHello();
  void KeepAlive();
  void ClearRoom();
  void LinkClosed();
  bool SendRequest(std::span<const uint8_t> frame);

  template <class Fn, class... Args>
  void Fire(const Fn& callback, Args&&... args) {
    if (callback) callback(std::forward<Args>(args)...);
  }

  SessionOptions m_options;
  SessionEvents m_events;
  std::unique_ptr<client::Link> m_link;
  std::unique_ptr<client::Link> m_retired;  // a link replaced while it was draining
  std::unique_ptr<Sink> m_sink;
  SessionState m_state = SessionState::Offline;
  RoomView m_room;
  bool m_helloSent = false;
  bool m_requestPending = false;  // a create or join awaits its answer
  int m_leavesPending = 0;        // room frames before each Left belong to the room we left
  protocol::Refusal m_helloRefusal = protocol::Refusal::None;
  int64_t m_nowMs = 0;
  int64_t m_lastHeardMs = 0;
  int64_t m_lastHeartbeatMs = 0;
  uint64_t m_refusedByService = 0;
  uint64_t m_malformed = 0;
  std::vector<uint8_t> m_out;  // every outgoing frame is written here, so steady sending reuses it
  RemoteCalls m_calls;
  NetObjects m_objects;
};

}  // namespace rooms::replica
