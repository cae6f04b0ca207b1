#include "rooms/client/RoomsUrl.h"

#include <charconv>

#include "rooms/protocol/Messages.h"

namespace rooms::client {
namespace {

constexpr std::string_view kScheme = "ws://";
constexpr uint16_t kDefaultPort = 80;

}  // namespace

std::optional<RoomsAddress> ParseRoomsUrl(std::string_view url) {
  if (url.substr(0, kScheme.size()) != kScheme) return std::nullopt;
  url.remove_prefix(kScheme.size());
  const size_t slash = url.find('/');
  const std::string_view authority = url.substr(0, slash);
  RoomsAddress address;
  address.path = slash == std::string_view::npos ? std::string(protocol::kRoomsPath) : std::string(url.substr(slash));
  const size_t colon = authority.rfind(':');
  address.host = std::string(authority.substr(0, colon));
  address.port = kDefaultPort;
  if (colon != std::string_view::npos) {
    const std::string_view digits = authority.substr(colon + 1);
    unsigned port = 0;
    const auto [end, error] = std::from_chars(digits.data(), digits.data() + digits.size(), port);
    // from_chars stops at the first non-digit, so "80x" parses as 80 and only the `end` test
    // refuses it.
    if (digits.empty() || error != std::errc() || end != digits.data() + digits.size() || port == 0 || port > 65535)
      return std::nullopt;
    address.port = static_cast<uint16_t>(port);
  }
  if (address.host.empty() || address.host.find_first_of("@[] ") != std::string::npos) return std::nullopt;
  return address;
}

}  // namespace rooms::client
