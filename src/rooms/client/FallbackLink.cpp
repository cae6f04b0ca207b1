/*
 * Watches the first carrier after each drain and swaps in the fallback if it closes unopened.
 */
#include "rooms/client/FallbackLink.h"

namespace rooms::client {

void FallbackLink::Drain(int64_t nowMs, FrameSink& sink) {
  m_carrier->Drain(nowMs, sink);
  if (!m_fallback) return;
  const LinkState state = m_carrier->State();
  if (state == LinkState::Open) {
    m_fallback = {};
  } else if (state == LinkState::Closed) {
    Opener fallback = std::move(m_fallback);
    m_fallback = {};
    m_carrier = fallback(nowMs);
  }
}

void FallbackLink::Close() {
  // Emptied first, or the next Drain would see Closed and open the fallback.
  m_fallback = {};
  m_carrier->Close();
}

}  // namespace rooms::client
