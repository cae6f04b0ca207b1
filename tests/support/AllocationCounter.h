#pragma once
// Every operator new of the test program is counted, so a test can assert that a steady-state
// path allocates nothing.
#include <cstdint>

namespace testsupport {
uint64_t AllocationCount();
}
