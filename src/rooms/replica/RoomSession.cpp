/*
 * Carries one connection to the service and the room on it, from hello to lobby to room and back.
 * Dispatch drives it: it sets the clock, sends the hello once the link opens, drains frames into
 * OnFrame, then handles a closed link or keeps it alive. OnMessage changes the state and the
 * room's data, passes calls to m_calls and objects to m_objects, and fires the game's events.
 * Requests are turned down outside the state they need, and a count of unanswered leaves keeps an
 * old room's late frames out of the next.
 */
#include "rooms/replica/RoomSession.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"

namespace rooms::replica {

using protocol::Message;
using protocol::MessageKind;
using protocol::MessageWriter;
using protocol::Refusal;

// Hands the link's frames to the session without making FrameSink part of its face.
class RoomSession::Sink : public client::FrameSink {
 public:
  explicit Sink(RoomSession& session) : m_session(session) {}
  void OnFrame(std::span<const uint8_t> frame) override { m_session.OnFrame(frame); }

 private:
  RoomSession& m_session;
};

RoomSession::RoomSession(SessionSetup setup)
    : m_options(std::move(setup.options)),
      m_sink(std::make_unique<Sink>(*this)),
      m_calls(*this),
      m_objects(*this, setup.scene, setup.templates) {}

RoomSession::~RoomSession() {
  m_objects.DestroyAll();
  if (m_link) m_link->Close();
}

// ---- the connection

void RoomSession::Connect(std::unique_ptr<client::Link> link) {
  if (m_link) {
    m_link->Close();
    ClearRoom();
    m_retired = std::move(m_link);  // it may be draining right now
  }
  m_link = std::move(link);
  m_state = m_link ? SessionState::Connecting : SessionState::Offline;
  m_helloSent = false;
  m_requestPending = false;
  // Answers owed by the old link will not come any more; a leave still counted would make
  // OnMessage drop the new room's frames.
  m_leavesPending = 0;
  m_helloRefusal = Refusal::None;
  m_lastHeardMs = m_nowMs;
  m_lastHeartbeatMs = m_nowMs;
  if (m_link && m_link->State() == client::LinkState::Open) SendHello();
}

void RoomSession::Disconnect() {
  if (!m_link) return;
  m_link->Close();  // the event follows at the next dispatch
  ClearRoom();
  // From here a late Welcome or Joined still in the link changes neither the state nor the room.
  m_state = SessionState::Offline;
}

void RoomSession::SendHello() {
  m_helloSent = true;
  SendFrame(MessageWriter(m_out, MessageKind::Hello)
                .Number(protocol::kProtocolVersion)
                .Text(m_options.app)
                .Number(m_options.clientVersion)
                .Text(m_options.nickname)
                .Finish());
}

void RoomSession::SendFrame(std::span<const uint8_t> frame) {
  if (m_link) m_link->Send(frame);
}

void RoomSession::Dispatch(int64_t nowMs) {
  // Set first, because OnFrame and the timers all read this stamp and not a clock.
  m_nowMs = nowMs;
  if (!m_link) return;
  if (!m_helloSent && m_link->State() == client::LinkState::Open) SendHello();
  client::Link* link = m_link.get();
  // Drained before the closed check, so a refused hello that came just ahead of the close is on
  // record when LinkClosed reports it.
  link->Drain(nowMs, *m_sink);
  m_retired.reset();
  if (m_link.get() != link) return;  // a callback connected anew
  if (m_link->State() == client::LinkState::Closed) return LinkClosed();
  KeepAlive();
}

void RoomSession::KeepAlive() {
  if (!m_helloSent) return;
  // Any frame restarts this wait: with a silenceMs of 10000 and the last frame at 5000, the link
  // is given up at the first Dispatch from 15000 on.
  if (m_nowMs - m_lastHeardMs >= m_options.silenceMs) {
    engine::log::Warning("rooms: the service went silent");
    m_link->Close();
    return LinkClosed();
  }
  if (!IsConnected() || m_nowMs - m_lastHeartbeatMs < m_options.heartbeatMs) return;
  // Set to now rather than stepped by the interval, so a long stall is followed by one heartbeat
  // and not a burst.
  m_lastHeartbeatMs = m_nowMs;
  SendFrame(MessageWriter(m_out, MessageKind::Heartbeat).Finish());
}

void RoomSession::LinkClosed() {
  const bool silent = m_helloSent && m_nowMs - m_lastHeardMs >= m_options.silenceMs;
  Disconnection what{.link = m_link->CloseReason(), .refusal = m_helloRefusal, .silent = silent};
  ClearRoom();
  m_retired = std::move(m_link);
  m_state = SessionState::Offline;
  // Fired last, with the session Offline and m_link empty, so a handler can call Connect at once.
  Fire(m_events.disconnected, what);
}

void RoomSession::ClearRoom() {
  m_objects.DestroyAll();
  m_room = RoomView{};
  // Connecting and Offline stay as they are; only a session in a room falls back to the lobby.
  if (m_state == SessionState::InRoom) m_state = SessionState::InLobby;
}

// ---- rooms

bool RoomSession::SendRequest(std::span<const uint8_t> frame) {
  SendFrame(frame);
  // Stays set until Joined, a refusal or a new Connect clears it, so one request is out at a time.
  m_requestPending = true;
  return true;
}

bool RoomSession::CreateRoom(const RoomRequest& r) {
  if (m_state != SessionState::InLobby || m_requestPending) return false;
  return SendRequest(MessageWriter(m_out, MessageKind::CreateRoom)
                         .Text(r.name)
                         .Number(r.visible)
                         .Number(r.open)
                         .Number(r.maxPlayers)
                         .Props(r.props)
                         .Texts(r.matchKeys)
                         .Finish());
}

bool RoomSession::JoinRoom(std::string_view name) {
  if (m_state != SessionState::InLobby || m_requestPending) return false;
  return SendRequest(MessageWriter(m_out, MessageKind::JoinRoom).Text(name).Finish());
}

bool RoomSession::JoinRandom(const RandomJoinRequest& r) {
  if (m_state != SessionState::InLobby || m_requestPending) return false;
  return SendRequest(MessageWriter(m_out, MessageKind::JoinRandom).Props(r.expected).Number(r.maxPlayers).Finish());
}

bool RoomSession::Leave() {
  if (!InRoom()) return false;
  SendFrame(MessageWriter(m_out, MessageKind::LeaveRoom).Finish());
  // ClearRoom puts us in the lobby at once, so the next join can go out before Left arrives. The
  // count tells OnMessage to drop room frames until then.
  ++m_leavesPending;
  ClearRoom();
  return true;
}

// The flag reads as asked at once; the service's word on it, when it comes, replaces it. Asking
// for what it already reads sends nothing, as the waiting room asks every frame.
bool RoomSession::SetRoomOpen(bool open) {
  if (!IsMasterClient()) return false;
  if (m_room.open == open) return true;
  m_room.open = open;
  SendFrame(MessageWriter(m_out, MessageKind::SetOpen).Number(open).Finish());
  return true;
}

bool RoomSession::Kick(int32_t actor) {
  if (!IsMasterClient() || actor == m_room.myActor || !FindActor(actor)) return false;
  SendFrame(MessageWriter(m_out, MessageKind::Kick).Number(actor).Finish());
  return true;
}

const protocol::Property* RoomSession::FindProperty(std::string_view key) const {
  auto it = std::find_if(m_room.props.begin(), m_room.props.end(), [&](const auto& p) { return p.key == key; });
  return it == m_room.props.end() ? nullptr : &*it;
}

const Actor* RoomSession::FindActor(int32_t number) const {
  auto it = std::find_if(m_room.actors.begin(), m_room.actors.end(), [&](const Actor& a) { return a.number == number; });
  return it == m_room.actors.end() ? nullptr : &*it;
}

// ---- what arrives

void RoomSession::OnFrame(std::span<const uint8_t> frame) {
  // Stamped before decoding: even a malformed frame shows that the service is there.
  m_lastHeardMs = m_nowMs;
  Message m;
  const Refusal decoded = protocol::Decode(frame, m);
  // The entry may be null after a failed decode, so it is tested before the kind is read.
  if (decoded != Refusal::None && m.entry && m.Kind() == MessageKind::CallRelay)
    return m_calls.RefuseOnReceipt(m.call.name, decoded);  // a relayed call that fails its row
  if (decoded != Refusal::None || m.entry->direction == protocol::Direction::ToServer) {
    ++m_malformed;
    return;
  }
  OnMessage(m);
}

// Frames that belong to a room; those still arriving from a room already left are dropped.
bool RoomSession::RoomTraffic(MessageKind kind) const {
  // Joined and Left are not among them: they must pass while a leave is pending, Left to count it
  // off.
  switch (kind) {
    case MessageKind::ActorJoined: case MessageKind::ActorLeft: case MessageKind::MasterChanged:
    case MessageKind::RoomOpen: case MessageKind::Kicked: case MessageKind::CallRelay:
    case MessageKind::ObjectCreated: case MessageKind::ObjectDestroyed: case MessageKind::PositionRelay:
      return true;
    default:
      return false;
  }
}

void RoomSession::OnMessage(const Message& m) {
  const MessageKind kind = m.Kind();
  // After a leave and a quick join the count is 1, so the old room's frames are dropped; Left
  // brings it to 0, and Joined then opens the new room to its own.
  if (RoomTraffic(kind) && (m_leavesPending > 0 || !InRoom())) return;
  switch (kind) {
    case MessageKind::Welcome:
      if (m_state != SessionState::Connecting) return;
      m_state = SessionState::InLobby;
      return Fire(m_events.connected);
    case MessageKind::Refused:
      return OnRefused(static_cast<Refusal>(m[0].Number()), static_cast<MessageKind>(m[1].Number()));
    case MessageKind::Joined:
      return OnJoined(m);
    case MessageKind::Left:
      if (m_leavesPending > 0) --m_leavesPending;
      return Fire(m_events.leftRoom, false);
    case MessageKind::Kicked:
      // Before the event, so a handler finds the session in the lobby with no room.
      ClearRoom();
      return Fire(m_events.leftRoom, true);
    case MessageKind::ActorJoined: {
      Actor actor{.number = m[0].Number(), .nickname = std::string(m[1].Text())};
      m_room.actors.push_back(actor);
      return Fire(m_events.playerEntered, actor);
    }
    case MessageKind::ActorLeft:
      return OnActorLeft(m[0].Number());
    case MessageKind::MasterChanged:
      m_room.master = m[0].Number();
      return Fire(m_events.masterSwitched, m_room.master);
    case MessageKind::RoomOpen:
      m_room.open = m[0].Number() == 1;
      return;
    case MessageKind::CallRelay:
      return m_calls.Receive(m, m_room.master);
    case MessageKind::ObjectCreated: case MessageKind::ObjectDestroyed: case MessageKind::PositionRelay:
      return m_objects.Received(m);
    default:
      return;  // heartbeats and figures: hearing them was the point
  }
}

void RoomSession::OnJoined(const Message& m) {
  // Cleared even when the state turns the answer away, or no later request could be sent on this
  // link.
  m_requestPending = false;
  if (m_state != SessionState::InLobby) return;
  m_room = RoomView{.name = std::string(m[0].Text()),
                    .open = m[4].Number() == 1,
                    .visible = m[5].Number() == 1,
                    .maxPlayers = m[3].Number(),
                    .props = m[6].Props(),
                    .myActor = m[1].Number(),
                    .master = m[2].Number()};
  // Matched with m[7] by position; an actor beyond the end of the names gets an empty nickname.
  const std::vector<std::string> nicknames = m[8].Texts();
  for (size_t i = 0; i < m[7].count; ++i)
    m_room.actors.push_back({.number = m[7].At(i), .nickname = i < nicknames.size() ? nicknames[i] : std::string()});
  m_state = SessionState::InRoom;
  Fire(m_events.joined);
}

void RoomSession::OnActorLeft(int32_t number) {
  auto it = std::find_if(m_room.actors.begin(), m_room.actors.end(), [&](const Actor& a) { return a.number == number; });
  if (it == m_room.actors.end()) return;
  // Copied because erase invalidates the iterator and the event still needs the actor.
  const Actor gone = *it;
  m_room.actors.erase(it);
  m_objects.ActorLeft(number);
  Fire(m_events.playerLeft, gone);
}

void RoomSession::OnRefused(Refusal reason, MessageKind kind) {
  ++m_refusedByService;
  // The kind is a raw number off the wire; one that names no message is logged as "a frame" and
  // falls to the default below.
  const protocol::MessageEntry* asked = protocol::FindMessage(static_cast<uint8_t>(kind));
  engine::log::Warning("rooms: the service refused " + std::string(asked ? asked->name : "a frame") + ": " +
                       std::string(protocol::RefusalName(reason)));
  switch (kind) {
    case MessageKind::Hello:
      m_helloRefusal = reason;  // the link closes next; the disconnection carries this
      return;
    case MessageKind::CreateRoom: case MessageKind::JoinRoom: case MessageKind::JoinRandom:
      m_requestPending = false;
      return Fire(m_events.joinFailed, JoinFailure{.request = kind, .reason = reason});
    case MessageKind::LeaveRoom:
      if (m_leavesPending > 0) --m_leavesPending;  // kicked before the leave arrived
      return;
    case MessageKind::CreateObject:
      // A refusal meant for a room already left must not take the front of the next room's queue.
      if (InRoom() && m_leavesPending == 0) m_objects.CreationRefused();
      return;
    default:
      return;
  }
}

}  // namespace rooms::replica
