/*
 * Picks a text for the chosen language, then applies font, text and size to the label in that
 * order. Scene texts win over the table id, and an empty result leaves the label's own text.
 * Nothing is applied while the text table is empty, even for scene texts, so Localize has to run
 * again once it is filled.
 */
#include "game/app/ui/CLocalization.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/data/CSaveData.h"

namespace game {
namespace {

// Scene texts write a line break as a yen sign and n.
constexpr std::string_view kSceneLineBreak = "\xC2\xA5n";

std::string WithLineBreaks(std::string text) {
  // The search resumes one byte on, just past the newline that replaced the three-byte mark.
  for (size_t at = text.find(kSceneLineBreak); at != std::string::npos; at = text.find(kSceneLineBreak, at + 1))
    text.replace(at, kSceneLineBreak.size(), "\n");
  return text;
}

}  // namespace

void CLocalization::Localize() {
  if (CSaveData::s_textTable.Rows().empty()) {
    engine::log::Warning("まだテキストテーブルできていないのにローカライズ呼ばれた");
    return;
  }
  const int lang = CSaveData::s_settedLang;
  std::string text;
  if (!m_localizeStrArr.empty()) {
    // A language without an entry falls back to the first one.
    const size_t entry = lang >= 0 && static_cast<size_t>(lang) < m_localizeStrArr.size() ? static_cast<size_t>(lang) : 0;
    text = WithLineBreaks(m_localizeStrArr[entry]);
  } else if (m_textId != -1) {
    text = CSaveData::s_textTable.GetTextData(m_textId);
  }
  engine::Label* label = m_text ? m_text.TryGet() : GetObject().Get<engine::Label>();
  if (!label) {
    engine::log::Warning("textコンポーネントが無いやつにローカライズコンポーネントついてる");
    return;
  }
  if (m_isChangeFontByLang) GameUtility::ChangeByLanguage(*label);
  if (!text.empty()) label->SetText(text);
  if (lang >= 0 && static_cast<size_t>(lang) < m_fontSize.size() && m_fontSize[static_cast<size_t>(lang)] != 0)
    label->SetSize(static_cast<float>(m_fontSize[static_cast<size_t>(lang)]));
}

void GameUtility::ChangeByLanguage(engine::Label& text) {
  engine::TextStyle style = text.Style();
  // Language 0 takes font 0; every other value shares font 1.
  style.font = CGameManager::m_font[CSaveData::s_settedLang == 0 ? 0 : 1];
  text.SetStyle(style);
}

}  // namespace game
