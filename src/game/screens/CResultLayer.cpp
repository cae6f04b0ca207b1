/*
 * Turns a finished match into saved gains and a timed show. GatherMatch copies the state from
 * before the match into one input, ReckonResult works out the points from it, and
 * ShowResultPointCol saves them and then plays the steps one after another. A rank change plays in
 * a second routine, so m_show and m_rankShow are stopped together whenever a show begins or the
 * screen opens. Numbers on screen come from the input and the points, not from the save data,
 * which has moved on by then.
 */
#include "game/screens/CResultLayer.h"

#include <algorithm>
#include <cstdio>
#include <string>

#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/app/EffectManager.h"
#include "game/app/GameUtilityAnim.h"
#include "game/app/GameUtilityCount.h"
#include "game/app/layers/CLayerController.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/data/CRatingUtility.h"
#include "game/data/CSaveData.h"
#include "game/data/SaveLoad.h"
#include "game/screens/CAnnounce.h"

namespace game {
namespace {

using engine::Seconds;
using SE = CAudioManager::ID_SE;
using BGM = CAudioManager::ID_BGM;

// ---- timings of the show, in seconds
constexpr float kBannerBounce = 0.3f, kBannerRate = 1.2f;
constexpr float kBeforeGains = 3.0f;
constexpr float kMedalBounce = 0.2f, kAfterMedal = 0.5f;
constexpr float kAfterGains = 1.0f;
constexpr float kBonusBounce = 0.3f, kBonusStartScale = 2.0f, kBeforeBonusCount = 0.3f, kBonusHold = 2.0f, kBonusShrink = 0.2f;
constexpr int kGoldClinks = 6;
constexpr float kGoldClinkGap = 0.1f;

// ---- the rank change: the mark pops in, the letter turns and bounces, the mark shrinks away
constexpr float kRankStep = 1.0f, kRankMarkPop = 0.3f, kRankLetterBounce = 0.5f, kRankLetterRate = 2.0f;

// ---- sound
constexpr float kDrumRollVolume = 0.5f, kJingleVolume = 0.3f, kChimeVolume = 0.5f, kClinkVolume = 0.4f;

// The confetti falls in front of the screen from above its middle.
constexpr glm::vec3 kConfettiAt{0.0f, -0.8f, 23.5f};
constexpr float kConfettiSeconds = 5.0f;

constexpr const char* kPlus = "+";
constexpr const char* kTimes = "×";

void Show(const engine::Ref<engine::Label>& text, const std::string& value) {
  if (engine::Label* label = text.TryGet()) label->SetText(value);
}
void Hide(const engine::Ref<engine::Object>& o) {
  if (o) o->SetActive(false);
}
// Hides the object around the label, so whatever is laid out beside the text goes with it.
void HideParent(const engine::Ref<engine::Label>& text) {
  if (engine::Object* parent = text ? text->GetObject().Parent() : nullptr) parent->SetActive(false);
}
void ShowParent(const engine::Ref<engine::Label>& text) {
  if (engine::Object* parent = text ? text->GetObject().Parent() : nullptr) parent->SetActive(true);
}
void PlaySE(SE id, float volume) {
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(id, 1.0f, volume);
}
void PlayJingle(BGM id) {
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlayBGM(id, 1.0f, kJingleVolume, false);
}
// All six are handed over at once with growing delays, 0 to 0.5 seconds, so the caller does not
// wait for them.
void Clinks() {
  if (CAudioManager* audio = CAudioManager::instance())
    for (int i = 0; i < kGoldClinks; ++i) audio->PlaySE(SE::ADDGEM, 1.0f, kClinkVolume, kGoldClinkGap * static_cast<float>(i));
}
// A negative number brings its own minus: 5 gives "+5", -3 gives "-3" and 0 gives "+0".
std::string Signed(int value) { return (value < 0 ? "" : kPlus) + std::to_string(value); }
std::string OneDecimal(float value) {
  char text[32];
  std::snprintf(text, sizeof text, "%.1f", static_cast<double>(value));
  return text;
}
// A bonus card pops in large and settles.
void PopBonus(const engine::Ref<engine::Object>& o) { GameUtility::Boyon(o, kBonusBounce, 1.0f, kBonusStartScale, 0.0f, 1.0f); }

}  // namespace


// Runs at opening and again at the start of each show, so a second show without reopening does not
// begin with the last one's marks and numbers.
void ViewResultLayer::Init() {
  for (const auto& medal : m_noMarkArr) Hide(medal);
  for (const auto* text : {&m_addCoinText, &m_addRateText, &m_resultCoinText, &m_resultateText, &m_rateResultText})
    Show(*text, "");
  for (const auto* mark : {&m_rankUpMark, &m_winMark, &m_loseMark, &m_drawMark, &m_chanceBattleMark, &m_contriWinBonusCoinObj}) Hide(*mark);
  HideParent(m_wins);
}

void CResultLayer::OnCreate() { View(); }

ViewResultLayer* CResultLayer::View() {
  if (!m_view) m_view = GetObject().Get<ViewResultLayer>();
  return m_view;
}

void CResultLayer::Open() {
  CLayerBase::Open();
  // A show still running would go on writing into the view that is blanked below.
  StopRoutine(m_show);
  StopRoutine(m_rankShow);
  if (ViewResultLayer* view = View()) {
    view->Init();
    if (view->m_retryBtn) view->m_retryBtn->SetActive(ShowsRetry());
  }
}

// A handler in m_exits replaces the usual way home, it does not add to it. Retry has no such
// fallback: without a handler the button does nothing.
void CResultLayer::OnClick_home() {
  if (m_exits.home) {
    m_exits.home();
  } else if (CLayerController* layers = CLayerController::instance()) {
    layers->OnClick_home();
  }
}

void CResultLayer::OnClick_retry() {
  if (m_exits.retry) m_exits.retry();
}

// Everything is read here, before the show saves its result, so the rating, coins and streaks are
// those the player had before this match. A chance battle rate of 0 stands for an ordinary match.
MatchResultInput CResultLayer::GatherMatch(int winTeamId, bool isForceEnd, bool isChanceBattle) const {
  MatchResultInput match{.winTeamId = winTeamId, .isForceEnd = isForceEnd,
                         .chanceBattleRate = isChanceBattle ? m_chanceBattleRate : 0};
  CGameManager* root = CGameManager::instance;
  const CCharaController* own = root ? root->m_myCharaInfo.TryGet() : nullptr;
  if (own && own->m_status) {
    match.myTeam = own->m_status->GetTeam();
    match.myCharaId = own->m_myId;
  }
  if (root) {
    // The player's team must be known before this loop, since each character is sorted by
    // comparing with it. One without a status has no team to compare and is left out. Each side
    // keeps its highest rating, while bots are counted for the other side only.
    for (const auto& ref : root->m_charaObjList) {
      const CCharaController* chara = ref.TryGet();
      if (!chara || !chara->m_status) continue;
      const bool mine = chara->m_status->GetTeam() == match.myTeam;
      int& top = mine ? match.myTopRate : match.otherTopRate;
      top = std::max(top, chara->m_rate);
      if (!mine && chara->m_isAI) ++match.botsInOtherTeam;
    }
  }
  // After a forced end, or without a list source, both teams' lists stay as the input was created.
  if (!isForceEnd && m_nameLists)
    for (int team = 0; team < 2; ++team) match.teamLists[team] = m_nameLists(team);
  match.shieldSoldier = CLauncherScript::s_selectingType == CCharaStatus::SHIELD;
  match.nowRate = CSaveData::s_rate;
  match.nowCoin = CSaveData::s_coin;
  match.streak = SaveLoad::Load<int>(SAVE_KEY::NUM_CONSECUTIVE_WIN);
  match.bestStreak = SaveLoad::Load<int>(SAVE_KEY::MAX_NUM_CONSECUTIVE_WIN);
  return match;
}

void CResultLayer::ShowResultPoint(int _winTeamId, bool _isForceEnd, bool _isChanceBattle) {
  ShowResult(GatherMatch(_winTeamId, _isForceEnd, _isChanceBattle));
}

void CResultLayer::ShowResult(const MatchResultInput& match) {
  StopRoutine(m_show);
  // The rank show is a routine of its own and would outlive the stopped main show.
  StopRoutine(m_rankShow);
  m_show = StartRoutine(ShowResultPointCol(match));
}

// A winning team of -1 is a draw and is tested first. All three marks are hidden before one is
// chosen, so the banners cannot overlap; the losing mark simply appears, without the bounce.
void CResultLayer::SetResultText(int _winTeamId, int myTeam) {
  ViewResultLayer* view = View();
  if (!view) return;
  Hide(view->m_winMark);
  Hide(view->m_loseMark);
  Hide(view->m_drawMark);
  if (_winTeamId == -1) {
    GameUtility::Boyon(view->m_drawMark, kBannerBounce, kBannerRate, 0.0f, 0.0f, 1.0f);
  } else if (_winTeamId == myTeam) {
    GameUtility::Boyon(view->m_winMark, kBannerBounce, kBannerRate, 0.0f, 0.0f, 1.0f);
  } else if (view->m_loseMark) {
    view->m_loseMark->SetActive(true);
  }
}

// The announcements draw both teams' lists over the result, highest contribution first, the
// player's own row marked and the own team's rows rolling in.
void CResultLayer::ShowTeamLists(const MatchResultInput& match) {
  CAnnounce* announce = CAnnounce::instance();
  if (!announce) return;
  announce->SetView(CAnnounce::View::RESULT);
  CAnnounce::ListShow how = CAnnounce::MatchListShow(true, match.winTeamId);
  how.ownId = match.myCharaId;
  how.ownTeam = match.myTeam;
  announce->ShowNameList(1, m_resultListLeft, how);
  announce->ShowNameList(0, m_resultListRight, how);
}

// The input is taken by value because the routine lives on for seconds after its caller returns.
// ShowResultPoint passes a temporary, which a reference would outlive at the first wait.
engine::Routine CResultLayer::ShowResultPointCol(MatchResultInput match) {
  ViewResultLayer* view = View();
  if (!view) co_return;
  view->Init();
  SetResultText(match.winTeamId, match.myTeam);
  // ShowTeamLists draws from these members, so they are filled before it is called. Team 1 stands
  // on the left, team 0 on the right.
  m_resultListLeft = match.teamLists[1];
  m_resultListRight = match.teamLists[0];
  ShowTeamLists(match);
  PlaySE(SE::DRAM_ROLL, kDrumRollVolume);

  const ResultPoints p = ReckonResult(match);
  m_points = p;
  m_addCoin = p.addCoin;
  m_oldHaveCoin = match.nowCoin;
  if (p.isWin == 1) {
    PlayJingle(BGM::WIN_JINGLE);
    EffectManager::PlayEffectNew(engine::Ref<engine::Object>(GetObject().Parent()), EffectManager::PARTICLE::WIN_CONFETTI,
                                 {.localPos = kConfettiAt, .destroyTime = kConfettiSeconds});
  } else {
    PlayJingle(BGM::LOSE_JINGLE);
  }
  if (engine::Label* rate = view->m_addRateText.TryGet()) {
    // The style is copied, recoloured and set back, which keeps the label's other settings. A gain
    // of 0 already takes the no-gain colour.
    engine::TextStyle style = rate->Style();
    style.colour = p.addRate < 1 ? kRateNoGain : kRateGain;
    rate->SetStyle(style);
  }
  Show(view->m_rateResultText, CRatingUtility::GetRankStr(match.nowRate));
  // A broken streak of 4 reads "4→0" and a running one just its count. With neither, the plate
  // stays hidden, as Init left it.
  if (p.streakBroken) {
    Show(view->m_wins, std::to_string(*p.streakBroken) + "→0");
    ShowParent(view->m_wins);
  } else if (p.streakShown) {
    Show(view->m_wins, std::to_string(*p.streakShown));
    ShowParent(view->m_wins);
  }
  // Everything is saved before any of it is shown.
  ApplyResult(match, p);
  // These are still the old totals, though the new ones are saved; they count up or down at the
  // end of the show.
  Show(view->m_resultCoinText, std::to_string(match.nowCoin));
  Show(view->m_resultateText, std::to_string(match.nowRate));
  co_await Seconds(kBeforeGains);

  // The rank is an index into the medals. Cast to an unsigned type, a negative rank becomes huge
  // and fails this test too.
  if (p.medal && static_cast<size_t>(p.myRank) < view->m_noMarkArr.size()) {
    GameUtility::Boyon(view->m_noMarkArr[static_cast<size_t>(p.myRank)], kMedalBounce, kBannerRate, 0.0f, 0.0f, 1.0f);
    PlaySE(SE::SHINBARU, kChimeVolume);
    co_await Seconds(kAfterMedal);
  }

  Show(view->m_addCoinText, kPlus + std::to_string(p.addCoin));
  Show(view->m_addRateText, Signed(p.addRate));
  co_await Seconds(kAfterGains);

  // Follows the number the coin label shows, so each bonus counts on from where the last one
  // stopped. With 30 coins, a chance bonus of 15 and a win bonus of 10, the label goes 30, 45, 55.
  int shownCoin = p.addCoin;
  if (p.chanceRate > 0.0f) {
    Show(view->m_chanceBattleRateText, kTimes + OneDecimal(p.chanceRate));
    PopBonus(view->m_chanceBattleMark);
    PlaySE(SE::KAKA, kChimeVolume);
    co_await Seconds(kBeforeBonusCount);
    GameUtility::UpdateNumText(shownCoin, shownCoin + p.addCoinChance, view->m_addCoinText, 0.0f, kPlus);
    GameUtility::UpdateNumText(p.addRate, p.addRate + p.addRateChance, view->m_addRateText, 0.0f, kPlus);
    shownCoin += p.addCoinChance;
    co_await Seconds(kBonusHold);
    GameUtility::Shun(view->m_chanceBattleMark, kBonusShrink, 0.0f, true);
  }

  if (p.winBonusCoin > 0) {
    Show(view->m_contriWinBonusCoinText, kPlus + std::to_string(p.winBonusCoin));
    PopBonus(view->m_contriWinBonusCoinObj);
    PlaySE(SE::KAKA, kChimeVolume);
    co_await Seconds(kBeforeBonusCount);
    GameUtility::UpdateNumText(shownCoin, shownCoin + p.winBonusCoin, view->m_addCoinText, 0.0f, kPlus);
    co_await Seconds(kBonusHold);
    GameUtility::Shun(view->m_contriWinBonusCoinObj, kBonusShrink, 0.0f, true);
  }

  // The totals run from the values before the match to the reckoned new ones, independent of
  // shownCoin.
  GameUtility::UpdateNumText(match.nowCoin, p.newCoin, view->m_resultCoinText, 0.0f, "");
  GameUtility::UpdateNumText(match.nowRate, p.newRate, view->m_resultateText, 0.0f, "");
  if (p.addCoin > 0) Clinks();

  if (p.rankChange != 0) {
    if (CLocalization* words = view->m_rankUpText.TryGet()) {
      words->m_textId = p.rankChange > 0 ? kRankUpRow : kRankDownRow;
      words->Localize();
    }
    ShowRankUp(match.nowRate, p.newRate);
  }
}

void CResultLayer::ShowRankUp(int _rankBefore, int _rankAfter) {
  StopRoutine(m_rankShow);
  m_rankShow = StartRoutine(ShowRankUpCol(_rankBefore, _rankAfter));
}

// Starting with a pause of one second, the old letter and the mark come at 1 second, the new
// letter at 2, and at 3 the letter bounces while the mark shrinks away.
engine::Routine CResultLayer::ShowRankUpCol(int before, int after) {
  ViewResultLayer* view = View();
  if (!view) co_return;
  co_await Seconds(kRankStep);
  Show(view->m_rateResultText, CRatingUtility::GetRankStr(before));
  // The mark pops in and out where the layout put it: a laid-out widget keeps to its place.
  GameUtility::Boyon(view->m_rankUpMark, kRankMarkPop, kBannerRate, 0.0f, 0.0f, 1.0f);
  co_await Seconds(kRankStep);
  Show(view->m_rateResultText, CRatingUtility::GetRankStr(after));
  co_await Seconds(kRankStep);
  // The reference is tested again after the waits, because GetObject is called through it
  // directly.
  if (view->m_rateResultText)
    GameUtility::Boyon(engine::Ref<engine::Object>(view->m_rateResultText->GetObject()), kRankLetterBounce, kRankLetterRate, 1.0f,
                       0.0f, 1.0f);
  GameUtility::Shun(view->m_rankUpMark, kRankStep, 0.0f, true);
  // The sound follows the ratings themselves, not the letters; equal ratings would get the second
  // one.
  PlaySE(after > before ? SE::PAFUPAFU : SE::SHIPPAI, kChimeVolume);
}

}  // namespace game
