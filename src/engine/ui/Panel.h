#pragma once
// Layouts as declarations over the kit: a Panel is a place to put widgets, and each call makes
// one widget with its parts, styled from the scene's Theme. Screens are written as these calls,
// apart from the game logic they bind to:
//
//   Panel screen = Panel::Screen(scene, "Shop");
//   Panel card = screen.Card("Card", {.size = {620, 380}});
//   card.Button("Buy", "Buy", {.at = {0, -60}, .look = Look::Primary}).OnClick(shop, &Shop::Buy, kBow);
#include <string>
#include <string_view>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"
#include "engine/render/ui/Image.h"
#include "engine/render/ui/Label.h"
#include "engine/render/ui/Widget.h"
#include "engine/ui/Badge.h"
#include "engine/ui/Button.h"
#include "engine/ui/Dimmer.h"
#include "engine/ui/Gauge.h"
#include "engine/ui/ScrollList.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Tabs.h"
#include "engine/ui/TextInput.h"
#include "engine/ui/Toggle.h"

namespace engine {

class Scene;

// Where a widget goes in its panel: pinned at `anchor` (0..1 of the panel), moved by `at`.
struct Place {
  glm::vec2 at{0.0f};
  glm::vec2 size{0.0f};  // 0: the widget's own default size
  glm::vec2 anchor{0.5f};
  Look look = Look::Plain;
  float textSize = 0;  // 0: the widget's default
};

// A widget just made, for chaining its listeners; converts to a handle to keep.
template <class W>
struct Made {
  W& widget;
  operator Ref<W>() const { return Ref<W>(widget); }
  W* operator->() const { return &widget; }
  template <class... Listener>
  Made& OnClick(Listener&&... l) {
    widget.onClick.Add(std::forward<Listener>(l)...);
    return *this;
  }
  template <class... Listener>
  Made& OnChange(Listener&&... l) {
    widget.onChange.Add(std::forward<Listener>(l)...);
    return *this;
  }
};

class Panel {
 public:
  explicit Panel(Object& object);
  // A panel on a detached tree (a template being built): the scene lends its theme and art.
  Panel(Object& object, const Scene& scene) : object_(object), scene_(&scene) {}
  // A top-level canvas to build a screen on.
  static Panel Screen(Scene& scene, std::string name, int order = 0);

  Object& GetObject() const { return *object_; }
  const Theme& GetTheme() const;

  Panel Group(std::string name, const Place& place);  // an empty rectangle to lay out in
  Panel Card(std::string name, const Place& place);
  Made<Label> Text(std::string name, std::string_view text, const Place& place);
  Made<Image> Picture(std::string name, const Sprite& sprite, const glm::vec4& colour, const Place& place);
  Made<Button> Button(std::string name, std::string_view text, const Place& place);
  Made<Toggle> Toggle(std::string name, const Place& place);
  Made<Switch> Switch(std::string name, const Place& place);
  Made<Slider> Slider(std::string name, const Place& place);
  Made<Tabs> Tabs(std::string name, std::initializer_list<std::string_view> tabs, const Place& place);
  Made<Gauge> Gauge(std::string name, const Place& place);
  // A badge on this panel's top-right corner.
  Made<Badge> Badge(std::string name);
  Made<TextInput> TextInput(std::string name, const Place& place);
  Made<ScrollList> ScrollList(std::string name, const engine::ScrollList::Shape& shape, const Place& place);
  Made<Dimmer> Dimmer(std::string name);
  Made<Blocker> Blocker(std::string name);

  // A popup's frame: a card with a title, a body text and a row for its buttons.
  struct Popup PopupFrame(std::string name, std::string_view title, std::string_view body, const Place& place);

 private:
  Object& Child(std::string name, const Place& place, glm::vec2 defaultSize);
  Panel Sub(Object& o) const { return Panel(o, *scene_); }
  Ref<Object> object_;
  const Scene* scene_;
};

struct Popup {
  Panel frame;
  Ref<Label> title, body;
  Panel buttons;
};

}  // namespace engine
