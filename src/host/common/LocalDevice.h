#pragma once
// The device of a run on this machine, in a window or headless: the language given or the
// locale's. What the game asks of the device is recorded rather than done: this machine has
// nothing to vibrate, the host acts on a quit, and tests read what was opened.
#include <string>
#include <vector>

#include "engine/host/Platform.h"

namespace host {

class LocalDevice : public engine::Device {
 public:
  explicit LocalDevice(engine::Language language, bool asked = false) : language_(language), asked_(asked) {}
  engine::Language SystemLanguage() override { return language_; }
  bool LanguageAsked() override { return asked_; }
  void Vibrate() override { ++vibrations; }
  void KeepScreenOn(bool on) override { screenKeptOn = on; }
  void OpenUrl(const std::string& url) override { openedUrls.push_back(url); }
  void OpenPage(const std::string& page) override { openedPages.push_back(page); }
  void Quit() override { quitAsked = true; }

  int vibrations = 0;
  bool screenKeptOn = false;
  std::vector<std::string> openedUrls;
  std::vector<std::string> openedPages;
  bool quitAsked = false;

 private:
  engine::Language language_;
  bool asked_;
};

}  // namespace host
