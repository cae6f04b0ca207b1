/*
 * Finds an object by a path of names and gives the screen point of its middle. The search goes
 * depth first from the scene's root, matching the last name on the object and the others on its
 * ancestors. The canvas above the match is laid out and then carries the point from world to
 * screen.
 */
#include "host/common/ShownWidget.h"

#include <string>
#include <vector>

#include "engine/render/ui/Canvas.h"
#include "engine/render/ui/Widget.h"
#include "engine/scene/Object.h"

namespace host {
namespace {

std::vector<std::string_view> SplitPath(std::string_view path) {
  std::vector<std::string_view> names;
  while (!path.empty()) {
    const size_t slash = path.find('/');
    // A slash at the front means an empty name, which is dropped: "/A//B" gives A and B. The names
    // are views into `path` and must not outlive it.
    if (slash != 0) names.push_back(path.substr(0, slash));
    path = slash == std::string_view::npos ? std::string_view() : path.substr(slash + 1);
  }
  return names;
}

// The object's ancestors hold names[0 .. count) in order, the nearest last.
bool AncestorsMatch(const engine::Object& object, const std::vector<std::string_view>& names, size_t count) {
  // Names are used up from the last to the first while climbing, and ancestors that do not match
  // are passed over. For "Grid/Cell 1/Button" the count starts at 2: "Cell 1" has to be met first,
  // then "Grid" somewhere above it.
  for (const engine::Object* o = object.Parent(); o && count > 0; o = o->Parent())
    if (o->Name() == names[count - 1]) --count;
  return count == 0;
}

// A child is tried before its own descendants and before later siblings, which settles who wins
// among equal names. `names` must not be empty.
const engine::Object* FindShown(const engine::Object& under, const std::vector<std::string_view>& names) {
  for (size_t i = 0; i < under.ChildCount(); ++i) {
    const engine::Object& child = under.Child(i);
    // Skipping a child skips everything under it too.
    if (!child.ActiveInHierarchy() || child.PendingDestroy()) continue;
    if (child.Name() == names.back() && AncestorsMatch(child, names, names.size() - 1) &&
        child.GetInParent<engine::Canvas>())
      return &child;
    if (const engine::Object* found = FindShown(child, names)) return found;
  }
  return nullptr;
}

}  // namespace

std::optional<glm::vec2> ShownWidgetPoint(engine::Scene& scene, std::string_view path) {
  const std::vector<std::string_view> names = SplitPath(path);
  if (names.empty()) return std::nullopt;
  const engine::Object* widget = FindShown(scene.Root(), names);
  if (!widget) return std::nullopt;
  // FindShown returns only objects with a canvas at or above them, so this pointer is not null.
  engine::Canvas& canvas = *widget->GetInParent<engine::Canvas>();
  // Layout comes before the rect and the matrix are read, so that the point reflects the current
  // layout.
  canvas.Layout();
  // A widget's middle, wherever its pivot is (a button anchored at its foot has its place there).
  const engine::Widget* rect = widget->Get<engine::Widget>();
  // An object without a Widget has no rect, so its own origin is used.
  const glm::vec2 middle = rect ? rect->LocalRect().Centre() : glm::vec2(0.0f);
  const glm::vec4 world = widget->WorldMatrix() * glm::vec4(middle, 0.0f, 1.0f);
  return canvas.CanvasToScreen(canvas.WorldToCanvas(glm::vec3(world)));
}

}  // namespace host
