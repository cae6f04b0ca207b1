#pragma once
// The name input: a field with the player's name. While the player types, the name in memory
// follows the field; whenever the screen closes, by whatever way, the forbidden words are taken
// out, an empty name gets a made-up one, and the name is saved and shown back in the field.
#include <string>
#include <string_view>

#include "engine/core/Handle.h"
#include "engine/ui/TextInput.h"
#include "game/app/layers/CLayerBase.h"
#include "rooms/protocol/Messages.h"

namespace game {

class CNameInputLayer : public CLayerBase {
 public:
  // Every peer sees the name: the field holds no more than the room service passes on.
  static constexpr int kNameMaxLength = rooms::protocol::kNicknameChars;

  engine::Ref<engine::TextInput> m_inputField;

  // Removes the forbidden words from the name, each in the list's order and each once over the
  // result of those before it (so a removal late in the list may join letters into an earlier
  // word, which then stays). Comparison is exact, byte for byte.
  static std::string FilterName(std::string name);

  void Open() override;
  // Every way out ends here: the filter, the made-up name for an empty one, the save.
  void Close() override;
  void OnChangeNameInputField(const std::string& text);
  // The close button: the screen closes, and the title opens when nothing lies beneath.
  void OnClose();
};

}  // namespace game
