#pragma once
// A scene object: a name, a place in the hierarchy, a transform and components.
//
// Space is left-handed: y up, +z forward (the camera looks along +z), yaw 90 faces +x.
// Euler angles are in degrees and apply in the order z, x, y.
#include <array>
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/core/Handle.h"
#include "engine/scene/Component.h"

namespace engine {

class Scene;

// Lists of components that one engine system reads on every pass over the tree. A component
// joins its list while it is enabled on an active object (Component::OnJoin), so a pass reads
// just those, in component order, with no search and no cast.
enum class ComponentList : uint8_t { Drawing, ContactListeners, Count };

class Object : public Living {
 public:
  ~Object() override;

  const std::string& Name() const { return name_; }
  void SetName(std::string name) { name_ = std::move(name); }
  const std::string& Tag() const { return tag_; }
  void SetTag(std::string tag) { tag_ = std::move(tag); }
  int Layer() const { return layer_; }
  void SetLayer(int layer) { layer_ = layer; }

  Scene* GetScene() const { return scene_; }
  // Attached to a scene; a detached tree is being built and is never active in the hierarchy.
  bool InScene() const { return scene_ != nullptr; }

  // ---- hierarchy
  Object* Parent() const { return parent_; }
  size_t ChildCount() const { return children_.size(); }
  Object& Child(size_t index) const { return *children_[index]; }
  size_t SiblingIndex() const;
  void SetSiblingIndex(size_t index);
  // Finds a descendant by a path of names, "Panel/Button/Label".
  Object* Find(std::string_view path) const;
  // Depth-first search of the whole subtree (this object excluded) for a name.
  Object* FindDeep(std::string_view name) const;
  bool IsDescendantOf(const Object& other) const;

  // Creates a child. Components added to it run their creation step at once when it is active.
  Object& CreateChild(std::string name);
  // Moves this object under `parent` (nullptr: the scene root). With keepWorldPose the world
  // position, rotation and scale stay; otherwise the local values stay.
  void SetParent(Object* parent, bool keepWorldPose = true);
  // Takes ownership of a detached tree and attaches it under this object.
  Object& Adopt(std::unique_ptr<Object> tree);

  // ---- activity
  bool ActiveSelf() const { return activeSelf_; }
  bool ActiveInHierarchy() const { return activeInHierarchy_; }
  void SetActive(bool active);
  bool PendingDestroy() const { return pendingDestroy_; }

  // ---- transform, local
  const glm::vec3& LocalPosition() const { return localPosition_; }
  void SetLocalPosition(const glm::vec3& p);
  const glm::vec3& LocalEuler() const;
  void SetLocalEuler(const glm::vec3& degrees);
  glm::quat LocalRotation() const { return localRotation_; }
  void SetLocalRotation(const glm::quat& q);
  const glm::vec3& LocalScale() const { return localScale_; }
  void SetLocalScale(const glm::vec3& s);
  void SetLocalScale(float s) { SetLocalScale(glm::vec3(s)); }

  // ---- transform, world
  glm::vec3 Position() const;
  void SetPosition(const glm::vec3& world);
  glm::quat Rotation() const;
  void SetRotation(const glm::quat& world);
  glm::vec3 Euler() const;  // world rotation as Euler degrees (z, x, y order)
  void SetEuler(const glm::vec3& degrees);
  glm::vec3 LossyScale() const;
  const glm::mat4& WorldMatrix() const;
  glm::mat4 LocalMatrix() const;

  glm::vec3 TransformPoint(const glm::vec3& local) const;
  glm::vec3 InverseTransformPoint(const glm::vec3& world) const;
  glm::vec3 TransformDirection(const glm::vec3& local) const;
  glm::vec3 Forward() const { return TransformDirection({0, 0, 1}); }
  glm::vec3 Right() const { return TransformDirection({1, 0, 0}); }
  glm::vec3 Up() const { return TransformDirection({0, 1, 0}); }

  // ---- components
  template <class T, class... Args>
  T& Add(Args&&... args) {
    auto owned = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *owned;
    AttachComponent(std::move(owned));
    return ref;
  }
  template <class T>
  T* Get() const {
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingRemoval_) return t;
    return nullptr;
  }
  template <class T>
  T* GetInChildren(bool includeInactive = false) const {
    if (includeInactive || activeInHierarchy_ || !InScene())
      if (T* t = Get<T>()) return t;
    for (const auto& child : children_)
      if (includeInactive || child->activeSelf_)
        if (T* t = child->GetInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  T* GetInParent() const {
    for (const Object* o = this; o; o = o->parent_)
      if (T* t = o->Get<T>()) return t;
    return nullptr;
  }
  template <class T>
  void GetAllInChildren(std::vector<T*>& out, bool includeInactive = false) const {
    if (!includeInactive && !activeSelf_) return;
    for (const auto& c : components_)
      if (auto* t = dynamic_cast<T*>(c.get()); t && !c->pendingRemoval_) out.push_back(t);
    for (const auto& child : children_) child->GetAllInChildren(out, includeInactive);
  }
  size_t ComponentCount() const { return components_.size(); }
  Component& ComponentAt(size_t i) const { return *components_[i]; }
  // Removes a component at the end of the frame (its OnDisable and OnDestroy run then).
  void RemoveComponent(Component& component);

  // ---- listed components (see ComponentList)
  const std::vector<Component*>& Listed(ComponentList list) const { return lists_[static_cast<size_t>(list)]; }
  void AddToList(ComponentList list, Component& component);
  void RemoveFromList(ComponentList list, Component& component);

  // Detached trees: built first, then adopted, so that every creation step sees the whole tree.
  static std::unique_ptr<Object> MakeDetached(std::string name);

 private:
  friend class Scene;
  friend class Component;

  explicit Object(std::string name) : name_(std::move(name)) {}
  void AttachComponent(std::unique_ptr<Component> component);
  void MarkTransformDirty();
  void RefreshActiveInHierarchy();
  void EnterScene(Scene* scene);
  void DestroyNow();
  // DestroyNow's two walks over the subtree, this object first, then its children last to first.
  void EndComponentsOfSubtree();
  void MarkSubtreeDead();
  void DetachFromParent();
  std::unique_ptr<Object> ReleaseChild(Object& child);

  std::string name_;
  std::string tag_ = "Untagged";
  int layer_ = 0;
  Scene* scene_ = nullptr;
  Object* parent_ = nullptr;
  std::vector<std::unique_ptr<Object>> children_;
  std::vector<std::unique_ptr<Component>> components_;
  std::array<std::vector<Component*>, static_cast<size_t>(ComponentList::Count)> lists_;

  bool activeSelf_ = true;
  bool activeInHierarchy_ = false;
  bool pendingDestroy_ = false;
  bool destroying_ = false;

  glm::vec3 localPosition_{0.0f};
  // A rotation set as a quaternion (a posed bone, every frame) reads its Euler angles back only
  // when they are asked for.
  mutable glm::vec3 localEuler_{0.0f};
  mutable bool eulerStale_ = false;
  glm::quat localRotation_{1.0f, 0.0f, 0.0f, 0.0f};
  glm::vec3 localScale_{1.0f};
  // The world placement, turn and scale, each worked out when first asked for after a change.
  static constexpr uint8_t kWorldStale = 1, kRotationStale = 2, kScaleStale = 4;
  static constexpr uint8_t kAllStale = kWorldStale | kRotationStale | kScaleStale;
  mutable glm::mat4 world_{1.0f};
  mutable glm::quat rotation_{1.0f, 0.0f, 0.0f, 0.0f};
  mutable glm::vec3 lossyScale_{1.0f};
  mutable uint8_t stale_ = kAllStale;
};

// Euler degrees (applied z, then x, then y) to a rotation, and back.
glm::quat EulerToQuat(const glm::vec3& degrees);
glm::vec3 QuatToEuler(const glm::quat& q);

}  // namespace engine
