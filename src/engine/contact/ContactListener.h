#pragma once
// Hearing contacts. A component derived from ContactListener hears the contacts of the colliders
// on its own object, with the other side's collider:
//   enter  the first step the two overlap;
//   stay   every fixed step they overlap, the first one included (after enter), so that something
//          that only passes through within one step is still felt;
//   exit   the first step they no longer overlap, while both are still switched on.
// Both sides of a contact hear it. A listener hears only while it is enabled on an active object:
// then it is on its object's list of listeners, which is all a report reads.
//
// A collider on a child object reaches its owner through a ContactRelay on that child:
//
//   Object& body = character.CreateChild("Body");
//   body.Add<BoxCollider>(glm::vec3(0.7f, 1.6f, 0.5f));
//   body.Add<ContactRelay>().SetTarget(character.Get<CharacterHits>());
#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Collider;

class ContactListener : public Component {
 public:
  virtual void OnContactEnter(Collider& other) {}
  virtual void OnContactStay(Collider& other) {}
  virtual void OnContactExit(Collider& other) {}

 protected:
  ContactListener() = default;
  void OnJoin() final;
  void OnLeave() final;
};

// Hands every contact of its object's colliders on to a listener elsewhere (usually the owner on
// a parent). A target that is gone ends that one report as a fault.
class ContactRelay final : public ContactListener {
 public:
  ContactRelay() = default;
  explicit ContactRelay(Ref<ContactListener> target) : target_(std::move(target)) {}

  void SetTarget(Ref<ContactListener> target) { target_ = std::move(target); }
  const Ref<ContactListener>& Target() const { return target_; }

  void OnContactEnter(Collider& other) override { target_->OnContactEnter(other); }
  void OnContactStay(Collider& other) override { target_->OnContactStay(other); }
  void OnContactExit(Collider& other) override { target_->OnContactExit(other); }

 private:
  Ref<ContactListener> target_;
};

}  // namespace engine
