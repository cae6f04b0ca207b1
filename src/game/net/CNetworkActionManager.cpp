#include "game/net/CNetworkActionManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/app/CAudioManager.h"
#include "game/app/CGameManager.h"
#include "game/app/EffectManager.h"
#include "game/battle/CCharaController.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/NetAccess.h"
#include "game/net/NetBattleHooks.h"
#include "game/screens/CInGameUILayer.h"
#include "rooms/replica/NetView.h"

namespace game {
namespace {

constexpr int kTwoOnTwoMode = 1;
constexpr float kFullSuper = 100.0f;
constexpr float kReflectVolume = 0.8f;
constexpr float kCheerVolume = 0.6f;

bool CharaAlive(const CCharaController& chara) {
  const CCharaStatus* status = chara.m_status.TryGet();
  return status && !status->m_isDeath;
}
// This device controls the character's network object: its own character, and the room's bots
// while it is the master (so the bots pass to a new master with it). A character outside the
// room's objects is this device's as its flag says.
bool Mine(const CCharaController& chara) {
  if (const auto* view = chara.GetObject().Get<rooms::replica::NetView>()) return view->IsMine();
  return chara.m_isMine;
}
// Actions that the sender's device applied when it made them come back to it: a human's own copy
// skips them, while a bot's were sent by the master's brain and are applied here like anywhere.
bool NotMineOrBot(const CCharaController& chara) { return !Mine(chara) || chara.m_isAI; }

void PlayReflectSound() {
  if (CAudioManager* audio = CAudioManager::instance())
    audio->PlaySE(CAudioManager::ID_SE::KAKIIIN, 1.0f, kReflectVolume);
}

}  // namespace

CNetworkActionManager* CNetworkActionManager::instance() {
  if (CNetworkActionManager* cached = s_instance.TryGet()) return cached;
  if (!CGameManager::instance) return nullptr;
  s_instance = CGameManager::instance->GetObject().Get<CNetworkActionManager>();
  return s_instance.TryGet();
}

void CNetworkActionManager::OnCreate() { s_instance = this; }
void CNetworkActionManager::OnDestroy() {
  if (s_instance.Unchecked() == this) s_instance.Reset();
}

void CNetworkActionManager::Init() {
  m_attackInfoQueue.Clear();
  m_yureiAttackInfoQueue.Clear();
  m_damagedInfoQueue.Clear();
  m_lastAttackInfoQueue.Clear();
  m_staminaOut.Clear();
  m_yureiPower.Clear();
  m_destroyShield.Clear();
  m_renewShield.Clear();
  m_supuerInfoQueue.Clear();
  m_arrowHold.Clear();
  m_ouen.Clear();
}

uint64_t CNetworkActionManager::DroppedEntries() const {
  return m_attackInfoQueue.Dropped() + m_yureiAttackInfoQueue.Dropped() + m_damagedInfoQueue.Dropped() +
         m_lastAttackInfoQueue.Dropped() + m_staminaOut.Dropped() + m_yureiPower.Dropped() + m_destroyShield.Dropped() +
         m_renewShield.Dropped() + m_supuerInfoQueue.Dropped() + m_arrowHold.Dropped() + m_ouen.Dropped();
}

void CNetworkActionManager::AddUniqId(int32_t actor, int32_t uniqId) {
  const std::pair<int32_t, int32_t> pair{actor, uniqId};
  auto same = std::find_if(m_playersUniqIdList.begin(), m_playersUniqIdList.end(),
                           [&](const auto& p) { return p.first == actor; });
  if (same == m_playersUniqIdList.end())
    m_playersUniqIdList.push_back(pair);
  else
    *same = pair;  // one id per player: a later announcement replaces the earlier one
}

void CNetworkActionManager::RemoveActor(int32_t actor) {
  std::erase_if(m_playersUniqIdList, [&](const auto& p) { return p.first == actor; });
}

void CNetworkActionManager::OnFixedStep() {
  if (CGameManager* root = NetAccess::RootOf(*this); root && root->IsGamePlaying()) Drain();
}

CCharaController* CNetworkActionManager::FindChara(int id) const {
  CGameManager* root = NetAccess::RootOf(*this);
  if (!root) return nullptr;
  const auto& list = root->m_charaObjList;
  for (const auto& ref : list)
    if (CCharaController* chara = ref.TryGet(); chara && chara->m_myId == id) return chara;
  engine::log::Info("actions: no character " + std::to_string(id) + " among " + std::to_string(list.size()));
  return nullptr;
}

// A queue of n entries at the start gives up ceil(n / 2) of them: the count and the length meet
// half way, and the rest wait, in order, for the next steps.
template <class T, class Fn>
void CNetworkActionManager::DrainHalf(BoundedQueue<T>& queue, Fn apply) {
  for (size_t i = 0; i < queue.Count(); ++i) apply(queue.Dequeue());
}

void CNetworkActionManager::Drain() {
  NetBattleHooks& hooks = NetBattleHooks::Of(GetObject().InScene() ? &GetScene() : nullptr);
  DrainHalf(m_attackInfoQueue, [&](const AttackInfo& info) { ApplyAttack(info, hooks); });
  DrainHalf(m_yureiAttackInfoQueue, [&](const YureiAttackInfo& info) { hooks.GhostDive(info); });
  DrainHalf(m_supuerInfoQueue, [&](const AttackInfo& info) {
    if (CCharaController* chara = FindChara(info.id); chara && NotMineOrBot(*chara)) hooks.SuperAttack(*chara, info);
  });
  DrainHalf(m_lastAttackInfoQueue, [&](const LastAttackInfo& info) {
    if (CCharaController* chara = FindChara(info.id); chara && NotMineOrBot(*chara)) hooks.LastAttack(*chara, info);
  });
  // Damage takes effect only here, on every device, the hit character's own included.
  DrainHalf(m_damagedInfoQueue, [&](const DamagedInfo& info) {
    if (CCharaController* chara = FindChara(info.id); chara && CharaAlive(*chara)) hooks.Damaged(*chara, info);
  });
  // The owner (the master, for its bots) applied the tiredness as it sent it; a ghost's help is
  // credited here on every device, the owner's included, so that the totals agree.
  DrainHalf(m_staminaOut, [&](const StaminaOutInfo& info) {
    CCharaController* chara = FindChara(info[0]);
    if (chara && CharaAlive(*chara) && !Mine(*chara)) hooks.StaminaOut(*chara, info[1]);  // -1 is no ghost
    if (info[1] >= 0) hooks.GhostHelped(info[1], false);
  });
  DrainHalf(m_yureiPower, [&](const YureiPowerInfo& info) { hooks.GhostHelped(info[1], true); });
  DrainHalf(m_destroyShield, [&](int id) {
    if (CCharaController* chara = FindChara(id); chara && NotMineOrBot(*chara)) hooks.DestroyShield(*chara);
  });
  DrainHalf(m_renewShield, [&](int id) {
    if (CCharaController* chara = FindChara(id); chara && CharaAlive(*chara) && NotMineOrBot(*chara))
      hooks.RenewShield(*chara);
  });
  DrainHalf(m_arrowHold, [&](int id) {
    if (CCharaController* chara = FindChara(id); chara && CharaAlive(*chara) && !Mine(*chara)) hooks.ArrowHold(*chara);
  });
  DrainHalf(m_ouen, [&](const OuenInfo& info) { ApplyCheer(info, hooks); });
}

void CNetworkActionManager::ApplyAttack(const AttackInfo& info, NetBattleHooks& hooks) {
  CCharaController* chara = FindChara(info.id);
  if (!chara) return;
  // A shot thrown back by a reflection shield is new on every device, the sender's too.
  if (info._additionalVal == kReflectedArrow) {
    hooks.ReflectArrow(*chara, info);
    PlayReflectSound();
  } else if (info._additionalVal == kReflectedShield) {
    hooks.ReflectShield(*chara, info);
    PlayReflectSound();
  } else if (NotMineOrBot(*chara)) {
    hooks.Attack(*chara, info);
  }
}

void CNetworkActionManager::ApplyCheer(const OuenInfo& info, NetBattleHooks& hooks) {
  std::vector<CCharaController*> members;
  CGameManager* root = NetAccess::RootOf(*this);
  if (root)
    for (const auto& ref : root->m_charaObjList) {
      CCharaController* chara = ref.TryGet();
      if (chara && CharaAlive(*chara) && chara->m_status->m_team == info.teamId) members.push_back(chara);
    }
  if (members.empty()) {
    engine::log::Info("actions: みんな死んでる");
    return;
  }
  const int power = CNetConnectManager::s_selectGameMode == kTwoOnTwoMode ? kCheerPowerTwoOnTwo : kCheerPowerTenPlayer;
  const int share = power / static_cast<int>(members.size());
  const CCharaController* own = root->m_myCharaInfo.TryGet();
  for (CCharaController* member : members) {
    CCharaStatus& status = *member->m_status;
    const int gain = status.m_soldierType == CCharaStatus::SHIELD ? share * 2 : share;
    status.m_super = std::min(kFullSuper, status.m_super + static_cast<float>(gain));
    EffectManager::PlayEffectNew(engine::Ref<engine::Object>(&member->GetObject()),
                                 EffectManager::PARTICLE::ADD_OUEN_POWER, {.isSetChild = true});
    if (own && own->m_myId == member->m_myId) {
      if (CInGameUILayer* display = root->m_inGameUILayer.TryGet()) {
        display->UpdateSuperUI(status.m_super / kFullSuper);
        display->ShowReceiveOuenText();
      }
      if (CAudioManager* audio = CAudioManager::instance())
        audio->PlaySE(CAudioManager::ID_SE::DURURU, 1.0f, kCheerVolume);
    }
  }
  hooks.CheerReceived(info);
}

}  // namespace game
