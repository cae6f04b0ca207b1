#pragma once
// Owns every run of routines in a scene and resumes them in the frame's routine phase.
#include <memory>
#include <vector>

#include "engine/core/Handle.h"
#include "engine/routine/Routine.h"

namespace engine {

struct Time;

struct RoutineTask {
  uint64_t id = 0;
  const void* owner = nullptr;           // the component that started it
  std::shared_ptr<LifeFlag> ownerLife;   // a run never outlives its owner
  Routine::Handle root;
  co::coroutine_handle<> leaf;           // the frame suspended on `wait`
  co::coroutine_handle<> next;           // the frame to run at once (a child starting, a parent going on)
  RoutineWait wait;
  RoutineScheduler* scheduler = nullptr;
  bool running = false;                  // inside resume(): destroyed only once it suspends
  bool stopped = false;
};

class RoutineScheduler {
 public:
  explicit RoutineScheduler(const Time& time);
  ~RoutineScheduler();
  RoutineScheduler(const RoutineScheduler&) = delete;
  RoutineScheduler& operator=(const RoutineScheduler&) = delete;

  RoutineHandle Start(Routine routine, const void* owner, std::shared_ptr<LifeFlag> ownerLife);
  void Stop(uint64_t id);
  void StopAllOf(const void* owner);
  void StopAll();
  bool IsRunning(uint64_t id) const;

  // The routine phase: resume every run whose wait is met.
  void Step();

  const Time& GetTime() const { return time_; }
  size_t Count() const;

 private:
  void Resume(RoutineTask& task);
  void Finish(RoutineTask& task);
  bool WaitMet(const RoutineTask& task) const;
  void Compact();

  const Time& time_;
  std::vector<std::unique_ptr<RoutineTask>> tasks_;
  std::vector<std::unique_ptr<RoutineTask>> spare_;  // reused, so steady frames allocate nothing
  uint64_t nextId_ = 1;
  int stepping_ = 0;
  std::shared_ptr<RoutineScheduler*> self_;  // handles reach the scheduler through this
};

}  // namespace engine
