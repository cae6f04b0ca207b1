/*
 * Keeps the map from object id to view in step with the room. Instantiate builds here first,
 * announces the object and queues its id until the service echoes or refuses it; Received builds
 * and removes what others announce, through the same Build and Release. A view's registry pointer
 * is the link back: whoever drops an entry clears it too, so a later destroy of the object does
 * not come back here.
 */
#include "rooms/replica/NetObjects.h"

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Log.h"
#include "rooms/replica/NetTransform.h"
#include "rooms/replica/RoomSession.h"

namespace rooms::replica {

using protocol::Message;
using protocol::MessageKind;
using protocol::MessageWriter;

namespace {

// Where a placement starts in ObjectCreated (owner, id, template, then it).
constexpr size_t kCreatedPlacement = 3;

// Six wire values in the order x, y, z, rx, ry, rz, read through `at`.
template <typename At>
Placement ReadPlacement(At at) {
  Placement p;
  for (int i = 0; i < 3; ++i) {
    p.position[i] = FromWire(at(i));
    p.euler[i] = FromWire(at(3 + i));
  }
  return p;
}

Placement ReadPlacement(const Message& m, size_t first) {
  return ReadPlacement([&](int i) { return m[first + i].Number(); });
}

MessageWriter& WritePlacement(MessageWriter& out, const Placement& p) {
  for (int i = 0; i < 3; ++i) out.Number(ToWire(p.position[i]));
  for (int i = 0; i < 3; ++i) out.Number(ToWire(p.euler[i]));
  return out;
}

}  // namespace

// Scaled in single precision, as every device computes its positions: 8.2 goes as 8200, where a
// double's product (8199.99...) would truncate to 8199.
int32_t ToWire(float value) {
  const float scaled = std::trunc(value * kPlacementScale);
  if (!(scaled == scaled)) return 0;  // NaN
  // Clamped as a double because a float cannot hold INT32_MAX: it would round up to 2147483648,
  // which the cast cannot represent. Infinities end at the limits.
  return static_cast<int32_t>(std::clamp(static_cast<double>(scaled), double(INT32_MIN), double(INT32_MAX)));
}

// Gives back what ToWire kept: 1.2345 travels as 1234 and reads as 1.234.
float FromWire(int32_t value) { return static_cast<float>(value) / kPlacementScale; }

NetObjects::NetObjects(RoomSession& session, engine::Scene* scene, engine::Templates* templates)
    : m_session(session), m_scene(scene), m_templates(templates) {}

NetObjects::~NetObjects() {
  // Views can outlive the registry, so each live one loses its pointer; OnDestroy and IsMine then
  // answer without it.
  for (auto& [id, view] : m_views)
    if (NetView* v = view.TryGet()) v->m_registry = nullptr;
}

bool NetObjects::IsMine(const NetView& view) const {
  if (!m_session.InRoom()) return false;
  // Worked out at each call, so the room's objects change hands as soon as the session's master
  // does.
  return view.RoomOwned() ? m_session.IsMasterClient() : view.Owner() == m_session.MyActor();
}

int64_t NetObjects::Now() const { return m_session.Now(); }

NetView* NetObjects::Find(int32_t id) const {
  auto it = m_views.find(id);
  return it == m_views.end() ? nullptr : it->second.TryGet();
}

// Hands out ids round a ring, so a freed id is not reused until the index comes round again: actor
// 3 gets 30001, 30002 and so on to 39999, then 30001 if it is free. Returns 0, which lies in no
// actor's range, when a full round finds none.
int32_t NetObjects::NextId(bool roomOwned) {
  int32_t& index = roomOwned ? m_nextRoomIndex : m_nextIndex;
  const int32_t base = roomOwned ? 0 : m_session.MyActor() * kObjectIdsPerActor;
  // Skips ids still live, which a former master may have left in the room's range.
  for (int32_t tries = 0; tries < kLastObjectIndex; ++tries) {
    const int32_t id = base + index;
    index = index == kLastObjectIndex ? 1 : index + 1;
    if (!m_views.count(id)) return id;
  }
  return 0;
}

engine::Object* NetObjects::Build(std::string_view templateName, int32_t id, int32_t owner, const Placement& placement) {
  if (!m_scene || !m_templates) return nullptr;
  engine::Object* parent = m_parent.TryGet();
  const glm::quat local = engine::EulerToQuat(placement.euler);
  // The placement is local to the parent, so it is turned into a world pose; with no parent the
  // two are the same.
  const glm::vec3 position = parent ? parent->TransformPoint(placement.position) : placement.position;
  const glm::quat rotation = parent ? parent->Rotation() * local : local;
  engine::Object* made = m_templates->Instantiate(templateName, parent, position, rotation, [&](engine::Object& tree) {
    tree.Add<NetView>(*this, id, owner, std::string(templateName));
  });
  // Entered only once the tree is made, so Find(id) gives null during its creation steps.
  if (made) m_views[id] = engine::Ref<NetView>(made->Get<NetView>());
  return made;
}

engine::Object* NetObjects::Instantiate(std::string_view templateName, const glm::vec3& position,
                                        const glm::vec3& euler, bool roomOwned) {
  if (!m_session.InRoom() || (roomOwned && !m_session.IsMasterClient())) return nullptr;
  if (!m_templates || !m_templates->Has(templateName)) {
    engine::log::Error("objects: no template \"" + std::string(templateName) + "\"");
    return nullptr;
  }
  const int32_t id = NextId(roomOwned);
  if (id == 0) {
    engine::log::Error("objects: every object id of this device is in use");
    return nullptr;
  }
  const Placement placement{.position = position, .euler = euler};
  engine::Object* made = Build(templateName, id, roomOwned ? kRoomOwner : m_session.MyActor(), placement);
  // A failed build stops before anything is sent or queued, so the room never hears of the id.
  if (!made) return nullptr;
  MessageWriter out(m_session.OutBuffer(), MessageKind::CreateObject);
  out.Number(id).Text(templateName).Number(roomOwned);
  m_session.SendFrame(WritePlacement(out, placement).Finish());
  // Queued in sending order, which Received and CreationRefused rely on when they look at the
  // front.
  m_unconfirmed.push_back(id);
  return made;
}

bool NetObjects::Destroy(NetView& view) {
  if (view.m_registry != this || !IsMine(view)) return false;
  // Copied first, since Release may destroy the view along with its object.
  const int32_t id = view.Id();
  Release(id);
  AnnounceDestroy(id);
  return true;
}

void NetObjects::AnnounceDestroy(int32_t id) {
  m_session.SendFrame(MessageWriter(m_session.OutBuffer(), MessageKind::DestroyObject).Number(id).Finish());
}

void NetObjects::Release(int32_t id) {
  auto it = m_views.find(id);
  if (it == m_views.end()) return;
  if (NetView* view = it->second.TryGet()) {
    // Cleared before the destroy so that OnDestroy does not call Forget, which would erase the
    // entry `it` points to and could announce a destroy of its own.
    view->m_registry = nullptr;
    if (m_scene) m_scene->Destroy(view->GetObject());
  }
  m_views.erase(it);
}

void NetObjects::Forget(NetView& view) {
  auto it = m_views.find(view.Id());
  if (it == m_views.end() || it->second.Unchecked() != &view) return;
  const bool announce = IsMine(view);
  view.m_registry = nullptr;
  m_views.erase(it);
  if (announce) AnnounceDestroy(view.Id());
}

void NetObjects::LetGo(NetView& view) {
  auto it = m_views.find(view.Id());
  if (it == m_views.end() || it->second.Unchecked() != &view) return;
  view.m_registry = nullptr;
  m_views.erase(it);
}

void NetObjects::Received(const Message& m) {
  switch (m.Kind()) {
    case MessageKind::ObjectCreated: {
      const int32_t id = m[1].Number();
      // An object destroyed here before its echo still has its id in the queue, so the echo is
      // taken off and does not build it again.
      if (!m_unconfirmed.empty() && m_unconfirmed.front() == id) {
        m_unconfirmed.pop_front();  // our own, made when we asked
        return;
      }
      if (m_views.count(id)) return;
      if (!Build(m[2].Text(), id, m[0].Number(), ReadPlacement(m, kCreatedPlacement)))
        engine::log::Warning("objects: could not build \"" + std::string(m[2].Text()) + "\" for object " +
                             std::to_string(id));
      return;
    }
    case MessageKind::ObjectDestroyed:
      Release(m[0].Number());
      return;
    case MessageKind::PositionRelay: {
      // Rows of an id and its placement, one for each object moved in the room's last tick.
      const protocol::Value& rows = m[0];
      // Only whole rows are read; the id comes first and the six placement values follow it.
      for (size_t row = 0; row + protocol::kPlacementRowValues <= rows.count; row += protocol::kPlacementRowValues)
        if (NetView* view = Find(rows.At(row)))
          if (!IsMine(*view))
            if (NetTransform* sync = view->GetObject().Get<NetTransform>())
              sync->Receive(ReadPlacement([&](int i) { return rows.At(row + 1 + i); }), Now());
      return;
    }
    default:
      return;
  }
}

void NetObjects::CreationRefused() {
  if (m_unconfirmed.empty()) return;
  const int32_t id = m_unconfirmed.front();
  m_unconfirmed.pop_front();
  engine::log::Warning("objects: the service refused object " + std::to_string(id) + "; it is gone here too");
  Release(id);
}

void NetObjects::ActorLeft(int32_t actor) {
  // The service destroys a leaver's objects first; this catches any it could not name.
  std::vector<int32_t> gone;
  // Gathered first because Release erases from the map being walked. Entries whose view is already
  // gone are cleared out as well.
  for (const auto& [id, view] : m_views)
    if (const NetView* v = view.TryGet(); !v || v->Owner() == actor) gone.push_back(id);
  for (int32_t id : gone) Release(id);
}

void NetObjects::DestroyAll() {
  while (!m_views.empty()) Release(m_views.begin()->first);
  // Nothing asked in the old room may match an echo in the next, and the indexes start again from
  // 1.
  m_unconfirmed.clear();
  m_nextIndex = 1;
  m_nextRoomIndex = 1;
}

void NetObjects::SendPlacement(const NetView& view, const Placement& placement) {
  if (!IsMine(view)) return;
  MessageWriter out(m_session.OutBuffer(), MessageKind::Position);
  out.Number(view.Id());
  m_session.SendFrame(WritePlacement(out, placement).Finish());
}

}  // namespace rooms::replica
