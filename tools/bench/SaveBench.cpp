/*
 * Times a save store in a scratch folder: setting seventy values, committing after one change, and
 * committing with none. The folder is removed first, so that no earlier run's save is found there.
 */
#include <filesystem>
#include <string>

#include "Bench.h"
#include "engine/store/SaveFormat.h"
#include "engine/store/SaveStore.h"

using namespace engine;

namespace {

// About the size of a player's save: seventy values, a few of them lists.
void FillLikeAPlayer(SaveStore& store, int32_t round) {
  // A new round gives each key a value other than its last one.
  for (int i = 0; i < 60; ++i) store.Set("KEY_VALUE_" + std::to_string(i), round + i);
  for (int i = 0; i < 10; ++i) store.Set("KEY_LIST_" + std::to_string(i), std::vector<int32_t>(20, round));
}

}  // namespace

BENCH_CASE(save_commit) {
  const auto folder = std::filesystem::temp_directory_path() / "arrowfall-bench-save";
  std::filesystem::remove_all(folder);
  {
    // The enclosing block ends the store's life before its folder is removed.
    SaveStore store(folder.string());
    store.Open();
    int32_t round = 0;
    FillLikeAPlayer(store, round);
    store.Commit();
    bench::Report("save set (70 values)", bench::TimePerOp([&] { FillLikeAPlayer(store, ++round); }) * 1e6, "us");
    bench::Report("save commit (70 values, flushed to the device)", bench::TimePerOp([&] {
                    // Without a changed value this would time the same thing as the next figure.
                    store.Set("KEY_VALUE_0", ++round);
                    store.Commit();
                  }) * 1e3, "ms");
    bench::Report("save commit, nothing changed", bench::TimePerOp([&] { store.Commit(); }) * 1e9, "ns");
  }
  std::filesystem::remove_all(folder);
}
