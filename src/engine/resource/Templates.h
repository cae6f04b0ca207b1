#pragma once
// Templates: object trees made by resource path. Content code registers a builder for a path (a
// function that builds a detached tree); Instantiate builds it and attaches it, so that every
// creation step of the tree runs inside the call and sees the whole tree in place.
//
//   templates.Register("Prefab/Arrow", [] { auto arrow = Object::MakeDetached("Arrow"); ...; return arrow; });
//   Object* arrow = templates.Instantiate("Prefab/Arrow", &quiver, launchPoint, facing);
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <unordered_map>

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>

#include "engine/scene/Scene.h"

namespace engine {

class Templates {
 public:
  using Builder = std::function<std::unique_ptr<Object>()>;
  // Runs on the finished detached tree just before it is attached, to add what the caller owns
  // (a network view, say) so that the tree's creation steps already see it.
  using Prepare = std::function<void(Object&)>;

  explicit Templates(Scene& scene) : scene_(scene) {}

  // A second builder for the same path replaces the first.
  void Register(std::string path, Builder builder);
  bool Has(std::string_view path) const { return builders_.count(std::string(path)) != 0; }

  // Builds the tree at `path` under `parent` (the scene's top level when null), its root placed at a
  // world position and rotation. A path without a builder is logged and gives nullptr.
  Object* Instantiate(std::string_view path, Object* parent, const glm::vec3& position, const glm::quat& rotation,
                      const Prepare& prepare = {});
  // As above, keeping the pose the builder gave as the pose under the parent.
  Object* Instantiate(std::string_view path, Object* parent = nullptr);

 private:
  std::unique_ptr<Object> Build(std::string_view path) const;

  Scene& scene_;
  std::unordered_map<std::string, Builder> builders_;
};

}  // namespace engine
