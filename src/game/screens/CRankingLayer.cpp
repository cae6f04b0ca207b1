/*
 * Opening and changing the tab run the same course: Init goes back to the first tab, the mark is
 * set, and Show ends in a popup. The row functions stand apart from that course; they fill
 * whatever row they are handed and keep no state of their own.
 */
#include "game/screens/CRankingLayer.h"

#include <string>

#include "game/app/CGameManager.h"
#include "game/app/GameUtilityGuard.h"
#include "game/app/GameUtilityPopup.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"

namespace game {
namespace {

// The game's own words for the stop, in the player's language.
constexpr const char* kStoppedJa = "現在ランキングは停止中です";
constexpr const char* kStoppedEn = "The ranking is paused for now.";

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (o) o->SetActive(shown);
}
void SetText(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (label) label->SetText(text);
}

}  // namespace

void ViewRankingOneList::Clear() {
  for (const auto* label : {&m_rankNum, &m_rateRankText, &m_rateNumText, &m_playerNameText}) SetText(*label, "");
}

// A row may have shown another place before, so all its medals go off first. Medal type 1 lights
// the second medal and hides the number; type -1 with rankNum 3 shows "4". The range test also
// guards the array index.
void ViewRankingOneList::SetData(const CInfScrollController::Data& data) {
  SetText(m_rateRankText, data.rankStr);
  SetText(m_rateNumText, std::to_string(data.rateNum));
  SetText(m_playerNameText, data.playerName);
  for (const auto& medal : m_topRankMedalArr) SetShown(medal, false);
  const bool medal = data.medalType >= 0 && data.medalType < CInfScrollController::kMedals;
  SetShown(m_rankNumParent, !medal);
  if (medal) SetShown(m_topRankMedalArr[static_cast<size_t>(data.medalType)], true);
  else SetText(m_rankNum, std::to_string(data.rankNum + 1));
}

void CRankingLayer::Open() {
  CLayerBase::Open();
  Init();
  Show(m_nowRankType);
}

void CRankingLayer::Close() {
  CLayerBase::Close();
  StopAllRoutines();
  if (engine::Object* parent = m_view.m_rankingObjParent.TryGet())
    for (size_t i = 0; i < parent->ChildCount(); ++i) GetScene().Destroy(parent->Child(i));
}

void CRankingLayer::Init() {
  m_nowRankType = 0;
  for (const auto& medal : m_view.m_myRankOneLine.m_topRankMedalArr) SetShown(medal, false);
  MarkTab(0);
}

void CRankingLayer::MarkTab(int idx) {
  for (size_t i = 0; i < m_view.m_selectMarkArr.size(); ++i) SetShown(m_view.m_selectMarkArr[i], static_cast<int>(i) == idx);
}

void CRankingLayer::Show(int /*rankType*/) {
  GameUtility::ShowPopup({.str = CSaveData::s_settedLang == 0 ? kStoppedJa : kStoppedEn, .isOneBtn = true});
}

void CRankingLayer::OnClick_changeRanking(int idx) {
  if (idx == m_nowRankType || !GameUtility::CanPushBtn(kChangeRankingKey)) return;
  // The lock runs on the game manager because Close stops this layer's own routines and would cut
  // it short.
  if (CGameManager* root = CGameManager::instance) root->StartRoutine(GameUtility::BtnGardCol(kChangeRankingKey, kChangeRankingLock));
  // Init puts the tab back to 0, so the mark and m_nowRankType must be set after it.
  Init();
  MarkTab(idx);
  m_nowRankType = idx;
  Show(m_nowRankType);
}

// Unlike SetData, this leaves medals lit earlier as they are, so a reused row needs them hidden
// beforehand, as Init does for the player's own line.
void CRankingLayer::SetRankNumObj(ViewRankingOneList& row, int rankIdx) {
  const bool medal = rankIdx >= 0 && rankIdx < CInfScrollController::kMedals;
  if (medal) SetShown(row.m_topRankMedalArr[static_cast<size_t>(rankIdx)], true);
  SetShown(row.m_rankNumParent, !medal);
  if (!medal) SetText(row.m_rankNum, std::to_string(rankIdx + 1));
}

void CRankingLayer::SetRateRankText(ViewRankingOneList& row, int rate, int rankType) {
  SetText(row.m_rateNumText, std::to_string(rate));
  if (rankType == 0) SetText(row.m_rateRankText, CRatingUtility::GetRankStr(CSaveData::s_rate));
}

}  // namespace game
