/*
 * Implements the tree of objects: ownership, activity, components and transforms. A parent owns
 * its children, so moving or destroying an object starts by taking its unique_ptr out of the
 * parent's list. Activity is pushed down the tree as soon as it changes, calling the scene for the
 * components met on the way. World transforms work the other way: a change only marks the subtree
 * stale, and a later read works the value out by going up through the parents and caches it.
 */
#include "engine/scene/Object.h"

#include <algorithm>
#include <cmath>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/Scene.h"

namespace engine {

// ---- Euler angles: z, then x, then y (q = qy * qx * qz)

glm::quat EulerToQuat(const glm::vec3& degrees) {
  const glm::vec3 r = glm::radians(degrees);
  const glm::quat qx = glm::angleAxis(r.x, glm::vec3(1, 0, 0));
  const glm::quat qy = glm::angleAxis(r.y, glm::vec3(0, 1, 0));
  const glm::quat qz = glm::angleAxis(r.z, glm::vec3(0, 0, 1));
  // The rightmost factor acts first, and QuatToEuler relies on this exact order.
  return qy * qx * qz;
}

glm::vec3 QuatToEuler(const glm::quat& q) {
  // For R = Ry Rx Rz: R[1][2] = -sin x, R[0][2] = sin y cos x, R[2][2] = cos y cos x,
  // R[1][0] = cos x sin z, R[1][1] = cos x cos z (row, column). glm indexes [column][row].
  const glm::mat3 m = glm::mat3_cast(glm::normalize(q));
  auto at = [&](int row, int col) { return m[col][row]; };
  // Rounding can push the value slightly past 1, where asin would give NaN.
  const float sx = std::clamp(-at(1, 2), -1.0f, 1.0f);
  float x = std::asin(sx), y = 0, z = 0;
  if (std::fabs(sx) < 0.99999f) {
    y = std::atan2(at(0, 2), at(2, 2));
    z = std::atan2(at(1, 0), at(1, 1));
  } else {
    // Looking straight up or down: yaw and roll turn about the same axis; put it all in yaw.
    y = std::atan2(sx * at(0, 1), at(0, 0));
  }
  glm::vec3 deg = glm::degrees(glm::vec3(x, y, z));
  // Brings negative angles into positive turns, so -90 reads as 270. As asin only spans -90 to 90,
  // other inputs return as an equal rotation in different numbers: (100, 0, 0) gives about (80,
  // 180, 180).
  for (int i = 0; i < 3; ++i)
    if (deg[i] < 0) deg[i] += 360.0f;
  return deg;
}

// ---- lifetime

Object::~Object() = default;

std::unique_ptr<Object> Object::MakeDetached(std::string name) { return std::unique_ptr<Object>(new Object(std::move(name))); }

void Object::DestroyNow() {
  // A callback below may ask for the same destruction again; the second call must not tear down a
  // tree already being taken apart.
  if (destroying_) return;
  destroying_ = true;
  if (scene_) {
    // Switch the subtree off first (OnDisable, routines stopped), then OnDestroy everywhere.
    const bool wasActive = activeSelf_;
    activeSelf_ = false;
    RefreshActiveInHierarchy();
    // Restored so that OnDestroy still reads the object's own setting rather than the temporary
    // one.
    activeSelf_ = wasActive;
    EndComponentsOfSubtree();
  }
  // Handles go dead before the memory does, so no callback below can reach a half-gone object.
  MarkSubtreeDead();
  DetachFromParent();  // frees this object and its subtree
}

// Recursion rather than a list of objects to visit: destroying allocates nothing.
void Object::EndComponentsOfSubtree() {
  destroying_ = true;
  for (auto& c : components_) {
    if (c->created_ && !c->destroyed_) {
      // Set before the call, so OnDestroy cannot run twice. A component that was never created
      // gets no OnDestroy.
      c->destroyed_ = true;
      RunGuarded("OnDestroy", [&] { c->OnDestroy(); });
    }
    // Runs are matched by the owner's address, so none may be left unstopped once this memory can
    // be reused.
    scene_->Routines().StopAllOf(c.get());
    scene_->UnregisterComponent(*c);
  }
  for (size_t i = children_.size(); i-- > 0;) children_[i]->EndComponentsOfSubtree();
}

void Object::MarkSubtreeDead() {
  MarkDead();
  for (auto& c : components_) c->MarkDead();
  for (size_t i = children_.size(); i-- > 0;) children_[i]->MarkSubtreeDead();
}

void Object::DetachFromParent() {
  // Without a parent there is no list to leave, and the object stays with whoever holds its
  // unique_ptr.
  if (!parent_) return;
  std::unique_ptr<Object> self = parent_->ReleaseChild(*this);
  // This deletes the object the method runs on, so neither this method nor DestroyNow may touch a
  // member afterwards.
  self.reset();
}

// Hands ownership to the caller, who must store the result or the subtree is freed. Only the
// parent link is cleared: the scene pointer and the activity flag stay as they were. Gives null
// when the object is not a direct child.
std::unique_ptr<Object> Object::ReleaseChild(Object& child) {
  auto it = std::find_if(children_.begin(), children_.end(), [&](const auto& p) { return p.get() == &child; });
  if (it == children_.end()) return nullptr;
  std::unique_ptr<Object> owned = std::move(*it);
  children_.erase(it);
  owned->parent_ = nullptr;
  return owned;
}

// ---- hierarchy

size_t Object::SiblingIndex() const {
  if (!parent_) return 0;
  const auto& siblings = parent_->children_;
  for (size_t i = 0; i < siblings.size(); ++i)
    if (siblings[i].get() == this) return i;
  return 0;
}

void Object::SetSiblingIndex(size_t index) {
  if (!parent_) return;
  auto& siblings = parent_->children_;
  const size_t from = SiblingIndex();
  // The index is the place in the finished list: moving A to 2 in A, B, C, D gives B, C, A, D.
  // Larger values mean the last place.
  index = std::min(index, siblings.size() - 1);
  auto owned = std::move(siblings[from]);
  siblings.erase(siblings.begin() + static_cast<std::ptrdiff_t>(from));
  siblings.insert(siblings.begin() + static_cast<std::ptrdiff_t>(index), std::move(owned));
}

// Walks one name per level, so "arm/hand" is a child of this object's child "arm". An empty path
// gives the object itself. Where siblings share a name the first one not pending destruction is
// followed, with no return to the others if the rest of the path fails there.
Object* Object::Find(std::string_view path) const {
  const Object* at = this;
  while (!path.empty() && at) {
    const size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    const Object* next = nullptr;
    for (const auto& child : at->children_)
      if (child->name_ == name && !child->pendingDestroy_) {
        next = child.get();
        break;
      }
    at = next;
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return const_cast<Object*>(at);
}

// Depth first: a match inside an earlier child's subtree wins over a later direct child of the
// same name.
Object* Object::FindDeep(std::string_view name) const {
  for (const auto& child : children_) {
    if (child->name_ == name) return child.get();
    if (Object* found = child->FindDeep(name)) return found;
  }
  return nullptr;
}

bool Object::IsDescendantOf(const Object& other) const {
  for (const Object* o = parent_; o; o = o->parent_)
    if (o == &other) return true;
  return false;
}

Object& Object::CreateChild(std::string name) { return Adopt(MakeDetached(std::move(name))); }

Object& Object::Adopt(std::unique_ptr<Object> tree) {
  Object& child = *tree;
  child.parent_ = this;
  children_.push_back(std::move(tree));
  child.MarkTransformDirty();
  // The whole subtree is registered before the refresh below activates it, so callbacks find the
  // scene set on every object of the tree.
  if (scene_ && child.scene_ != scene_) child.EnterScene(scene_);
  child.RefreshActiveInHierarchy();
  return child;
}

void Object::EnterScene(Scene* scene) {
  scene_ = scene;
  for (auto& c : components_) scene->RegisterComponent(*c);
  for (auto& child : children_) child->EnterScene(scene);
}

void Object::SetParent(Object* parent, bool keepWorldPose) {
  // Moving an object under itself or its own descendant would cut the subtree off in a ring, so
  // such a call changes nothing.
  if (!scene_ || parent == this || (parent && parent->IsDescendantOf(*this))) return;
  Object& target = parent ? *parent : scene_->Root();
  if (parent_ == &target) return;
  // Read before the move, since these values are worked out through the old parent. Reading them
  // also clears the stale flags, so MarkTransformDirty below does not return early.
  const glm::vec3 worldPos = Position();
  const glm::quat worldRot = Rotation();
  const glm::vec3 worldScale = LossyScale();
  std::unique_ptr<Object> self = parent_->ReleaseChild(*this);
  self->parent_ = &target;
  target.children_.push_back(std::move(self));
  if (keepWorldPose) {
    const glm::vec3 parentScale = target.LossyScale();
    localPosition_ = target.InverseTransformPoint(worldPos);
    SetLocalRotation(glm::inverse(target.Rotation()) * worldRot);
    // The size is divided out and the sign put back: a world scale of 6 under a parent scale of -2
    // gives -3. The lower limit prevents a division by zero, and a parent axis of 0 gives a local
    // scale of 0.
    localScale_ = worldScale / glm::max(glm::abs(parentScale), glm::vec3(1e-6f)) * glm::sign(parentScale);
  }
  MarkTransformDirty();
  RefreshActiveInHierarchy();
}

// ---- activity

void Object::SetActive(bool active) {
  if (activeSelf_ == active) return;
  activeSelf_ = active;
  RefreshActiveInHierarchy();
}

void Object::RefreshActiveInHierarchy() {
  // The scene's root has no parent and counts as having an active one; a detached tree is inactive
  // throughout.
  const bool parentActive = parent_ ? parent_->activeInHierarchy_ : (scene_ && this == &scene_->Root());
  const bool now = scene_ && activeSelf_ && parentActive;
  // No change here means none below, as the children depend on this value and their own flags.
  // This also ends the walk early when SetActive is called under an inactive parent.
  if (now == activeInHierarchy_) return;
  activeInHierarchy_ = now;
  // Index loops: a callback may add components or children while we walk.
  for (size_t i = 0; i < components_.size(); ++i) {
    Component& c = *components_[i];
    if (c.pendingRemoval_) continue;
    // A callback may switch the object off again partway through the loop. The nested call has
    // then done its own walk, and the remaining components must not be activated.
    if (now && activeInHierarchy_)
      scene_->ActivateComponent(c);
    else if (!now)
      scene_->DeactivateComponent(c);
  }
  for (size_t i = 0; i < children_.size(); ++i) children_[i]->RefreshActiveInHierarchy();
}

// ---- components

void Object::AttachComponent(std::unique_ptr<Component> component) {
  Component& c = *component;
  c.object_ = this;
  components_.push_back(std::move(component));
  if (!scene_) return;
  scene_->RegisterComponent(c);
  if (activeInHierarchy_) scene_->ActivateComponent(c);
}

void Object::RemoveComponent(Component& component) {
  if (component.object_ != this) return;
  if (scene_) scene_->QueueRemoval(component);
}

// ---- listed components

void Object::AddToList(ComponentList list, Component& component) {
  std::vector<Component*>& listed = lists_[static_cast<size_t>(list)];
  if (std::find(listed.begin(), listed.end(), &component) != listed.end()) return;
  const auto rank = [&](const Component* c) {
    return std::find_if(components_.begin(), components_.end(), [&](const auto& owned) { return owned.get() == c; }) -
           components_.begin();
  };
  // In component order: before the first listed component that comes after it on the object.
  const auto mine = rank(&component);
  // With components A, B, C and a list of A, C, adding B finds C as the first with a higher rank
  // and goes in before it.
  listed.insert(std::find_if(listed.begin(), listed.end(), [&](const Component* c) { return rank(c) > mine; }), &component);
}

void Object::RemoveFromList(ComponentList list, Component& component) {
  std::vector<Component*>& listed = lists_[static_cast<size_t>(list)];
  listed.erase(std::remove(listed.begin(), listed.end(), &component), listed.end());
}

// ---- transform

// What a descendant has worked out its parent has worked out first, so an object with everything
// stale has stale descendants already.
void Object::MarkTransformDirty() {
  if (stale_ == kAllStale) return;
  stale_ = kAllStale;
  for (auto& child : children_) child->MarkTransformDirty();
}

void Object::SetLocalPosition(const glm::vec3& p) {
  localPosition_ = p;
  // Gets past the early return in MarkTransformDirty, so the walk reaches the children even if
  // this object was wholly stale. Nothing may read a world value between these two lines.
  stale_ = 0;
  MarkTransformDirty();
}

const glm::vec3& Object::LocalEuler() const {
  if (eulerStale_) {
    localEuler_ = QuatToEuler(localRotation_);
    eulerStale_ = false;
  }
  return localEuler_;
}

void Object::SetLocalEuler(const glm::vec3& degrees) {
  // The caller's angles are kept as given, so (100, 0, 0) reads back unchanged instead of as the
  // equal angles QuatToEuler would find.
  localEuler_ = degrees;
  eulerStale_ = false;
  localRotation_ = EulerToQuat(degrees);
  stale_ = 0;
  MarkTransformDirty();
}

void Object::SetLocalRotation(const glm::quat& q) {
  // Normalized so that rounding from repeated multiplication does not build up into a scaling of
  // the object.
  localRotation_ = glm::normalize(q);
  eulerStale_ = true;
  stale_ = 0;
  MarkTransformDirty();
}

void Object::SetLocalScale(const glm::vec3& s) {
  localScale_ = s;
  stale_ = 0;
  MarkTransformDirty();
}

// Scale acts first, then rotation, then translation: with scale 2 and position (5, 0, 0), an
// unrotated point (1, 0, 0) lands at (7, 0, 0).
glm::mat4 Object::LocalMatrix() const {
  glm::mat4 m = glm::translate(glm::mat4(1.0f), localPosition_);
  m *= glm::mat4_cast(localRotation_);
  return glm::scale(m, localScale_);
}

const glm::mat4& Object::WorldMatrix() const {
  if (stale_ & kWorldStale) {
    // The recursion refreshes the ancestors first, which keeps the rule MarkTransformDirty depends
    // on: a fresh value never sits below a stale one of the same kind.
    world_ = parent_ ? parent_->WorldMatrix() * LocalMatrix() : LocalMatrix();
    stale_ &= ~kWorldStale;
  }
  return world_;
}

glm::vec3 Object::Position() const { return glm::vec3(WorldMatrix()[3]); }

void Object::SetPosition(const glm::vec3& world) {
  SetLocalPosition(parent_ ? parent_->InverseTransformPoint(world) : world);
}

glm::quat Object::Rotation() const {
  if (stale_ & kRotationStale) {
    rotation_ = parent_ ? parent_->Rotation() * localRotation_ : localRotation_;
    stale_ &= ~kRotationStale;
  }
  return rotation_;
}

void Object::SetRotation(const glm::quat& world) {
  SetLocalRotation(parent_ ? glm::inverse(parent_->Rotation()) * world : world);
}

glm::vec3 Object::Euler() const { return QuatToEuler(Rotation()); }
void Object::SetEuler(const glm::vec3& degrees) { SetRotation(EulerToQuat(degrees)); }

glm::vec3 Object::LossyScale() const {
  if (stale_ & kScaleStale) {
    // A product per axis that ignores rotation, so under a turned parent with uneven scale it only
    // approximates what WorldMatrix does.
    lossyScale_ = parent_ ? parent_->LossyScale() * localScale_ : localScale_;
    stale_ &= ~kScaleStale;
  }
  return lossyScale_;
}

glm::vec3 Object::TransformPoint(const glm::vec3& local) const { return glm::vec3(WorldMatrix() * glm::vec4(local, 1.0f)); }

glm::vec3 Object::InverseTransformPoint(const glm::vec3& world) const {
  // Needs a scale other than zero on each axis up to the root, or the matrix has no inverse.
  return glm::vec3(glm::inverse(WorldMatrix()) * glm::vec4(world, 1.0f));
}

// Rotation only: position and scale are left out, so the length is kept.
glm::vec3 Object::TransformDirection(const glm::vec3& local) const { return Rotation() * local; }

}  // namespace engine
