/*
 * Turns close codes into their table rows and supplies a link that is closed from the start.
 */
#include "rooms/client/Link.h"

#include <iterator>

namespace rooms::client {
namespace {

// Built from the same list as the enum, so a code's value is its row: Unreachable is 2 and finds
// row 2, with text 302.
constexpr LinkClose kCloses[] = {
#define ROOMS_LINK_CLOSE_ROW(name, textId, text) {LinkCloseCode::name, textId, text},
    ROOMS_LINK_CLOSES(ROOMS_LINK_CLOSE_ROW)
#undef ROOMS_LINK_CLOSE_ROW
};

class UnreachableLink final : public Link {
 public:
  LinkState State() const override { return LinkState::Closed; }
  void Send(std::span<const uint8_t>) override {}
  void Drain(int64_t, FrameSink&) override {}
  void Close() override {}
  LinkClose CloseReason() const override { return CloseOf(LinkCloseCode::Unreachable); }
};

}  // namespace

std::unique_ptr<Link> OpenUnreachableLink() { return std::make_unique<UnreachableLink>(); }

LinkClose CloseOf(LinkCloseCode code) {
  const auto row = static_cast<size_t>(code);
  // A value beyond the table gives the None row.
  return row < std::size(kCloses) ? kCloses[row] : kCloses[0];
}

}  // namespace rooms::client
