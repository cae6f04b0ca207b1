/*
 * Sets up the dialog's texts and action, then lets Close either refill an empty field or hand over
 * the text and shrink the dialog.
 */
#include "game/app/popup/InputText.h"

#include "game/app/GameUtilityAnim.h"
#include "game/data/CSaveData.h"

namespace game {

void InputText::Init(std::string_view title, std::string_view leftText, std::string_view rightText, Action action) {
  if (m_title) m_title->SetText(title);
  if (m_leftText) m_leftText->SetText(leftText);
  if (m_rightText) m_rightText->SetText(rightText);
  action_ = std::move(action);
  // Cleared for a dialog used again, since Close returns at once while this is set.
  closing_ = false;
  if (!wired_ && m_closeButton) {
    m_closeButton->onClick.Add(engine::Ref<InputText>(*this), &InputText::Close);
    wired_ = true;
  }
}

void InputText::Close() {
  if (closing_ || !m_inputField) return;
  if (m_inputField->Text().empty()) {
    m_inputField->SetText(CSaveData::MakeDefaultName());
    return;
  }
  // Set before the action runs, so a Close called from inside it does nothing.
  closing_ = true;
  // Copied first: the action may destroy this dialog.
  const Action action = action_;
  const std::string text = m_inputField->Text();
  const engine::Ref<engine::Object> self(GetObject());
  if (action) action(text);
  GameUtility::Shun(self, kCloseSeconds);
}

}  // namespace game
