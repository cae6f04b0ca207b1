// The room's network objects on this device, by id. Own objects are made here and announced;
// others' arrive from the service (a late joiner gets every live one, in id order) and are built
// from the same template. A leaver's objects go; the room's pass to the new master with nothing
// to do, since who controls them follows the master. Leaving the room destroys them all.
#pragma once

#include <cstdint>
#include <deque>
#include <map>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/resource/Templates.h"
#include "engine/scene/Scene.h"
#include "rooms/protocol/Codec.h"
#include "rooms/replica/NetView.h"

namespace rooms::replica {

class RoomSession;

// Ids are actor x 10000 + n, n from 1 to 9999; the room's own are 1 to 9999.
inline constexpr int32_t kObjectIdsPerActor = 10000;
inline constexpr int32_t kLastObjectIndex = kObjectIdsPerActor - 1;

// A placement on the wire: local position and Euler degrees, each times 1000.
struct Placement {
  glm::vec3 position{0.0f};
  glm::vec3 euler{0.0f};
};
inline constexpr float kPlacementScale = 1000.0f;
int32_t ToWire(float value);  // truncated toward zero, held inside the int range
float FromWire(int32_t value);

class NetObjects {
 public:
  NetObjects(RoomSession& session, engine::Scene* scene, engine::Templates* templates);
  ~NetObjects();
  NetObjects(const NetObjects&) = delete;
  NetObjects& operator=(const NetObjects&) = delete;

  // Where created objects hang; their placements are local to it. None: the scene's top level.
  void SetParent(engine::Object* parent) { m_parent = parent; }

  // Makes the template here with a view and announces it. The room's own objects are the
  // master's to make. Null outside a room, for a missing template, or with the id range spent.
  engine::Object* Instantiate(std::string_view templateName, const glm::vec3& position, const glm::vec3& euler,
                              bool roomOwned);
  // Destroys one of this device's objects everywhere.
  bool Destroy(NetView& view);

  NetView* Find(int32_t id) const;
  size_t Count() const { return m_views.size(); }
  // The views' objects that carry a T, in id order: the same list on every device.
  template <class T>
  void List(std::vector<T*>& out) const {
    out.clear();
    for (const auto& [id, view] : m_views)
      if (NetView* v = view.TryGet())
        if (T* t = v->GetObject().template Get<T>()) out.push_back(t);
  }

  // ---- from the session
  bool IsMine(const NetView& view) const;
  void Received(const protocol::Message& m);  // ObjectCreated, ObjectDestroyed, PositionRelay
  void CreationRefused();                     // the service refused the oldest creation not yet confirmed
  void ActorLeft(int32_t actor);
  void DestroyAll();                          // the room is left
  void Forget(NetView& view);                 // the view's object is being destroyed
  // Stops treating the view's object as a network object, without destroying it here or on any
  // other device: each keeps its copy as it stands. Leaving the room later leaves it alone.
  void LetGo(NetView& view);
  void SendPlacement(const NetView& view, const Placement& placement);
  int64_t Now() const;

 private:
  int32_t NextId(bool roomOwned);
  engine::Object* Build(std::string_view templateName, int32_t id, int32_t owner, const Placement& placement);
  void Release(int32_t id);
  void AnnounceDestroy(int32_t id);

  RoomSession& m_session;
  engine::Scene* m_scene;
  engine::Templates* m_templates;
  engine::Ref<engine::Object> m_parent;
  std::map<int32_t, engine::Ref<NetView>> m_views;  // by id: the order every device lists them in
  std::deque<int32_t> m_unconfirmed;                // own creations the service has not echoed yet
  int32_t m_nextIndex = 1;
  int32_t m_nextRoomIndex = 1;
};

}  // namespace rooms::replica
