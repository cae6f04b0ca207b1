#pragma once
// A program the benchmark starts and stops itself: started with its stdout on a pipe, ended by
// its own process id (SIGTERM, then SIGKILL if it lingers), with the readings the figures need
// from /proc.
#include <sys/types.h>

#include <chrono>
#include <optional>
#include <string>
#include <vector>

namespace roomsbench {

class ChildProcess {
 public:
  // Starts argv[0] (a path, or a name looked up on PATH) with the given arguments, in `folder`
  // when given, its stderr on the same pipe when `withErrors`; throws std::runtime_error when it
  // cannot.
  explicit ChildProcess(const std::vector<std::string>& argv, const std::string& folder = {}, bool withErrors = false);
  ~ChildProcess();
  ChildProcess(const ChildProcess&) = delete;
  ChildProcess& operator=(const ChildProcess&) = delete;

  pid_t Pid() const { return m_pid; }

  // The next line of its output, or nothing when it ends or says nothing in time.
  std::optional<std::string> ReadLine(std::chrono::milliseconds timeout);
  // Everything it prints until it exits (or the timeout passes, when it is ended).
  std::string ReadToEnd(std::chrono::milliseconds timeout);
  // Ends it: SIGTERM, then SIGKILL after `grace`; returns its exit status, or -1.
  int Stop(std::chrono::milliseconds grace = std::chrono::seconds(5));
  // Waits for it to exit by itself; -1 when it was still running after `timeout` (then ended).
  int Wait(std::chrono::milliseconds timeout);

 private:
  bool Reap(int* status);

  pid_t m_pid = -1;
  int m_out = -1;
  std::string m_pending;
  bool m_reaped = false;
};

// User plus system CPU seconds of a process, and its resident memory, from /proc.
double CpuSeconds(pid_t pid);
size_t ResidentBytes(pid_t pid);

// The first number after the last "port " in a line such as "server on port 8123".
std::optional<unsigned> PortIn(const std::string& line);

// Lifts this process's limit on open files to the hard limit (children inherit it); returns it.
size_t RaiseOpenFileLimit();

}  // namespace roomsbench
