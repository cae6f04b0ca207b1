/*
 * Drives the waiting room's widgets, which are reached through View() and passed over one by one
 * where a reference is empty, so a scene may leave some out. Open and Close are a pair: what one
 * starts, the spinning mark and the lit screen, the other ends. The friend board is rebuilt from
 * the run's scores and m_selectValidNum whenever either changes; a guest's board is built from
 * received rows and m_playerNameList instead. Timed work is kept in m_bannerSeq and
 * m_sendChangeDivNumSeq, so a newer request can kill the older one first.
 */
#include "game/screens/CPlayerWaitingLayer.h"

#include <algorithm>
#include <string>

#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityPopup.h"
#include "game/app/HostAccess.h"
#include "game/app/layers/CLayerController.h"
#include "game/data/CSaveData.h"
#include "game/data/FixedWords.h"
#include "game/net/CMasterClientManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/screens/FriendScoreboard.h"

namespace game {
namespace {

constexpr float kSpinDegrees = -360.0f;  // a turn a second, clockwise
constexpr float kSpinSeconds = 1.0f;
constexpr float kBannerOpen = 0.7f, kBannerStay = 1.0f, kBannerClose = 0.15f;
constexpr float kBannerVolume = 0.5f;

constexpr FixedWords kResetAsk{"フレンドバトルのスコアをクリアしてもよろしいですか？", "Clear the friend battle scores?"};
constexpr FixedWords kConfirm{"確認", "Confirm"};
constexpr FixedWords kNoHelmet{"ヘルメット無しの戦いです", "A battle without helmets"};
constexpr FixedWords kClassic{"訓練生の弓と盾のみの戦いです", "Trainee bows and shields only"};

bool IsCreator() { return CNetConnectManager::s_selectGameMode == CNetConnectManager::FRIEND_CREATE; }

void SetShown(const engine::Ref<engine::Object>& o, bool shown) {
  if (engine::Object* object = o.TryGet()) object->SetActive(shown);
}

// Gives none for an object outside a scene. Callers then go without the animation: the loading
// mark, for example, is still shown but does not turn.
engine::TweenSystem* TweensNear(const engine::Object& o) {
  return o.InScene() ? o.GetScene()->GetService<engine::TweenSystem>() : nullptr;
}

// The calls component sits on the same object as the game manager, so without a game manager there
// is none.
CMasterClientManager* MasterCalls() {
  return CGameManager::instance ? CGameManager::instance->GetObject().Get<CMasterClientManager>() : nullptr;
}

}  // namespace

CPlayerWaitingLayer* CPlayerWaitingLayer::Of() {
  CLayerController* layers = CLayerController::instance();
  return layers ? layers->GetLayer<CPlayerWaitingLayer>(CLayerController::LAYER_ID::PLAYER_WAITING) : nullptr;
}

CPlayerWaitingLayer* CPlayerWaitingLayer::Shown() {
  CPlayerWaitingLayer* waiting = Of();
  return waiting && waiting->IsOpen() ? waiting : nullptr;
}

// Calling View() here also fills m_view early, which IsShow2vs2Question needs.
void CPlayerWaitingLayer::OnCreate() {
  if (ViewPlayerWaitingLayer* view = View()) SetShown(view->m_debugBtnParent, false);
}

ViewPlayerWaitingLayer* CPlayerWaitingLayer::View() {
  if (!m_view) m_view = GetObject().Get<ViewPlayerWaitingLayer>();
  return m_view;
}

// Parts belonging to one kind of room start hidden and are shown later by whoever runs the room.
// m_selectValidNum is not reset, so the label shows the threshold chosen last time.
void CPlayerWaitingLayer::Open() {
  CLayerBase::Open();
  if (ViewPlayerWaitingLayer* view = View()) {
    SetShown(view->m_2vs2modeTextObj, false);
    SetShown(view->m_rankingParent, false);
    SetShown(view->m_friendBtlObjParent, false);
    if (engine::Label* threshold = view->m_nowSettedProvNum.TryGet()) threshold->SetNumber(m_selectValidNum);
  }
  SpinLoadingMark(true);
  KeepScreenOn(true);
}

void CPlayerWaitingLayer::Close() {
  CLayerBase::Close();
  SpinLoadingMark(false);
  KeepScreenOn(false);
}

// Nobody touches the phone while others are found: the screen stays lit meanwhile.
void CPlayerWaitingLayer::KeepScreenOn(bool on) {
  if (!GetObject().InScene()) return;
  if (engine::Device* device = HostAccess::DeviceOf(GetScene())) device->KeepScreenOn(on);
}

void CPlayerWaitingLayer::SpinLoadingMark(bool spinning) {
  ViewPlayerWaitingLayer* view = View();
  engine::Object* mark = view ? view->m_loadingMark.TryGet() : nullptr;
  if (!mark) return;
  engine::TweenSystem* tweens = TweensNear(*mark);
  // Old turns are killed both when stopping and when starting. RotateBy is relative, so a second
  // opening without this would lay another endless turn over the first and the mark would spin
  // faster.
  if (tweens) tweens->KillAllOf(view->m_loadingMark);
  mark->SetActive(spinning);
  // Each loop is one whole turn, so it ends at the angle where it began; with linear easing the
  // repeats join without a jolt.
  if (spinning && tweens)
    tweens->RotateBy(view->m_loadingMark, {0, 0, kSpinDegrees}, kSpinSeconds)
        .SetEase(engine::Ease::Linear)
        .SetLoops(engine::kInfiniteLoops);
}

void CPlayerWaitingLayer::SetPlayerNumText(int _playerNum, int _maxNum) {
  ViewPlayerWaitingLayer* view = View();
  if (engine::Label* text = view ? view->m_playerNumText.TryGet() : nullptr)
    text->SetText(std::to_string(_playerNum) + "/" + std::to_string(_maxNum));
}

// ---- two-versus-two

void CPlayerWaitingLayer::Show2vs2Question() {
  if (ViewPlayerWaitingLayer* view = View()) SetShown(view->m_start2vs2questionLayer, true);
}

void CPlayerWaitingLayer::Hide2vs2Question() {
  if (ViewPlayerWaitingLayer* view = View()) SetShown(view->m_start2vs2questionLayer, false);
}

// Being const, this cannot call View() and reads m_view as it stands; until the view has been
// looked up the answer is false.
bool CPlayerWaitingLayer::IsShow2vs2Question() const {
  const engine::Object* panel = m_view ? m_view->m_start2vs2questionLayer.TryGet() : nullptr;
  return panel && panel->ActiveSelf();
}

// The panel's closing alone tells nothing about the choice: Hide2vs2Question can also be called
// without an answer, and m_start2vs2Ans then keeps its value.
void CPlayerWaitingLayer::OnClick_start2vs2_yes() {
  m_start2vs2Ans = ANSWER_YES;
  Hide2vs2Question();
}

void CPlayerWaitingLayer::OnClick_start2vs2_no() {
  m_start2vs2Ans = ANSWER_NO;
  Hide2vs2Question();
}

void CPlayerWaitingLayer::ShowStart2vs2Text() {
  ViewPlayerWaitingLayer* view = View();
  engine::Object* banner = view ? view->m_2vs2modeTextObj.TryGet() : nullptr;
  if (!banner) return;
  const glm::vec3 full = banner->LocalScale();
  // Flattened before it is activated, so the banner is not seen at full width for a moment. Only x
  // is animated; y and z keep the layout's values.
  banner->SetLocalScale({0.0f, full.y, full.z});
  banner->SetActive(true);
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(CAudioManager::ID_SE::KAKA, 1.0f, kBannerVolume);
  engine::TweenSystem* tweens = TweensNear(*banner);
  if (!tweens) return;
  const engine::Ref<engine::Object> target = view->m_2vs2modeTextObj;
  // An older sequence must go first: its last callback would hide the banner while the new showing
  // is still running.
  m_bannerSeq.Kill();
  m_bannerSeq = tweens->NewSequence(target);
  // Opening, staying and closing take 0.7 + 1.0 + 0.15 = 1.85 seconds, then the callback runs.
  m_bannerSeq.Append(tweens->Scale(target, {1.0f, full.y, full.z}, kBannerOpen).SetEase(engine::Ease::InOutBack))
      .AppendInterval(kBannerStay)
      .Append(tweens->Scale(target, {0.0f, full.y, full.z}, kBannerClose))
      .AppendCallback([target, full] {
        // The banner may be gone by now, hence the reference held by value and the test. The scale
        // goes back only after hiding, so the widened banner does not flash up, and the next
        // showing reads whole y and z from it.
        if (!target) return;
        target->SetActive(false);
        target->SetLocalScale(full);
      }, target);
}

// ---- friend rooms

void CPlayerWaitingLayer::SetFrindBtlMsg(const std::string& _roomMsg, const std::string& _subMsg) {
  ViewPlayerWaitingLayer* view = View();
  if (!view) return;
  if (engine::Label* text = view->m_roomNameMsg.TryGet()) text->SetText(_roomMsg);
  if (engine::Label* text = view->m_roomNameMsg_sub.TryGet()) text->SetText(_subMsg);
  SetShown(view->m_roomNameParent, !_roomMsg.empty());
}

void CPlayerWaitingLayer::SetFrindBtlStartBtn(bool shown) {
  if (ViewPlayerWaitingLayer* view = View()) SetShown(view->m_frindBtlStartBtn, shown);
}

void CPlayerWaitingLayer::SetFriendRoomMasterObj(bool shown) {
  if (ViewPlayerWaitingLayer* view = View()) SetShown(view->m_friendBtlObjParent, shown);
}

// The creator's and the guest's board both end here; the text is set before the panel is shown.
void CPlayerWaitingLayer::ShowBoard(const std::string& text) {
  ViewPlayerWaitingLayer* view = View();
  if (!view) return;
  if (engine::Label* board = view->m_firendBtlRankingText.TryGet()) board->SetText(text);
  SetShown(view->m_rankingParent, true);
}

// The threshold goes into the ranking itself, so the names and the rows sent come from the same
// ranked list as the creator's own board and stay in the same order.
void CPlayerWaitingLayer::ShowFriendBtlRankingText(bool _sendOther) {
  const std::vector<friend_board::Entry> ranked =
      friend_board::Ranked(CNetConnectManager::s_friendBattleInfoDic, m_selectValidNum);
  ShowBoard(friend_board::BoardText(ranked, FixedWords::Japanese()));
  if (!_sendOther) return;
  CMasterClientManager* calls = MasterCalls();
  if (!calls) return;
  // Both calls send nothing for an empty list: after a reset the guests keep their last board.
  if (!ranked.empty()) calls->SendFriendBattlePlayerName(friend_board::Names(ranked));
  // The rows go after the names because a guest's board pairs them with the name list it already
  // holds.
  calls->SendFriendBattlePlayerInfo(friend_board::Rows(ranked));
}

void CPlayerWaitingLayer::ShowFriendBtlRankingText(const std::vector<int>& _showDataList) {
  ShowBoard(friend_board::BoardText(_showDataList, m_playerNameList, FixedWords::Japanese()));
}

// Redraws only the creator's own board. Sending is left to the caller, since a press may be one of
// many.
void CPlayerWaitingLayer::OnClick_frindeProvNum(int _num) {
  if (!IsCreator()) return;
  m_selectValidNum = _num;
  ShowFriendBtlRankingText(false);
  ViewPlayerWaitingLayer* view = View();
  if (engine::Label* threshold = view ? view->m_nowSettedProvNum.TryGet() : nullptr) threshold->SetNumber(_num);
}

void CPlayerWaitingLayer::OnClick_friendProvNumArrow(int _id) {
  // The id indexes kArrowSteps, so only 0 to 3 pass. With the threshold at 1, id 3 asks for 6; the
  // clamp below then holds the sum between the board's limits.
  if (_id < 0 || static_cast<size_t>(_id) >= std::size(kArrowSteps)) return;
  OnClick_frindeProvNum(std::clamp(m_selectValidNum + kArrowSteps[_id], friend_board::kMinThreshold, friend_board::kMaxThreshold));
  // Quick presses send one board, a while after the last.
  m_sendChangeDivNumSeq.Kill();
  engine::TweenSystem* tweens = TweensNear(GetObject());
  if (!tweens) return;
  // The call comes two seconds later, when the layer may no longer exist, so it holds a reference
  // it can test and not a bare this.
  const engine::Ref<CPlayerWaitingLayer> self(*this);
  m_sendChangeDivNumSeq = tweens->DelayedCall(kBroadcastDelay, [self] {
    if (self) self->ShowFriendBtlRankingText(true);
  }, self);
}

void CPlayerWaitingLayer::OnClick_resetFriendScore() {
  const engine::Ref<CPlayerWaitingLayer> self(*this);
  GameUtility::ShowPopup({.str = kResetAsk.Say(),
                          .title = kConfirm.Say(),
                          .eventA = [self] {
                            // The scores are static and outlive the screen, so they are cleared
                            // even if the layer is gone when the player agrees; only the redraw
                            // needs the layer.
                            CNetConnectManager::s_friendBattleInfoDic.clear();
                            if (self) self->ShowFriendBtlRankingText(true);
                          }});
}

void CPlayerWaitingLayer::OnClickOtameshiBtn() {
  ViewPlayerWaitingLayer* view = View();
  if (engine::Object* rules = view ? view->m_otamesiBetaBtnObj.TryGet() : nullptr) rules->SetActive(!rules->ActiveSelf());
}

// The rule is read back from the widget after the flip and not flipped by itself, so the two agree
// after each press whatever the flag held before. Without the widget the rule stays as it was. The
// bubble appears only on switching on.
void CPlayerWaitingLayer::ToggleRule(const engine::Ref<engine::Object>& shownObj, bool& rule, const FixedWords& bubble) {
  engine::Object* shown = shownObj.TryGet();
  if (!shown) return;
  shown->SetActive(!shown->ActiveSelf());
  rule = shown->ActiveSelf();
  if (rule) GameUtility::ShowGeneralPopup(bubble.Say(), GameUtility::GetCanvasPos(*shown), kRuleBubbleSeconds);
}

void CPlayerWaitingLayer::OnClickNoHelmetBattle() {
  if (ViewPlayerWaitingLayer* view = View()) ToggleRule(view->m_noHelBtnObj, s_isNoHelmentBattle, kNoHelmet);
}

void CPlayerWaitingLayer::OnClickClassicBattle() {
  if (ViewPlayerWaitingLayer* view = View()) ToggleRule(view->m_classicBtnObj, s_isClassicBattle, kClassic);
}

void CPlayerWaitingLayer::OnClick_friendStart() {
  if (CGameManager* root = CGameManager::instance) root->Debug_OnClick_startForce();
}

}  // namespace game
