// The service's state and the steps that change it, shared by its source files.
#pragma once

#include <array>
#include <map>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "rooms/protocol/Codec.h"
#include "rooms/service/Service.h"

namespace rooms::service {

inline constexpr int32_t kObjectIdsPerActor = 10000;  // actor x 10000 + n; the room's own ids are 1 to 9999
inline constexpr int32_t kRoomOwner = 0;
inline constexpr size_t kPlacementValues = 6;

struct Member {
  int32_t actor = 0;
  ConnId conn = 0;
  std::string nickname;
};

struct NetObject {
  int32_t owner = kRoomOwner;
  std::string templateName;
  int32_t placement[kPlacementValues]{};  // x, y, z, rx, ry, rz as the owner last sent them
  ConnId movedBy = 0;                     // who moved it since the room's last tick; 0 when nobody did
};

struct Room {
  std::string name;
  bool visible = true;
  bool open = true;
  int32_t maxPlayers = 0;
  std::vector<protocol::Property> props;
  std::vector<std::string> matchKeys;
  uint64_t age = 0;                       // creation order: lower is older
  std::vector<Member> members;            // by rising actor number
  int32_t nextActor = 1;
  int32_t master = 0;
  std::map<int32_t, NetObject> objects;   // by id, the order a late joiner gets them in
  std::vector<int32_t> moved;             // objects moved since the last tick, in the order they first moved
};

struct Connection {
  ConnId id = 0;
  bool greeted = false;
  std::string nickname;
  int64_t lastHeardMs = 0;
  Room* room = nullptr;
  int32_t actor = 0;
  double callTokens = -1;                 // below zero until the first call fills the bucket
  int64_t tokensAtMs = 0;                 // when callTokens was last brought up to date
  int64_t floodSinceMs = 0;               // the first refusal of the present run of them
  int64_t lastFloodMs = INT64_MIN / 2;    // the latest refusal
  int64_t lastJoinByNameMs = INT64_MIN / 2;
};

struct Service::Impl {
  Impl(Outbox& outbox, ServiceOptions options, RoomDirectory* shared, int home)
      : outbox(outbox), options(std::move(options)), ownDirectory(shared ? nullptr : std::make_unique<RoomDirectory>()),
        directory(shared ? *shared : *ownDirectory), home(home) {}

  Outbox& outbox;
  ServiceOptions options;
  std::unique_ptr<RoomDirectory> ownDirectory;
  RoomDirectory& directory;
  const int home;
  std::span<const uint8_t> request;       // the frame being dispatched
  bool adopting = false;                  // answering a handed-over request: rooms of this service only
  std::unordered_map<ConnId, Connection> connections;
  std::unordered_map<std::string, std::unique_ptr<Room>> rooms;
  uint64_t relayedCalls = 0;
  uint64_t relayedPositions = 0;
  std::array<uint64_t, protocol::kRefusalCount> refused{};
  std::vector<uint8_t> frame;             // reused for every outgoing frame
  std::vector<int32_t> rows;              // reused for the placement rows of one relay

  // Service.cpp: the connection and its dispatch.
  void Dispatch(Connection& conn, const protocol::Message& message, int64_t nowMs);
  void Refuse(Connection& conn, protocol::Refusal reason, uint8_t kind);
  void Send(ConnId conn, std::span<const uint8_t> bytes) { outbox.Send(conn, bytes); }
  void SendToRoom(const Room& room, std::span<const uint8_t> bytes, ConnId except = 0);
  bool IsMaster(const Connection& conn) const { return conn.room && conn.room->master == conn.actor; }
  void Drop(ConnId id);
  void Forget(std::unordered_map<ConnId, Connection>::iterator it);  // erases it, counted out of the directory
  ServiceStats Figures() const;

  // RoomEntry.cpp: rooms, actors and the master.
  protocol::Refusal CreateRoom(Connection& conn, const protocol::Message& message);
  protocol::Refusal JoinByName(Connection& conn, std::string_view name, int64_t nowMs);
  protocol::Refusal JoinRandom(Connection& conn, const protocol::Message& message);
  protocol::Refusal Join(Connection& conn, Room& room);
  void Leave(Connection& conn);
  protocol::Refusal SetOpen(Connection& conn, bool open);
  protocol::Refusal Kick(Connection& conn, int32_t actor);
  void KickOut(Connection& target);
  void Publish(const Room& room);  // the room's seats and open flag, to the directory
  void HandOver(Connection& conn, int to, int64_t lastJoinByNameMs);

  // RoomTraffic.cpp: calls, objects and positions.
  bool AdmitCall(Connection& conn, int64_t nowMs);
  double CallRate(const Connection& conn) const;
  protocol::Refusal RelayCall(Connection& conn, const protocol::Message& message);
  protocol::Refusal CreateObject(Connection& conn, const protocol::Message& message);
  protocol::Refusal DestroyObject(Connection& conn, int32_t id);
  protocol::Refusal RelayPosition(Connection& conn, const protocol::Message& message);
  void RelayMoves(Room& room);
  void DestroyObjectsOf(Room& room, int32_t owner);
  void SendObject(ConnId to, int32_t id, const NetObject& object);
};

}  // namespace rooms::service
