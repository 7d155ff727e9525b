// Layout figures for the day timeline (printed, never asserted):
//   - layoutTimeline of n tasks that all overlap (one cluster of n columns,
//     the case where a column search by scanning would be quadratic), and of
//     n tasks spread over the day in short blocks;
//   - the baseline: sorting the keys of the same n tasks (start, end, id),
//     read beforehand, measured in the same run.
// Each family prints its fitted complexity (expected: N log N).
//
//   engine_timeline_layout_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/schedule/clock_time.h"
#include "engine/planning/test_tasks.h"
#include "engine/planning/timeline_layout.h"

namespace {

using wrenfield::json::Json;
using wrenfield::schedule::formatClockTime;
using wrenfield::schedule::minutesOfClockTime;
using wrenfield::planning::taskDueAt;

std::string idOf(int64_t n) { return "5e1b7c2d-" + std::to_string(n * 2654435761u % 1000000007u); }

std::vector<Json> overlappingTasks(int64_t count) {
  std::vector<Json> tasks;
  for (int64_t i = 0; i < count; ++i) tasks.push_back(taskDueAt(idOf(i), "00:00", "23:59"));
  return tasks;
}

std::vector<Json> spreadTasks(int64_t count) {
  std::vector<Json> tasks;
  for (int64_t i = 0; i < count; ++i) {
    const int start = static_cast<int>(i * 7919 % 1380);
    tasks.push_back(taskDueAt(idOf(i), formatClockTime(start), formatClockTime(start + 15 + i % 45)));
  }
  return tasks;
}

void runLayout(benchmark::State& state, std::vector<Json> (*make)(int64_t)) {
  const std::vector<Json> tasks = make(state.range(0));
  for (auto _ : state) benchmark::DoNotOptimize(wrenfield::planning::layoutTimeline(tasks));
  state.SetComplexityN(state.range(0));
}

void BM_LayoutOverlapping(benchmark::State& state) { runLayout(state, overlappingTasks); }
void BM_LayoutSpread(benchmark::State& state) { runLayout(state, spreadTasks); }

// The sort that layoutTimeline has to do anyway: the same tasks' keys, read
// beforehand, sorted as the layout sorts them.
void BM_SortBaseline(benchmark::State& state) {
  const std::vector<Json> tasks = spreadTasks(state.range(0));
  struct Key {
    int start;
    int end;
    std::string_view id;
  };
  std::vector<Key> keys;
  for (const Json& task : tasks) {
    const Json& due = *task.find("due");
    keys.push_back({*minutesOfClockTime(*due.getString("time")), *minutesOfClockTime(*due.getString("endTime")),
                    *task.getString("id")});
  }
  for (auto _ : state) {
    std::vector<Key> sorted = keys;
    std::stable_sort(sorted.begin(), sorted.end(), [](const Key& a, const Key& b) {
      if (a.start != b.start) return a.start < b.start;
      if (a.end != b.end) return a.end > b.end;
      return a.id < b.id;
    });
    benchmark::DoNotOptimize(sorted);
  }
  state.SetComplexityN(state.range(0));
}

BENCHMARK(BM_LayoutOverlapping)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();
BENCHMARK(BM_LayoutSpread)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();
BENCHMARK(BM_SortBaseline)->RangeMultiplier(4)->Range(1 << 10, 1 << 16)->Complexity();

}  // namespace

BENCHMARK_MAIN();
