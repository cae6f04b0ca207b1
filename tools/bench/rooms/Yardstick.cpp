/*
 * Measures a Node relay server under the same request as our own server and returns its figures,
 * or a reason why there are none. The scripts are copied and their packages installed first, then
 * the server is started and asked for its port. Inside MeasureServer, Drive starts the generator
 * processes, waits for them, hands them a common schedule through a file and calls the hooks at
 * the scheduled times. Their JSON reports are then added up into one set of figures.
 */
#include "Yardstick.h"

#include <filesystem>
#include <fstream>
#include <memory>
#include <thread>
#include <vector>

#include <nlohmann/json.hpp>

#include "ChildProcess.h"
#include "MatchTraffic.h"

namespace roomsbench {
namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;
using std::chrono::milliseconds;
using std::chrono::seconds;

constexpr auto kInstallTimeout = seconds(300);
constexpr auto kStartTimeout = seconds(20);
// Allowed for each report in turn, counted from the window's end at the earliest, so it also has
// to cover the time up to the schedule's stop.
constexpr auto kReportTimeout = seconds(30);
constexpr const char* kScripts[] = {"package.json", "relay-server.js", "load.js"};
// While this file exists npm is not run again; removing node_modules from the build folder forces
// a new install.
constexpr const char* kInstalledMark = "node_modules/@colyseus/core/package.json";

// The schedule holds absolute times for other processes, so it needs the system clock: a steady
// clock's zero point means nothing outside the program that reads it.
int64_t WallUs() {
  using namespace std::chrono;
  return duration_cast<microseconds>(system_clock::now().time_since_epoch()).count();
}

// Returns at once when the moment has already passed.
void SleepUntilWallUs(int64_t us) {
  const int64_t left = us - WallUs();
  if (left > 0) std::this_thread::sleep_for(std::chrono::microseconds(left));
}

// Copies the scripts into the build folder and installs their packages there, once.
bool Install(const fs::path& folder, std::string* whyNot) {
  fs::create_directories(folder);
  // Copied on every run, before the installed check, so edited scripts take effect without a new
  // install.
  for (const char* script : kScripts)
    fs::copy_file(fs::path(ARROWFALL_YARDSTICK_SOURCE) / script, folder / script, fs::copy_options::overwrite_existing);
  if (fs::exists(folder / kInstalledMark)) return true;
  std::printf("rooms: installing the yardstick's packages with npm\n");
  std::fflush(stdout);
  ChildProcess npm({"npm", "install", "--no-audit", "--no-fund", "--loglevel=error"}, folder.string(), true);
  const std::string said = npm.ReadToEnd(kInstallTimeout);
  // Success needs both a zero exit code and the mark. Otherwise the reason keeps the last 400
  // bytes of what npm printed.
  if (npm.Wait(seconds(5)) == 0 && fs::exists(folder / kInstalledMark)) return true;
  *whyNot = "npm install in the build folder failed: " + said.substr(said.size() > 400 ? said.size() - 400 : 0);
  return false;
}

// Each bin is a pair of value and count: [250, 3] adds 250 three times. Merging the histograms
// gives percentiles over all clients, which averaging each generator's percentiles would not.
void AddBins(LatencyHistogram& histogram, const Json& bins) {
  for (const Json& bin : bins)
    for (uint64_t i = 0; i < bin[1].get<uint64_t>(); ++i) histogram.Add(bin[0].get<int64_t>());
}

// The part must be an object with every key named here, since indexing a const Json by a missing
// key is undefined. The window's length is not in it; Drive sets that.
void AddReport(LoadFigures& total, const Json& part) {
  total.clientsReady += part["clientsReady"].get<int>();
  total.clientsLost += part["clientsLost"].get<int>();
  total.callsSent += part["callsSent"].get<uint64_t>();
  total.positionsSent += part["positionsSent"].get<uint64_t>();
  total.sendsSkipped += part["sendsSkipped"].get<uint64_t>();
  total.callsReceived += part["callsReceived"].get<uint64_t>();
  total.positionsReceived += part["positionsReceived"].get<uint64_t>();
  AddBins(total.callLatency, part["callLatency"]);
  AddBins(total.positionLatency, part["positionLatency"]);
}

// The Node generators, one a thread of ours, through the load's moments.
RunFigures Drive(const fs::path& folder, unsigned port, const LoadRequest& request, const LoadHooks& hooks) {
  const fs::path goFile = folder / "go.json";
  // A schedule left by an earlier run has to go before the generators start, or they could find it
  // and follow times long past.
  fs::remove(goFile);
  std::vector<std::unique_ptr<ChildProcess>> parts;
  // One generator runs even when the request asks for 0 threads. With 6 they are told they are
  // part 0 to 5 of 6.
  const int count = std::max(1, request.threads);
  for (int part = 0; part < count; ++part)
    parts.push_back(std::make_unique<ChildProcess>(
        std::vector<std::string>{"node", "load.js", std::to_string(port), std::to_string(request.rooms),
                                 std::to_string(request.clientsPerRoom), std::to_string(part), std::to_string(count),
                                 goFile.string(), MatchTrafficJson()},
        folder.string()));
  const auto setup = milliseconds(static_cast<int64_t>(request.setupTimeoutSeconds * 1000));
  // Waits for one line from each generator without looking at it. One that stays silent does not
  // end the run, but the timeout applies to each in turn.
  for (auto& part : parts) part->ReadLine(setup);
  hooks.formed();

  // Taken only after the wait, so slow room forming does not eat into the warm-up or the window.
  const TrafficTimes times = TrafficTimes::From(WallUs(), request);
  const Json schedule{{"startUs", times.startUs}, {"windowStartUs", times.windowStartUs},
                      {"windowEndUs", times.windowEndUs}, {"stopUs", times.stopUs}};
  // In the same folder as the final name, so the rename stays within one file system. The stream
  // is a temporary: it is flushed and closed before the rename.
  const fs::path pending = folder / "go.json.new";
  { std::ofstream(pending) << schedule.dump(); }
  fs::rename(pending, goFile);  // whole, so no generator reads half of it
  SleepUntilWallUs(times.windowStartUs);
  hooks.windowStart();
  SleepUntilWallUs(times.windowEndUs);
  hooks.windowEnd();

  RunFigures figures;
  // The requested length, which the per-second figures divide by.
  figures.load.windowSeconds = request.seconds;
  for (auto& part : parts) {
    const std::optional<std::string> report = part->ReadLine(kReportTimeout);
    if (!report) continue;
    // With exceptions off, a malformed report comes back as a discarded value. It is left out like
    // a missing one, and the other generators' counts are kept.
    const Json parsed = Json::parse(*report, nullptr, false);
    if (!parsed.is_discarded()) AddReport(figures.load, parsed);
  }
  return figures;
}

}  // namespace

std::optional<RunFigures> RunYardstick(const LoadRequest& request, std::string* whyNot) {
  const fs::path folder = ARROWFALL_YARDSTICK_FOLDER;
  try {
    if (!Install(folder, whyNot)) return std::nullopt;
    // Port 0 lets the system pick a free one; the server's first line must name it for PortIn to
    // find. The process object outlives the measurement below, which reads its pid.
    ChildProcess server({"node", "relay-server.js", "0"}, folder.string());
    const std::optional<std::string> banner = server.ReadLine(kStartTimeout);
    const std::optional<unsigned> port = banner ? PortIn(*banner) : std::nullopt;
    if (!port) {
      *whyNot = "the relay server did not start (node relay-server.js said nothing of a port)";
      return std::nullopt;
    }
    RunFigures figures = MeasureServer(server.Pid(), request, [&](const LoadRequest& r, const LoadHooks& hooks) {
      return Drive(folder, *port, r, hooks);
    });
    // With no client ready, a column of zeros would pass for a measurement, so this counts as a
    // failure.
    if (figures.load.clientsReady == 0) {
      *whyNot = "its Node generators reported no client in a room within the setup time";
      return std::nullopt;
    }
    return figures;
  } catch (const std::exception& e) {
    *whyNot = e.what();
    return std::nullopt;
  }
}

}  // namespace roomsbench
