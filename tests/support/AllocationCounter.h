#pragma once
// Every operator new of the program that links this is counted, so a test or a benchmark can ask
// whether a steady-state path allocates.
#include <cstdint>

namespace testsupport {
uint64_t AllocationCount();
}
