// Rooms and their actors: create, join by name or at random, leave, open and close, kick, and
// the master passing to the lowest actor when the master leaves.
#include <algorithm>
#include <string>

#include "rooms/protocol/Calls.h"
#include "rooms/service/ServiceImpl.h"

namespace rooms::service {

using protocol::Message;
using protocol::MessageKind;
using protocol::MessageWriter;
using protocol::Property;
using protocol::Refusal;

namespace {

const Property* FindProp(const std::vector<Property>& props, std::string_view key) {
  auto it = std::find_if(props.begin(), props.end(), [&](const Property& p) { return p.key == key; });
  return it == props.end() ? nullptr : &*it;
}

bool HasSeat(const Room& room) {
  return static_cast<int32_t>(room.members.size()) < room.maxPlayers && room.nextActor <= protocol::kMaxActor;
}

// Every expected pair must be one of the room's matching properties, of the same type and value.
bool Matches(const Room& room, const std::vector<Property>& expected, int32_t maxPlayers) {
  if (!room.visible || !room.open || !HasSeat(room) || room.maxPlayers != maxPlayers) return false;
  for (const Property& want : expected) {
    if (std::find(room.matchKeys.begin(), room.matchKeys.end(), want.key) == room.matchKeys.end()) return false;
    const Property* have = FindProp(room.props, want.key);
    if (!have || !(*have == want)) return false;
  }
  return true;
}

}  // namespace

Refusal Service::Impl::CreateRoom(Connection& conn, const Message& m) {
  if (conn.room) return Refusal::AlreadyInRoom;
  std::string name(m[0].Text());
  if (name.empty()) {
    do name = "room-" + std::to_string(++roomsMade);
    while (rooms.count(name));
  }
  if (rooms.count(name)) return Refusal::NameTaken;
  auto room = std::make_unique<Room>(Room{.name = name,
                                          .visible = m[1].Number() == 1,
                                          .open = m[2].Number() == 1,
                                          .maxPlayers = m[3].Number(),
                                          .props = m[4].Props(),
                                          .matchKeys = m[5].Texts(),
                                          .age = ++roomsMade});
  Room& made = *room;
  rooms.emplace(name, std::move(room));
  // Opened for its creator even when asked closed: the flag governs later joiners.
  const bool open = made.open;
  made.open = true;
  Join(conn, made);
  made.open = open;
  return Refusal::None;
}

Refusal Service::Impl::JoinByName(Connection& conn, std::string_view name, int64_t nowMs) {
  if (conn.room) return Refusal::AlreadyInRoom;
  // Friend rooms are found by a shared name: a connection may not sweep the namespace.
  if (nowMs - conn.lastJoinByNameMs < options.joinByNameIntervalMs) return Refusal::RateLimited;
  conn.lastJoinByNameMs = nowMs;
  auto it = rooms.find(std::string(name));
  if (it == rooms.end()) return Refusal::NoSuchRoom;
  return Join(conn, *it->second);
}

Refusal Service::Impl::JoinRandom(Connection& conn, const Message& m) {
  if (conn.room) return Refusal::AlreadyInRoom;
  const std::vector<Property> expected = m[0].Props();
  const int32_t maxPlayers = m[1].Number();
  Room* best = nullptr;
  for (auto& [name, room] : rooms) {
    if (!Matches(*room, expected, maxPlayers)) continue;
    if (!best || room->members.size() > best->members.size() ||
        (room->members.size() == best->members.size() && room->age < best->age))
      best = room.get();
  }
  return best ? Join(conn, *best) : Refusal::NoMatch;
}

Refusal Service::Impl::Join(Connection& conn, Room& room) {
  if (!room.open) return Refusal::RoomClosed;
  if (!HasSeat(room)) return Refusal::RoomFull;
  conn.room = &room;
  conn.actor = room.nextActor++;
  if (room.members.empty()) room.master = conn.actor;
  room.members.push_back({conn.actor, conn.id, conn.nickname});

  std::vector<int32_t> actors;
  std::vector<std::string> nicknames;
  for (const Member& member : room.members) {
    actors.push_back(member.actor);
    nicknames.push_back(member.nickname);
  }
  Send(conn.id, MessageWriter(frame, MessageKind::Joined)
                    .Text(room.name)
                    .Number(conn.actor)
                    .Number(room.master)
                    .Number(room.maxPlayers)
                    .Number(room.open)
                    .Number(room.visible)
                    .Props(room.props)
                    .Numbers(actors)
                    .Texts(nicknames)
                    .Finish());
  for (const auto& [id, object] : room.objects) SendObject(conn.id, id, object);
  SendToRoom(room, MessageWriter(frame, MessageKind::ActorJoined).Number(conn.actor).Text(conn.nickname).Finish(),
             conn.id);
  return Refusal::None;
}

void Service::Impl::Leave(Connection& conn) {
  Room* room = conn.room;
  if (!room) return;
  const int32_t actor = conn.actor;
  conn.room = nullptr;
  conn.actor = 0;
  std::erase_if(room->members, [&](const Member& member) { return member.actor == actor; });
  if (room->members.empty()) {
    rooms.erase(room->name);  // frees the name
    return;
  }
  DestroyObjectsOf(*room, actor);
  SendToRoom(*room, MessageWriter(frame, MessageKind::ActorLeft).Number(actor).Finish());
  if (room->master == actor) {
    // The lowest remaining actor: members are kept by rising actor number.
    room->master = room->members.front().actor;
    SendToRoom(*room, MessageWriter(frame, MessageKind::MasterChanged).Number(room->master).Finish());
  }
}

Refusal Service::Impl::SetOpen(Connection& conn, bool open) {
  if (!conn.room) return Refusal::NotInRoom;
  if (!IsMaster(conn)) return Refusal::NotMaster;
  // The waiting room sets the flag every frame; only a change is news to the room.
  if (conn.room->open == open) return Refusal::None;
  conn.room->open = open;
  SendToRoom(*conn.room, MessageWriter(frame, MessageKind::RoomOpen).Number(open).Finish());
  return Refusal::None;
}

Refusal Service::Impl::Kick(Connection& conn, int32_t actor) {
  if (!conn.room) return Refusal::NotInRoom;
  if (!IsMaster(conn)) return Refusal::NotMaster;
  const auto& members = conn.room->members;
  auto it = std::find_if(members.begin(), members.end(), [&](const Member& m) { return m.actor == actor; });
  if (it == members.end() || actor == conn.actor) return Refusal::NoSuchActor;
  KickOut(connections.at(it->conn));
  return Refusal::None;
}

void Service::Impl::KickOut(Connection& target) {
  Send(target.id, MessageWriter(frame, MessageKind::Kicked).Finish());
  Leave(target);
}

}  // namespace rooms::service
