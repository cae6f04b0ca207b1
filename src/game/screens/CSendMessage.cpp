#include "game/screens/CSendMessage.h"

#include <string>

#include "engine/core/Handle.h"
#include "engine/core/Log.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/GameUtilityGuard.h"
#include "game/app/GameUtilitySpeech.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/data/CSaveData.h"
#include "game/net/CNormalClientManager.h"

namespace game {
namespace {

engine::Ref<CSendMessage> s_instance;
constexpr float kBubbleVolume = 0.5f;

}  // namespace

CSendMessage* CSendMessage::instance() { return s_instance.TryGet(); }

void CSendMessage::OnCreate() {
  s_instance = this;
  if (send) return;
  send = [](int senderId, int messageId) {
    CGameManager* root = CGameManager::instance;
    if (auto* calls = root ? root->GetObject().Get<CNormalClientManager>() : nullptr)
      calls->SendTextMsg(static_cast<short>(senderId), static_cast<short>(messageId));
  };
}

void CSendMessage::OnDestroy() {
  if (s_instance.Unchecked() == this) s_instance.Reset();
}

void CSendMessage::Open() {
  CLayerBase::Open();
  GameUtility::RemoveBtnGardKey(kSendKey);
}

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
  root->StartRoutine(GameUtility::BtnGardCol(kSendKey, kSendLockSeconds));
  if (send) send(own->m_myId, id);
}

void CSendMessage::ReceiveMsg(int senderId, int messageId) {
  const CGameManager* root = CGameManager::instance;
  const CCharaController* sender = root ? root->FindChara(senderId) : nullptr;
  if (!sender || !sender->m_status) return;
  const int row = TextRowOf(messageId);
  if (row < 0) return engine::log::Error("知らないメッセージID=" + std::to_string(messageId));
  int& shown = sender->m_status->m_team == 0 ? m_showCnt_team0 : m_showCnt_team1;
  const float height = BubbleHeight(!sender->m_status->m_isDeath, shown++);
  GameUtility::ShowTextPopup(CSaveData::s_textTable.GetTextData(row), sender->GetObject().Position(), {0.0f, height, kBubbleDepth});
  if (CAudioManager* audio = CAudioManager::instance()) audio->PlaySE(CAudioManager::ID_SE::PYONYU, 1.0f, kBubbleVolume);
}

}  // namespace game
