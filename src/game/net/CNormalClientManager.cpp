/*
 * Sends this device's battle actions to the room as named calls and turns arriving calls into
 * records. A send packs its values into an argument and addresses the whole room, the sender
 * included. The handler bound to the same name in RegisterHandlers checks that the sender owns the
 * character, tests the values that have a rule and queues a record, which CNetworkActionManager
 * applies on a later fixed step. Status, unique ids, ghost returns and quick messages skip the
 * queues and act on arrival. Sender and handler share nothing but the call's name and the element
 * order, so both must change together.
 */
#include "game/net/CNormalClientManager.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Log.h"
#include "game/app/CGameManager.h"
#include "game/net/CNetConnectManager.h"
#include "game/net/CNetworkActionManager.h"
#include "game/net/NetAccess.h"
#include "game/net/NetBattleHooks.h"
#include "game/net/NetReceiveRules.h"
#include "rooms/replica/NetObjects.h"
#include "rooms/replica/RoomSession.h"

namespace game {
namespace {

using rooms::protocol::ArgType;
using rooms::protocol::CallArg;
using rooms::protocol::Target;
using rooms::replica::ReceivedCall;
namespace rules = NetReceiveRules;

// These mirror FRIEND_CREATE and FRIEND_JOIN of CNetConnectManager::GAME_MODE and are compared
// with s_selectGameMode, so the numbers must stay equal to that enum.
constexpr int kFriendCreateMode = 2;
constexpr int kFriendJoinMode = 3;

// Element i of the call's first argument.
int32_t El(const ReceivedCall& call, size_t i) { return call.args[0].At(i); }

}  // namespace

// A queue manager on this same object is preferred; the shared instance is the fallback, so one of
// the two has to exist before a call arrives.
CNetworkActionManager& CNormalClientManager::Queues() const {
  if (auto* queues = GetObject().Get<CNetworkActionManager>()) return *queues;
  return *CNetworkActionManager::instance();
}

// The element is the position of the character id inside the first argument: 0 for most calls, 1
// for a cheer, whose element 0 is the team. A mismatch goes to Refuse with the id in the reason.
bool CNormalClientManager::Owned(const ReceivedCall& call, size_t element) {
  if (rules::SenderOwns(call, El(call, element), *Session(), NetAccess::RootOf(*this))) return true;
  return Refuse(call, "the sender does not own character " + std::to_string(El(call, element)));
}

// ---- sending

void CNormalClientManager::SendMyStatusData(const std::vector<int>& sendData) {
  // The empty test also protects the log line below, which reads element 0.
  if (!CanSend() || sendData.empty()) return;
  engine::log::Info("これが僕のステータスだよ " + std::to_string(sendData[0]));
  Session()->Call("ReceiveStatusData", Target::All, CallArg::Ints(sendData));
}

void CNormalClientManager::SendStartAttack(int myId, int speed, float pos, bool isHoldShot, int weaponType,
                                           int additionalVal, int level, bool isToRightAttack) {
  if (!CanSend()) return;
  // Positions travel as integers through ToWire, and FromWire undoes that on arrival, so one int
  // array can hold the whole attack. The two flags go as 1 or 0.
  Session()->Call("ReceiveStartAttack", Target::All,
                  CallArg::Ints({myId, speed, rooms::replica::ToWire(pos), isHoldShot ? 1 : 0, weaponType, additionalVal,
                                 level, isToRightAttack ? 1 : 0}));
}

void CNormalClientManager::SendStartSuperAttack(int myId, float pos, int speed, int weaponType, int additionalVal,
                                                int level) {
  if (!CanSend()) return;
  // Here the position comes before the speed, the reverse of the normal attack; the handler reads
  // the position from element 1 and the speed from element 2.
  Session()->Call("ReceiveStartSuperAttack", Target::All,
                  CallArg::Ints({myId, rooms::replica::ToWire(pos), speed, weaponType, additionalVal, level}));
}

void CNormalClientManager::SendStartLastAttack(const LastAttackInfo& info) {
  if (!CanSend()) return;
  Session()->Call("ReceiveStartLastAttack", Target::All,
                  CallArg::Ints({info.id, info.arrowSpeed, rooms::replica::ToWire(info.pos), info.lastAttackId, info.level}));
}

void CNormalClientManager::SendArrowHold(short myId) {
  if (CanSend()) Session()->Call("ReceiveArrowHold", Target::All, CallArg::Short(myId));
}

void CNormalClientManager::SendDamaged(int myId, int damage, int remainHP, int attackerId) {
  if (!CanSend()) return;
  // Remaining health is floored at zero: a hit that leaves -20 is sent as 0. The sender also waits
  // for this call to come back, since Drain is where damage takes effect.
  Session()->Call("ReceiveDamaged", Target::All, CallArg::Shorts({myId, damage, std::max(remainHP, 0), attackerId}));
}

void CNormalClientManager::SendStaminaOut(short myId, short yureiId) {
  // A yureiId of -1 means no ghost helped. Drain skips the tiredness for a character this device
  // controls, so the caller must have applied it already; the ghost's credit still comes from the
  // returning call.
  if (CanSend()) Session()->Call("ReceiveStaminaOut", Target::All, CallArg::Shorts({myId, yureiId}));
}

void CNormalClientManager::SendYureiPower(short myId, short yureiId) {
  if (CanSend()) Session()->Call("ReceiveYureiPower", Target::All, CallArg::Shorts({myId, yureiId}));
}

void CNormalClientManager::SendDestroyShield(short myId) {
  if (!CanSend()) return;
  engine::log::Info("net: shield " + std::to_string(myId) + " broke");
  Session()->Call("ReceiveDestroyShield", Target::All, CallArg::Short(myId));
}

void CNormalClientManager::SendRenewShield(short myId) {
  if (CanSend()) Session()->Call("ReceiveRenewShield", Target::All, CallArg::Short(myId));
}

void CNormalClientManager::SendOuen(short teamId, short senderId, short isBot) {
  // The team goes first and the sender second, which is why the handler checks ownership on
  // element 1. An isBot of 1 marks a bot; other values read as a human.
  if (CanSend()) Session()->Call("ReceiveSendOuen", Target::All, CallArg::Shorts({teamId, senderId, isBot}));
}

void CNormalClientManager::SendStartYureiAttack(int myId, float posX) {
  if (!CanSend()) return;
  engine::log::Info("SendStartYureiAttack " + std::to_string(myId));
  Session()->Call("ReceiveStartYureiAttack", Target::All, CallArg::Ints({myId, rooms::replica::ToWire(posX)}));
}

void CNormalClientManager::SendRebornYurei(short senderId) {
  if (CanSend()) Session()->Call("ReceiveRebornYurei", Target::All, CallArg::Short(senderId));
}

void CNormalClientManager::SendTextMsg(short senderId, short strId) {
  // Tests InRoom where the other sends test CanSend.
  if (InRoom()) Session()->Call("ReceiveTextMsg", Target::All, CallArg::Shorts({senderId, strId}));
}

void CNormalClientManager::SendMyUniqId(int netActorId, int myUniqId) {
  // Goes as two separate arguments, not one array. The receiver files the id under the call's own
  // sender and does not read netActorId.
  if (CanSend()) Session()->Call("ReceiveUniqId", Target::All, CallArg::Int(netActorId), CallArg::Int(myUniqId));
}

// ---- receiving

void CNormalClientManager::RegisterHandlers() {
  // Wraps a member function so that it can be registered like the lambdas below; the wrapper holds
  // this, so it must not be called after the manager is gone.
  const auto bind = [this](void (CNormalClientManager::*fn)(const ReceivedCall&)) {
    return [this, fn](const ReceivedCall& call) { (this->*fn)(call); };
  };
  // The name must match the string in the send, and the listed types must match what the send
  // builds: Ints gives IntArray, Shorts gives ShortArray, Short gives Short.
  On("ReceiveStatusData", {ArgType::IntArray}, bind(&CNormalClientManager::ReceiveStatusData));
  On("ReceiveStartAttack", {ArgType::IntArray}, bind(&CNormalClientManager::ReceiveStartAttack));
  On("ReceiveStartSuperAttack", {ArgType::IntArray}, bind(&CNormalClientManager::ReceiveStartSuperAttack));
  On("ReceiveUniqId", {ArgType::Int, ArgType::Int}, bind(&CNormalClientManager::ReceiveUniqId));

  On("ReceiveStartLastAttack", {ArgType::IntArray}, [this](const ReceivedCall& call) {
    if (!Owned(call, 0)) return;
    // A last attack carries no weapon, so the level in element 4 is tested against the normal
    // arrow. The cast to void drops Refuse's result, as a handler returns nothing.
    if (!rules::WeaponOk(CWeaponInfoManager::ARROW_NORMAL, El(call, 4))) return void(Refuse(call, "level"));
    engine::log::Info("net: last attack of " + std::to_string(El(call, 0)));
    Queues().m_lastAttackInfoQueue.Enqueue({.id = El(call, 0), .arrowSpeed = El(call, 1),
                                             .pos = rooms::replica::FromWire(El(call, 2)), .lastAttackId = El(call, 3),
                                             .level = El(call, 4)});
  });
  On("ReceiveArrowHold", {ArgType::Short}, [this](const ReceivedCall& call) {
    if (Owned(call, 0)) Queues().m_arrowHold.Enqueue(El(call, 0));
  });
  On("ReceiveDamaged", {ArgType::ShortArray}, [this](const ReceivedCall& call) {
    // Element 0 is the character that was hit, so damage is accepted from the device that controls
    // the victim, not the attacker's. The attacker id in element 3 gets no ownership test.
    if (!Owned(call, 0)) return;
    if (!rules::DamageOk(El(call, 1), El(call, 2))) return void(Refuse(call, "damage"));
    engine::log::Info("net: damage to " + std::to_string(El(call, 0)));
    const CGameManager* root = NetAccess::RootOf(*this);
    // The shown second is this device's match time on arrival, not when Drain applies the hit;
    // without a game manager it is 0.
    Queues().m_damagedInfoQueue.Enqueue({.id = El(call, 0), .damage = El(call, 1), .remainHP = El(call, 2),
                                         .attackerId = El(call, 3), .shownSecond = root ? root->m_timeShown : 0});
  });
  On("ReceiveYureiPower", {ArgType::ShortArray}, [this](const ReceivedCall& call) {
    if (Owned(call, 0)) Queues().m_yureiPower.Enqueue({static_cast<short>(El(call, 0)), static_cast<short>(El(call, 1))});
  });
  On("ReceiveStaminaOut", {ArgType::ShortArray}, [this](const ReceivedCall& call) {
    if (!Owned(call, 0)) return;
    engine::log::Info("net: " + std::to_string(El(call, 0)) + " is tired");
    Queues().m_staminaOut.Enqueue({static_cast<short>(El(call, 0)), static_cast<short>(El(call, 1))});
  });
  On("ReceiveDestroyShield", {ArgType::Short}, [this](const ReceivedCall& call) {
    if (!Owned(call, 0)) return;
    engine::log::Info("net: shield of " + std::to_string(El(call, 0)) + " broke");
    Queues().m_destroyShield.Enqueue(El(call, 0));
  });
  On("ReceiveRenewShield", {ArgType::Short}, [this](const ReceivedCall& call) {
    if (!Owned(call, 0)) return;
    engine::log::Info("net: shield of " + std::to_string(El(call, 0)) + " renewed");
    Queues().m_renewShield.Enqueue(El(call, 0));
  });
  On("ReceiveSendOuen", {ArgType::ShortArray}, [this](const ReceivedCall& call) {
    if (!Owned(call, 1)) return;
    const bool isBot = El(call, 2) == 1;
    // The bot flag comes from the sender, so it is checked against the sender's id before the
    // cheer is queued.
    if (!rules::CheerSenderOk(El(call, 1), isBot)) return void(Refuse(call, "bot flag"));
    Queues().m_ouen.Enqueue({.teamId = El(call, 0), .id = El(call, 1), .isBot = isBot});
  });
  On("ReceiveStartYureiAttack", {ArgType::IntArray}, [this](const ReceivedCall& call) {
    if (!Owned(call, 0)) return;
    Queues().m_yureiAttackInfoQueue.Enqueue({.id = El(call, 0), .posX = rooms::replica::FromWire(El(call, 1))});
    engine::log::Info("ReceiveStartYureiAttack " + std::to_string(El(call, 0)));
  });
  // At once and in any match state: the ghost comes back even between the match's states.
  On("ReceiveRebornYurei", {ArgType::Short}, [this](const ReceivedCall& call) {
    // A queued entry would wait until the match is in play, because the queues are drained only
    // then, and Init could clear it first.
    if (Owned(call, 0)) Hooks().GhostReborn(El(call, 0));
  });
  On("ReceiveTextMsg", {ArgType::ShortArray}, [this](const ReceivedCall& call) {
    // Ownership is tested first, so a wrong sender is refused even while messages are hidden. A
    // message that arrives while they are hidden is dropped, not kept for later.
    if (Owned(call, 0) && Hooks().QuickMessagesShown()) Hooks().QuickMessageReceived(El(call, 0), El(call, 1));
  });
}

// Elements: 0 id, 1 soldier type, 2 defence, 3 AI level, 4 to 7 avatar, 8 rating, 9 unique id, 10
// win streak, 11 weapon, 12 weapon level. Those from 9 on may be absent and are read after a count
// test. All checks come before the status is built, so a refused call changes nothing.
void CNormalClientManager::ReceiveStatusData(const ReceivedCall& call) {
  const rooms::protocol::Value& data = call.args[0];
  // The count is tested before Owned reads element 0. Elements up to 8 are read below with no
  // further count test, so the minimum has to cover them.
  if (data.count < kMinStatusElements || !Owned(call, 0)) return;
  const int id = data.At(0);
  const std::array<int32_t, 4> avatar = {data.At(4), data.At(5), data.At(6), data.At(7)};
  if (!rules::AvatarOk(avatar)) return void(Refuse(call, "avatar"));
  if (!rules::AiLevelOk(id, data.At(3))) return void(Refuse(call, "AI level"));
  // Weapon and level are judged as a pair, which needs 13 elements. With exactly 12 there is a
  // weapon but no level, and just the soldier test on the next line applies.
  if (data.count > 12 && !rules::WeaponOk(data.At(11), data.At(12))) return void(Refuse(call, "weapon"));
  if (data.count > 11 && !rules::WeaponFitsSoldier(data.At(1), data.At(11))) return void(Refuse(call, "weapon of another soldier"));
  // A missing streak is tested as 0.
  if (!rules::StatusNumbersOk(data.At(1), data.At(8), data.count > 10 ? data.At(10) : 0))
    return void(Refuse(call, "soldier, rating or streak"));
  engine::log::Info("net: status of " + std::to_string(id));

  NetCharaStatus status{.id = static_cast<short>(id), .charaType = data.At(1), .deffence = data.At(2),
                        .AILevel = data.At(3), .avatarIdList = {avatar.begin(), avatar.end()}, .rate = data.At(8)};
  const int mode = CNetConnectManager::s_selectGameMode;
  // The unique id is taken in friend rooms alone; in the other modes element 9 is ignored and the
  // field keeps its default.
  if ((mode == kFriendCreateMode || mode == kFriendJoinMode) && data.count >= 10) {
    status.uniqId = data.At(9);
    engine::log::Info("フレンドバトル用IDを受け取った" + std::to_string(status.uniqId));
  }
  if (data.count >= 11) status.streakWinsNum = data.At(10);
  if (data.count >= 12) status.equipWeapon = static_cast<CWeaponInfoManager::TYPE_WEAPON>(data.At(11));
  // A level above MAX_LEVEL is stored as MAX_LEVEL.
  if (data.count >= 13) status.weaponLevel = std::min(data.At(12), CWeaponInfoManager::MAX_LEVEL);
  // The game manager gets the status before the hooks hear of it; without a manager the hooks are
  // still told.
  if (CGameManager* root = NetAccess::RootOf(*this)) root->SetOtherCharaStatus(status);
  Hooks().CharaStatusReceived(status);
}

void CNormalClientManager::ReceiveStartAttack(const ReceivedCall& call) {
  if (!Owned(call, 0)) return;
  // The weapon in element 4 is judged together with the level in element 6, and the additional
  // value in element 5 on its own.
  if (!rules::WeaponOk(El(call, 4), El(call, 6)) || !rules::AdditionalValueOk(El(call, 5)))
    return void(Refuse(call, "weapon, level or additional value"));
  // The additional value later steers ApplyAttack: a reflected arrow or shield acts on every
  // device, while an ordinary shot is skipped where the character is this device's own human.
  Queues().m_attackInfoQueue.Enqueue({.id = El(call, 0), .arrowSpeed = El(call, 1),
                                       .pos = rooms::replica::FromWire(El(call, 2)), .isHoldShot = El(call, 3),
                                       ._weaponType = static_cast<CWeaponInfoManager::TYPE_WEAPON>(El(call, 4)),
                                       ._additionalVal = El(call, 5), ._level = El(call, 6),
                                       .isToRightAttack = El(call, 7) == 1});
}

void CNormalClientManager::ReceiveStartSuperAttack(const ReceivedCall& call) {
  if (!Owned(call, 0)) return;
  if (!rules::WeaponOk(El(call, 3), El(call, 5)) || !rules::AdditionalValueOk(El(call, 4)))
    return void(Refuse(call, "weapon, level or additional value"));
  engine::log::Info("net: super attack of " + std::to_string(El(call, 0)));
  // The hold and direction flags are not part of this call, so those fields keep the record's
  // defaults.
  Queues().m_supuerInfoQueue.Enqueue({.id = El(call, 0), .arrowSpeed = El(call, 2),
                                       .pos = rooms::replica::FromWire(El(call, 1)),
                                       ._weaponType = static_cast<CWeaponInfoManager::TYPE_WEAPON>(El(call, 3)),
                                       ._additionalVal = El(call, 4), ._level = El(call, 5)});
}

// Keyed by the actor the service stamped, never by the number the payload claims; a player who is
// no longer in the room has no pair.
void CNormalClientManager::ReceiveUniqId(const ReceivedCall& call) {
  // Without this test, a call handled after its sender left would put back the pair that
  // RemoveActor had dropped.
  if (!Session()->FindActor(call.sender)) return;
  // A repeat replaces the earlier id: actor 3 announcing 500 and then 700 leaves the single pair
  // (3, 700).
  Queues().AddUniqId(call.sender, call.args[1].Number());
}

}  // namespace game
