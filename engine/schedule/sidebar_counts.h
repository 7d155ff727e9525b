// engine/schedule/sidebar_counts.h
//
// The numbers beside the sidebar's entries, all from one pass over the
// tasks: Inbox counts inboxTasks; Today counts todayTasks (overdue ones
// included); Upcoming counts upcomingTasks (every future date, also beyond
// the days the Upcoming view lists); each known project counts its
// projectTasks. A project without open tasks has no entry (a count of zero
// is not shown). `projects` is built from `state`; the ids point into it.
#pragma once

#include <cstddef>
#include <string_view>
#include <unordered_map>

#include "engine/data/state.h"
#include "engine/schedule/project_chains.h"

namespace wrenfield::schedule {

struct SidebarCounts {
  size_t inbox = 0;
  size_t today = 0;
  size_t upcoming = 0;
  std::unordered_map<std::string_view, size_t> projects;
};

SidebarCounts sidebarCounts(const data::State& state, const ProjectChains& projects, std::string_view today);

}  // namespace wrenfield::schedule
