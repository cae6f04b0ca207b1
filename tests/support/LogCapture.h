#pragma once
// Catches the engine's warnings for the length of a test, so that it can check one was given.
#include <string>
#include <vector>

#include "engine/core/Log.h"

namespace testsupport {

class LogCapture {
 public:
  LogCapture() {
    engine::log::SetSink([this](engine::log::Level level, std::string_view line) {
      if (level != engine::log::Level::Info) warnings.emplace_back(line);
    });
  }
  ~LogCapture() { engine::log::SetSink(nullptr); }
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  bool Saw(const std::string& part) const {
    for (const auto& w : warnings)
      if (w.find(part) != std::string::npos) return true;
    return false;
  }

  std::vector<std::string> warnings;
};

}  // namespace testsupport
