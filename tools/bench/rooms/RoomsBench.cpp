// The room server under a match's load: rooms of ten clients on loopback, sending placements and
// calls at the game's rates through a real server process, measured at the receivers and from
// the server's /proc entries. The same offered load then goes to a yardstick relay on Node, when
// it can be installed here. Runs only when asked for by name:
//
//   arrowfall-bench rooms [--rooms N] [--clients N] [--seconds S] [--threads N] [--no-yardstick]
#include <cstdio>
#include <filesystem>
#include <optional>
#include <string>

#include "../Bench.h"
#include "ChildProcess.h"
#include "LoadGenerator.h"
#include "MatchTraffic.h"
#include "RoomsFigures.h"
#include "Yardstick.h"
#include "rooms/service/Service.h"

namespace roomsbench {
namespace {

constexpr auto kServerStartTimeout = std::chrono::seconds(10);
constexpr auto kServerStopTimeout = std::chrono::seconds(10);

constexpr const char* kUsage =
    "arrowfall-bench rooms [--rooms N] [--clients N] [--seconds S] [--threads N] [--no-yardstick]\n"
    "  --rooms N       rooms of the load (1000)\n"
    "  --clients N     clients a room (10)\n"
    "  --seconds S     the measured window, after 2 s of warm-up (20)\n"
    "  --threads N     load generator threads, and the yardstick's generator processes (6); leave\n"
    "                  the server cores of its own\n"
    "  --no-yardstick  measures our server alone\n";

struct BenchOptions {
  LoadRequest load{};
  bool yardstick = true;
  bool help = false;
};

BenchOptions ParseOptions(const std::vector<std::string>& args) {
  BenchOptions options;
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& arg = args[i];
    const bool hasValue = i + 1 < args.size();
    if (arg == "--help" || arg == "-h") options.help = true;
    else if (arg == "--no-yardstick") options.yardstick = false;
    else if (arg == "--rooms" && hasValue) options.load.rooms = std::stoi(args[++i]);
    else if (arg == "--clients" && hasValue) options.load.clientsPerRoom = std::stoi(args[++i]);
    else if (arg == "--seconds" && hasValue) options.load.seconds = std::stod(args[++i]);
    else if (arg == "--threads" && hasValue) options.load.threads = std::stoi(args[++i]);
    else std::fprintf(stderr, "rooms: ignoring '%s'\n", arg.c_str());
  }
  return options;
}

std::string LinesStartingWith(const std::string& text, std::string_view start) {
  std::string kept;
  size_t at = 0;
  while (at < text.size()) {
    const size_t end = std::min(text.find('\n', at), text.size());
    const std::string_view line(text.data() + at, end - at);
    if (line.substr(0, start.size()) == start) kept += std::string(line) + "\n";
    at = end + 1;
  }
  return kept;
}

// What the service itself counts for one formed room of `clients`, each with its character.
size_t ServiceRoomBytes(int clients) {
  struct Discard final : rooms::service::Outbox {
    void Send(rooms::service::ConnId, std::span<const uint8_t>) override {}
    void Close(rooms::service::ConnId) override {}
  } discard;
  rooms::service::Service service(discard);
  const std::string room = "load-0";
  for (int i = 1; i <= clients; ++i) {
    service.OnConnect(i, 0);
    service.OnMessage(i, HelloFrame("load" + std::to_string(i)), 0);
    service.OnMessage(i, i == 1 ? CreateRoomFrame(room, clients) : JoinRoomFrame(room), 0);
    service.OnMessage(i, CreateCharacterFrame(i), 0);
  }
  return service.RoomBytes(room);
}

// Our server on a free loopback port, the load through it, and its readings.
RunFigures RunOurs(const LoadRequest& request) {
  const auto folder = std::filesystem::temp_directory_path() / "arrowfall-bench-rooms";
  std::filesystem::create_directories(folder);
  ChildProcess server({ARROWFALL_SERVER_PATH, "--root", folder.string(), "--bind", "127.0.0.1", "--port", "0"});
  const std::optional<std::string> banner = server.ReadLine(kServerStartTimeout);
  const std::optional<unsigned> port = banner ? PortIn(*banner) : std::nullopt;
  if (!port) throw std::runtime_error("the room server did not say its port");
  LoadRequest load = request;
  load.port = *port;
  return MeasureServer(server.Pid(), load, [&](const LoadRequest& r, const LoadHooks& hooks) {
    RunFigures figures{.load = RunLoad(r, hooks)};
    server.Stop(kServerStopTimeout);
    figures.serverSays = LinesStartingWith(server.ReadToEnd(std::chrono::seconds(1)), "rooms:");
    return figures;
  });
}

}  // namespace
}  // namespace roomsbench

BENCH_CASE_ON_REQUEST(rooms) {
  using namespace roomsbench;
  const BenchOptions options = ParseOptions(bench::Args());
  if (options.help) {
    std::printf("%s", kUsage);
    return;
  }
  const size_t openFiles = RaiseOpenFileLimit();
  std::printf("rooms: %d rooms of %d clients, %.0f s measured after %.0f s of warm-up, %d generator threads, "
              "open-file limit %zu\n",
              options.load.rooms, options.load.clientsPerRoom, options.load.seconds, options.load.warmupSeconds,
              options.load.threads, openFiles);
  std::printf("rooms: offered %.0f calls and %.0f placements a second\n",
              CallsPerRoomSecond(options.load.clientsPerRoom) * options.load.rooms,
              kPositionsPerSecond * options.load.clientsPerRoom * options.load.rooms);
  std::fflush(stdout);

  Table table{.request = options.load, .serviceRoomBytes = ServiceRoomBytes(options.load.clientsPerRoom)};
  try {
    table.ours = RunOurs(options.load);
  } catch (const std::exception& e) {
    std::printf("rooms: our server could not be measured: %s\n", e.what());
  }
  if (options.yardstick) {
    std::string whyNot;
    table.yardstick = RunYardstick(options.load, &whyNot);
    if (!table.yardstick) table.yardstickMissing = whyNot;
  } else {
    table.yardstickMissing = "left out (--no-yardstick)";
  }
  PrintTable(table);
}
