// engine/planning/timeline_layout.cc
//
// One sweep in start order. A cluster closes when a block starts at or after
// its latest end; every column is free then. Within a cluster, columns whose
// last block has ended by the current start go back to a min-heap of free
// columns and stay free for every later block (later blocks start no
// earlier), so the lowest free column costs a heap operation, not a scan.
#include "engine/planning/timeline_layout.h"

#include <algorithm>
#include <functional>
#include <optional>
#include <queue>
#include <string_view>
#include <utility>

#include "engine/planning/task_times.h"
#include "engine/planning/timeline_geometry.h"

namespace wrenfield::planning {
namespace {

struct TimedTask {
  std::string_view id;
  int start = 0;
  int end = 0;
};

std::vector<TimedTask> timedTasks(std::span<const json::Json> tasks) {
  std::vector<TimedTask> timed;
  timed.reserve(tasks.size());
  for (const json::Json& task : tasks) {
    const std::string* id = task.getString("id");
    const std::optional<TaskTimes> times = id ? taskTimes(task) : std::nullopt;
    if (!times) continue;
    timed.push_back(
        {*id, times->start, times->end.value_or(std::min(times->start + kDefaultBlockMinutes, kDayMinutes))});
  }
  return timed;
}

bool placedBefore(const TimedTask& a, const TimedTask& b) {
  if (a.start != b.start) return a.start < b.start;
  if (a.end != b.end) return a.end > b.end;
  return a.id < b.id;
}

template <typename T>
using MinHeap = std::priority_queue<T, std::vector<T>, std::greater<T>>;

class ClusterSweep {
 public:
  explicit ClusterSweep(std::size_t count) { blocks_.reserve(count); }

  void place(const TimedTask& task) {
    if (task.start >= latestEnd_) closeCluster();
    while (!busy_.empty() && busy_.top().first <= task.start) {
      free_.push(busy_.top().second);
      busy_.pop();
    }
    int column = columnsUsed_;
    if (free_.empty()) {
      ++columnsUsed_;
    } else {
      column = free_.top();
      free_.pop();
    }
    busy_.push({task.end, column});
    blocks_.push_back({std::string(task.id), task.start, task.end, column, 0});
    latestEnd_ = std::max(latestEnd_, task.end);
  }

  std::vector<LaidOutBlock> finish() && {
    closeCluster();
    return std::move(blocks_);
  }

 private:
  void closeCluster() {
    for (std::size_t i = clusterBegin_; i < blocks_.size(); ++i) blocks_[i].columns = columnsUsed_;
    clusterBegin_ = blocks_.size();
    columnsUsed_ = 0;
    latestEnd_ = -1;
    busy_ = {};
    free_ = {};
  }

  std::vector<LaidOutBlock> blocks_;
  std::size_t clusterBegin_ = 0;
  int columnsUsed_ = 0;
  int latestEnd_ = -1;
  MinHeap<std::pair<int, int>> busy_;  // (last end, column) of the columns in use
  MinHeap<int> free_;                  // columns whose last block has ended
};

}  // namespace

std::vector<LaidOutBlock> layoutTimeline(std::span<const json::Json> tasks) {
  std::vector<TimedTask> timed = timedTasks(tasks);
  // Stable, so that records alike in start, end and id keep their given order.
  std::stable_sort(timed.begin(), timed.end(), placedBefore);
  ClusterSweep sweep(timed.size());
  for (const TimedTask& task : timed) sweep.place(task);
  return std::move(sweep).finish();
}

}  // namespace wrenfield::planning
