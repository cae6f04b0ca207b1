#pragma once
// The machine as a headless run sees it: a clock that moves only when the host says so, a date
// given at start, the language given or the locale's, no screen, and sound on the silent device
// (set up by the headless host).
#include <string>
#include <vector>

#include "engine/host/Platform.h"

namespace host {

// Time passes by the frames the host runs, never by the wall clock, so a run repeats exactly.
class ManualClock : public engine::Clock {
 public:
  explicit ManualClock(engine::DateTime start) : start_(start) {}
  void Advance(double seconds) { elapsed_ += seconds; }
  double MonotonicSeconds() override { return elapsed_; }
  // The start date plus the whole seconds run so far.
  engine::DateTime Now() override;

 private:
  engine::DateTime start_;
  double elapsed_ = 0;
};

class HeadlessDevice : public engine::Device {
 public:
  explicit HeadlessDevice(engine::Language language) : language_(language) {}
  engine::Language SystemLanguage() override { return language_; }
  void Vibrate() override { ++vibrations; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void OpenPage(const std::string& page) override { openedPages.push_back(page); }
  void Quit() override { quitAsked = true; }

  int vibrations = 0;
  std::vector<std::string> openedUrls;
  std::vector<std::string> openedPages;
  bool quitAsked = false;

 private:
  engine::Language language_;
};

// The machine's local date and time now.
engine::DateTime LocalNow();
// This machine's local time less UTC, in seconds, now.
int64_t LocalUtcOffset();

}  // namespace host
