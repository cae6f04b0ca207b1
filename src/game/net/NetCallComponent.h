#pragma once
// What the two call components share: the scene's session, their handlers (registered when the
// component is made; quiet once it is gone), the tutorial's silence, and the count of calls the
// game's own rules refused on receipt.
#include <cstdint>
#include <initializer_list>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.h"
#include "rooms/protocol/Schema.h"
#include "rooms/replica/RemoteCalls.h"

namespace rooms::replica {
class RoomSession;
}

namespace game {

class NetBattleHooks;

class NetCallComponent : public engine::Component {
 public:
  // Calls that reached a handler and were refused by the game's rules.
  uint64_t RefusedByGame() const { return m_refused; }

 protected:
  rooms::replica::RoomSession* Session() const;
  NetBattleHooks& Hooks() const;
  // Not in the tutorial (which plays without a network) and inside a room.
  bool CanSend() const;
  bool InRoom() const;

  void On(std::string_view name, std::initializer_list<rooms::protocol::ArgType> types,
          rooms::replica::RemoteCalls::Handler handler);
  // Counts and logs a refusal; returns false so a handler can end with it.
  bool Refuse(const rooms::replica::ReceivedCall& call, std::string_view why);

  virtual void RegisterHandlers() = 0;

  void OnCreate() override;

 private:
  uint64_t m_refused = 0;
};

}  // namespace game
