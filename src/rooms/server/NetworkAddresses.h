#pragma once
// The machine's own addresses, for telling a player what to open on a phone.
#include <string>
#include <vector>

namespace rooms::server {

struct NetworkAddress {
  std::string interfaceName;
  std::string address;  // dotted IPv4
};

// The IPv4 addresses of the interfaces that are up, loopback left out. Empty when none are found.
std::vector<NetworkAddress> LocalAddresses();

}  // namespace rooms::server
