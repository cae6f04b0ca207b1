// The room service: rooms, actors, the master, remote calls, network objects and positions,
// without sockets and without a clock of its own. A server (or a host embedded in the game)
// hands it each connection's frames with the time, and it answers through an Outbox.
#pragma once

#include <array>
#include <cstdint>
#include <vector>
#include <memory>
#include <span>
#include <string>
#include <string_view>

#include "rooms/protocol/Messages.h"
#include "rooms/protocol/Refusal.h"
#include "rooms/service/RoomDirectory.h"

namespace rooms::service {

using ConnId = uint64_t;

// A greeted connection outside any room, on its way to the service that holds the room it asked
// for, with the request that service is to answer.
struct Arrival {
  ConnId conn = 0;
  std::string nickname;
  int64_t lastJoinByNameMs = 0;
  std::vector<uint8_t> request;
};

// Where the service's frames go. Send's bytes are only valid during the call; no function may
// call back into the service.
class Outbox {
 public:
  virtual ~Outbox() = default;
  virtual void Send(ConnId conn, std::span<const uint8_t> frame) = 0;
  virtual void Close(ConnId conn) = 0;                    // the service dropped the connection
  virtual void Note(ConnId conn, std::string_view what) {}  // a line for the server's log
  // The connection asked for a room of service `home`: it is no longer this service's, and the
  // host brings it to that one's Adopt. Only services sharing a directory hand connections over.
  virtual void HandOver(int home, Arrival arrival) {}
};

struct ServiceOptions {
  std::string app{protocol::kAppName};
  int32_t clientVersion = protocol::kClientVersion;
  int64_t silenceMs = protocol::kSilenceLimitMs;  // this long without a frame is a leave and a disconnect
  // Calls pass a token bucket per actor: it refills at the actor's sustained rate and holds
  // callBurstSeconds of it, so calls bunched by a stalled link pass while a steady flood does not.
  // The master speaks for the room's bots (its free seats) and gets their rate on top of its own.
  double callsPerSecond = 30;         // an actor's sustained rate for its own character
  double callsPerSecondPerBot = 5;    // the master's extra rate for each bot it speaks for
  double callBurstSeconds = 2;        // the bucket holds this many seconds of the actor's rate
  int floodSecondsToKick = 3;         // refused without a calm second for this long and the actor is kicked
  int64_t joinByNameIntervalMs = 500; // one join by name per connection in this time
};

struct ServiceStats {
  int32_t online = 0;                 // connections past their hello
  int32_t rooms = 0;
  int32_t inRooms = 0;
  uint64_t relayedCalls = 0;
  uint64_t relayedPositions = 0;
  std::array<uint64_t, protocol::kRefusalCount> refused{};  // by reason
  uint64_t Refused(protocol::Refusal r) const { return refused[static_cast<size_t>(r)]; }
};

class Service {
 public:
  // Services sharing a `directory` share its names and join random; `home` is this one's number in
  // it. Without one the service keeps a directory of its own.
  explicit Service(Outbox& outbox, ServiceOptions options = {}, RoomDirectory* directory = nullptr, int home = 0);
  ~Service();
  Service(const Service&) = delete;
  Service& operator=(const Service&) = delete;

  void OnConnect(ConnId conn, int64_t nowMs);
  void OnMessage(ConnId conn, std::span<const uint8_t> frame, int64_t nowMs);
  void OnDisconnect(ConnId conn, int64_t nowMs);
  // A connection handed over by another service of the directory: its request is answered here.
  void Adopt(const Arrival& arrival, int64_t nowMs);
  // Times out silent connections, then relays the positions received since the last tick: to each
  // player the newest placement of every object the others moved, in one frame as far as they fit.
  // Hosts call it about 30 times a second; calls never wait for it, so a placement may reach the
  // others up to a tick after a call its owner sent later.
  void Tick(int64_t nowMs);

  ServiceStats Stats() const;
  size_t RoomBytes(std::string_view room) const;  // about what one room holds in memory, 0 when absent

  struct Impl;

 private:
  std::unique_ptr<Impl> m_impl;
};

}  // namespace rooms::service
