/*
 * Gives call components their way to the room session, which is looked up through the scene at
 * each use instead of being stored. On creation a component registers its handlers with that
 * session, each wrapped in a check that the component still exists.
 */
#include "game/net/NetCallComponent.h"

#include "engine/core/Log.h"
#include "engine/scene/Object.h"
#include "game/app/CGameManager.h"
#include "game/net/NetAccess.h"
#include "game/net/NetBattleHooks.h"
#include "rooms/replica/RoomSession.h"

namespace game {

rooms::replica::RoomSession* NetCallComponent::Session() const {
  return GetObject().InScene() ? NetAccess::SessionOf(&GetScene()) : nullptr;
}

NetBattleHooks& NetCallComponent::Hooks() const {
  return NetBattleHooks::Of(GetObject().InScene() ? &GetScene() : nullptr);
}

bool NetCallComponent::InRoom() const {
  const rooms::replica::RoomSession* session = Session();
  return session && session->InRoom();
}

bool NetCallComponent::CanSend() const {
  // The tutorial flag is tested before the room, so it silences sending even inside one. When no
  // root is found, the room alone decides.
  if (const CGameManager* root = NetAccess::RootOf(*this); root && root->m_isTutorial) return false;
  return InRoom();
}

void NetCallComponent::On(std::string_view name, std::initializer_list<rooms::protocol::ArgType> types,
                          rooms::replica::RemoteCalls::Handler handler) {
  rooms::replica::RoomSession* session = Session();
  if (!session) return;
  // The session may outlive this component: a handler whose component is gone does nothing.
  engine::Ref<NetCallComponent> self(this);
  session->Calls().On(name, types, [self, handler = std::move(handler)](const rooms::replica::ReceivedCall& call) {
    if (self) handler(call);
  });
}

// The call must carry its table entry, because the name in the log comes from there.
bool NetCallComponent::Refuse(const rooms::replica::ReceivedCall& call, std::string_view why) {
  ++m_refused;
  engine::log::Warning("net: refused \"" + std::string(call.entry->name) + "\" from actor " +
                       std::to_string(call.sender) + ": " + std::string(why));
  return false;
}

void NetCallComponent::OnCreate() {
  // The session has to be a service of the scene before this component is created: without one
  // nothing is registered, and this class does not try again later.
  if (Session()) RegisterHandlers();
}

}  // namespace game
