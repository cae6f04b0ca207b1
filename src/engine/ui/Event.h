#pragma once
// An event that widgets raise and anything may listen to. Listeners are added and removed by the
// id Add returns; a listener added or removed while the event runs takes effect from the next run.
// A listener that faults (a dead handle) ends alone: the others still hear the event.
//
//   const ListenerId id = button.onClick.Add([] { ... });
//   button.onClick.Add(Ref<Shop>(shop), &Shop::Buy, kItemBow);   // skipped once the shop is gone
//   button.onClick.Remove(id);
#include <cstdint>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Fault.h"
#include "engine/core/Handle.h"

namespace engine {

using ListenerId = uint32_t;

template <class... Args>
class Event {
 public:
  using Listener = std::function<void(Args...)>;

  ListenerId Add(Listener listener) {
    listeners_.push_back({++lastId_, std::move(listener)});
    return lastId_;
  }

  // A member of an object held weakly, with extra arguments bound after the event's own.
  template <class T, class Method, class... Bound>
  ListenerId Add(Ref<T> owner, Method method, Bound... bound) {
    return Add([owner, method, bound...](Args... args) {
      if (T* target = owner.TryGet()) (target->*method)(args..., bound...);
    });
  }

  bool Remove(ListenerId id) {
    for (auto it = listeners_.begin(); it != listeners_.end(); ++it)
      if (it->id == id) {
        listeners_.erase(it);
        return true;
      }
    return false;
  }
  void Clear() { listeners_.clear(); }
  size_t Count() const { return listeners_.size(); }

  void Invoke(Args... args) const {
    // A copy: a listener may add or remove listeners, or destroy the widget that owns the event.
    const std::vector<Entry> now = listeners_;
    for (const Entry& e : now) RunGuarded("ui event listener", [&] { e.fn(args...); });
  }

 private:
  struct Entry {
    ListenerId id;
    Listener fn;
  };
  std::vector<Entry> listeners_;
  ListenerId lastId_ = 0;
};

}  // namespace engine
