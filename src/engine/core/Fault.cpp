/*
 * Prints each reported fault to stderr and adds it to one plain, unlocked counter that runs until
 * it is reset.
 */
#include "engine/core/Fault.h"

#include <cstdio>

namespace engine {
namespace {
int g_faults = 0;
}

void ReportFault(std::string_view what) {
  ++g_faults;
  std::fprintf(stderr, "fault: %.*s\n", static_cast<int>(what.size()), what.data());
}

int FaultCount() { return g_faults; }
void ResetFaultCount() { g_faults = 0; }

}  // namespace engine
