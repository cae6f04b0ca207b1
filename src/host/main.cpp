// Arrowfall's entry point: the command line chooses the host.
#include <cstdio>

#include "host/common/Options.h"
#include "host/headless/HeadlessHost.h"

int main(int argc, char** argv) {
  auto parsed = host::ParseCommandLine(argc, argv);
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  const host::HostOptions& options = std::get<host::HostOptions>(parsed);
  if (!options.headless) std::fprintf(stderr, "this build has no window yet: running headless\n");
  return host::RunHeadless(options);
}
