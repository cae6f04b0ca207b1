/*
 * Holds the case registry and the measuring functions, and runs the cases that the command line
 * picks. Registrars fill the registry before main starts; main stores the words after the case
 * name for Args before it runs a case.
 */
#include <cstdio>
#include <cstring>

#include "Bench.h"
#include "support/AllocationCounter.h"


namespace bench {

std::vector<Case>& Registry() {
  // Made on first use, because registrars in other files run during static initialisation, in no
  // fixed order between files.
  static std::vector<Case> cases;
  return cases;
}

namespace {
std::vector<std::string> g_args;
}

const std::vector<std::string>& Args() { return g_args; }

void Report(const std::string& name, double value, const std::string& unit) {
  std::printf("%s: %.3f %s\n", name.c_str(), value, unit.c_str());
  std::fflush(stdout);
}

double TimePerOp(const std::function<void()>& fn, double minSeconds) {
  using clock = std::chrono::steady_clock;
  fn();  // warm up
  uint64_t calls = 0;
  const auto start = clock::now();
  double elapsed = 0;
  while (elapsed < minSeconds) {
    // The clock is read once per sixteen calls, which spreads its cost over them.
    for (int i = 0; i < 16; ++i) fn();
    calls += 16;
    elapsed = std::chrono::duration<double>(clock::now() - start).count();
  }
  return elapsed / static_cast<double>(calls);
}

uint64_t CountAllocations(const std::function<void()>& fn) {
  const uint64_t before = testsupport::AllocationCount();
  fn();
  return testsupport::AllocationCount() - before;
}

}  // namespace bench

int main(int argc, char** argv) {
  const char* only = argc > 1 ? argv[1] : nullptr;
  for (int i = 2; i < argc; ++i) bench::g_args.emplace_back(argv[i]);
  // A case's whole name runs that case alone; part of a name runs every case it is part of.
  bool exact = false;
  for (const auto& c : bench::Registry()) exact = exact || (only && std::strcmp(c.name, only) == 0);
  for (const auto& c : bench::Registry()) {
    // So "match" runs that case alone, though match_frame contains the word, while "render" runs
    // both render cases. Part of a name also reaches on-request cases.
    const bool named = exact ? std::strcmp(c.name, only) == 0 : only && std::strstr(c.name, only) != nullptr;
    const bool chosen = only ? named : !c.onRequest;
    if (chosen) c.run();
  }
  return 0;
}
