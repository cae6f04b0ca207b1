#pragma once
// Beside a label: fills it with the text of the chosen language each time it is enabled, from the
// text table by id or from texts written into the scene, with the language's size and font.
#include <string>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Component.h"

namespace game {

class CLocalization : public engine::Component {
 public:
  int m_textId = -1;                          // row of the text table; -1 for none
  engine::Ref<engine::Label> m_text;          // the label beside this one when unset
  std::vector<int> m_fontSize;                // per language; 0 keeps the size
  bool m_isChangeFontByLang = false;
  std::vector<std::string> m_localizeStrArr;  // per language; used instead of the id when given

  void Localize();

 protected:
  void OnEnable() override { Localize(); }
};

namespace GameUtility {
// The label takes the font of the chosen language (CGameManager::m_font).
void ChangeByLanguage(engine::Label& text);
}  // namespace GameUtility

}  // namespace game
