#pragma once
// The engine's view of the browser: its clock, the files the page downloaded and the data folder
// kept in the page's storage, and the device's language.
#include <optional>
#include <string>

#include "engine/host/Platform.h"

namespace host::web {

// Where the packaged resources and the player's data are mounted in the page's file system.
inline constexpr const char* kResourceDir = "/assets";
inline constexpr const char* kDataDir = "/data";

class WebClock final : public engine::Clock {
 public:
  double MonotonicSeconds() override;
  engine::DateTime Now() override;  // the browser's local time
};

class WebFiles final : public engine::FileSystem {
 public:
  std::optional<std::string> ReadResource(const std::string& relativePath) override;
  std::string DataDir() override { return kDataDir; }
  void DataWritten() override;
};

class WebDevice final : public engine::Device {
 public:
  // The language asked for on the address (?lang=), else the browser's.
  explicit WebDevice(std::optional<engine::Language> forced) : forced_(forced) {}
  engine::Language SystemLanguage() override;
  void Vibrate() override;
  bool NetworkReachable() override;
  void OpenUrl(const std::string& url) override;

 private:
  std::optional<engine::Language> forced_;
};

}  // namespace host::web
