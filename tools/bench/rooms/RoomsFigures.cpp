/*
 * Takes a server process's memory and CPU readings at set moments of a load and prints them, with
 * the load's own figures, as a table of two servers side by side. MeasureServer lends hooks to
 * whatever runs the load, then adds its readings to the figures that come back. PrintTable turns
 * one or two such results into text cells, deriving rates and per-relay costs on the way. A run
 * that is absent leaves dashes in its column, so the table prints even when a server could not be
 * measured.
 */
#include "RoomsFigures.h"

#include <cstdio>
#include <string>
#include <vector>

#include "ChildProcess.h"

namespace roomsbench {
namespace {

// The goals the figures are read against.
constexpr double kGoalP99Ms = 2.0;
constexpr double kGoalRoomKb = 64.0;
// The goals are only printed in the goal column; no code here compares a reading with them.
constexpr double kGoalCpuRatio = 5.0;

double PerSecond(double count, const LoadFigures& load) { return load.windowSeconds > 0 ? count / load.windowSeconds : 0; }

// Relays seen at the receivers: every call comes back to the whole room, a placement to the others.
double CallsRelayed(const RunFigures& run, int roomSize) { return double(run.load.callsReceived) / roomSize; }
// A sender does not get its own placement back, so in a room of 10 each one arrives 9 times: 1350
// received means 150 relayed. A room of one has no receivers and would divide by zero, hence the
// 0.
double PositionsRelayed(const RunFigures& run, int roomSize) {
  return roomSize > 1 ? double(run.load.positionsReceived) / (roomSize - 1) : 0;
}

// 2.5 CPU seconds over 5,000,000 relays gives 0.5. Nothing relayed gives 0, which PrintTable's
// closing ratio takes as no figure.
double CpuPerMillion(const RunFigures& run, double relayed) { return relayed > 0 ? run.cpuSeconds / relayed * 1e6 : 0; }

// Both sizes are unsigned, so memory that shrank would wrap to a huge difference; it counts as 0
// instead. Growth of 65,536,000 bytes over 1000 rooms is 64 KB a room.
double KbPerRoom(size_t before, size_t after, int rooms) {
  return rooms > 0 && after > before ? double(after - before) / 1024.0 / rooms : 0;
}

// The format must take exactly one double. Text beyond 63 characters is cut.
std::string Number(double value, const char* format = "%.1f") {
  char text[64];
  std::snprintf(text, sizeof text, format, value);
  return text;
}

struct Row {
  std::string figure;
  std::string ours;
  std::string yardstick;
  std::string goal;
};

using Column = std::function<std::string(const RunFigures&)>;

std::string Cell(const std::optional<RunFigures>& run, const Column& column) { return run ? column(*run) : "-"; }

}  // namespace

// The process must still be running whenever a hook fires. The run may stop the server before it
// returns, as RunOurs does, so no reading is taken after it.
RunFigures MeasureServer(pid_t pid, const LoadRequest& request, const LoadRun& run) {
  const size_t before = ResidentBytes(pid);
  size_t formed = 0;
  size_t after = 0;
  double cpuStart = 0;
  double cpuEnd = 0;
  // The hooks write to this function's locals by reference, so the run must not call them after it
  // has returned. A hook that is not called leaves its reading at 0.
  const LoadHooks hooks{
      .formed = [&] { formed = ResidentBytes(pid); },
      .windowStart = [&] { cpuStart = CpuSeconds(pid); },
      .windowEnd =
          [&] {
            // CPU is read first, so the time spent reading memory does not stretch the interval it
            // covers.
            cpuEnd = CpuSeconds(pid);
            after = ResidentBytes(pid);
          },
  };
  // The run returns figures of its own making, so the readings are copied in afterwards; set
  // earlier, they would be overwritten.
  RunFigures figures = run(request, hooks);
  figures.residentBefore = before;
  figures.residentFormed = formed;
  figures.residentAfter = after;
  figures.cpuSeconds = cpuEnd - cpuStart;
  return figures;
}

void PrintTable(const Table& table) {
  const int size = table.request.clientsPerRoom;
  // The number of rooms asked for, not of rooms formed; the memory rows divide by it.
  const int rooms = table.request.rooms;
  const auto perSecond = [](double count, const RunFigures& r) { return Number(PerSecond(count, r.load), "%.0f"); };
  const auto ms = [](double us) { return Number(us / 1000.0, "%.3f"); };
  const auto relayed = [&](const RunFigures& r) { return CallsRelayed(r, size) + PositionsRelayed(r, size); };
  std::vector<std::pair<std::string, Column>> columns;
  std::vector<Row> rows;
  // Each column function is called here, once per run present, and not kept. That is why the
  // lambdas below can capture locals by reference.
  const auto add = [&](std::string figure, const Column& column, std::string goal = {}) {
    rows.push_back({std::move(figure), Cell(table.ours, column), Cell(table.yardstick, column), std::move(goal)});
  };
  add("clients in rooms", [](const RunFigures& r) { return std::to_string(r.load.clientsReady); });
  add("calls relayed a second", [&](const RunFigures& r) { return perSecond(CallsRelayed(r, size), r); });
  add("placements relayed a second", [&](const RunFigures& r) { return perSecond(PositionsRelayed(r, size), r); });
  add("frames delivered a second",
      [&](const RunFigures& r) { return perSecond(double(r.load.callsReceived + r.load.positionsReceived), r); });
  add("call relay latency p50 (ms)", [&](const RunFigures& r) { return ms(r.load.callLatency.PercentileUs(0.50)); });
  add("call relay latency p99 (ms)", [&](const RunFigures& r) { return ms(r.load.callLatency.PercentileUs(0.99)); },
      "< " + Number(kGoalP99Ms));
  add("placement latency p50 (ms)", [&](const RunFigures& r) { return ms(r.load.positionLatency.PercentileUs(0.50)); });
  add("placement latency p99 (ms)", [&](const RunFigures& r) { return ms(r.load.positionLatency.PercentileUs(0.99)); });
  add("server CPU (share of one core)",
      [](const RunFigures& r) { return Number(r.cpuSeconds / r.load.windowSeconds, "%.2f"); });
  // Calls alone carry the whole CPU time here, the placements' share included; the next row
  // spreads it over both.
  add("server CPU s per million relayed calls",
      [&](const RunFigures& r) { return Number(CpuPerMillion(r, CallsRelayed(r, size)), "%.2f"); });
  add("server CPU s per million relayed calls and placements",
      [&](const RunFigures& r) { return Number(CpuPerMillion(r, relayed(r)), "%.3f"); },
      ">= " + Number(kGoalCpuRatio, "%.0f") + "x less than the yardstick");
  add("memory a room, formed (KB of RSS)",
      [&](const RunFigures& r) { return Number(KbPerRoom(r.residentBefore, r.residentFormed, rooms)); },
      "<= " + Number(kGoalRoomKb, "%.0f"));
  add("memory a room, after traffic (KB of RSS)",
      [&](const RunFigures& r) { return Number(KbPerRoom(r.residentBefore, r.residentAfter, rooms)); },
      "<= " + Number(kGoalRoomKb, "%.0f"));
  add("refusals, clients lost, sends skipped", [](const RunFigures& r) {
    return std::to_string(r.load.refusals) + ", " + std::to_string(r.load.clientsLost) + ", " +
           std::to_string(r.load.sendsSkipped);
  });
  // Counted by a service inside the benchmark's own process, so it has no yardstick counterpart
  // and does not depend on either run.
  rows.push_back({"the service's own count a room (KB)", Number(double(table.serviceRoomBytes) / 1024.0, "%.2f"), "-", ""});

  std::printf("\n%-56s %14s %14s   %s\n", "rooms benchmark", "ours", "yardstick", "goal");
  for (const Row& row : rows)
    std::printf("%-56s %14s %14s   %s\n", row.figure.c_str(), row.ours.c_str(), row.yardstick.c_str(), row.goal.c_str());
  if (table.ours && table.yardstick) {
    // The same cost as in the calls and placements row. At 12 s for the yardstick and 2 s for ours
    // the line reads 6.0x.
    const double oursCpu = CpuPerMillion(*table.ours, relayed(*table.ours));
    const double theirs = CpuPerMillion(*table.yardstick, relayed(*table.yardstick));
    if (oursCpu > 0) std::printf("%-56s %14s\n", "yardstick CPU / ours, per relayed frame", Number(theirs / oursCpu, "%.1fx").c_str());
  }
  if (!table.yardstickMissing.empty()) std::printf("yardstick: %s\n", table.yardstickMissing.c_str());
  // No newline in the format: each kept line of the server's output already ends with one.
  if (table.ours && !table.ours->serverSays.empty()) std::printf("our server on stopping: %s", table.ours->serverSays.c_str());
  std::fflush(stdout);
}

}  // namespace roomsbench
