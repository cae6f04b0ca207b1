#pragma once
// The developer talk: quiet music and two monologues of the developers, shown a piece per tap
// in a speech bubble, with a typing mark that shakes now and then. The texts are made the first
// time the screen opens, with the player's name of that moment; later openings go on where the
// player left off. The back key closes it.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/render/ui/Label.h"
#include "engine/scene/Object.h"
#include "engine/tween/Tween.h"
#include "game/app/layers/CLayerBase.h"

namespace game {

class CSecretTalkLayer : public CLayerBase {
 public:
  static constexpr const char* kNamePlaceholder = "<NAME>";
  static constexpr const char* kTyping = "カタカタ";
  static constexpr const char* kDone = "ターン！";
  // The longest piece, in UTF-16 units, by language column: Japanese, the others.
  static constexpr size_t kPieceUnitsJa = 55;
  static constexpr size_t kPieceUnitsOther = 100;
  static constexpr float kBubbleY = -307.43f;  // on the reference screen; divided by the screen's rate

  // ---- wired when the scene is built
  engine::Ref<engine::Label> m_text;
  engine::Ref<engine::Object> m_fukidasiset;  // the speech bubble
  engine::Ref<engine::Label> m_katakataText;  // the typing mark

  std::vector<std::string> m_msgOriginList;  // the monologues, once made
  int m_nowId = 0;
  std::vector<std::string> m_msgList;  // the pieces of the one shown
  int now = 0;                         // the next piece

  // Splits a monologue at every ideographic full stop (dropped; nothing from an empty part) and
  // cuts each part into pieces of at most maxUnits UTF-16 units, never inside a character.
  static std::vector<std::string> CutPieces(std::string_view monologue, size_t maxUnits);
  // The two monologues with the name put in, in the order they are kept.
  static std::vector<std::string> Monologues(const std::string& playerName);

  void Open() override;
  void Close() override;
  void Load(int idx);
  void OnClick_text();
  void OnClick_next();

 private:
  void StartShake();
  engine::Sequence m_kataSeq;
  bool made_ = false;
};

}  // namespace game
