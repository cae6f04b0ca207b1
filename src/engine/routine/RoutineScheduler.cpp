/*
 * Keeps the runs in start order and drives them. Start and Step both lead to Resume, which runs
 * coroutine frames in a loop until one suspends on a wait or the root ends. A stop only sets a
 * flag on a run that is executing, and Finish destroys the frames once control is back in Resume.
 * Stopped tasks keep their place until the outermost Step compacts the list and moves them to the
 * spares that Start reuses.
 */
#include "engine/routine/RoutineScheduler.h"

#include <algorithm>

#include "engine/core/Fault.h"
#include "engine/scene/Time.h"

namespace engine {
namespace {
// Frame times are sums of 1/60: allow for the rounding so that 60 frames make one second.
constexpr double kTimeSlack = 1e-9;
}  // namespace

RoutineScheduler::RoutineScheduler(const Time& time)
    : time_(time), self_(std::make_shared<RoutineScheduler*>(this)) {}

RoutineScheduler::~RoutineScheduler() {
  *self_ = nullptr;
  StopAll();
}

RoutineHandle RoutineScheduler::Start(Routine routine, const void* owner, std::shared_ptr<LifeFlag> ownerLife) {
  if (!routine.Valid()) return {};
  std::unique_ptr<RoutineTask> task;
  if (!spare_.empty()) {
    task = std::move(spare_.back());
    spare_.pop_back();
  } else {
    task = std::make_unique<RoutineTask>();
  }
  RoutineTask& run = *task;
  run = RoutineTask{};
  run.id = nextId_++;
  run.owner = owner;
  run.ownerLife = std::move(ownerLife);
  run.root = routine.Release();
  run.root.promise().task = &run;
  run.scheduler = this;
  // Listed before its first stretch runs, so code in that stretch can already find or stop the run
  // by id or owner.
  tasks_.push_back(std::move(task));
  const RoutineHandle handle(self_, run.id);
  Resume(run);  // synchronously, up to the first wait
  return handle;
}

void RoutineScheduler::Resume(RoutineTask& task) {
  co::coroutine_handle<> next = task.leaf ? task.leaf : co::coroutine_handle<>(task.root);
  task.leaf = {};
  task.wait = RoutineWait{};
  task.running = true;
  while (next) {
    // Emptied before the resume, so a value found afterwards was set by that resume: a child to
    // start or a parent to go on with. Empty means the run is waiting or over.
    task.next = {};
    next.resume();
    next = task.stopped ? co::coroutine_handle<>() : task.next;
  }
  task.next = {};
  task.running = false;
  if (task.stopped || !task.root || task.root.done()) Finish(task);
}

void RoutineScheduler::Finish(RoutineTask& task) {
  task.stopped = true;
  task.leaf = {};
  task.wait.predicate = nullptr;
  if (task.root) {
    // Destroying the root frame destroys the routines it awaits, which it owns.
    Routine::Handle root = task.root;
    // Cleared before the destroy, since destructors of the routine's locals may call back into the
    // scheduler, and a second Finish must find no root.
    task.root = {};
    root.destroy();
  }
}

void RoutineScheduler::Stop(uint64_t id) {
  for (auto& task : tasks_) {
    if (task->id != id || task->stopped) continue;
    task->stopped = true;
    if (!task->running) Finish(*task);  // a running one finishes when it next waits
    return;
  }
}

void RoutineScheduler::StopAllOf(const void* owner) {
  // By index, because finishing a run can execute code that starts another and grows the vector.
  // The task itself is on the heap, so the reference outlasts a reallocation.
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.owner != owner || task.stopped) continue;
    task.stopped = true;
    if (!task.running) Finish(task);
  }
}

void RoutineScheduler::StopAll() {
  for (size_t i = 0; i < tasks_.size(); ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.stopped) continue;
    task.stopped = true;
    if (!task.running) Finish(task);
  }
}

bool RoutineScheduler::IsRunning(uint64_t id) const {
  for (const auto& task : tasks_)
    if (task->id == id) return !task->stopped;
  return false;
}

size_t RoutineScheduler::Count() const {
  return static_cast<size_t>(std::count_if(tasks_.begin(), tasks_.end(), [](const auto& t) { return !t->stopped; }));
}

bool RoutineScheduler::WaitMet(const RoutineTask& task) const {
  const RoutineWait& wait = task.wait;
  if (time_.frameCount <= wait.sinceFrame) return false;
  switch (wait.kind) {
    case RoutineWait::Kind::None:
      return true;
    case RoutineWait::Kind::Frames:
      // A wait of 3 frames begun in frame 10 is met in frame 13.
      return time_.frameCount >= wait.sinceFrame + wait.frames;
    case RoutineWait::Kind::ScaledTime:
      return time_.time + kTimeSlack >= wait.until;
    case RoutineWait::Kind::RealTime:
      return time_.unscaledTime + kTimeSlack >= wait.until;
    case RoutineWait::Kind::Predicate:
      return wait.predicate && wait.predicate();
  }
  return false;
}

void RoutineScheduler::Step() {
  ++stepping_;
  const size_t count = tasks_.size();  // runs started during this phase wait for the next frame
  for (size_t i = 0; i < count; ++i) {
    RoutineTask& task = *tasks_[i];
    if (task.stopped || task.running || !task.root) continue;
    // A run given no life flag ends here as well, at the first Step that reaches it.
    if (!task.ownerLife || !task.ownerLife->alive) {
      Finish(task);
      continue;
    }
    bool met = false;
    if (!RunGuarded("routine wait", [&] { met = WaitMet(task); })) {
      Finish(task);
      continue;
    }
    if (met) Resume(task);
  }
  --stepping_;
  // A nested Step must not compact, as the outer loop still indexes the list up to its old count.
  if (stepping_ == 0) Compact();
}

void RoutineScheduler::Compact() {
  // In place and in order, without the buffer std::stable_partition may allocate.
  size_t kept = 0;
  for (size_t i = 0; i < tasks_.size(); ++i) {
    if (tasks_[i]->stopped) {
      tasks_[i]->ownerLife.reset();
      spare_.push_back(std::move(tasks_[i]));
    } else {
      // With A, stopped B and C, C moves into B's slot and the resize below leaves two.
      if (kept != i) tasks_[kept] = std::move(tasks_[i]);
      ++kept;
    }
  }
  tasks_.resize(kept);
}

}  // namespace engine
