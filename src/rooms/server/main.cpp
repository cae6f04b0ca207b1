// arrowfall-server: serves the browser build and the room service on one port.
#include <algorithm>
#include <cstdio>
#include <exception>
#include <string>
#include <thread>

#include <CLI/CLI.hpp>

#include "rooms/server/HttpServer.h"
#include "rooms/server/NetworkAddresses.h"

int main(int argc, char** argv) {
  rooms::server::HttpServerOptions options;
  options.stopOnSignals = true;
  // Half the cores for the rooms leaves the rest to the machine's other work.
  options.roomThreads = static_cast<int>(std::max(1u, std::thread::hardware_concurrency() / 2));
  CLI::App app{"Serves Arrowfall's browser build over HTTP and its room service on /rooms."};
  app.add_option("--root", options.root, "folder to serve (the browser build's site folder)")->required();
  app.add_option("--port", options.port, "port to listen on; 0 picks a free one")->capture_default_str();
  app.add_option("--bind", options.bindAddress, "address to listen on")->capture_default_str();
  app.add_option("--room-threads", options.roomThreads, "event loops for the rooms, each on a thread of its own")
      ->capture_default_str()->check(CLI::Range(1, 64));
  CLI11_PARSE(app, argc, argv);

  try {
    rooms::server::HttpServer server(options);
    const unsigned port = server.Port();
    // The first line is read by scripts that start the server on a free port.
    std::printf("Arrowfall server on port %u\n", port);
    std::printf("  this machine:  http://localhost:%u/\n", port);
    if (options.bindAddress == "0.0.0.0") {
      for (const auto& address : rooms::server::LocalAddresses()) {
        std::printf("  on the network: http://%s:%u/  (%s)\n", address.address.c_str(), port, address.interfaceName.c_str());
      }
    }
    std::printf("  rooms:         ws://localhost:%u%s  (./play --server ws://HOST:%u joins them)\n", port,
                std::string(rooms::protocol::kRoomsPath).c_str(), port);
    std::fflush(stdout);
    server.Run();
    std::printf("%s\n", rooms::server::DescribeRoomStats(server.RoomStats()).c_str());
  } catch (const std::exception& e) {
    std::fprintf(stderr, "arrowfall-server: %s\n", e.what());
    return 1;
  }
  return 0;
}
