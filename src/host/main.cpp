// Arrowfall's entry point: the command line chooses the host.
#include <cstdio>

#include "host/common/Options.h"
#include "host/headless/HeadlessHost.h"
#if ARROWFALL_DESKTOP
#include "host/desktop/DesktopHost.h"
#endif

int main(int argc, char** argv) {
  auto parsed = host::ParseCommandLine(argc, argv);
  // The parser yields either an exit code, which ends the run here, or the options, so the
  // std::get below cannot throw.
  if (const int* exitCode = std::get_if<int>(&parsed)) return *exitCode;
  const host::HostOptions& options = std::get<host::HostOptions>(parsed);
#if ARROWFALL_DESKTOP
  if (!options.headless) return host::desktop::Run(options);
#else
  if (!options.headless) std::fprintf(stderr, "this build has no window: running headless\n");
#endif
  // Reached in a desktop build only when headless was asked for, otherwise always.
  return host::RunHeadless(options);
}
