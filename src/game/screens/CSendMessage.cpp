/*
 * Sends quick messages, shows received ones over their senders and runs the fan of message
 * buttons. ChangeButtons picks the group in use, and OnClick_openBtns toggles it between Fan and
 * Fold by m_isOpen; callers that need one direction set or test that flag first. A press goes out
 * through send, while a bubble appears only when ReceiveMsg is called. The fanned places are read
 * once from the start group and serve all three groups.
 */
#include "game/screens/CSendMessage.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Scene.h"
#include "engine/tween/TweenSystem.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityGuard.h"
#include "game/app/GameUtilityObject.h"
#include "game/app/GameUtilitySpeech.h"
#include "game/app/layers/CLayerController.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/data/CSaveData.h"
#include "game/net/CNormalClientManager.h"

namespace game {
namespace {

engine::Ref<CSendMessage> s_instance;
constexpr float kBubbleVolume = 0.5f, kFanVolume = 0.5f;

void PlaySE(CAudioManager::ID_SE id, float volume) {
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(id, 1.0f, volume);
}

}  // namespace

CSendMessage* CSendMessage::instance() {
  if (CSendMessage* made = s_instance.TryGet()) return made;
  CLayerController* layers = CLayerController::instance();
  return layers ? layers->GetLayer<CSendMessage>(CLayerController::LAYER_ID::SEND_MSG) : nullptr;
}

void CSendMessage::OnCreate() {
  s_instance = this;
  // A send set before creation is kept. The default looks up the root and its client manager at
  // each call, so it holds no pointer to either and sends nothing while one is missing.
  if (send) return;
  send = [](int senderId, int messageId) {
    CGameManager* root = CGameManager::instance;
    if (auto* calls = root ? root->GetObject().Get<CNormalClientManager>() : nullptr)
      calls->SendTextMsg(static_cast<short>(senderId), static_cast<short>(messageId));
  };
}

void CSendMessage::OnDestroy() {
  // Clears the reference only while it still names this layer, so a layer created since then stays
  // registered.
  if (s_instance.Unchecked() == this) s_instance.Reset();
}

ViewSendMessage* CSendMessage::View() {
  if (!m_view) m_view = GetObject().Get<ViewSendMessage>();
  return m_view;
}

void CSendMessage::Open() {
  CLayerBase::Open();
  View();
  GameUtility::RemoveBtnGardKey(kSendKey);
}

void CSendMessage::Close() {
  CLayerBase::Close();
  // Set to true so that the toggle below can only fold; it leaves the flag false.
  m_isOpen = true;
  OnClick_openBtns(false);
}

// Has to run before Fan first moves the buttons, or the centre would be recorded as every button's
// place. A filled list is not read again.
void CSendMessage::TakePlaces() {
  const ViewSendMessage* view = View();
  if (!m_posList.empty() || !view || !view->m_startBtns) return;
  const engine::Object& start = *view->m_startBtns;
  for (size_t i = 0; i < start.ChildCount(); ++i) m_posList.push_back(GameUtility::GetLocalPos(start.Child(i)));
}

void CSendMessage::ChangeButtons(Buttons mode) {
  ViewSendMessage* view = View();
  ResetCounts();
  if (!view) return;
  TakePlaces();
  for (const auto* group : {&view->m_startBtns, &view->m_winTeamBtns, &view->m_loseTeamBtns})
    if (*group) (*group)->SetActive(false);
  switch (mode) {
    case Buttons::START: m_openGameBtnsParent = view->m_startBtns; break;
    case Buttons::WIN: m_openGameBtnsParent = view->m_winTeamBtns; break;
    case Buttons::LOSE: m_openGameBtnsParent = view->m_loseTeamBtns; break;
    case Buttons::NONE: break;
  }
  // Every group was just hidden, so a new one fans out whatever the last one did; once the room
  // is left the buttons only fold away, since nothing sent then reaches anybody.
  if (mode == Buttons::NONE) {
    // The call is a toggle, so on a group already folded it would fan the buttons out.
    if (m_isOpen) OnClick_openBtns(true);
    return;
  }
  m_isOpen = false;
  OnClick_openBtns(true);
}

void CSendMessage::OnClick_openBtns(bool sound) {
  if (sound) PlaySE(CAudioManager::ID_SE::PYUI, kFanVolume);
  // A move still under way would otherwise finish against this one: a fold's end hides the group.
  for (engine::Tween& move : m_moves) move.Kill();
  m_moves.clear();
  if (m_openGameBtnsParent) m_isOpen ? Fold() : Fan();
  m_isOpen = !m_isOpen;
}

// All moves last 0.2 s, and the end of each hides the group. The callback checks a Ref, so a group
// destroyed in the meantime is passed over. Without a tween service the buttons jump to the centre
// and the group is hidden after the loop.
void CSendMessage::Fold() {
  auto* tweens = GetScene().GetService<engine::TweenSystem>();
  engine::Object& group = *m_openGameBtnsParent;
  const engine::Ref<engine::Object> hide(group);
  for (size_t i = 0; i < group.ChildCount(); ++i) {
    engine::Ref<engine::Object> button(group.Child(i));
    if (!tweens) {
      button->SetLocalPosition(m_centerPos);
      continue;
    }
    m_moves.push_back(tweens->MoveLocal(button, m_centerPos, kFoldSeconds)
                          .SetEase(engine::Ease::Linear)
                          .SetUnscaled()
                          .OnComplete([hide] { if (hide) hide->SetActive(false); }, hide));
  }
  if (!tweens) group.SetActive(false);
}

void CSendMessage::Fan() {
  ViewSendMessage* view = View();
  if (!view) return;
  TakePlaces();
  // Every group's buttons go back to the centre, those of the group in use too, so the fan starts
  // there even when a fold was killed half way.
  for (const auto* other : {&view->m_startBtns, &view->m_winTeamBtns, &view->m_loseTeamBtns})
    if (engine::Object* g = other->TryGet())
      for (size_t i = 0; i < g->ChildCount(); ++i) g->Child(i).SetLocalPosition(m_centerPos);
  engine::Object& group = *m_openGameBtnsParent;
  group.SetActive(true);
  auto* tweens = GetScene().GetService<engine::TweenSystem>();
  for (size_t i = 0; i < group.ChildCount() && i < m_posList.size(); ++i) {
    engine::Ref<engine::Object> button(group.Child(i));
    if (!tweens) {
      button->SetLocalPosition(m_posList[i]);
      continue;
    }
    m_moves.push_back(tweens->MoveLocal(button, m_posList[i], kFanSeconds).SetEase(engine::Ease::OutBack).SetUnscaled());
  }
}

// The ids have gaps, so the table is searched rather than indexed: 11 gives row 154, 12 gives -1.
int CSendMessage::TextRowOf(int messageId) {
  for (const auto& [id, row] : kMessages)
    if (id == messageId) return row;
  return -1;
}

void CSendMessage::OnClick_sendMsg(int id) {
  CGameManager* root = CGameManager::instance;
  const CCharaController* own = root ? root->m_myCharaInfo.TryGet() : nullptr;
  // Before the own character is made, or after it is gone, there is nobody to speak for.
  if (!own || !GameUtility::CanPushBtn(kSendKey)) return;
  // Until this lock ends, another press returns at the check above, neither sending nor folding.
  root->StartRoutine(GameUtility::BtnGardCol(kSendKey, kSendLockSeconds));
  if (send) send(own->m_myId, id);
  OnClick_openBtns(true);
}

void CSendMessage::ReceiveMsg(int senderId, int messageId) {
  const CGameManager* root = CGameManager::instance;
  const CCharaController* sender = root ? root->FindChara(senderId) : nullptr;
  if (!sender || !sender->m_status) return;
  const int row = TextRowOf(messageId);
  if (row < 0) return engine::log::Error("知らないメッセージID=" + std::to_string(messageId));
  // The count is read before it rises, so living senders of one team get the heights 150, 200, 150
  // and so on, and a fallen one 70 or 120. Unknown ids have returned by now and do not disturb the
  // alternation. Any team other than 0 uses the second count.
  int& shown = sender->m_status->m_team == 0 ? m_showCnt_team0 : m_showCnt_team1;
  const float height = BubbleHeight(!sender->m_status->m_isDeath, shown++);
  GameUtility::ShowTextPopup(CSaveData::s_textTable.GetTextData(row), sender->GetObject().Position(), {0.0f, height, kBubbleDepth});
  PlaySE(CAudioManager::ID_SE::PYONYU, kBubbleVolume);
  m_shown.push_back({senderId, messageId});
}

}  // namespace game
