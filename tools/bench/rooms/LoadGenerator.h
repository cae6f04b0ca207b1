#pragma once
// The room service's load: rooms of clients on loopback WebSocket connections, many to a thread,
// that form their rooms (create, then join by name), own one character each and then send match
// traffic (MatchTraffic.h) for a fixed time. Latency is measured at every receiver from the send
// time each stamped frame carries back.
#include <cstdint>
#include <functional>

#include "LatencyHistogram.h"

namespace roomsbench {

struct LoadRequest {
  unsigned port = 0;
  int rooms = 1000;
  int clientsPerRoom = 10;
  double warmupSeconds = 2;   // traffic before the measured window
  double seconds = 20;        // the measured window
  int threads = 6;
  double setupTimeoutSeconds = 90;  // to connect everybody and form every room
};

// When the traffic of a load runs, in microseconds of some clock: it starts a moment after the
// rooms are formed, is measured after the warm-up, and goes on a little past the window.
struct TrafficTimes {
  int64_t startUs = 0;
  int64_t windowStartUs = 0;
  int64_t windowEndUs = 0;
  int64_t stopUs = 0;
  static TrafficTimes From(int64_t formedUs, const LoadRequest& request);
};

// Moments the caller takes its own readings at (the server's CPU and memory), on the calling
// thread.
struct LoadHooks {
  std::function<void()> formed;       // every room formed (or the setup timed out), no traffic yet
  std::function<void()> windowStart;
  std::function<void()> windowEnd;
};

struct LoadFigures {
  int clientsReady = 0;          // in a room with a character, when the traffic began
  int clientsLost = 0;           // connections that ended before the generator closed them
  uint64_t refusals = 0;         // requests the service refused
  uint64_t callsSent = 0;        // in the window
  uint64_t positionsSent = 0;
  uint64_t sendsSkipped = 0;     // sends dropped because a client fell more than a period behind
  uint64_t callsReceived = 0;    // relayed calls arriving in the window, counted at every receiver
  uint64_t positionsReceived = 0;
  LatencyHistogram callLatency;      // stamped calls sent in the window
  LatencyHistogram positionLatency;  // placements sent in the window
  double windowSeconds = 0;
};

LoadFigures RunLoad(const LoadRequest& request, const LoadHooks& hooks);

}  // namespace roomsbench
