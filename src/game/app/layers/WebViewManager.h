#pragma once
// The in-app web page panel. It remembers the page asked for and shows its panel; no page is
// drawn in it.
#include <string>

#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class WebViewManager : public engine::Component {
 public:
  void Show(const std::string& url, bool closeOther) {
    (void)closeOther;
    m_url = url;
    GetObject().SetActive(true);
  }
  void OnClick_close() { GetObject().SetActive(false); }
  bool IsOpen() const { return GetObject().ActiveSelf(); }
  const std::string& Url() const { return m_url; }

 private:
  std::string m_url;
};

}  // namespace game
