#pragma once
// The traffic of one client in a match, as the load generators send it: its character's
// placement about 15 times a second and the calls a match makes at their usual rates. Both
// generators (ours and the yardstick's) send from this one table.
#include <cstdint>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace roomsbench {

inline constexpr double kPositionsPerSecond = 15.0;

enum class MatchCall : uint8_t { ArrowHold, StartAttack, Damaged, Cheer, QuickMessage, TimeLeft };

struct MatchCallRate {
  MatchCall call;
  std::string_view name;  // the call table's name
  double periodSeconds;   // one every this long per sender
  bool masterOnly;        // sent by the room's master alone
};

// A shot about every 1.5 s (aim, then release), a hit taken every 3 s, now and then a cheer or a
// quick message, and the master's clock once a second.
inline constexpr MatchCallRate kMatchCalls[] = {
    {MatchCall::ArrowHold, "ReceiveArrowHold", 1.5, false},
    {MatchCall::StartAttack, "ReceiveStartAttack", 1.5, false},
    {MatchCall::Damaged, "ReceiveDamaged", 3.0, false},
    {MatchCall::Cheer, "ReceiveSendOuen", 6.0, false},
    {MatchCall::QuickMessage, "ReceiveTextMsg", 10.0, false},
    {MatchCall::TimeLeft, "ReceiveTimeData", 1.0, true},
};

// The call that carries its send time back: a shot's x (microseconds within the second) and its
// additional value (whole seconds, modulo 10000), both relayed unchanged.
inline constexpr MatchCall kStampedCall = MatchCall::StartAttack;
inline constexpr int64_t kStampSecondsWrap = 10000;

const MatchCallRate& RateOf(MatchCall call);

// Calls a second a room of `clients` offers.
double CallsPerRoomSecond(int clients);

// The frames of the room protocol a generator sends. `stampUs` is the send time in microseconds
// of the generator's own clock.
std::vector<uint8_t> HelloFrame(std::string_view nickname);
std::vector<uint8_t> CreateRoomFrame(std::string_view room, int maxPlayers);
std::vector<uint8_t> JoinRoomFrame(std::string_view room);
std::vector<uint8_t> CreateCharacterFrame(int32_t actor);
std::vector<uint8_t> HeartbeatFrame();
std::vector<uint8_t> PositionFrame(int32_t actor, int64_t stampUs);
std::vector<uint8_t> CallFrame(MatchCall call, int32_t actor, int roomSize, int64_t stampUs);

// The one network object each client owns: its character.
int32_t CharacterObjectId(int32_t actor);

// The send time a relayed placement or stamped call carries.
int64_t PositionStampUs(std::span<const int32_t, 6> placement);
int64_t CallStampUs(int32_t x, int32_t additional, int64_t nowUs);

// The traffic table as JSON, for the yardstick's generator.
std::string MatchTrafficJson();

}  // namespace roomsbench
