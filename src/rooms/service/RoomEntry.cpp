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

bool HasSeat(const Room& room) {
  return static_cast<int32_t>(room.members.size()) < room.maxPlayers && room.nextActor <= protocol::kMaxActor;
}

}  // namespace

Refusal Service::Impl::CreateRoom(Connection& conn, const Message& m) {
  if (conn.room) return Refusal::AlreadyInRoom;
  RoomListing listing{.home = home,
                      .visible = m[1].Number() == 1,
                      .open = m[2].Number() == 1,
                      .maxPlayers = m[3].Number(),
                      .props = m[4].Props(),
                      .matchKeys = m[5].Texts()};
  // The name is claimed for every service of the directory, so it is unique among all live rooms.
  const std::optional<RoomDirectory::Claimed> claimed = directory.Claim(std::string(m[0].Text()), listing);
  if (!claimed) return Refusal::NameTaken;
  auto room = std::make_unique<Room>(Room{.name = claimed->name,
                                          .visible = listing.visible,
                                          .open = listing.open,
                                          .maxPlayers = listing.maxPlayers,
                                          .props = std::move(listing.props),
                                          .matchKeys = std::move(listing.matchKeys),
                                          .age = claimed->age});
  Room& made = *room;
  rooms.emplace(claimed->name, std::move(room));
  // Opened for its creator even when asked closed: the flag governs later joiners.
  const bool open = made.open;
  made.open = true;
  Join(conn, made);
  made.open = open;
  Publish(made);  // with the flag asked for
  return Refusal::None;
}

Refusal Service::Impl::JoinByName(Connection& conn, std::string_view name, int64_t nowMs) {
  if (conn.room) return Refusal::AlreadyInRoom;
  // Friend rooms are found by a shared name: a connection may not sweep the namespace.
  const int64_t lastJoin = conn.lastJoinByNameMs;
  if (nowMs - lastJoin < options.joinByNameIntervalMs) return Refusal::RateLimited;
  conn.lastJoinByNameMs = nowMs;
  const std::string key(name);
  if (auto it = rooms.find(key); it != rooms.end()) return Join(conn, *it->second);
  const std::optional<int> elsewhere = adopting ? std::nullopt : directory.HomeOf(key);
  if (!elsewhere || *elsewhere == home) return Refusal::NoSuchRoom;
  HandOver(conn, *elsewhere, lastJoin);  // asked again there, where the limit has not yet counted it
  return Refusal::None;
}

Refusal Service::Impl::JoinRandom(Connection& conn, const Message& m) {
  if (conn.room) return Refusal::AlreadyInRoom;
  const std::vector<Property> expected = m[0].Props();
  const int32_t maxPlayers = m[1].Number();
  const std::optional<RoomDirectory::Pick> pick = directory.PickRandom(expected, maxPlayers);
  if (!pick) return Refusal::NoMatch;
  if (pick->home != home) {
    // Handed over once: there the pick is made again among that service's own rooms.
    if (adopting) return Refusal::NoMatch;
    HandOver(conn, pick->home, conn.lastJoinByNameMs);
    return Refusal::None;
  }
  auto it = rooms.find(pick->name);
  return it == rooms.end() ? Refusal::NoMatch : Join(conn, *it->second);
}

void Service::Impl::HandOver(Connection& conn, int to, int64_t lastJoinByNameMs) {
  Arrival arrival{.conn = conn.id,
                  .nickname = conn.nickname,
                  .lastJoinByNameMs = lastJoinByNameMs,
                  .request = std::vector<uint8_t>(request.begin(), request.end())};
  connections.erase(conn.id);  // still online, on the other service now
  outbox.HandOver(to, std::move(arrival));
}

void Service::Impl::Publish(const Room& room) {
  directory.Update(room.name, static_cast<int32_t>(room.members.size()), room.open, HasSeat(room));
}

Refusal Service::Impl::Join(Connection& conn, Room& room) {
  if (!room.open) return Refusal::RoomClosed;
  if (!HasSeat(room)) return Refusal::RoomFull;
  conn.room = &room;
  conn.actor = room.nextActor++;
  if (room.members.empty()) room.master = conn.actor;
  room.members.push_back({conn.actor, conn.id, conn.nickname});
  directory.CountInRooms(1);
  Publish(room);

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
  directory.CountInRooms(-1);
  if (room->members.empty()) {
    directory.Release(room->name);  // frees the name
    rooms.erase(room->name);
    return;
  }
  Publish(*room);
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
  Publish(*conn.room);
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
