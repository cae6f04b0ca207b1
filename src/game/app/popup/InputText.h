#pragma once
// The name dialog: a title, a text field between two side texts, and a button that closes it.
// A field left empty is not accepted: it is filled with a default name for the player to keep or
// change, and the dialog stays. Otherwise the text goes to the caller's action and the dialog
// shrinks away.
#include <functional>
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"
#include "engine/ui/Button.h"
#include "engine/ui/TextInput.h"

namespace game {

class InputText : public engine::Component {
 public:
  using Action = std::function<void(const std::string& text)>;
  static constexpr float kCloseSeconds = 0.3f;

  // ---- wired by the template; any of them may be missing
  engine::Ref<engine::Label> m_title;
  engine::Ref<engine::Label> m_leftText;
  engine::Ref<engine::Label> m_rightText;
  engine::Ref<engine::TextInput> m_inputField;
  engine::Ref<engine::Button> m_closeButton;

  void Init(std::string_view title, std::string_view leftText, std::string_view rightText, Action action = {});
  // What the close button does: accepts the field's text, or fills an empty field and stays.
  void Close();
  bool Closing() const { return closing_; }

 private:
  Action action_;
  bool wired_ = false;
  bool closing_ = false;  // a second press while it shrinks hands nothing over again
};

}  // namespace game
