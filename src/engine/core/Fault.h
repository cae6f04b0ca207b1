#pragma once
// Faults: uses of something that is already gone (a dead handle, a destroyed target).
// A fault is never undefined behaviour: it is reported on stderr, counted, and ends the one
// callback that made it. Tests fail on any fault.
#include <exception>
#include <string>
#include <string_view>

namespace engine {

// Thrown by a dead handle's access; caught by whatever runs the callback (update, routine step,
// tween callback), which ends that callback only.
class DeadHandleError : public std::exception {
 public:
  explicit DeadHandleError(std::string what) : what_(std::move(what)) {}
  const char* what() const noexcept override { return what_.c_str(); }

 private:
  std::string what_;
};

void ReportFault(std::string_view what);
int FaultCount();
void ResetFaultCount();

// Runs fn, turning a dead-handle error (or any other exception) into a reported fault.
// Returns false when the callback was ended by a fault.
template <class Fn>
bool RunGuarded(std::string_view where, Fn&& fn) {
  try {
    fn();
    return true;
  } catch (const DeadHandleError& e) {
    ReportFault(std::string(where) + ": " + e.what());
  } catch (const std::exception& e) {
    ReportFault(std::string(where) + ": exception: " + e.what());
  }
  return false;
}

}  // namespace engine
