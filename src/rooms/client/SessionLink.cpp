/*
 * Wraps a carrier link and does all timed work inside Drain. Each Drain passes the carrier's
 * frames through the filter, then may swap a carrier that closed unopened for the fallback, then
 * greets or checks the timers in Keep. Without regular Drain calls no hello goes out, and State
 * stays at Connecting even over an open carrier. An end decided here is kept in m_end and outranks
 * the carrier's own state and reason.
 */
#include "rooms/client/SessionLink.h"

#include <utility>

#include "rooms/protocol/Codec.h"

namespace rooms::client {

using protocol::MessageKind;
using protocol::MessageWriter;

// Sees every frame on its way to the game: notes that the service spoke, keeps heartbeats to
// itself and spots the refusal of our version.
class SessionLink::Filter final : public FrameSink {
 public:
  Filter(SessionLink& link, FrameSink& game) : m_link(link), m_game(game) {}
  void OnFrame(std::span<const uint8_t> frame) override {
    // Noted before anything is dropped, so empty frames and heartbeats also count as hearing from
    // the service.
    m_link.m_lastHeardMs = m_link.m_nowMs;
    if (frame.empty()) return;
    const auto kind = static_cast<MessageKind>(frame[0]);
    if (kind == MessageKind::Heartbeat) return;
    m_game.OnFrame(frame);
    // The game has already received the refusal by now. Only a flag is set, because ending here
    // would close the carrier in the middle of its own Drain.
    protocol::Message message;
    if (kind == MessageKind::Refused && protocol::Decode(frame, message) == protocol::Refusal::None &&
        message[0].Number() == static_cast<int32_t>(protocol::Refusal::VersionMismatch))
      versionRefused = true;
  }
  bool versionRefused = false;

 private:
  SessionLink& m_link;
  FrameSink& m_game;
};

SessionLink::SessionLink(std::unique_ptr<Link> carrier, Greeting greeting, int64_t nowMs, Opener fallback)
    : m_greeting(std::move(greeting)), m_fallback(std::move(fallback)) {
  Start(std::move(carrier), nowMs);
}

void SessionLink::Start(std::unique_ptr<Link> carrier, int64_t nowMs) {
  m_carrier = std::move(carrier);
  // Every timer restarts, so a fallback carrier gets the full silence limit to connect.
  m_nowMs = m_startedMs = m_lastHeardMs = m_lastSentMs = nowMs;
  m_opened = false;
}

LinkState SessionLink::State() const {
  if (m_end != LinkCloseCode::None) return LinkState::Closed;
  const LinkState carried = m_carrier->State();
  // Open only once the hello is out, so the game's first frame always follows it.
  return carried == LinkState::Open && !m_opened ? LinkState::Connecting : carried;
}

void SessionLink::Send(std::span<const uint8_t> frame) {
  // A frame sent before the hello is dropped, not queued.
  if (State() != LinkState::Open) return;
  m_carrier->Send(frame);
  m_lastSentMs = m_nowMs;
}

void SessionLink::Drain(int64_t nowMs, FrameSink& sink) {
  m_nowMs = nowMs;
  if (m_end != LinkCloseCode::None) return;
  Filter filter(*this, sink);
  m_carrier->Drain(nowMs, filter);
  if (filter.versionRefused) return End(LinkCloseCode::UpdateTheGame);
  if (m_carrier->State() == LinkState::Closed && !m_opened && m_fallback) {
    // Moved out and cleared first, so the fallback is used at most once. The clearing matters
    // because a moved-from std::function may still hold its target.
    Opener fallback = std::move(m_fallback);
    m_fallback = {};
    Start(fallback(nowMs), nowMs);
  }
  Keep(nowMs);
}

// Greets, keeps the service hearing from us, and gives up on a service gone quiet.
void SessionLink::Keep(int64_t nowMs) {
  // Read afresh, since Drain may just have put a new carrier in place.
  const LinkState carried = m_carrier->State();
  if (carried == LinkState::Connecting && nowMs - m_startedMs >= protocol::kSilenceLimitMs)
    return End(LinkCloseCode::Unreachable);
  if (carried != LinkState::Open) return;
  if (!m_opened) {
    m_opened = true;
    // Time spent connecting must not count as silence once the carrier is open.
    m_lastHeardMs = nowMs;
    m_carrier->Send(MessageWriter(m_frame, MessageKind::Hello)
                        .Number(protocol::kProtocolVersion)
                        .Text(protocol::kAppName)
                        .Number(m_greeting.clientVersion)
                        .Text(m_greeting.nickname)
                        .Finish());
    m_lastSentMs = nowMs;
    return;
  }
  if (nowMs - m_lastHeardMs >= protocol::kSilenceLimitMs) return End(LinkCloseCode::Lost);
  if (nowMs - m_lastSentMs >= protocol::kHeartbeatMs) {
    m_carrier->Send(MessageWriter(m_frame, MessageKind::Heartbeat).Finish());
    m_lastSentMs = nowMs;
  }
}

void SessionLink::End(LinkCloseCode code) {
  // The first reason stays: a Close by the game after Lost still reads Lost.
  if (m_end == LinkCloseCode::None) m_end = code;
  m_carrier->Close();
}

void SessionLink::Close() { End(LinkCloseCode::ClosedByGame); }

LinkClose SessionLink::CloseReason() const {
  if (m_end != LinkCloseCode::None) return CloseOf(m_end);
  return m_carrier->CloseReason();
}

}  // namespace rooms::client
