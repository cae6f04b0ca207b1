#pragma once
// The room endpoint's figures, for the log line a server prints when it stops.
#include <cstdint>
#include <string>

#include "rooms/service/Service.h"

namespace rooms::server {

struct RoomServerStats {
  service::ServiceStats service;
  uint64_t connections = 0;   // WebSocket sessions accepted
  uint64_t droppedSlow = 0;   // sessions dropped for a send queue past its bound
  uint64_t oversized = 0;     // sessions closed for a frame over the size limit

  void Add(const RoomServerStats& other) {
    service.online += other.service.online;
    service.rooms += other.service.rooms;
    service.inRooms += other.service.inRooms;
    service.relayedCalls += other.service.relayedCalls;
    service.relayedPositions += other.service.relayedPositions;
    for (size_t i = 0; i < service.refused.size(); ++i) service.refused[i] += other.service.refused[i];
    connections += other.connections;
    droppedSlow += other.droppedSlow;
    oversized += other.oversized;
  }
};

// One line: "rooms: 3 connections, 0 dropped slow, ...".
std::string DescribeRoomStats(const RoomServerStats& stats);

}  // namespace rooms::server
