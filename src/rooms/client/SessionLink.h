// What every carrier of a link shares, on the game's clock: the hello once the carrier opens, a
// heartbeat whenever the game has been quiet, a leave after the service has been silent, and a
// refused version read as the need to update the game. A carrier that never opens may give way
// to a fallback (the browser's service inside the page), so one player can always play.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "rooms/client/Link.h"

namespace rooms::client {

struct Greeting {
  std::string nickname;
  int32_t clientVersion = 0;
};

class SessionLink final : public Link {
 public:
  using Opener = std::function<std::unique_ptr<Link>(int64_t nowMs)>;
  SessionLink(std::unique_ptr<Link> carrier, Greeting greeting, int64_t nowMs, Opener fallback = {});

  LinkState State() const override;
  void Send(std::span<const uint8_t> frame) override;
  void Drain(int64_t nowMs, FrameSink& sink) override;
  void Close() override;
  LinkClose CloseReason() const override;

 private:
  class Filter;
  void Start(std::unique_ptr<Link> carrier, int64_t nowMs);
  void Keep(int64_t nowMs);
  void End(LinkCloseCode code);

  std::unique_ptr<Link> m_carrier;
  Greeting m_greeting;
  Opener m_fallback;
  std::vector<uint8_t> m_frame;       // reused for the hello and heartbeats
  int64_t m_nowMs = 0;
  int64_t m_startedMs = 0;            // when the carrier began connecting
  int64_t m_lastHeardMs = 0;
  int64_t m_lastSentMs = 0;
  bool m_opened = false;              // the carrier has been open, and the hello went out
  LinkCloseCode m_end = LinkCloseCode::None;  // set when this link ended it, not the carrier
};

}  // namespace rooms::client
