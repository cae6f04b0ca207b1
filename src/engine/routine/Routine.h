#pragma once
// Routines: C++20 coroutines that wait over frames. A routine runs at once up to its first wait;
// the scheduler resumes it in the routine phase of a later frame. A routine may await another,
// which runs at once and hands control back when it ends.
//
// Control passes between a routine and the one it awaits through the scheduler's loop (a
// trampoline) rather than by symmetric transfer, which WebAssembly without tail calls lacks.
//
//   Routine Blink(Ref<Object> lamp) {
//     for (int i = 0; i < 3; ++i) {
//       lamp->SetActive(!lamp->ActiveSelf());
//       co_await Seconds(0.25f);
//     }
//   }
#include <cstddef>
#include <cstdint>
#include <functional>
#include <memory>
#include <utility>

#include "engine/core/Coroutine.h"

namespace engine {

struct Time;
struct RoutineTask;
class RoutineScheduler;

class [[nodiscard]] Routine {
 public:
  struct promise_type;
  using Handle = co::coroutine_handle<promise_type>;

  struct FinalAwaiter {
    bool await_ready() const noexcept { return false; }
    void await_suspend(Handle self) noexcept;
    void await_resume() const noexcept {}
  };

  struct promise_type {
    RoutineTask* task = nullptr;              // the run this frame belongs to
    co::coroutine_handle<> continuation;      // the routine awaiting this one, if any

    Routine get_return_object() { return Routine(Handle::from_promise(*this)); }
    co::suspend_always initial_suspend() noexcept { return {}; }
    FinalAwaiter final_suspend() noexcept { return {}; }
    void return_void() noexcept {}
    void unhandled_exception() noexcept;

    // Frames come from a pool of freed ones of their size (RoutineFrames.cpp): starting a
    // routine in a steady frame allocates nothing.
    static void* operator new(std::size_t size);
    static void operator delete(void* frame, std::size_t size) noexcept;
  };

  Routine() = default;
  Routine(Routine&& other) noexcept : handle_(std::exchange(other.handle_, {})) {}
  Routine& operator=(Routine&& other) noexcept {
    if (this != &other) {
      Destroy();
      handle_ = std::exchange(other.handle_, {});
    }
    return *this;
  }
  Routine(const Routine&) = delete;
  Routine& operator=(const Routine&) = delete;
  ~Routine() { Destroy(); }

  bool Valid() const { return static_cast<bool>(handle_); }
  Handle Release() { return std::exchange(handle_, {}); }

  // co_await child: the child runs now, inside the same run, and the caller resumes when it ends.
  struct ChildAwaiter {
    Handle child;
    bool await_ready() const noexcept { return !child || child.done(); }
    void await_suspend(Handle parent) noexcept;
    void await_resume() const noexcept {}
  };
  ChildAwaiter operator co_await() & noexcept { return ChildAwaiter{handle_}; }
  ChildAwaiter operator co_await() && noexcept { return ChildAwaiter{handle_}; }

 private:
  explicit Routine(Handle handle) : handle_(handle) {}
  void Destroy() {
    if (handle_) handle_.destroy();
    handle_ = {};
  }
  Handle handle_;
};

// What a suspended run waits for.
struct RoutineWait {
  enum class Kind : uint8_t { None, Frames, ScaledTime, RealTime, Predicate };
  Kind kind = Kind::None;
  uint64_t sinceFrame = 0;  // a wait is never met in the frame that began it
  uint64_t frames = 1;
  double until = 0;
  std::function<bool()> predicate;
};

namespace detail {
// Registers the wait on the run of `self` and suspends it.
void Suspend(Routine::Handle self, RoutineWait wait);
const Time& TimeOf(Routine::Handle self);
uint64_t FrameOf(Routine::Handle self);
}  // namespace detail

// co_await NextFrame(): resume in the next frame's routine phase.
struct NextFrame {
  uint64_t count = 1;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};

// co_await Seconds(s): resume in the first frame whose scaled time has passed s seconds from now
// (never the same frame, even for s <= 0).
struct Seconds {
  explicit Seconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};

// co_await RealSeconds(s): as Seconds, on time that the time scale does not slow.
struct RealSeconds {
  explicit RealSeconds(float seconds) : seconds(seconds) {}
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};

// co_await Until(pred): go on at once if pred holds, else test it in each later routine phase.
struct Until {
  explicit Until(std::function<bool()> predicate) : predicate(std::move(predicate)) {}
  std::function<bool()> predicate;
  bool await_ready() const { return predicate(); }
  void await_suspend(Routine::Handle self);
  void await_resume() const noexcept {}
};

// A routine's identity, to stop it or ask whether it still runs.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  bool IsRunning() const;
  uint64_t Id() const { return id_; }
  explicit operator bool() const { return IsRunning(); }

 private:
  friend class RoutineScheduler;
  RoutineHandle(std::weak_ptr<RoutineScheduler*> scheduler, uint64_t id) : scheduler_(std::move(scheduler)), id_(id) {}
  std::weak_ptr<RoutineScheduler*> scheduler_;
  uint64_t id_ = 0;
};

}  // namespace engine
