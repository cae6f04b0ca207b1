/*
 * Runs a child program with its output on a pipe, reads that output by lines under a deadline, and
 * waits for or stops the child. Bytes read past a line's end stay in m_pending for the next read,
 * and m_reaped records that the exit status has been collected. Free functions beside it read a
 * process's CPU time and memory from /proc, find a port number in a line, and raise the open file
 * limit.
 */
#include "ChildProcess.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstring>
#include <fstream>
#include <sstream>
#include <stdexcept>
#include <thread>

namespace roomsbench {

namespace {

constexpr auto kReapPoll = std::chrono::milliseconds(20);

// Never negative, because poll takes a negative timeout as a wait without end.
int64_t MsLeft(std::chrono::steady_clock::time_point deadline) {
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
  return left.count() > 0 ? left.count() : 0;
}

}  // namespace

ChildProcess::ChildProcess(const std::vector<std::string>& argv, const std::string& folder, bool withErrors) {
  int pipeFds[2];
  // Close-on-exec keeps these two descriptors out of every program started later; a stray copy of
  // the write end would hold back the end of output. The copies made by dup2 do not carry the
  // flag, so the child keeps its stdout.
  if (pipe2(pipeFds, O_CLOEXEC) != 0) throw std::runtime_error("pipe: " + std::string(std::strerror(errno)));
  // Built before the fork, since allocating in the child could hang if another thread held the
  // heap's lock. The pointers lead into argv's strings, and execvp needs the closing null.
  std::vector<char*> args;
  for (const std::string& arg : argv) args.push_back(const_cast<char*>(arg.c_str()));
  args.push_back(nullptr);
  m_pid = fork();
  if (m_pid < 0) throw std::runtime_error("fork: " + std::string(std::strerror(errno)));
  if (m_pid == 0) {
    dup2(pipeFds[1], STDOUT_FILENO);
    if (withErrors) dup2(pipeFds[1], STDERR_FILENO);
    // _exit leaves the parent's exit handlers and its copied stdio buffers alone. Status 126 means
    // the folder could not be entered, 127 that the program could not be started.
    if (!folder.empty() && chdir(folder.c_str()) != 0) _exit(126);
    execvp(args[0], args.data());
    _exit(127);
  }
  // While the parent held a write end itself, read would never report the end of output.
  close(pipeFds[1]);
  m_out = pipeFds[0];
}

ChildProcess::~ChildProcess() {
  Stop();
  if (m_out >= 0) close(m_out);
}

// Returns nothing on a timeout, at the end of output or on an error alike; an unfinished line
// stays in m_pending.
std::optional<std::string> ChildProcess::ReadLine(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  for (;;) {
    // Looked for before polling: if "a\nb\nc" arrives at once, this call returns "a", the next
    // returns "b" without reading, and "c" waits for its newline.
    if (const size_t end = m_pending.find('\n'); end != std::string::npos) {
      std::string line = m_pending.substr(0, end);
      m_pending.erase(0, end + 1);
      return line;
    }
    pollfd readable{.fd = m_out, .events = POLLIN};
    if (poll(&readable, 1, static_cast<int>(MsLeft(deadline))) <= 0) return std::nullopt;
    char chunk[4096];
    const ssize_t got = read(m_out, chunk, sizeof chunk);
    if (got <= 0) return std::nullopt;
    m_pending.append(chunk, size_t(got));
  }
}

// One deadline covers all the lines together. A last line without a newline is added as it stands.
std::string ChildProcess::ReadToEnd(std::chrono::milliseconds timeout) {
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  std::string all;
  while (auto line = ReadLine(std::chrono::milliseconds(MsLeft(deadline)))) all += *line + "\n";
  return all + m_pending;
}

// Does not block. Once the child is reaped the system may give its pid to another process, so
// m_reaped keeps the pid from being waited for or signalled again.
bool ChildProcess::Reap(int* status) {
  if (m_reaped) return true;
  if (waitpid(m_pid, status, WNOHANG) != m_pid) return false;
  m_reaped = true;
  return true;
}

// A child still running at the deadline is stopped, and -1 is returned, as it is for one ended by
// a signal.
int ChildProcess::Wait(std::chrono::milliseconds timeout) {
  if (m_pid <= 0) return -1;
  const auto deadline = std::chrono::steady_clock::now() + timeout;
  int status = 0;
  while (!Reap(&status)) {
    if (MsLeft(deadline) == 0) {
      Stop();
      return -1;
    }
    std::this_thread::sleep_for(kReapPoll);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

// Asks with SIGTERM and, after the grace time, ends the child with SIGKILL. That cannot be caught,
// so the wait after it may block.
int ChildProcess::Stop(std::chrono::milliseconds grace) {
  if (m_pid <= 0 || m_reaped) return -1;
  int status = 0;
  kill(m_pid, SIGTERM);
  const auto deadline = std::chrono::steady_clock::now() + grace;
  while (!Reap(&status)) {
    if (MsLeft(deadline) == 0) {
      kill(m_pid, SIGKILL);
      waitpid(m_pid, &status, 0);
      m_reaped = true;
      return -1;
    }
    std::this_thread::sleep_for(kReapPoll);
  }
  return WIFEXITED(status) ? WEXITSTATUS(status) : -1;
}

double CpuSeconds(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/stat");
  std::string stat((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
  // The command name may hold spaces: the fields counted here start after its closing bracket,
  // with the state as field 3; utime and stime are fields 14 and 15.
  const size_t close = stat.rfind(')');
  if (close == std::string::npos) return 0;
  // Skips the bracket and the space after it: in "42 (a b) S 1" reading starts at "S". At 100
  // ticks a second, 250 ticks come out as 2.5 s.
  std::istringstream fields(stat.substr(close + 2));
  std::string field;
  double ticks = 0;
  for (int index = 3; index <= 15 && fields >> field; ++index)
    if (index >= 14) ticks += std::stod(field);
  return ticks / double(sysconf(_SC_CLK_TCK));
}

// A line of "VmRSS: 2048 kB" gives 2097152; a process without that line, or already gone, gives 0.
size_t ResidentBytes(pid_t pid) {
  std::ifstream in("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("VmRSS:", 0) == 0) return size_t(std::stoull(line.substr(6))) * 1024;  // in kB
  return 0;
}

// Takes the last "port " in the line: "listening on port 7000" gives 7000, and text that does not
// start with a number there gives nothing.
std::optional<unsigned> PortIn(const std::string& line) {
  const size_t at = line.rfind("port ");
  if (at == std::string::npos) return std::nullopt;
  try {
    return unsigned(std::stoul(line.substr(at + 5)));
  } catch (const std::exception&) {
    return std::nullopt;
  }
}

size_t RaiseOpenFileLimit() {
  rlimit limit{};
  getrlimit(RLIMIT_NOFILE, &limit);
  limit.rlim_cur = limit.rlim_max;
  setrlimit(RLIMIT_NOFILE, &limit);
  // Read back, so that the result is the limit in force even if raising it failed.
  getrlimit(RLIMIT_NOFILE, &limit);
  return size_t(limit.rlim_cur);
}

}  // namespace roomsbench
