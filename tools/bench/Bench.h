#pragma once
// A small benchmark harness: each case prints "name: value unit" lines. Figures only: nothing
// here passes or fails.
//
//   BENCH_CASE(tween_step) { ...set up...; auto perOp = bench::TimePerOp([&] { ...one op... });
//                            bench::Report("tween step", perOp * 1e6, "us"); }
//
// A case registered with BENCH_CASE_ON_REQUEST runs only when its name is given on the command
// line, never in the default run of every case.
#include <chrono>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace bench {

struct Case {
  const char* name;
  void (*run)();
  bool onRequest = false;
};

std::vector<Case>& Registry();

struct Registrar {
  Registrar(const char* name, void (*run)(), bool onRequest = false) {
    Registry().push_back({name, run, onRequest});
  }
};

void Report(const std::string& name, double value, const std::string& unit);

// The words on the command line after the case's name, for a case that takes options.
const std::vector<std::string>& Args();

// Seconds per call of fn, measured over enough calls to fill about minSeconds.
double TimePerOp(const std::function<void()>& fn, double minSeconds = 0.2);

// Heap allocations made while fn runs (operator new is counted in this program).
uint64_t CountAllocations(const std::function<void()>& fn);

}  // namespace bench

#define BENCH_CASE_REGISTERED(id, onRequest)                                  \
  static void bench_case_##id();                                              \
  static ::bench::Registrar bench_registrar_##id(#id, &bench_case_##id, onRequest); \
  static void bench_case_##id()

#define BENCH_CASE(id) BENCH_CASE_REGISTERED(id, false)
#define BENCH_CASE_ON_REQUEST(id) BENCH_CASE_REGISTERED(id, true)
