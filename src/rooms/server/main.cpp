// arrowfall-server: serves the browser build and the room service on one port.
#include <cstdio>
#include <exception>
#include <string>

#include <CLI/CLI.hpp>

#include "rooms/server/HttpServer.h"
#include "rooms/server/NetworkAddresses.h"

int main(int argc, char** argv) {
  rooms::server::HttpServerOptions options;
  options.stopOnSignals = true;
  CLI::App app{"Serves Arrowfall's browser build over HTTP and its room service on /rooms."};
  app.add_option("--root", options.root, "folder to serve (the browser build's site folder)")->required();
  app.add_option("--port", options.port, "port to listen on; 0 picks a free one")->capture_default_str();
  app.add_option("--bind", options.bindAddress, "address to listen on")->capture_default_str();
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
