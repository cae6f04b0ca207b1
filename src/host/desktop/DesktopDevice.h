#pragma once
// The desktop's machine services: this machine's, with addresses and the game's own pages
// opened in the system's browser.
#include <string>
#include <vector>

#include "host/common/LocalDevice.h"

namespace host::desktop {

class DesktopDevice final : public LocalDevice {
 public:
  DesktopDevice(engine::Language language, bool asked, std::vector<std::string> resourceRoots)
      : LocalDevice(language, asked), roots_(std::move(resourceRoots)) {}
  void OpenUrl(const std::string& url) override;
  void OpenPage(const std::string& page) override;
  // The screensaver waits while the screen is kept on.
  void KeepScreenOn(bool on) override;

 private:
  std::vector<std::string> roots_;
};

}  // namespace host::desktop
