/*
 * Turns a co_await into a note on the run's RoutineTask, which the scheduler reads once the
 * coroutine has suspended. Starting a child or ending one fills task->next, so the scheduler's
 * loop goes on at once; waiting on frames, time or a predicate goes through Suspend, which fills
 * leaf and wait and leaves next empty, so the loop ends until a later phase.
 */
#include "engine/routine/Routine.h"

#include <exception>

#include "engine/core/Fault.h"
#include "engine/routine/RoutineScheduler.h"
#include "engine/scene/Time.h"

namespace engine {

void Routine::FinalAwaiter::await_suspend(Handle self) noexcept {
  promise_type& promise = self.promise();
  // A run ended from inside (a fault, or a stop) never hands control back to its caller.
  if (promise.continuation && promise.task && !promise.task->stopped) promise.task->next = promise.continuation;
}

void Routine::ChildAwaiter::await_suspend(Handle parent) noexcept {
  RoutineTask* task = parent.promise().task;
  child.promise().task = task;
  child.promise().continuation = parent;
  task->next = child;
}

void Routine::promise_type::unhandled_exception() noexcept {
  try {
    std::rethrow_exception(std::current_exception());
  } catch (const std::exception& e) {
    ReportFault(std::string("routine ended: ") + e.what());
  } catch (...) {
    ReportFault("routine ended by an unknown exception");
  }
  // Set before the final suspend, so FinalAwaiter sees it and a routine awaiting this one is not
  // resumed.
  if (task) task->stopped = true;
}

namespace detail {

void Suspend(Routine::Handle self, RoutineWait wait) {
  RoutineTask* task = self.promise().task;
  wait.sinceFrame = FrameOf(self);
  // The innermost routine, not the root, is where the run must be resumed.
  task->leaf = self;
  task->wait = std::move(wait);
}

const Time& TimeOf(Routine::Handle self) { return self.promise().task->scheduler->GetTime(); }
uint64_t FrameOf(Routine::Handle self) { return TimeOf(self).frameCount; }

}  // namespace detail

void NextFrame::await_suspend(Routine::Handle self) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Frames;
  wait.frames = count < 1 ? 1 : count;
  detail::Suspend(self, std::move(wait));
}

void Seconds::await_suspend(Routine::Handle self) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::ScaledTime;
  wait.until = detail::TimeOf(self).time + seconds;
  detail::Suspend(self, std::move(wait));
}

void RealSeconds::await_suspend(Routine::Handle self) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::RealTime;
  wait.until = detail::TimeOf(self).unscaledTime + seconds;
  detail::Suspend(self, std::move(wait));
}

void Until::await_suspend(Routine::Handle self) {
  RoutineWait wait;
  wait.kind = RoutineWait::Kind::Predicate;
  // Moving it out is fine here: await_ready has already tested it, and await_resume does not use
  // it.
  wait.predicate = std::move(predicate);
  detail::Suspend(self, std::move(wait));
}

bool RoutineHandle::IsRunning() const {
  auto scheduler = scheduler_.lock();
  // False both when the scheduler's shared pointer is gone and when its destructor has nulled what
  // it points to.
  return scheduler && *scheduler && (*scheduler)->IsRunning(id_);
}

}  // namespace engine
