#pragma once
// The announcements over the battlefield: the short text that flashes for a hit, a kill, being
// hit, a cheer received or a ghost's success, and the own contribution points. The contribution
// points send it what to show.
#include <string>

#include "engine/core/Handle.h"
#include "engine/tween/Tween.h"
#include "game/app/layers/CLayerBase.h"

namespace engine {
class Label;
}

namespace game {

class CAnnounce : public CLayerBase {
 public:
  // Text rows: formats whose {0} is a name, the name for nobody, and plain lines.
  static constexpr int kHitRow = 21, kKillRow = 8, kDamagedRow = 120, kNobodyRow = 22, kCheerRow = 9;
  static constexpr int kGhostOwnHalfRow = 250, kGhostOtherHalfRow = 251;
  static constexpr const char* kGhostKey = "YureiSuccessText";
  static constexpr float kGhostLockSeconds = 0.5f;
  static constexpr float kStay = 1.0f;

  static CAnnounce* instance();

  engine::Ref<engine::Label> m_announceText;
  engine::Ref<engine::Label> m_startNumText;

  void Open() override;
  void SetHitText(const std::string& name) { Flash(Fill(kHitRow, name), false); }
  void SetKillText(const std::string& name) { Flash(Fill(kKillRow, name), false); }
  void SetMyDamagedText(const std::string& name) { Flash(Fill(kDamagedRow, name), true); }
  void SetOuenText();
  void YureiSuccessText(bool isYureiRed);
  void SetStartNumText(float starNum);

  // The text row with {0} filled by the name, or by the row for nobody when the name is empty.
  static std::string Fill(int row, const std::string& name);
  // The points as the display writes them: one decimal.
  static std::string Points(float points);

 protected:
  void OnCreate() override;
  void OnDestroy() override;
  void OnDisable() override;

 private:
  void Flash(const std::string& text, bool damaged);
  engine::Sequence m_hide;
};

}  // namespace game
