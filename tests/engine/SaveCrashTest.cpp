// A writer killed at any moment leaves a save that loads as its old or its new state, whole.
#include <gtest/gtest.h>

#ifdef __EMSCRIPTEN__

TEST(SaveCrashTest, AWriterKilledAtRandomMomentsAlwaysLeavesTheOldOrTheNewWholeState) {
  GTEST_SKIP() << "the browser has no processes to kill";
}

#else
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <random>
#include <string>

#include "engine/store/SaveStore.h"
#include "support/TempDir.h"

using namespace engine;

namespace {

constexpr int32_t kStartCoins = 1000000;
constexpr int kRuns = 300;
// A writer lives for up to this many commits after its start, so kills land all through them.
constexpr double kLongestLifeInCommits = 3.0;

// One state of the save, all of it derived from one counter, so that a mix of two states shows.
void WriteState(SaveStore& store, int32_t n) {
  store.Set("count", n);
  store.Set("coins", kStartCoins - n);
  store.Set("bought", std::vector<int32_t>(static_cast<size_t>(n % 64), n));
  store.Set("note", std::string(static_cast<size_t>(n % 200), 'x') + std::to_string(n));
  store.Set("echo", n);
}

::testing::AssertionResult IsWholeState(SaveStore& store) {
  const int32_t n = store.Get<int32_t>("count");
  const bool whole = store.Get<int32_t>("coins", kStartCoins) == kStartCoins - n && store.Get<int32_t>("echo") == n &&
                     store.Get<std::vector<int32_t>>("bought") == std::vector<int32_t>(static_cast<size_t>(n % 64), n) &&
                     store.Get<std::string>("note", std::string(static_cast<size_t>(n % 200), 'x') + std::to_string(n)) ==
                         std::string(static_cast<size_t>(n % 200), 'x') + std::to_string(n);
  if (whole) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "the save mixes states around count " << n;
}

// Seconds one commit takes on this disk: a flush to the device is slow on some, free on others.
double SecondsPerCommit(const std::string& folder) {
  constexpr int kTrials = 5;
  SaveStore store(folder);
  store.Open();
  const auto start = std::chrono::steady_clock::now();
  for (int n = 0; n < kTrials; ++n) {
    WriteState(store, n);
    store.Commit();
  }
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / kTrials;
}

// Tells the parent through `ready` when its load is done, then commits new states until killed.
[[noreturn]] void CommitForever(const std::string& folder, int ready) {
  SaveStore store(folder);
  store.Open();
  const char byte = 1;
  if (::write(ready, &byte, 1) != 1) ::_exit(1);
  for (int32_t n = store.Get<int32_t>("count") + 1;; ++n) {
    WriteState(store, n);
    store.Commit();
  }
}

TEST(SaveCrashTest, AWriterKilledAtRandomMomentsAlwaysLeavesTheOldOrTheNewWholeState) {
  testsupport::TempDir dir, scratch;
  const std::string folder = dir.Path().string();
  const double longestLife = kLongestLifeInCommits * SecondsPerCommit(scratch.Path().string());
  std::mt19937 random(20261229);
  std::uniform_real_distribution<double> life(0.0, longestLife);
  int32_t lastCount = 0;
  int advanced = 0;
  for (int run = 0; run < kRuns; ++run) {
    int ready[2];
    ASSERT_EQ(::pipe(ready), 0);
    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) CommitForever(folder, ready[1]);
    char byte = 0;
    const bool started = ::read(ready[0], &byte, 1) == 1;
    ::usleep(static_cast<useconds_t>(life(random) * 1e6));
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::close(ready[0]);
    ::close(ready[1]);
    ASSERT_TRUE(started) << "run " << run << ": the writer did not start";

    SaveStore store(folder);
    const SaveLoadOutcome outcome = store.Open().outcome;
    ASSERT_TRUE(outcome == SaveLoadOutcome::Loaded || (outcome == SaveLoadOutcome::Fresh && lastCount == 0))
        << "run " << run << ": the load had to recover (" << static_cast<int>(outcome) << ")";
    ASSERT_TRUE(IsWholeState(store)) << "run " << run;
    const int32_t count = store.Get<int32_t>("count");
    ASSERT_GE(count, lastCount) << "run " << run << ": a commit was lost";
    advanced += count > lastCount;
    lastCount = count;
  }
  EXPECT_GT(advanced, kRuns / 4) << "too few runs got as far as a commit to test anything";
}

}  // namespace

#endif
