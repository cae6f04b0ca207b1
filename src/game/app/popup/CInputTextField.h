#pragma once
// A dialog of several text fields with OK and close buttons. OK runs the caller's action, then
// closes; closing shrinks the dialog away and keeps it, hidden, to be shown again.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

namespace game {

class CInputTextField : public engine::Component {
 public:
  static constexpr float kCloseSeconds = 0.3f;

  // ---- wired by the template
  std::vector<engine::Ref<engine::TextInput>> m_inputFields;
  engine::Ref<engine::Button> m_okButton;
  engine::Ref<engine::Button> m_closeButton;

  // Gives OK its action; a second call replaces it.
  void Init(std::function<void()> okAction);
  void Close();
  // Field idx's text; an empty text (logged) for an index it has no field for.
  std::string GetInputText(int idx) const;

 private:
  void Ok();

  std::function<void()> okAction_;
  bool wired_ = false;
};

}  // namespace game
