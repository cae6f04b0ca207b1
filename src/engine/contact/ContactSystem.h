#pragma once
// The contact pass. After the components' fixed steps have moved things, it finds which
// colliders overlap in the x-y plane and reports enter, stay and exit to the listeners on their
// objects (ContactListener.h).
//
// Whoever owns a scene that uses colliders makes one, after the scene and destroyed before it:
//
//   Scene scene;
//   ContactSystem contacts(scene);   // registers itself as the scene's contact service
//
// A pass decides all of its reports before it delivers any, so a listener that switches a
// collider off still lets the step's other reports about it go out; from the next pass on, that
// collider is gone.
#include <cstdint>
#include <vector>

#include "engine/contact/Collider.h"
#include "engine/contact/RayCast.h"
#include "engine/scene/Scene.h"

namespace engine {

class ContactSystem final : public FrameSystem {
 public:
  explicit ContactSystem(Scene& scene);
  ~ContactSystem() override;
  ContactSystem(const ContactSystem&) = delete;
  ContactSystem& operator=(const ContactSystem&) = delete;

  void RunPhase(Phase phase) override { Step(); }
  // One contact pass; the scene runs it after every fixed step.
  void Step();

  size_t ColliderCount() const { return colliders_.size(); }
  size_t ContactCount() const { return pairs_.size(); }
  // The two were overlapping at the last pass.
  bool Touching(const Collider& a, const Collider& b) const;

  // Every collider the ray meets within maxDistance, nearest first (RayCast.h).
  std::vector<RayHit> Raycast(const Ray& ray, float maxDistance) const { return SphereCast(ray, 0.0f, maxDistance); }
  // The same for a ball of the given radius sent along the ray.
  std::vector<RayHit> SphereCast(const Ray& ray, float radius, float maxDistance) const;

 private:
  friend class Collider;

  enum class Report : uint8_t { Enter, Stay, Exit };

  // One collider as this pass sees it.
  struct Entry {
    Collider* collider;
    Pose from, to;
    FlatShape shape;  // at `to`
    FlatRect sweep;   // everything the collider covered between the two poses
    float width;      // its thinnest extent
    float reach;      // how far any part of it lies from its object's origin
    float turnReach;  // how far turning moved any part of it
    bool moved;
  };
  struct Pair {
    uint64_t key;
    Collider* a;  // the lower contact id
    Collider* b;
    bool operator<(const Pair& other) const { return key < other.key; }
  };
  struct Pending {
    Report report;
    Ref<Collider> a, b;
  };

  void Add(Collider& collider);
  void Remove(Collider& collider);
  void Gather();
  void FindPairs();
  bool Meet(const Entry& a, const Entry& b) const;
  void Compare();
  void Deliver();
  void Tell(Report report, const Ref<Collider>& own, const Ref<Collider>& other);

  Scene& scene_;
  std::vector<Collider*> colliders_;
  uint32_t nextId_ = 1;
  std::vector<Entry> entries_;
  std::vector<Pair> pairs_;  // touching after the last pass, sorted by key
  std::vector<Pair> found_;
  std::vector<Pending> pending_;
  std::vector<Component*> hearers_;  // the listeners of the report being told
};

}  // namespace engine
