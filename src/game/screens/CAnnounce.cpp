#include "game/screens/CAnnounce.h"

#include <cstdio>

#include "engine/render/ui/Label.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityGuard.h"
#include "game/data/CSaveData.h"

namespace game {
namespace {

engine::Ref<CAnnounce> s_instance;

constexpr glm::vec4 kFlashBlue{0.1254902f, 0.3889721f, 1.0f, 0.8431373f};
constexpr glm::vec4 kFlashRed{1.0f, 0.1273585f, 0.1273585f, 0.8431373f};
constexpr float kBounceSeconds = 0.2f, kBounceRate = 1.2f, kBounceFrom = 0.5f, kShrinkSeconds = 0.2f;
constexpr const char* kNameSlot = "{0}";

}  // namespace

CAnnounce* CAnnounce::instance() { return s_instance.TryGet(); }

void CAnnounce::OnCreate() { s_instance = this; }

void CAnnounce::OnDestroy() {
  if (s_instance.Unchecked() == this) s_instance.Reset();
}

void CAnnounce::OnDisable() {
  if (engine::Label* text = m_announceText.TryGet()) text->SetText("");
  if (engine::Label* total = m_startNumText.TryGet()) total->SetText("");
}

void CAnnounce::Open() {
  CLayerBase::Open();
  if (engine::Label* total = m_startNumText.TryGet()) total->SetText("0");
  if (engine::Label* text = m_announceText.TryGet()) text->GetObject().SetActive(false);
}

std::string CAnnounce::Fill(int row, const std::string& name) {
  std::string text = CSaveData::s_textTable.GetTextData(row);
  const std::string who = name.empty() ? CSaveData::s_textTable.GetTextData(kNobodyRow) : name;
  if (const size_t at = text.find(kNameSlot); at != std::string::npos) text.replace(at, std::string(kNameSlot).size(), who);
  return text;
}

std::string CAnnounce::Points(float points) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(points));
  return text;
}

void CAnnounce::SetOuenText() { Flash(CSaveData::s_textTable.GetTextData(kCheerRow), false); }

void CAnnounce::YureiSuccessText(bool isYureiRed) {
  if (!GameUtility::CanPushBtn(kGhostKey)) return;
  if (CGameManager* root = CGameManager::instance) root->StartRoutine(GameUtility::BtnGardCol(kGhostKey, kGhostLockSeconds));
  Flash(CSaveData::s_textTable.GetTextData(isYureiRed ? kGhostOwnHalfRow : kGhostOtherHalfRow), false);
}

void CAnnounce::SetStartNumText(float starNum) {
  engine::Label* total = m_startNumText.TryGet();
  if (!total) return;
  total->SetText(Points(starNum));
  GameUtility::Boyon(&total->GetObject(), kBounceSeconds, kBounceRate, kBounceFrom, 0.0f, 1.0f);
}

// Each new text bounces in again and schedules its own shrink, so quick texts overlap.
void CAnnounce::Flash(const std::string& line, bool damaged) {
  engine::Label* text = m_announceText.TryGet();
  if (!text) return;
  text->SetColour(damaged ? kFlashRed : kFlashBlue);
  text->SetText(line);
  engine::Ref<engine::Object> o(&text->GetObject());
  GameUtility::Boyon(o, kBounceSeconds, kBounceRate, kBounceFrom, 0.0f, 1.0f);
  GameUtility::Shun(o, kShrinkSeconds, 0.0f, true, kStay);
}

}  // namespace game
