// What flows inside a room: remote calls in one order with their sender stamped, network objects
// with their id ranges and owners, and the owners' positions.
#include <algorithm>

#include "rooms/protocol/Permission.h"
#include "rooms/service/ServiceImpl.h"

namespace rooms::service {

using protocol::Message;
using protocol::MessageKind;
using protocol::MessageWriter;
using protocol::Refusal;

namespace {

constexpr size_t kPlacementField = 3;
constexpr int64_t kCalmMs = 1000;  // this long without a refused call ends a flood  // CreateObject: id, template, roomOwned, then the placement

bool InRange(int32_t id, int32_t owner) {
  const int32_t first = owner * kObjectIdsPerActor + 1;
  return id >= first && id < first + kObjectIdsPerActor - 1;
}

MessageWriter& Placement(MessageWriter& out, const int32_t (&placement)[kPlacementValues]) {
  for (int32_t v : placement) out.Number(v);
  return out;
}

}  // namespace

// The actor's sustained call rate: its own character's, and the master's bots' on top. Bots fill
// the free seats of the room.
double Service::Impl::CallRate(const Connection& conn) const {
  if (!IsMaster(conn)) return options.callsPerSecond;
  const auto bots = static_cast<double>(conn.room->maxPlayers) - static_cast<double>(conn.room->members.size());
  return options.callsPerSecond + std::max(0.0, bots) * options.callsPerSecondPerBot;
}

bool Service::Impl::AdmitCall(Connection& conn, int64_t nowMs) {
  const double rate = CallRate(conn);
  const double burst = rate * options.callBurstSeconds;
  const double earned = conn.callTokens < 0 ? burst : conn.callTokens + rate * double(nowMs - conn.tokensAtMs) / 1000.0;
  conn.callTokens = std::min(burst, earned);
  conn.tokensAtMs = nowMs;
  if (conn.callTokens >= 1) {
    conn.callTokens -= 1;
    return true;
  }
  // Refused. Refusals with less than a calm second between them are one flood; one that lasts is a kick.
  if (nowMs - conn.lastFloodMs >= kCalmMs) conn.floodSinceMs = nowMs;
  conn.lastFloodMs = nowMs;
  if (nowMs - conn.floodSinceMs >= int64_t(options.floodSecondsToKick) * 1000) {
    outbox.Note(conn.id, "kicked for a sustained flood");
    KickOut(conn);
  }
  return false;
}

Refusal Service::Impl::RelayCall(Connection& conn, const Message& m) {
  if (!conn.room) return Refusal::NotInRoom;
  if (Refusal r = protocol::CheckSender(m.call, conn.actor, IsMaster(conn)); r != Refusal::None) return r;
  const bool toOthers = m.call.entry->target == protocol::Target::Others;
  SendToRoom(*conn.room, MessageWriter(frame, MessageKind::CallRelay).Number(conn.actor).Call(m.call).Finish(),
             toOthers ? conn.id : 0);
  ++relayedCalls;
  return Refusal::None;
}

Refusal Service::Impl::CreateObject(Connection& conn, const Message& m) {
  if (!conn.room) return Refusal::NotInRoom;
  const int32_t id = m[0].Number();
  const bool roomOwned = m[2].Number() == 1;
  if (roomOwned && !IsMaster(conn)) return Refusal::NotMaster;
  const int32_t owner = roomOwned ? kRoomOwner : conn.actor;
  if (!InRange(id, owner) || conn.room->objects.count(id)) return Refusal::BadObjectId;
  NetObject object{.owner = owner, .templateName = std::string(m[1].Text())};
  for (size_t i = 0; i < kPlacementValues; ++i) object.placement[i] = m[kPlacementField + i].Number();
  const NetObject& stored = conn.room->objects.emplace(id, std::move(object)).first->second;
  for (const Member& member : conn.room->members) SendObject(member.conn, id, stored);
  return Refusal::None;
}

Refusal Service::Impl::DestroyObject(Connection& conn, int32_t id) {
  if (!conn.room) return Refusal::NotInRoom;
  auto it = conn.room->objects.find(id);
  if (it == conn.room->objects.end()) return Refusal::NoSuchObject;
  const int32_t owner = it->second.owner;
  if (owner != conn.actor && !(owner == kRoomOwner && IsMaster(conn))) return Refusal::NotOwner;
  conn.room->objects.erase(it);
  std::erase(conn.room->moved, id);
  SendToRoom(*conn.room, MessageWriter(frame, MessageKind::ObjectDestroyed).Number(id).Finish());
  return Refusal::None;
}

Refusal Service::Impl::RelayPosition(Connection& conn, const Message& m) {
  if (!conn.room) return Refusal::NotInRoom;
  const int32_t id = m[0].Number();
  auto it = conn.room->objects.find(id);
  if (it == conn.room->objects.end()) return Refusal::NoSuchObject;
  NetObject& object = it->second;
  if (object.owner != conn.actor && !(object.owner == kRoomOwner && IsMaster(conn))) return Refusal::NotOwner;
  for (size_t i = 0; i < kPlacementValues; ++i) object.placement[i] = m[1 + i].Number();
  if (!object.movedBy) conn.room->moved.push_back(id);
  object.movedBy = conn.id;
  return Refusal::None;
}

// One tick of a room's positions: every player gets the newest placement of each object moved
// since the last tick by somebody else, in as few frames as hold them.
void Service::Impl::RelayMoves(Room& room) {
  if (room.moved.empty()) return;
  for (const Member& member : room.members) {
    rows.clear();
    const auto relay = [&] {
      Send(member.conn, MessageWriter(frame, MessageKind::PositionRelay).Numbers(rows).Finish());
      rows.clear();
    };
    for (int32_t id : room.moved) {
      auto it = room.objects.find(id);
      if (it == room.objects.end() || !it->second.movedBy || it->second.movedBy == member.conn) continue;
      rows.push_back(id);
      rows.insert(rows.end(), std::begin(it->second.placement), std::end(it->second.placement));
      if (rows.size() == size_t(protocol::kMaxPlacementsPerRelay) * protocol::kPlacementRowValues) relay();
    }
    if (!rows.empty()) relay();
  }
  for (int32_t id : room.moved) {
    auto it = room.objects.find(id);
    if (it == room.objects.end()) continue;
    it->second.movedBy = 0;
    ++relayedPositions;
  }
  room.moved.clear();
}

void Service::Impl::DestroyObjectsOf(Room& room, int32_t owner) {
  for (auto it = room.objects.begin(); it != room.objects.end();) {
    if (it->second.owner != owner) {
      ++it;
      continue;
    }
    SendToRoom(room, MessageWriter(frame, MessageKind::ObjectDestroyed).Number(it->first).Finish());
    std::erase(room.moved, it->first);
    it = room.objects.erase(it);
  }
}

void Service::Impl::SendObject(ConnId to, int32_t id, const NetObject& object) {
  MessageWriter out(frame, MessageKind::ObjectCreated);
  out.Number(object.owner).Number(id).Text(object.templateName);
  Send(to, Placement(out, object.placement).Finish());
}

}  // namespace rooms::service
