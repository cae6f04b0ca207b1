// The avatar screen's record panel: this season's counters and win rates, and the records the
// season changes kept of the three seasons before.
#include <cstdio>
#include <string>
#include <vector>

#include "engine/render/ui/Label.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"

namespace game {
namespace {

// A past season's record: its best rank, its win rates (x 10000) overall, as an archer and as a
// shield soldier, and its best streak.
enum SeasonScore : size_t { kTopRank, kWinRatio, kWinRatioArrow, kWinRatioShield, kBestStreak };
constexpr float kRatioPerPercent = 100.0f;
constexpr SAVE_KEY kSeasonKeys[CAvatarChangeLayer::kPastSeasons] = {SAVE_KEY::SCORE_SEASON1_LIST, SAVE_KEY::SCORE_SEASON2_LIST,
                                                                     SAVE_KEY::SCORE_SEASON3_LIST};

std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}

const int* Entry(const std::vector<int>& scores, SeasonScore at) { return at < scores.size() ? &scores[at] : nullptr; }

std::string RatioText(const std::vector<int>& scores, SeasonScore at) {
  const int* ratio = Entry(scores, at);
  return ratio ? OneDecimal(static_cast<float>(*ratio) / kRatioPerPercent) : CAvatarChangeLayer::kNoFigure;
}

void Show(const engine::Ref<engine::Label>& label, const std::string& text) {
  if (engine::Label* l = label.TryGet()) l->SetText(text);
}

void Show(const engine::Ref<engine::Label>& label, int number) {
  if (engine::Label* l = label.TryGet()) l->SetNumber(number);
}

}  // namespace

std::string CAvatarChangeLayer::WinRateText(int wins, int losses) {
  const int games = wins + losses;
  if (games <= 0) return kNoFigure;
  // Whole percent first, so the one decimal is always a zero.
  return OneDecimal(static_cast<float>(wins * 100 / games));
}

CAvatarChangeLayer::SeasonTexts CAvatarChangeLayer::SeasonScoreTexts(const std::vector<int>& scores) {
  SeasonTexts texts;
  const int* rank = Entry(scores, kTopRank);
  texts.topRank = rank && *rank > 0 ? std::to_string(*rank) : kNoFigure;
  texts.winRate = RatioText(scores, kWinRatio);
  texts.winRateArrow = RatioText(scores, kWinRatioArrow);
  texts.winRateShield = RatioText(scores, kWinRatioShield);
  const int* streak = Entry(scores, kBestStreak);
  texts.bestStreak = streak ? std::to_string(*streak) : kNoFigure;
  return texts;
}

std::string CAvatarChangeLayer::OwnedPartsText() {
  const size_t owned = CSaveData::s_haveItemList_body.size() + CSaveData::s_haveItemList_head.size() +
                       CSaveData::s_haveItemList_accessory.size();
  const size_t regular = static_cast<size_t>(Get_bodyPartsNum()) + NAME_PARTS_HEAD.size() + static_cast<size_t>(Get_accessoryPartsNum());
  return std::to_string(owned) + "/" + std::to_string(regular);
}

void CAvatarChangeLayer::HighlightSeason(int season) {
  _showTab = season;
  for (size_t i = 0; i < m_view.m_seasonBG.size(); ++i)
    if (engine::Object* highlight = m_view.m_seasonBG[i].TryGet()) highlight->SetActive(static_cast<int>(i) == season);
  Show(m_view.m_mostHighRankTitle, CSaveData::s_textTable.GetTextData(season == kThisSeason ? kBestRankRow : kSeasonBestRankRow));
}

// The panel always opens on this season, whichever season it showed when it was left.
void CAvatarChangeLayer::OnClick_myInfoPanel() {
  HighlightSeason(kThisSeason);
  const ViewAvatarChangeLayer& v = m_view;
  Show(v.m_totalPlayNum, SaveLoad::Load<int>(SAVE_KEY::NUM_PLAY_GAME));
  Show(v.m_killNum, SaveLoad::Load<int>(SAVE_KEY::NUM_KILL));
  Show(v.m_consecutiveVictoriesNum, SaveLoad::Load<int>(SAVE_KEY::MAX_NUM_CONSECUTIVE_WIN));
  Show(v.m_avatarNum, OwnedPartsText());
  if (engine::Object* panel = v.m_myInfoPanel.TryGet()) panel->SetActive(true);
  SetTitle(kRecordTitleRow);
  Show(v.m_winRate, WinRateText(SaveLoad::Load<int>(SAVE_KEY::NUM_WIN), SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE)));
  Show(v.m_winRate_arrow, WinRateText(SaveLoad::Load<int>(SAVE_KEY::NUM_WIN_ARROW), SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE_ARROW)));
  Show(v.m_winRate_shield, WinRateText(SaveLoad::Load<int>(SAVE_KEY::NUM_WIN_SHIELD), SaveLoad::Load<int>(SAVE_KEY::NUM_LOSE_SHIELD)));
  Show(v.m_topRank, kNoFigure);
  ShowHaveNum(false);
}

void CAvatarChangeLayer::OnClick_seasonBtn(int season) {
  if (season == _showTab) return;
  if (season == kThisSeason) {
    OnClick_myInfoPanel();
    return;
  }
  HighlightSeason(season);
  SetScoreText(season);
}

void CAvatarChangeLayer::SetScoreText(int seasonIdx) {
  if (seasonIdx < 0 || seasonIdx >= kPastSeasons) return;
  // A season the player never played has no record: it shows as empty, never with this
  // season's figures left standing under its tab.
  const SeasonTexts texts = SeasonScoreTexts(SaveLoad::LoadList<int>(kSeasonKeys[seasonIdx]));
  Show(m_view.m_topRank, texts.topRank);
  Show(m_view.m_winRate, texts.winRate);
  Show(m_view.m_winRate_arrow, texts.winRateArrow);
  Show(m_view.m_winRate_shield, texts.winRateShield);
  Show(m_view.m_consecutiveVictoriesNum, texts.bestStreak);
}

}  // namespace game
