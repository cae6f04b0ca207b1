/*
 * Lays out a name plate over a character. SetText stores the text first and then calls FitBGSize,
 * which measures what the label holds through NarrowWidth.
 */
#include "game/battle/CPlayerNameObjController.h"

#include <string>

#include <utf8.h>

#include "engine/scene/Scene.h"

namespace game {
namespace {

constexpr char32_t kHalfWidthKatakanaFirst = 0xFF61, kHalfWidthKatakanaLast = 0xFF9F;
constexpr float kYawFacingRight = -90.0f, kYawFacingLeft = -270.0f;

bool IsNarrow(char32_t c) { return c < 0x80 || (c >= kHalfWidthKatakanaFirst && c <= kHalfWidthKatakanaLast); }

}  // namespace

std::size_t CPlayerNameObjController::NarrowWidth(std::string_view utf8) {
  std::size_t width = 0;
  auto it = utf8.begin();
  while (it != utf8.end()) {
    try {
      width += IsNarrow(static_cast<char32_t>(utf8::next(it, utf8.end()))) ? 1 : 2;
    } catch (const utf8::exception&) {
      // A malformed byte makes the decoder throw; stepping over just that byte lets the loop end
      // and still counts the letters after it.
      ++it;
      ++width;
    }
  }
  return width;
}

void CPlayerNameObjController::SetText(std::string_view name) {
  if (engine::WorldLabel* text = m_text.TryGet()) text->SetText(name);
  FitBGSize();
  glm::vec3 p = GetObject().LocalPosition();
  p.y = kHeights[GetScene().LookRandom().Range(0, 2)];
  GetObject().SetLocalPosition(p);
  m_isSettedNameText = true;
}

void CPlayerNameObjController::FitBGSize() {
  engine::Object* bg = m_bg.TryGet();
  const engine::WorldLabel* text = m_text.TryGet();
  if (!bg || !text) return;
  glm::vec3 scale = bg->LocalScale();
  // Two ASCII letters and one kanji give 1 + 1 + 2 = 4, so the x scale becomes 4 * 0.12 = 0.48; y
  // and z stay.
  scale.x = kBgWidthPerByte * static_cast<float>(NarrowWidth(text->Text()));
  bg->SetLocalScale(scale);
}

// The plate sits in the character's turned object: undo the turn.
void CPlayerNameObjController::Rotate(bool right) { GetObject().SetLocalEuler({0, right ? kYawFacingRight : kYawFacingLeft, 0}); }

}  // namespace game
