/*
 * Builds the encoded messages a load client sends and recovers the send time from those that come
 * back to a receiver. Each frame function fills its own buffer through a MessageWriter and returns
 * it by way of Finished, so concurrent senders share no state here. PositionFrame and CallFrame
 * hide a stamp in ordinary game values, and PositionStampUs and CallStampUs read it back, so each
 * pair must agree on where the stamp sits.
 */
#include "MatchTraffic.h"

#include "rooms/protocol/Codec.h"

namespace roomsbench {

using rooms::protocol::CallArg;
using rooms::protocol::MessageKind;
using rooms::protocol::MessageWriter;

namespace {

// Spaces the ids so that actors cannot collide: actor 3 gets 30001, actor 4 gets 40001.
constexpr int32_t kObjectIdsPerActor = 10000;
constexpr int64_t kMicros = 1000000;
constexpr std::string_view kCharacterTemplate = "Chara";
constexpr int64_t kMatchSeconds = 180;

// Finish must run before the move because the writer works on `out`; neither may be used
// afterwards. As `out` is a reference, returning it without the move would copy the bytes.
std::vector<uint8_t> Finished(MessageWriter& writer, std::vector<uint8_t>& out) {
  writer.Finish();
  return std::move(out);
}

}  // namespace

const MatchCallRate& RateOf(MatchCall call) {
  for (const MatchCallRate& rate : kMatchCalls)
    if (rate.call == call) return rate;
  // A call absent from the table gets the first entry, so the reference is valid as long as the
  // table has one.
  return kMatchCalls[0];
}

double CallsPerRoomSecond(int clients) {
  double calls = 0;
  // A master-only call counts once per room, the others once per client: 10 clients with a period
  // of 2 s add 5 calls a second.
  for (const MatchCallRate& rate : kMatchCalls) calls += (rate.masterOnly ? 1 : clients) / rate.periodSeconds;
  return calls;
}

std::vector<uint8_t> HelloFrame(std::string_view nickname) {
  std::vector<uint8_t> out;
  MessageWriter writer(out, MessageKind::Hello);
  writer.Number(rooms::protocol::kProtocolVersion).Text(rooms::protocol::kAppName);
  writer.Number(rooms::protocol::kClientVersion).Text(nickname);
  return Finished(writer, out);
}

std::vector<uint8_t> CreateRoomFrame(std::string_view room, int maxPlayers) {
  std::vector<uint8_t> out;
  MessageWriter writer(out, MessageKind::CreateRoom);
  writer.Text(room).Number(1).Number(1).Number(maxPlayers).Props({}).Texts({});
  return Finished(writer, out);
}

std::vector<uint8_t> JoinRoomFrame(std::string_view room) {
  std::vector<uint8_t> out;
  MessageWriter writer(out, MessageKind::JoinRoom);
  writer.Text(room);
  return Finished(writer, out);
}

int32_t CharacterObjectId(int32_t actor) { return actor * kObjectIdsPerActor + 1; }

std::vector<uint8_t> CreateCharacterFrame(int32_t actor) {
  std::vector<uint8_t> out;
  MessageWriter writer(out, MessageKind::CreateObject);
  writer.Number(CharacterObjectId(actor)).Text(kCharacterTemplate).Number(0);
  for (int i = 0; i < 6; ++i) writer.Number(0);
  return Finished(writer, out);
}

std::vector<uint8_t> HeartbeatFrame() {
  std::vector<uint8_t> out;
  MessageWriter writer(out, MessageKind::Heartbeat);
  return Finished(writer, out);
}

// A character walking to and fro on its half, with the send time in the last rotation value,
// which no game reads for a character (it only turns about its vertical axis).
std::vector<uint8_t> PositionFrame(int32_t actor, int64_t stampUs) {
  std::vector<uint8_t> out;
  MessageWriter writer(out, MessageKind::Position);
  // Climbs by one each millisecond from -4000 to 3999 and starts again every 8 s: a stamp of 9.5 s
  // gives 1500 - 4000 = -2500.
  const int32_t x = static_cast<int32_t>((stampUs / 1000) % 8000) - 4000;
  writer.Number(CharacterObjectId(actor)).Number(x).Number(0).Number(actor * 100);
  writer.Number(0).Number(90000).Number(static_cast<int32_t>(stampUs));
  return Finished(writer, out);
}

int64_t PositionStampUs(std::span<const int32_t, 6> placement) { return placement[5]; }

std::vector<uint8_t> CallFrame(MatchCall call, int32_t actor, int roomSize, int64_t stampUs) {
  // Wraps at the end of the room: of 10 actors, 3 picks 4 and 10 picks 1. The room size must not
  // be zero.
  const int32_t other = actor % roomSize + 1;  // the next actor of the room
  const CallArg arg = [&] {
    switch (call) {
      case MatchCall::ArrowHold: return CallArg::Short(actor);
      case MatchCall::StartAttack: {
        // The stamp is split over elements 2 and 5, the ones the receiver hands to CallStampUs.
        const auto micros = static_cast<int32_t>(stampUs % kMicros);
        const auto seconds = static_cast<int32_t>(stampUs / kMicros % kStampSecondsWrap);
        return CallArg::Ints({actor, 12, micros, 1, 0, seconds, 0, 1});
      }
      case MatchCall::Damaged: return CallArg::Shorts({actor, 10, 60, other});
      case MatchCall::Cheer: return CallArg::Shorts({actor % 2, actor, 0});
      case MatchCall::QuickMessage: return CallArg::Shorts({actor, 3});
      case MatchCall::TimeLeft: break;
    }
    // Reached by TimeLeft; the remainder stays within 0 to 179, which fits a byte.
    return CallArg::Byte(static_cast<int32_t>(stampUs / kMicros % kMatchSeconds));
  }();
  return rooms::protocol::EncodeCall(RateOf(call).name, std::span(&arg, 1));
}

// The stamp wraps every kStampSecondsWrap seconds: the receiver takes the latest time at or
// before its own clock.
int64_t CallStampUs(int32_t x, int32_t additional, int64_t nowUs) {
  const int64_t wrap = kStampSecondsWrap * kMicros;
  const int64_t within = int64_t(additional) * kMicros + x;
  int64_t stamp = nowUs - (nowUs % wrap) + within;
  // A result in the future belongs to the previous wrap. If the wrap were 100 s, a stamp of 99 s
  // read at 205 s would first give 299 s, then 199 s. Delays of a whole wrap or more cannot be
  // told apart.
  if (stamp > nowUs) stamp -= wrap;
  return stamp;
}

std::string MatchTrafficJson() {
  std::string json = "{\"positionsPerSecond\":" + std::to_string(kPositionsPerSecond) + ",\"calls\":[";
  for (const MatchCallRate& rate : kMatchCalls) {
    // Comparing addresses finds the first entry, which takes no comma; this needs `rate` to be a
    // reference.
    if (&rate != kMatchCalls) json += ",";
    json += "{\"name\":\"" + std::string(rate.name) + "\",\"periodSeconds\":" + std::to_string(rate.periodSeconds) +
            ",\"masterOnly\":" + (rate.masterOnly ? "true" : "false") +
            ",\"stamped\":" + (rate.call == kStampedCall ? "true" : "false") + "}";
  }
  return json + "]}";
}

}  // namespace roomsbench
