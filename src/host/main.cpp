// The arrowfall program: parses the command line and hands over to a host.
#include <cstdio>
#include <string>

#include <CLI/CLI.hpp>

#if ARROWFALL_DESKTOP
#include "host/desktop/DesktopHost.h"
#endif

namespace {

// "1334x750" to a size; false for anything else.
bool ParseSize(const std::string& text, int& width, int& height) {
  char x = 0, rest = 0;
  return std::sscanf(text.c_str(), "%d%c%d%c", &width, &x, &height, &rest) == 3 && (x == 'x' || x == 'X') && width > 0 &&
         height > 0;
}

}  // namespace

int main(int argc, char** argv) {
  CLI::App app{"Arrowfall: bows, shields and arrows across the centre stream."};
  std::string scene = "stage", shot, size = "1334x750";
  app.add_option("--scene", scene, "Scene to open")->capture_default_str();
  app.add_option("--shot", shot, "Write a PNG of the screen once the scene has settled, then exit");
  app.add_option("--size", size, "Window size as WIDTHxHEIGHT (also the screen's shape)")->capture_default_str();
  CLI11_PARSE(app, argc, argv);

  int width = 0, height = 0;
  if (!ParseSize(size, width, height)) {
    std::fprintf(stderr, "arrowfall: --size wants WIDTHxHEIGHT in pixels, such as 1334x750, not \"%s\"\n", size.c_str());
    return 2;
  }
#if ARROWFALL_DESKTOP
  host::desktop::Options options;
  options.scene = scene;
  options.shotPath = shot;
  options.size = {width, height};
  return host::desktop::Run(options);
#else
  std::puts("Arrowfall");
  return 0;
#endif
}
