#include "rooms/replica/NetTransform.h"

#include "engine/scene/Object.h"

namespace rooms::replica {

void NetTransform::OnUpdate() {
  const NetView* view = GetObject().Get<NetView>();
  NetObjects* registry = view ? view->Registry() : nullptr;
  if (!registry) return;
  if (view->IsMine()) {
    m_count = 0;  // a copy again later starts from where the object then stands
    SendIfDue(*view, *registry);
    return;
  }
  if (m_count > 0) ShowAt(registry->Now() - m_options.delayMs);
}

void NetTransform::SendIfDue(const NetView& view, NetObjects& registry) {
  const int64_t now = registry.Now();
  if (now < m_nextSendMs) return;
  // Due times step by the interval, so the rate holds whatever the frame length; after a stall
  // the sending starts afresh rather than in a burst.
  m_nextSendMs += m_options.sendIntervalMs;
  if (m_nextSendMs <= now) m_nextSendMs = now + m_options.sendIntervalMs;
  const engine::Object& object = GetObject();
  registry.SendPlacement(view, {.position = object.LocalPosition(), .euler = object.LocalEuler()});
}

void NetTransform::Receive(const Placement& placement, int64_t nowMs) {
  const engine::Object& object = GetObject();
  if (m_count == 0) {
    // The pose the object stands in now is where the first step starts.
    m_samples[m_first] = {.position = object.LocalPosition(),
                          .rotation = object.LocalRotation(),
                          .atMs = nowMs - m_options.sendIntervalMs};
    m_count = 1;
  }
  if (m_count == kSamples) DropOldest();
  const Sample& last = At(m_count - 1);
  const float limit = m_options.teleportDistance;
  Sample& next = m_samples[(m_first + m_count) % kSamples];
  next = {.position = placement.position,
          .rotation = engine::EulerToQuat(placement.euler),
          .atMs = nowMs,
          .teleport = glm::distance(placement.position, last.position) > limit};
  ++m_count;
}

void NetTransform::DropOldest() {
  m_first = (m_first + 1) % kSamples;
  --m_count;
}

void NetTransform::ShowAt(int64_t renderMs) {
  // Keep one placement at or before the render time: the start of the step shown now.
  while (m_count >= 2 && At(1).atMs <= renderMs) DropOldest();
  const Sample& from = At(0);
  engine::Object& object = GetObject();
  if (m_count == 1 || renderMs <= from.atMs) {
    object.SetLocalPosition(from.position);
    object.SetLocalRotation(from.rotation);
    return;
  }
  const Sample& to = At(1);
  if (to.teleport) {  // held where it was until the jump's time comes
    object.SetLocalPosition(from.position);
    object.SetLocalRotation(from.rotation);
    return;
  }
  const float t = static_cast<float>(renderMs - from.atMs) / static_cast<float>(to.atMs - from.atMs);
  object.SetLocalPosition(glm::mix(from.position, to.position, t));
  object.SetLocalRotation(glm::slerp(from.rotation, to.rotation, t));
}

}  // namespace rooms::replica
