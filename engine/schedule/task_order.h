// engine/schedule/task_order.h
//
// The orders of the task lists:
// - compareByDue (Inbox, Upcoming, project lists): tasks with a due before
//   tasks without; then the earlier `date`, the earlier `time` (none counts
//   as the empty text, so all-day tasks lead their day), `createdAt`, `id`.
// - compareForDay (the Today groups): `date`, `time` as above, then `title`
//   by the platform's locale-aware comparison, then `id`.
// - the Completed group: `completedAt` newest first, then `id`.
// Texts compare as JavaScript compares strings (UTF-16 code units); a field
// missing from a record, or of the wrong kind, counts as the empty text.
// The sorts read each record's fields once, so a list of 100,000 tasks
// sorts in O(n log n) comparisons of views, and compareForDay asks the
// platform to collate only titles whose date and time tie.
// Two tasks with different ids never tie, so each order is total.
// Stateless.
#pragma once

#include <vector>

#include "engine/json/json.h"
#include "engine/platform/platform.h"

namespace wrenfield::schedule {

// Negative, zero or positive.
int compareByDue(const json::Json& a, const json::Json& b);
int compareForDay(const json::Json& a, const json::Json& b, Platform& platform);

void sortByDue(std::vector<const json::Json*>& tasks);
void sortForDay(std::vector<const json::Json*>& tasks, Platform& platform);
void sortCompleted(std::vector<const json::Json*>& tasks);

}  // namespace wrenfield::schedule
