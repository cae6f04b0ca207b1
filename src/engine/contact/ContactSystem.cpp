#include "engine/contact/ContactSystem.h"

#include <algorithm>
#include <cmath>

#include "engine/contact/ContactListener.h"
#include "engine/core/Fault.h"

namespace engine {
namespace {

// A moving pair is tested at points along the way no further apart than half their thinnest
// extents added together. Two convex shapes that cross each other's middle stay overlapped over a
// stretch at least that long, so only a graze across a corner can fall between two tests. An arrow
// tip falling 0.6 a step through a shield 0.1 thick is tested every 0.075 or closer.
constexpr float kSmallestSweepStep = 0.01f;
// A collider that jumped without ResetPreviousPose() is tested this often at most along the jump.
constexpr int kMostSweepTests = 64;

uint64_t PairKey(uint32_t a, uint32_t b) {
  return a < b ? (static_cast<uint64_t>(a) << 32) | b : (static_cast<uint64_t>(b) << 32) | a;
}

// How near `start + t * travel` comes to the origin for t in [0, 1].
float ClosestApproach(const glm::vec2& start, const glm::vec2& travel) {
  const float lengthSquared = glm::dot(travel, travel);
  const float t = lengthSquared > 0 ? glm::clamp(-glm::dot(start, travel) / lengthSquared, 0.0f, 1.0f) : 0.0f;
  return glm::length(start + travel * t);
}

const char* ReportName(int report) {
  static const char* const kNames[] = {"contact enter", "contact stay", "contact exit"};
  return kNames[report];
}

}  // namespace

ContactSystem::ContactSystem(Scene& scene) : scene_(scene) {
  scene_.AddSystem(Phase::AfterFixedStep, *this);
  scene_.SetService<ContactSystem>(this);
  // Colliders switched on before the system existed join now.
  std::vector<Collider*> existing;
  scene_.Root().GetAllInChildren(existing);
  for (Collider* c : existing)
    if (c->IsActiveAndEnabled()) Add(*c);
}

ContactSystem::~ContactSystem() {
  scene_.RemoveSystem(*this);
  if (scene_.GetService<ContactSystem>() == this) scene_.SetService<ContactSystem>(nullptr);
  // A later system numbers its colliders afresh.
  for (Collider* c : colliders_) {
    c->slot_ = -1;
    c->contactId_ = 0;
  }
}

void ContactSystem::Add(Collider& collider) {
  if (collider.slot_ >= 0) return;
  if (collider.contactId_ == 0) collider.contactId_ = nextId_++;
  collider.slot_ = static_cast<int>(colliders_.size());
  colliders_.push_back(&collider);
}

void ContactSystem::Remove(Collider& collider) {
  if (collider.slot_ < 0) return;
  const auto slot = static_cast<size_t>(collider.slot_);
  colliders_[slot] = colliders_.back();
  colliders_[slot]->slot_ = static_cast<int>(slot);
  colliders_.pop_back();
  collider.slot_ = -1;
  // Its contacts end here, without an exit report.
  pairs_.erase(std::remove_if(pairs_.begin(), pairs_.end(), [&](const Pair& p) { return p.a == &collider || p.b == &collider; }), pairs_.end());
}

bool ContactSystem::Touching(const Collider& a, const Collider& b) const {
  const uint64_t key = PairKey(a.contactId_, b.contactId_);
  const auto it = std::lower_bound(pairs_.begin(), pairs_.end(), Pair{key, nullptr, nullptr});
  return it != pairs_.end() && it->key == key;
}

std::vector<RayHit> ContactSystem::SphereCast(const Ray& ray, float radius, float maxDistance) const {
  std::vector<RayHit> hits;
  const glm::vec3 unit = glm::length(ray.direction) > 0 ? glm::normalize(ray.direction) : glm::vec3(0.0f);
  for (Collider* c : colliders_) {
    const float at = RayEntry(ray, *c, radius, maxDistance);
    if (at < 0) continue;
    hits.push_back({ray.origin + unit * at, at, Ref<Collider>(c), Ref<Object>(&c->GetObject()), c->GetObject().Tag()});
  }
  std::sort(hits.begin(), hits.end(), [](const RayHit& a, const RayHit& b) { return a.distance < b.distance; });
  return hits;
}

void ContactSystem::Step() {
  Gather();
  FindPairs();
  Compare();
  Deliver();
}

void ContactSystem::Gather() {
  entries_.clear();
  for (Collider* c : colliders_) {
    Entry e{c, {}, Pose::Of(c->GetObject()), {}, {}, 0, 0, 0, false};
    e.from = c->hasPrevious_ ? c->previous_ : e.to;
    Collider::Standing& standing = c->standing_;
    if (!standing.known || standing.version != c->shapeVersion_ || !(standing.pose == e.to)) {
      standing.shape = c->ShapeAt(e.to);
      standing.width = standing.shape.Width();
      standing.rect = standing.shape.Rect();
      standing.reach = standing.shape.Reach(glm::vec2(e.to.position));
      standing.pose = e.to;
      standing.version = c->shapeVersion_;
      standing.known = true;
    }
    e.shape = standing.shape;
    e.width = standing.width;
    e.moved = !(e.from == e.to);
    e.sweep = standing.rect;
    e.reach = standing.reach;
    if (e.moved) {
      const FlatShape start = c->ShapeAt(e.from);
      e.reach = std::max(e.reach, start.Reach(glm::vec2(e.from.position)));
      e.turnReach = Pose::TurnBetween(e.from, e.to) * e.reach;
      e.sweep = e.sweep.Union(start.Rect()).Grown(e.turnReach);
    }
    c->previous_ = e.to;
    c->hasPrevious_ = true;
    entries_.push_back(e);
  }
}

void ContactSystem::FindPairs() {
  // Sweep and prune along x: after sorting by left edge, each collider meets only those that start
  // before it ends.
  std::sort(entries_.begin(), entries_.end(), [](const Entry& a, const Entry& b) { return a.sweep.min.x < b.sweep.min.x; });
  found_.clear();
  for (size_t i = 0; i < entries_.size(); ++i) {
    const Entry& a = entries_[i];
    for (size_t j = i + 1; j < entries_.size() && entries_[j].sweep.min.x <= a.sweep.max.x; ++j) {
      const Entry& b = entries_[j];
      if (!a.sweep.Overlaps(b.sweep) || &a.collider->GetObject() == &b.collider->GetObject()) continue;
      if (!Meet(a, b)) continue;
      const bool aFirst = a.collider->contactId_ < b.collider->contactId_;
      found_.push_back({PairKey(a.collider->contactId_, b.collider->contactId_), aFirst ? a.collider : b.collider,
                        aFirst ? b.collider : a.collider});
    }
  }
  std::sort(found_.begin(), found_.end());
}

bool ContactSystem::Meet(const Entry& a, const Entry& b) const {
  if (!a.moved && !b.moved) return Overlaps(a.shape, b.shape);
  // Only the motion of one relative to the other matters: two arrows flying side by side never
  // cross, however fast they go.
  const glm::vec2 start = glm::vec2(a.from.position - b.from.position);
  const glm::vec2 travel = glm::vec2(a.to.position - a.from.position) - glm::vec2(b.to.position - b.from.position);
  if (ClosestApproach(start, travel) > a.reach + b.reach) return false;  // their round hulls never meet
  const float motion = glm::length(travel) + a.turnReach + b.turnReach;
  const float spacing = std::max(kSmallestSweepStep, 0.5f * (a.width + b.width));
  const int tests = std::clamp(static_cast<int>(std::ceil(motion / spacing)), 1, kMostSweepTests);
  // The start was tested by the last pass; from there to here, ending where both stand now.
  for (int i = 1; i < tests; ++i) {
    const float t = static_cast<float>(i) / static_cast<float>(tests);
    const FlatShape sa = a.moved ? a.collider->ShapeAt(Pose::Lerp(a.from, a.to, t)) : a.shape;
    const FlatShape sb = b.moved ? b.collider->ShapeAt(Pose::Lerp(b.from, b.to, t)) : b.shape;
    if (Overlaps(sa, sb)) return true;
  }
  return Overlaps(a.shape, b.shape);
}

void ContactSystem::Compare() {
  pending_.clear();
  auto report = [&](Report r, const Pair& p) { pending_.push_back({r, Ref<Collider>(p.a), Ref<Collider>(p.b)}); };
  size_t i = 0, j = 0;
  while (i < pairs_.size() || j < found_.size()) {
    if (j == found_.size() || (i < pairs_.size() && pairs_[i].key < found_[j].key)) {
      report(Report::Exit, pairs_[i++]);
    } else if (i == pairs_.size() || found_[j].key < pairs_[i].key) {
      report(Report::Enter, found_[j]);
      report(Report::Stay, found_[j++]);
    } else {
      report(Report::Stay, found_[j++]);
      ++i;
    }
  }
  pairs_.swap(found_);
}

void ContactSystem::Deliver() {
  for (size_t i = 0; i < pending_.size(); ++i) {
    const Pending& p = pending_[i];
    Tell(p.report, p.a, p.b);
    Tell(p.report, p.b, p.a);
  }
  pending_.clear();
}

void ContactSystem::Tell(Report report, const Ref<Collider>& own, const Ref<Collider>& other) {
  const Collider* first = own.TryGet();
  if (!first) return;
  // Those listening now, each told if it still listens when its turn comes: a listener may switch
  // listeners on or off, or destroy either side.
  const std::vector<Component*>& listening = first->GetObject().Listed(ComponentList::ContactListeners);
  hearers_.assign(listening.begin(), listening.end());
  for (Component* hearer : hearers_) {
    Collider* self = own.TryGet();
    Collider* that = other.TryGet();
    if (!self || !that) return;
    const std::vector<Component*>& now = self->GetObject().Listed(ComponentList::ContactListeners);
    if (std::find(now.begin(), now.end(), hearer) == now.end()) continue;
    auto* listener = static_cast<ContactListener*>(hearer);
    RunGuarded(ReportName(static_cast<int>(report)), [&] {
      switch (report) {
        case Report::Enter: listener->OnContactEnter(*that); break;
        case Report::Stay: listener->OnContactStay(*that); break;
        case Report::Exit: listener->OnContactExit(*that); break;
      }
    });
  }
}

}  // namespace engine
