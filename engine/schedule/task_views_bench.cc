// Task-view figures (printed, never asserted) on a store of 100,000 tasks
// spread over 50 projects (a few archived, a few deleted), due within two
// months either side of today, a quarter of them completed:
//   - a plain pass over the tasks counting the open ones: the baseline, the
//     least any selector must spend;
//   - todayGroups without and with a filter project, the Today view (with
//     the platform's collation for ties);
//   - upcomingSchedule, the Upcoming view's day list;
//   - sidebarCounts and inboxTasks.
// Each figure includes building the per-call project facts, as a call does.
//
//   engine_task_views_bench [--benchmark_filter=...]
#include <benchmark/benchmark.h>

#include <cstdint>
#include <cstdio>
#include <string>

#include "engine/data/materializer.h"
#include "engine/platform/native_platform.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/project_chains.h"
#include "engine/schedule/sidebar_counts.h"
#include "engine/schedule/task_selectors.h"
#include "engine/schedule/today_groups.h"
#include "engine/schedule/upcoming_days.h"

namespace {

using namespace wrenfield;

// Times the task views over one large generated store. Changes writes the store's contents as a
// JSON change list, store() folds that list once and keeps the result, and each benchmark fetches
// the state before its timed loop. Project chains are rebuilt inside the loop where a view needs
// them, so their cost is part of the figure.
constexpr int kTasks = 100'000;
constexpr int kProjects = 50;
constexpr const char* kToday = "2025-03-12";

// Collects field changes as the text of one JSON array, left open until text() is called.
class Changes {
 public:
  void add(const char* entity, const std::string& id, const char* field, const std::string& valueJson) {
    char hlc[40];
    // The counter gives every change its own, rising stamp. Zero padding to 13 digits makes the
    // stamps sort as text in the order they were added.
    std::snprintf(hlc, sizeof hlc, "%013lld-0000-bench", static_cast<long long>(1'741'770'000'000 + count_++));
    // The text starts as "[", so a length of 1 means no entry yet and no comma is due.
    text_ += text_.size() > 1 ? "," : "";
    // The value goes in as raw JSON, so callers quote strings themselves and pass true, null or
    // objects as they are.
    text_ += std::string("{\"hlc\":\"") + hlc + "\",\"entity\":\"" + entity + "\",\"id\":\"" + id + "\",\"field\":\"" +
             field + "\",\"value\":" + valueJson + "}";
  }
  // Closes the array on a copy, so more changes can still be added afterwards.
  std::string text() const { return text_ + "]"; }

 private:
  std::string text_ = "[";
  int64_t count_ = 0;
};

// Escapes nothing, so the text must hold no quotes, backslashes or control characters.
std::string quoted(const std::string& text) { return "\"" + text + "\""; }

data::Materializer& store() {
  // Built on the first call and shared by every benchmark after it; the object is never deleted.
  static data::Materializer* materializer = [] {
    Changes changes;
    for (int p = 0; p < kProjects; ++p) {
      const std::string id = "project-" + std::to_string(p);
      changes.add("project", id, "name", quoted("Project " + std::to_string(p)));
      // Projects 9, 19, 29, 39 and 49 become children of the project numbered one lower.
      if (p % 10 == 9) changes.add("project", id, "parentId", quoted("project-" + std::to_string(p - 1)));
      if (p == 7) changes.add("project", id, "archived", "true");
      if (p == 13) changes.add("project", id, "deleted", "true");
    }
    const int64_t today = *schedule::dayNumberOfDateText(kToday);
    // The fixed seed makes each run build the same store. The draws form one sequence, so adding,
    // removing or reordering a next() call changes all the data after it.
    uint32_t random = 12345;
    const auto next = [&random] { return random = random * 1664525u + 1013904223u; };
    for (int t = 0; t < kTasks; ++t) {
      const std::string id = "task-" + std::to_string(t);
      changes.add("task", id, "title", quoted("Task " + std::to_string(next() % 1000)));
      changes.add("task", id, "createdAt", quoted("2025-01-01T00:00:00.000Z"));
      if (next() % 4 != 0)
        changes.add("task", id, "projectId", quoted("project-" + std::to_string(next() % kProjects)));
      // Offsets run from -60 to +59 days, which is 2025-01-11 to 2025-05-10 for this today.
      const std::string date = schedule::formatCalendarDate(schedule::fromDayNumber(today - 60 + next() % 120));
      // Adding 10 keeps the minutes at two digits, from 09:10 to 09:59, as the HH:MM form needs.
      const std::string time = next() % 2 ? "null" : quoted("09:" + std::to_string(10 + next() % 50));
      changes.add("task", id, "due", "{\"date\":\"" + date + "\",\"time\":" + time + ",\"recurrence\":null}");
      if (next() % 4 == 0) changes.add("task", id, "completedAt", quoted("2025-03-01T10:00:00.000Z"));
    }
    auto* folded = new data::Materializer();
    // Stops the program if the list is rejected, rather than time an incomplete store.
    if (!folded->add(changes.text()).ok()) std::abort();
    folded->state();
    return folded;
  }();
  return *materializer;
}

void BM_PlainPassCountingOpenTasks(benchmark::State& bench) {
  const data::State& state = store().state();
  for (auto _ : bench) {
    size_t open = 0;
    state.tasks().forEach([&](const std::string&, const json::Json& task) {
      const json::Json* completedAt = task.find("completedAt");
      // Reads only the task's own fields, so open tasks of a deleted project are counted here too.
      open += !task.getBool("deleted").value_or(false) && completedAt && completedAt->isNull();
    });
    // Keeps the compiler from dropping the pass as unused work.
    benchmark::DoNotOptimize(open);
  }
}
BENCHMARK(BM_PlainPassCountingOpenTasks)->Unit(benchmark::kMillisecond);

void BM_TodayGroups(benchmark::State& bench) {
  const data::State& state = store().state();
  NativePlatform platform;
  for (auto _ : bench) {
    benchmark::DoNotOptimize(
        schedule::todayGroups(state, schedule::ProjectChains(state), kToday, std::nullopt, platform));
  }
}
BENCHMARK(BM_TodayGroups)->Unit(benchmark::kMillisecond);

void BM_TodayGroupsFiltered(benchmark::State& bench) {
  const data::State& state = store().state();
  NativePlatform platform;
  for (auto _ : bench) {
    // The filter project has a sub-project, project-9.
    benchmark::DoNotOptimize(
        schedule::todayGroups(state, schedule::ProjectChains(state), kToday, "project-8", platform));
  }
}
BENCHMARK(BM_TodayGroupsFiltered)->Unit(benchmark::kMillisecond);

void BM_UpcomingSchedule(benchmark::State& bench) {
  const data::State& state = store().state();
  // The day number is worked out before the loop, so parsing the date is not timed.
  const int64_t today = *schedule::dayNumberOfDateText(kToday);
  for (auto _ : bench) {
    benchmark::DoNotOptimize(schedule::upcomingSchedule(state, schedule::ProjectChains(state), today, today));
  }
}
BENCHMARK(BM_UpcomingSchedule)->Unit(benchmark::kMillisecond);

void BM_SidebarCounts(benchmark::State& bench) {
  const data::State& state = store().state();
  for (auto _ : bench) benchmark::DoNotOptimize(schedule::sidebarCounts(state, schedule::ProjectChains(state), kToday));
}
BENCHMARK(BM_SidebarCounts)->Unit(benchmark::kMillisecond);

void BM_InboxTasks(benchmark::State& bench) {
  const data::State& state = store().state();
  for (auto _ : bench) benchmark::DoNotOptimize(schedule::inboxTasks(state, schedule::ProjectChains(state)));
}
BENCHMARK(BM_InboxTasks)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
