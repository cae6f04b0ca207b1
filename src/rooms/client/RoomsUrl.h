// The address of a room service: ws://HOST[:PORT][/PATH], the path /rooms when none is given.
#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace rooms::client {

struct RoomsAddress {
  std::string host;
  uint16_t port = 80;
  std::string path;
  bool operator==(const RoomsAddress&) const = default;
};

// None for anything but a plain ws:// address with a host and a port in range.
std::optional<RoomsAddress> ParseRoomsUrl(std::string_view url);

}  // namespace rooms::client
