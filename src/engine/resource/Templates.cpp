/*
 * Runs the builder stored for a path and hands the detached tree to the scene, which takes
 * ownership and leaves the caller a plain pointer. Both Instantiate forms go through Build, so a
 * missing builder and a builder that returns null are logged there and reach the caller as
 * nullptr.
 */
#include "engine/resource/Templates.h"

#include "engine/core/Log.h"

namespace engine {

void Templates::Register(std::string path, Builder builder) { builders_[std::move(path)] = std::move(builder); }

std::unique_ptr<Object> Templates::Build(std::string_view path) const {
  const auto it = builders_.find(std::string(path));
  if (it == builders_.end()) {
    log::Warning("templates: nothing is registered at \"" + std::string(path) + "\"");
    return nullptr;
  }
  std::unique_ptr<Object> tree = it->second();
  if (!tree) log::Warning("templates: the builder of \"" + std::string(path) + "\" gave no object");
  return tree;
}

Object* Templates::Instantiate(std::string_view path, Object* parent, const glm::vec3& position, const glm::quat& rotation,
                               const Prepare& prepare) {
  std::unique_ptr<Object> tree = Build(path);
  if (!tree) return nullptr;
  // The pose is set before the tree is attached, so its creation steps already see it.
  if (parent) {
    tree->SetLocalPosition(parent->InverseTransformPoint(position));
    // Undoes the parent's turn: with the parent at 90 degrees about y and 120 asked for, the local
    // turn is 30.
    tree->SetLocalRotation(glm::inverse(parent->Rotation()) * rotation);
  } else {
    tree->SetLocalPosition(position);
    tree->SetLocalRotation(rotation);
  }
  if (prepare) prepare(*tree);
  return &scene_.Instantiate(std::move(tree), parent);
}

Object* Templates::Instantiate(std::string_view path, Object* parent) {
  std::unique_ptr<Object> tree = Build(path);
  return tree ? &scene_.Instantiate(std::move(tree), parent) : nullptr;
}

}  // namespace engine
