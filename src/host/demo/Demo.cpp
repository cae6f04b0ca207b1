#include "host/demo/Demo.h"

#include <cstdio>

#include <fmt/format.h>

namespace host {
namespace {

struct DemoPart {
  const char* name;
  void (*stage)(DemoContext&);
};

// The demo's parts in order, one engine feature each, staged from a file of its own.
constexpr DemoPart kParts[] = {
    {"routines", StageRoutines},
    {"saves", StageSaves},
    {"a volley: tweens and contacts", StageVolley},
};

}  // namespace

void DemoLog::Say(std::string_view line) {
  const engine::Time& time = scene_.GetTime();
  std::printf("%s\n", fmt::format("[frame {:5} {:7.2f} s] {}", time.frameCount, time.time, line).c_str());
}

void DemoLog::Finish() {
  for (const auto& summary : summaries_) summary();
  std::fflush(stdout);
}

void StageDemo(DemoContext& demo) {
  for (const DemoPart& part : kParts) {
    demo.log.Say(fmt::format("staging {}", part.name));
    part.stage(demo);
  }
}

}  // namespace host
