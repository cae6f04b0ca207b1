#pragma once
// Weak handles. Everything that can outlive what it points at holds a Ref<T>: it tests false once
// the object is gone, and using it then throws DeadHandleError (a reported fault), never a crash.
#include <memory>
#include <type_traits>
#include <typeinfo>

#include "engine/core/Fault.h"

namespace engine {

struct LifeFlag {
  bool alive = true;
};

// Base of everything a Ref can point at. The flag outlives the object for as long as a Ref holds it.
class Living {
 public:
  Living() : life_(std::make_shared<LifeFlag>()) {}
  Living(const Living&) = delete;
  Living& operator=(const Living&) = delete;
  virtual ~Living() { life_->alive = false; }

  const std::shared_ptr<LifeFlag>& Life() const { return life_; }
  bool Alive() const { return life_->alive; }

 protected:
  // Marks the object gone ahead of its destructor (destruction runs callbacks in between).
  void MarkDead() { life_->alive = false; }

 private:
  std::shared_ptr<LifeFlag> life_;
};

[[noreturn]] void ThrowDeadHandle(const std::type_info& type);

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* target) : ptr_(target), life_(target ? target->Life() : nullptr) {}
  Ref(T& target) : Ref(&target) {}
  template <class U, class = std::enable_if_t<std::is_convertible_v<U*, T*>>>
  Ref(const Ref<U>& other) : ptr_(other.Unchecked()), life_(other.Flag()) {}

  explicit operator bool() const { return IsAlive(); }
  bool IsAlive() const { return ptr_ != nullptr && life_ && life_->alive; }

  // Checked access: a dead handle throws DeadHandleError, which ends the current callback.
  T* Get() const {
    if (!IsAlive()) ThrowDeadHandle(typeid(T));
    return ptr_;
  }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }

  // nullptr when dead; for code that tests rather than trusts.
  T* TryGet() const { return IsAlive() ? ptr_ : nullptr; }

  template <class U>
  Ref<U> As() const {
    Ref<U> out;
    if (T* p = TryGet()) out = Ref<U>(dynamic_cast<U*>(p));
    return out;
  }

  void Reset() {
    ptr_ = nullptr;
    life_.reset();
  }

  // Two handles are equal when they name the same object (dead ones compare by identity too).
  template <class U>
  bool operator==(const Ref<U>& other) const {
    return static_cast<const void*>(ptr_) == static_cast<const void*>(other.Unchecked()) &&
           life_ == other.Flag();
  }
  bool operator==(std::nullptr_t) const { return !IsAlive(); }

  // For conversions and containers only: no liveness check.
  T* Unchecked() const { return ptr_; }
  const std::shared_ptr<LifeFlag>& Flag() const { return life_; }

 private:
  T* ptr_ = nullptr;
  std::shared_ptr<LifeFlag> life_;
};

}  // namespace engine
