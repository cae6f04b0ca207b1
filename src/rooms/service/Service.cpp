/*
 * Takes connection events and raw frames, checks them and sends each request to its handler.
 * OnMessage decodes a frame, applies the call rate and the hello rule, then passes it to Dispatch,
 * which turns a handler's refusal into a reply. Time comes in with the calls, so silence is
 * noticed and positions are relayed only when Tick runs. A connection ends through OnDisconnect or
 * Drop, which both run Leave before Forget, or is handed to another service, whose Adopt replays
 * the request there.
 */
#include "rooms/service/Service.h"

#include "rooms/protocol/Text.h"
#include "rooms/service/ServiceImpl.h"

namespace rooms::service {

using protocol::Message;
using protocol::MessageKind;
using protocol::MessageWriter;
using protocol::Refusal;

namespace {
// Reported as the kind in a refusal when decoding found no entry for the frame.
constexpr uint8_t kNoKind = 0xFF;
}

Service::Service(Outbox& outbox, ServiceOptions options, RoomDirectory* directory, int home)
    : m_impl(std::make_unique<Impl>(outbox, std::move(options), directory, home)) {}
Service::~Service() = default;

void Service::OnConnect(ConnId conn, int64_t nowMs) {
  // Silence is counted from the connect, so a connection that sends nothing still gets the full
  // silenceMs before Tick drops it.
  m_impl->connections[conn] = Connection{.id = conn, .lastHeardMs = nowMs};
}

void Service::OnDisconnect(ConnId conn, int64_t nowMs) {
  auto it = m_impl->connections.find(conn);
  // A connection that Drop or HandOver has already erased is no longer known here, and its
  // disconnect changes nothing.
  if (it == m_impl->connections.end()) return;
  m_impl->Leave(it->second);
  m_impl->Forget(it);
}

void Service::Adopt(const Arrival& arrival, int64_t nowMs) {
  // Marked greeted without a Hello and without CountOnline, because HandOver erased the connection
  // without lowering the online count. The join time is the one from before the handed-over
  // request, so the replay isn't refused by the limit that request had just started.
  m_impl->connections[arrival.conn] = Connection{.id = arrival.conn,
                                                 .greeted = true,
                                                 .nickname = arrival.nickname,
                                                 .lastHeardMs = nowMs,
                                                 .lastJoinByNameMs = arrival.lastJoinByNameMs};
  // While this is set, a join that doesn't find its room here is refused rather than handed on, so
  // a request can't bounce between services.
  m_impl->adopting = true;
  OnMessage(arrival.conn, arrival.request, nowMs);
  m_impl->adopting = false;
}

void Service::OnMessage(ConnId id, std::span<const uint8_t> bytes, int64_t nowMs) {
  Impl& s = *m_impl;
  auto it = s.connections.find(id);
  if (it == s.connections.end()) return;
  Connection& conn = it->second;
  conn.lastHeardMs = nowMs;

  Message message;
  const Refusal decoded = protocol::Decode(bytes, message);
  const uint8_t kind = message.entry ? static_cast<uint8_t>(message.Kind()) : kNoKind;
  // Every call frame counts against the sender's rate, good or bad, so a flood of junk is a flood.
  if (kind == uint8_t(MessageKind::Call) && conn.room && !s.AdmitCall(conn, nowMs))
    return s.Refuse(conn, Refusal::Flood, kind);
  if (decoded != Refusal::None) return s.Refuse(conn, decoded, kind);
  if (message.entry->direction == protocol::Direction::ToClient) return s.Refuse(conn, Refusal::UnknownMessage, kind);
  // Equality refuses both wrong cases: a second Hello (true and true) and anything else before the
  // first (false and false).
  if (conn.greeted == (message.Kind() == MessageKind::Hello)) return s.Refuse(conn, Refusal::NoHello, kind);
  // HandOver copies the frame from here into the Arrival for the other service to replay.
  s.request = bytes;
  s.Dispatch(conn, message, nowMs);  // may hand the connection over: `conn` is then gone
}

void Service::Tick(int64_t nowMs) {
  // Gathered first because Drop erases from the map this loop walks. Dropping before the relay
  // also spares the silent ones the new positions.
  std::vector<ConnId> silent;
  for (const auto& [id, conn] : m_impl->connections)
    if (nowMs - conn.lastHeardMs >= m_impl->options.silenceMs) silent.push_back(id);
  for (ConnId id : silent) m_impl->Drop(id);
  for (auto& [name, room] : m_impl->rooms) m_impl->RelayMoves(*room);
}

ServiceStats Service::Stats() const { return m_impl->Figures(); }

ServiceStats Service::Impl::Figures() const {
  ServiceStats stats{.rooms = static_cast<int32_t>(rooms.size()),
                     .relayedCalls = relayedCalls,
                     .relayedPositions = relayedPositions,
                     .refused = refused};
  // Counted afresh from this service's own connections; the directory's totals span all the
  // services sharing it.
  for (const auto& [id, conn] : connections) {
    stats.online += conn.greeted;
    stats.inRooms += conn.room != nullptr;
  }
  return stats;
}

size_t Service::RoomBytes(std::string_view name) const {
  auto it = m_impl->rooms.find(std::string(name));
  if (it == m_impl->rooms.end()) return 0;
  const Room& room = *it->second;
  // Node and string overheads estimated: a map node is about four pointers beyond its value.
  size_t bytes = sizeof(Room) + room.name.capacity() + room.members.capacity() * sizeof(Member) +
                 room.moved.capacity() * sizeof(int32_t);
  // The Member structs are already counted through the vector's capacity, so only their text is
  // added.
  for (const Member& member : room.members) bytes += member.nickname.capacity();
  for (const auto& prop : room.props) bytes += sizeof(prop) + prop.key.capacity();
  for (const auto& key : room.matchKeys) bytes += sizeof(key) + key.capacity();
  for (const auto& [id, object] : room.objects)
    bytes += sizeof(id) + sizeof(object) + 4 * sizeof(void*) + object.templateName.capacity();
  return bytes;
}

void Service::Impl::Dispatch(Connection& conn, const Message& m, int64_t nowMs) {
  const auto kind = static_cast<uint8_t>(m.Kind());
  Refusal result = Refusal::None;
  switch (m.Kind()) {
    case MessageKind::Hello:
      if (m[0].Number() != protocol::kProtocolVersion || m[1].Text() != options.app ||
          m[2].Number() != options.clientVersion) {
        // The refusal has to go first: Drop erases the connection and closes it.
        Refuse(conn, Refusal::VersionMismatch, kind);
        return Drop(conn.id);
      }
      // The flag and the online count change together, since Forget lowers the count only for a
      // greeted connection.
      conn.greeted = true;
      directory.CountOnline(1);
      conn.nickname = protocol::FilterNickname(m[3].Text());
      Send(conn.id, MessageWriter(frame, MessageKind::Welcome).Finish());
      return;
    case MessageKind::Heartbeat:
      Send(conn.id, MessageWriter(frame, MessageKind::Heartbeat).Finish());
      return;
    case MessageKind::StatsRequest: {
      const DirectoryTotals all = directory.Totals();
      Send(conn.id, MessageWriter(frame, MessageKind::Stats).Number(all.online).Number(all.rooms).Number(all.inRooms).Finish());
      return;
    }
    case MessageKind::CreateRoom: result = CreateRoom(conn, m); break;
    case MessageKind::JoinRoom: result = JoinByName(conn, m[0].Text(), nowMs); break;
    case MessageKind::JoinRandom: result = JoinRandom(conn, m); break;
    case MessageKind::LeaveRoom:
      // Leave returns silently when there is no room, so the refusal is decided here.
      if (!conn.room) return Refuse(conn, Refusal::NotInRoom, kind);
      Leave(conn);
      Send(conn.id, MessageWriter(frame, MessageKind::Left).Finish());
      return;
    case MessageKind::SetOpen: result = SetOpen(conn, m[0].Number() == 1); break;
    case MessageKind::Kick: result = Kick(conn, m[0].Number()); break;
    case MessageKind::Call: result = RelayCall(conn, m); break;
    case MessageKind::CreateObject: result = CreateObject(conn, m); break;
    case MessageKind::DestroyObject: result = DestroyObject(conn, m[0].Number()); break;
    case MessageKind::Position: result = RelayPosition(conn, m); break;
    default: result = Refusal::UnknownMessage; break;
  }
  // After a handover the result is None, so the erased conn isn't touched here.
  if (result != Refusal::None) Refuse(conn, result, kind);
}

void Service::Impl::Refuse(Connection& conn, Refusal reason, uint8_t kind) {
  // The reason's numeric value is the index of its counter.
  ++refused[static_cast<size_t>(reason)];
  outbox.Note(conn.id, protocol::RefusalName(reason));
  Send(conn.id, MessageWriter(frame, MessageKind::Refused).Number(static_cast<int32_t>(reason)).Number(kind).Finish());
}

void Service::Impl::SendToRoom(const Room& room, std::span<const uint8_t> bytes, ConnId except) {
  for (const Member& member : room.members)
    if (member.conn != except) outbox.Send(member.conn, bytes);
}

// The id is taken by value because callers pass one read from the Connection that Forget erases,
// and it is still needed for the close.
void Service::Impl::Drop(ConnId id) {
  auto it = connections.find(id);
  if (it == connections.end()) return;
  Leave(it->second);
  Forget(it);
  outbox.Close(id);
}

// Leave must have run before: a member left in a room with no connection behind it would make the
// lookup in Kick throw.
void Service::Impl::Forget(std::unordered_map<ConnId, Connection>::iterator it) {
  if (it->second.greeted) directory.CountOnline(-1);
  connections.erase(it);
}

}  // namespace rooms::service
