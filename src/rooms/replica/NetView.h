// The mark of a network object: its id, its owner (an actor, or the room) and the template every
// device built it from. Put on by NetObjects before the template's tree is attached, so the tree's
// creation steps already see it.
#pragma once

#include <cstdint>
#include <string>

#include "engine/scene/Component.h"

namespace rooms::replica {

class NetObjects;

inline constexpr int32_t kRoomOwner = 0;

class NetView : public engine::Component {
 public:
  NetView(NetObjects& registry, int32_t id, int32_t owner, std::string templateName)
      : m_registry(&registry), m_id(id), m_owner(owner), m_template(std::move(templateName)) {}

  int32_t Id() const { return m_id; }
  int32_t Owner() const { return m_owner; }  // kRoomOwner for the room's own objects
  bool RoomOwned() const { return m_owner == kRoomOwner; }
  const std::string& TemplateName() const { return m_template; }
  // This device controls it: its own objects, and the room's while it is the master.
  bool IsMine() const;
  NetObjects* Registry() const { return m_registry; }  // null once the session has let go

 protected:
  // An object the game destroys is destroyed everywhere when it was this device's.
  void OnDestroy() override;

 private:
  friend class NetObjects;

  NetObjects* m_registry;  // cleared when the registry lets go of the view
  int32_t m_id;
  int32_t m_owner;
  std::string m_template;
};

}  // namespace rooms::replica
