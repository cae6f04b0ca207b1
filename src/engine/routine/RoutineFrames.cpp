// Routine frames, kept when a routine ends for the next one of a similar size. Sizes are rounded
// up to a step, each step has its own list of free frames, and a frame larger than the last step
// goes to the heap as usual. The lists only grow to the most frames alive at once.
//
// Under the address sanitizer every frame goes to the heap, so a use after the end is still seen.
#include <array>
#include <new>

#include "engine/routine/Routine.h"

#if defined(__has_feature)
#if __has_feature(address_sanitizer)
#define ARROWFALL_ROUTINE_FRAMES_ON_HEAP 1
#endif
#endif
#if defined(__SANITIZE_ADDRESS__)
#define ARROWFALL_ROUTINE_FRAMES_ON_HEAP 1
#endif

namespace engine {
namespace {

constexpr std::size_t kSizeStep = 64;
constexpr std::size_t kSizeSteps = 32;  // frames up to 2 KiB are kept

struct FreeFrame {
  FreeFrame* next;
};

// Per thread: a game runs its routines on one, and tests may run scenes on several.
thread_local std::array<FreeFrame*, kSizeSteps> t_free{};

std::size_t StepOf(std::size_t size) { return (size + kSizeStep - 1) / kSizeStep; }

}  // namespace

void* Routine::promise_type::operator new(std::size_t size) {
#ifndef ARROWFALL_ROUTINE_FRAMES_ON_HEAP
  const std::size_t step = StepOf(size);
  if (step > 0 && step <= kSizeSteps) {
    if (FreeFrame* f = t_free[step - 1]) {
      t_free[step - 1] = f->next;
      return f;
    }
    return ::operator new(step * kSizeStep);
  }
#endif
  return ::operator new(size);
}

void Routine::promise_type::operator delete(void* frame, std::size_t size) noexcept {
#ifndef ARROWFALL_ROUTINE_FRAMES_ON_HEAP
  const std::size_t step = StepOf(size);
  if (step > 0 && step <= kSizeSteps) {
    auto* f = static_cast<FreeFrame*>(frame);
    f->next = t_free[step - 1];
    t_free[step - 1] = f;
    return;
  }
#endif
  ::operator delete(frame);
}

}  // namespace engine
