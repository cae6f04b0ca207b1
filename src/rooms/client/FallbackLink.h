// A link that gives way to another when its carrier never opens: the browser's page tries its
// own server and, when there is none, plays on a service inside the page, so one player can
// always play against bots. Once the first carrier has opened, its close is the link's close.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>

#include "rooms/client/Link.h"

namespace rooms::client {

class FallbackLink final : public Link {
 public:
  using Opener = std::function<std::unique_ptr<Link>(int64_t nowMs)>;
  FallbackLink(std::unique_ptr<Link> first, Opener fallback)
      : m_carrier(std::move(first)), m_fallback(std::move(fallback)) {}

  LinkState State() const override { return m_carrier->State(); }
  void Send(std::span<const uint8_t> frame) override { m_carrier->Send(frame); }
  void Drain(int64_t nowMs, FrameSink& sink) override;
  void Close() override;
  LinkClose CloseReason() const override { return m_carrier->CloseReason(); }

 private:
  std::unique_ptr<Link> m_carrier;
  Opener m_fallback;  // empty once used, or once the first carrier opened or was closed by the game
};

}  // namespace rooms::client
