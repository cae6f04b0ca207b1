#pragma once
// The desktop's machine services: the headless ones, with addresses and the game's own pages
// opened in the system's browser.
#include <string>
#include <vector>

#include "host/headless/HeadlessPlatform.h"

namespace host::desktop {

class DesktopDevice final : public HeadlessDevice {
 public:
  DesktopDevice(engine::Language language, std::vector<std::string> resourceRoots)
      : HeadlessDevice(language), roots_(std::move(resourceRoots)) {}
  void OpenUrl(const std::string& url) override;
  void OpenPage(const std::string& page) override;

 private:
  std::vector<std::string> roots_;
};

}  // namespace host::desktop
