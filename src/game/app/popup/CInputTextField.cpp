/*
 * Wires the two buttons once, keeps the latest OK action and reads fields by index; OK runs the
 * action, then takes the same Close as the close button.
 */
#include "game/app/popup/CInputTextField.h"

#include "engine/core/Log.h"
#include "game/app/GameUtilityAnim.h"

namespace game {

void CInputTextField::Init(std::function<void()> okAction) {
  okAction_ = std::move(okAction);
  // Init may be called again for a new action; adding the listeners twice would run it twice per
  // press.
  if (wired_) return;
  wired_ = true;
  const engine::Ref<CInputTextField> self(*this);
  if (m_okButton) m_okButton->onClick.Add(self, &CInputTextField::Ok);
  if (m_closeButton) m_closeButton->onClick.Add(self, &CInputTextField::Close);
}

void CInputTextField::Ok() {
  const std::function<void()> action = okAction_;  // copied: the action may call Init again
  if (action) action();
  Close();
}

void CInputTextField::Close() { GameUtility::Shun(engine::Ref<engine::Object>(GetObject()), kCloseSeconds, 0.0f, true); }

std::string CInputTextField::GetInputText(int idx) const {
  const bool inRange = idx >= 0 && idx < static_cast<int>(m_inputFields.size());
  // A field whose handle is empty gets the same warning as an index out of range.
  const engine::TextInput* field = inRange ? m_inputFields[static_cast<size_t>(idx)].TryGet() : nullptr;
  if (!field) {
    engine::log::Warning("インデックス超え: " + std::to_string(idx));
    return {};
  }
  return field->Text();
}

}  // namespace game
