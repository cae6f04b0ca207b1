#include "game/net/CLogin.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/app/CLauncherScript.h"
#include "game/avatar/CAvatarChangeLayer.h"
#include "game/battle/CCharaBase.h"
#include "game/battle/CCharaController.h"
#include "game/battle/CCharaStatus.h"
#include "game/data/CSaveData.h"
#include "game/net/NetAccess.h"
#include "game/screens/CInGameUILayer.h"
#include "rooms/replica/RoomSession.h"

namespace game {
namespace {

constexpr int kActorByte = 0xFF;  // a human's character id is its actor's low byte

}  // namespace

const std::string& CLogin::EnsureName() {
  if (!CSaveData::s_name || CSaveData::s_name->empty()) CSaveData::s_name = CSaveData::MakeDefaultName();
  return *CSaveData::s_name;
}

// The in-match display starts afresh for the coming match, then the own character is made.
void CLogin::Init() {
  if (CGameManager* root = NetAccess::RootOf(*this))
    if (CInGameUILayer* display = root->m_inGameUILayer.TryGet()) display->Init();
  CreateMyCharaCol();
}

engine::Object* CLogin::CreateMyCharaCol() {
  rooms::replica::RoomSession* session = NetAccess::SessionOf(&GetScene());
  if (!session || !session->InRoom()) return nullptr;
  const std::string& templateName =
      CLauncherScript::s_selectingType == CCharaStatus::SHIELD ? playerPrefab_Shield : playerPrefab;
  // The nickname went out with the hello; the name is made here too for a caller that skipped it.
  session->SetNickname(EnsureName());

  CGameManager* root = NetAccess::RootOf(*this);
  session->Objects().SetParent(root ? root->m_charaObjParent.TryGet() : nullptr);
  engine::Object* chara = session->Instantiate(templateName, glm::vec3(kOutsidePos), glm::vec3(0.0f, kFacingYaw, 0.0f));
  if (!chara) return nullptr;

  CCharaController* controller = chara->Get<CCharaController>();
  CCharaStatus* status = chara->Get<CCharaStatus>();
  if (controller) {
    controller->m_myId = static_cast<short>(session->MyActor() & kActorByte);
    controller->m_isMine = true;
    if (root) root->m_myCharaInfo = controller;
  }
  if (status) status->SetSoldierTypeAndWeaponTypeFromSave();
  // The soldier's set-up ran when the object was made, before the weapon was known; it runs again
  // now, since the equipped bow sets the soldier's speed and timings.
  if (CCharaBase* soldier = controller ? controller->Soldier() : nullptr) soldier->Init();
  CAvatarChangeLayer::CharaPartsStatus parts;
  CSaveData::LoadAvatarFromSave(&parts, *chara, kAvatarYaw, controller);
  // Dressing may replace the model; the soldier and weapon go on again over the new one.
  if (status) status->SetSoldierTypeAndWeaponTypeFromSave();
  engine::log::Info("net: own character made");
  return chara;
}

}  // namespace game
