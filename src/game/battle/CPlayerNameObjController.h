#pragma once
// The name plate floating over a character: its text, a background as wide as the name, and a
// height drawn from two, so that neighbouring plates seldom cover each other.
#include <cstddef>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/render/WorldLabel.h"
#include "engine/scene/Component.h"
#include "engine/scene/Object.h"

namespace game {

class CPlayerNameObjController : public engine::Component {
 public:
  static constexpr float kBgWidthPerByte = 0.12f;
  static constexpr float kHeights[] = {2.0f, 2.3f};

  // Shows the name, fits the background to it and picks the plate's height.
  void SetText(std::string_view name);
  // The background's width follows the name's length in the narrow and wide letters of a
  // Japanese phone's text: a wide letter is twice a narrow one.
  void FitBGSize();
  // Turned with the character so that the plate still reads from the camera.
  void Rotate(bool right);
  // One for ASCII and half-width katakana, two for every other letter; bytes that are no
  // UTF-8 count one each.
  static std::size_t NarrowWidth(std::string_view utf8);

  engine::Ref<engine::Object> m_bg;
  engine::Ref<engine::WorldLabel> m_text;
  bool m_isSettedNameText = false;
};

}  // namespace game
