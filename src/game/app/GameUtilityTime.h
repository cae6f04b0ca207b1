#pragma once
// Waiting, delayed actions, the hit stop, and times as seconds since 1970.
#include <cstdint>
#include <functional>
#include <string>

#include "engine/host/Platform.h"
#include "engine/routine/Routine.h"

namespace game::GameUtility {

// After `delay`, the game clock runs at a tenth for `time` x 0.1 real seconds, then at full speed.
// The clock comes back to full speed however the routine ends, stopped midway included.
engine::Routine HitStopCol(float time, float delay);
// Waits `time` seconds summed from the root scene's frame times.
engine::Routine WaitForSecondsByDelta(float time);
// Runs the action after `time` seconds, on the root; nothing without a root.
void SetAction(std::function<void()> action, float time);

// Seconds since 1970-01-01 UTC and back. The dates are local, in the zone of the root scene's
// clock (UTC without one), so a round trip gives the date back exactly.
int64_t ConvertTimeToLong(const engine::DateTime& time);
engine::DateTime ConvertLongToTime(int64_t seconds);

// ---- the time server
// Its address: a setting, empty unless the build or the host gives one.
inline std::string s_timeServerUrl;
// Reads the text at an address; the host supplies it where it can reach the network. Gives the
// body, or an HTTP status (or -1) as the failure.
struct ServerTimeReply {
  bool ok = false;
  int responseCode = -1;
  std::string body;
};
inline std::function<ServerTimeReply(const std::string& url)> s_timeServerFetch;

enum class ServerTimeState : int { Waiting = 0, Got = 1, Failed = 2 };
inline ServerTimeState s_serverTimeState = ServerTimeState::Waiting;
inline engine::DateTime s_serverTime;

// Asks the time server for the time: Got with s_serverTime, or Failed (logged with the response
// code), at once when no address or no way to reach it is set.
engine::Routine GetServerTimeCol();

}  // namespace game::GameUtility
