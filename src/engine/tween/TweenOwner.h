#pragma once
// Whose life a tween or a callback hangs on. A tween whose owner is gone ends quietly; a callback
// whose owner is gone never runs. Any weak handle will do: an object, a component, a widget.
#include <functional>
#include <memory>
#include <type_traits>

#include "engine/core/Handle.h"

namespace engine {

class TweenOwner {
 public:
  TweenOwner() = default;  // nobody: lives as long as the tween library
  template <class T>
  TweenOwner(const Ref<T>& ref) : life_(ref.Flag()), bound_(true) {}
  template <class T, class = std::enable_if_t<std::is_base_of_v<Living, T>>>
  TweenOwner(T& living) : life_(living.Life()), bound_(true) {}

  bool Bound() const { return bound_; }
  // A handle that was already dead (or null) when it was given counts as gone.
  bool Gone() const { return bound_ && !(life_ && life_->alive); }
  const std::shared_ptr<LifeFlag>& Life() const { return life_; }
  bool Is(const std::shared_ptr<LifeFlag>& life) const { return bound_ && life_ && life_ == life; }
  void Reset() {
    life_.reset();
    bound_ = false;
  }

 private:
  std::shared_ptr<LifeFlag> life_;
  bool bound_ = false;
};

// A callback and the owner it belongs to.
struct TweenCallback {
  std::function<void()> fn;
  TweenOwner owner;

  explicit operator bool() const { return static_cast<bool>(fn); }
  // Runs unless the owner is gone; a fault inside ends only this callback.
  void Run() const;
  void Reset() {
    fn = nullptr;
    owner.Reset();
  }
};

}  // namespace engine
