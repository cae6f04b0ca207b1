#pragma once
// One run's readings (the load's figures and the server process's CPU and memory) and the one
// table the rooms benchmark prints, ours beside the yardstick's.
#include <sys/types.h>

#include <functional>
#include <optional>
#include <string>

#include "LoadGenerator.h"

namespace roomsbench {

struct RunFigures {
  LoadFigures load;
  size_t residentBefore = 0;  // the server's memory before any client
  size_t residentFormed = 0;  // every room formed, before the traffic
  size_t residentAfter = 0;   // at the end of the window
  double cpuSeconds = 0;      // the server's user and system CPU over the window
  std::string serverSays;     // what the server printed as it stopped
};

// Runs a load against the server `pid`, taking its readings at the load's moments.
using LoadRun = std::function<RunFigures(const LoadRequest&, const LoadHooks&)>;
RunFigures MeasureServer(pid_t pid, const LoadRequest& request, const LoadRun& run);

struct Table {
  LoadRequest request;
  size_t serviceRoomBytes = 0;
  std::optional<RunFigures> ours;
  std::optional<RunFigures> yardstick;
  std::string yardstickMissing;  // why there is no yardstick column
};

void PrintTable(const Table& table);

}  // namespace roomsbench
