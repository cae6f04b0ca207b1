/*
 * Every send asks Remote() afresh and takes one of two paths: the client calls component on the
 * same object when this device is in a room, or the local calls kept in local_ when it is not.
 * Since nothing about the room is stored here, entering or leaving one changes the path with the
 * next call and needs no new installation. The master question follows the same split but asks the
 * session directly.
 */
#include "game/net/NetBattleCalls.h"

#include "game/net/CNormalClientManager.h"
#include "game/net/NetAccess.h"

namespace game {

void NetBattleCalls::OnDestroy() {
  // Uninstalls only while this object is still the current one, so calls installed by another
  // object in the meantime stay in place.
  if (&Current() == this) Install(nullptr);
}

CNormalClientManager* NetBattleCalls::Remote() const {
  // The scene test must come first, as GetScene() is only meant for an object inside one. The
  // result is also null when the object has no client calls component, and the senders then loop
  // back locally.
  if (!GetObject().InScene() || !NetAccess::InRoom(&GetScene())) return nullptr;
  return GetObject().Get<CNormalClientManager>();
}

void NetBattleCalls::SendStartAttack(const AttackInfo& info) {
  // The record's hold flag is a number and only 1 counts as held.
  if (CNormalClientManager* remote = Remote())
    return remote->SendStartAttack(info.id, info.arrowSpeed, info.pos, info.isHoldShot == 1, info._weaponType,
                                   info._additionalVal, info._level, info.isToRightAttack);
  local_.SendStartAttack(info);
}

void NetBattleCalls::SendStartSuperAttack(const AttackInfo& info) {
  if (CNormalClientManager* remote = Remote())
    return remote->SendStartSuperAttack(info.id, info.pos, info.arrowSpeed, info._weaponType, info._additionalVal,
                                        info._level);
  local_.SendStartSuperAttack(info);
}

void NetBattleCalls::SendDamaged(const DamagedInfo& info) {
  if (CNormalClientManager* remote = Remote())
    return remote->SendDamaged(info.id, info.damage, info.remainHP, info.attackerId);
  local_.SendDamaged(info);
}

void NetBattleCalls::SendStaminaOut(const StaminaOutInfo& info) {
  // Element 0 is the character's id and element 1 the ghost's, the order the client call expects.
  if (CNormalClientManager* remote = Remote()) return remote->SendStaminaOut(info[0], info[1]);
  local_.SendStaminaOut(info);
}

void NetBattleCalls::SendYureiPower(const YureiPowerInfo& info) {
  if (CNormalClientManager* remote = Remote()) return remote->SendYureiPower(info[0], info[1]);
  local_.SendYureiPower(info);
}

void NetBattleCalls::SendArrowHold(int id) {
  // The client call takes a short, so an id has to fit one or the cast would change it.
  if (CNormalClientManager* remote = Remote()) return remote->SendArrowHold(static_cast<short>(id));
  local_.SendArrowHold(id);
}

void NetBattleCalls::SendOuen(const OuenInfo& info) {
  if (CNormalClientManager* remote = Remote())
    return remote->SendOuen(static_cast<short>(info.teamId), static_cast<short>(info.id), info.isBot ? 1 : 0);
  local_.SendOuen(info);
}

void NetBattleCalls::SendRebornYurei(int id) {
  if (CNormalClientManager* remote = Remote()) return remote->SendRebornYurei(static_cast<short>(id));
  local_.SendRebornYurei(id);
}

void NetBattleCalls::SendDestroyShield(int id) {
  if (CNormalClientManager* remote = Remote()) return remote->SendDestroyShield(static_cast<short>(id));
  local_.SendDestroyShield(id);
}

void NetBattleCalls::SendRenewShield(int id) {
  if (CNormalClientManager* remote = Remote()) return remote->SendRenewShield(static_cast<short>(id));
  local_.SendRenewShield(id);
}

void NetBattleCalls::SendStartYureiAttack(const YureiAttackInfo& info) {
  if (CNormalClientManager* remote = Remote()) return remote->SendStartYureiAttack(info.id, info.posX);
  local_.SendStartYureiAttack(info);
}

bool NetBattleCalls::IsRoomMaster() const {
  const rooms::replica::RoomSession* session = GetObject().InScene() ? NetAccess::SessionOf(&GetScene()) : nullptr;
  // The condition groups as (session && in room), so a missing session ends at the local answer
  // just as being out of a room does.
  return session && session->InRoom() ? session->IsMasterClient() : local_.IsRoomMaster();
}

}  // namespace game
