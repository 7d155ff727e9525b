// engine/api/calls_planning.cc
//
// The day timeline as calls: a task's block, the layout of today's timed
// tasks, the ranges that pointer drags draw, the measures of the grid and
// the plan summary. Ranges travel as {start, end}, whole minutes with
// 0 <= start < end <= 1440; positions and offsets as minutes, fractional
// while they come from pixels.
#include <algorithm>
#include <limits>
#include <optional>
#include <string>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/json/json_stringify.h"
#include "engine/planning/plan_summary.h"
#include "engine/planning/task_times.h"
#include "engine/planning/timeline_geometry.h"
#include "engine/planning/timeline_layout.h"
#include "engine/planning/timeline_ranges.h"

namespace wrenfield::api {
namespace {

using json::Json;
using planning::Range;

// Translates between JSON and the planning functions: a call function checks its arguments one by
// one, returns the first error it meets, and only then computes and writes the answer as JSON. The
// argument helpers at the top hold the limits, so the planning code receives values already in
// range. No function here uses the session. The table kPlanningCalls ties each call name to its
// argument names and function, and planningCalls hands that table out.
constexpr int64_t kMaxColumns = std::numeric_limits<int>::max();

// A minute position on the grid.
Result<double> positionArgument(const Json& args, std::string_view name) {
  // Both ends are allowed, so 1440, the bottom edge of the grid, is a valid position while 1441 is
  // refused.
  return numberArgument(args, name, 0, planning::kDayMinutes);
}

// An absent argument keeps its own "missing argument" error. Any fault inside it, such as an array
// in place of the object, a fraction, an absent end or start 600 with end 600, falls through to
// the one message that states the whole shape.
Result<Range> rangeArgument(const Json& args, std::string_view name) {
  Result<const Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if ((*value)->isObject()) {
    // The errors of these two reads are dropped on purpose of the shared message below. The limits
    // also keep both values small enough for the casts to int.
    Result<int64_t> start = integerArgument(**value, "start", 0, planning::kDayMinutes - 1);
    Result<int64_t> end = integerArgument(**value, "end", 1, planning::kDayMinutes);
    // Both ok() tests must come before the dereferences, since a failed result holds no number to
    // compare.
    if (start.ok() && end.ok() && *start < *end) return Range{static_cast<int>(*start), static_cast<int>(*end)};
  }
  return fail(quotedName(name) + " must be {start, end}: whole minutes with 0 <= start < end <= 1440");
}

// Only the outer shape is checked: an object passes whatever fields it has, and reading them is
// left to the planning functions. The pointer is handed on without copying the record.
Result<const Json*> taskArgument(const Json& args, std::string_view name) {
  Result<const Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if (!(*value)->isObject()) return fail(quotedName(name) + " must be a task record");
  return value;
}

// One element that is not an object refuses the whole list, as in [{"id":"a"},null]. An empty
// array passes, because all_of is true when there is nothing to test.
Result<const json::Array*> tasksArgument(const Json& args, std::string_view name) {
  Result<const Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  const auto isRecord = [](const Json& task) { return task.isObject(); };
  // isArray has to be tested first, so that asArray is reached only for an array.
  if (!(*value)->isArray() || !std::all_of((*value)->asArray().begin(), (*value)->asArray().end(), isRecord)) {
    return fail(quotedName(name) + " must be an array of task records");
  }
  // This is the address of the array inside the JSON value, so the value must outlive the use of
  // the result.
  return &(*value)->asArray();
}

// Start is set before end, and the tests compare reply text with the keys in that order.
Json rangeJson(const Range& range) {
  Json value = Json::object();
  value.set("start", range.start);
  value.set("end", range.end);
  return value;
}

Json optionalText(const std::optional<std::string>& text) { return text ? Json(*text) : Json(); }

// A task without a block is a normal case and answers null, not an error. With time "23:50" and no
// end time the tests expect 1430 to 1440: the default length of 30 minutes is cut off at midnight.
Result<Json> callBlockRange(Session&, const Json& args) {
  Result<const Json*> task = taskArgument(args, "task");
  if (!task.ok()) return task.error();
  const std::optional<Range> range = planning::blockRange(**task);
  return range ? rangeJson(*range) : Json();
}

Result<Json> callTaskDuration(Session&, const Json& args) {
  Result<const Json*> task = taskArgument(args, "task");
  if (!task.ok()) return task.error();
  const std::optional<int> duration = planning::taskDuration(**task);
  return duration ? Json(*duration) : Json();
}

Result<Json> callTaskTimeText(Session&, const Json& args) {
  Result<const Json*> task = taskArgument(args, "task");
  if (!task.ok()) return task.error();
  return optionalText(planning::taskTimeText(**task));
}

// Tasks that overlap share the width. With A 540-600, B 570-630 and C 600-660, B needs a second
// column, and C can reuse column 0 because A ends just as C starts; the three report columns 2. D
// starts at 660, when C is over, and has the full width with columns 1.
Result<Json> callLayoutTimeline(Session&, const Json& args) {
  Result<const json::Array*> tasks = tasksArgument(args, "tasks");
  if (!tasks.ok()) return tasks.error();
  Json blocks = Json::array();
  for (const planning::LaidOutBlock& laidOut : planning::layoutTimeline(**tasks)) {
    Json block = Json::object();
    block.set("task", laidOut.task);
    block.set("startMin", laidOut.startMin);
    block.set("endMin", laidOut.endMin);
    block.set("column", laidOut.column);
    block.set("columns", laidOut.columns);
    blocks.push(std::move(block));
  }
  return blocks;
}

// The number has no limits here, so values outside the day are snapped too: -7.5 gives 0.
Result<Json> callSnapMinutes(Session&, const Json& args) {
  Result<double> minutes = numberArgument(args, "m");
  if (!minutes.ok()) return minutes.error();
  return Json(planning::snapMinutes(*minutes));
}

Result<Json> callCreateRange(Session&, const Json& args) {
  Result<double> a = positionArgument(args, "a");
  if (!a.ok()) return a.error();
  Result<double> b = positionArgument(args, "b");
  if (!b.ok()) return b.error();
  return rangeJson(planning::createRange(*a, *b));
}

Result<Json> callMoveRange(Session&, const Json& args) {
  Result<Range> range = rangeArgument(args, "range");
  if (!range.ok()) return range.error();
  Result<double> offset = numberArgument(args, "offset");
  if (!offset.ok()) return offset.error();
  return rangeJson(planning::moveRange(*range, *offset));
}

// The shortest range is 15 minutes, so pulling the end of 540-600 back by 60 stops at 555 and not
// at 540. Pulling its start by -1000 stops at 0.
Result<Json> callResizeRange(Session&, const Json& args) {
  Result<Range> range = rangeArgument(args, "range");
  if (!range.ok()) return range.error();
  Result<std::string_view> edge = stringArgument(args, "edge");
  if (!edge.ok()) return edge.error();
  if (*edge != "start" && *edge != "end") return fail("\"edge\" must be \"start\" or \"end\"");
  Result<double> offset = numberArgument(args, "offset");
  if (!offset.ok()) return offset.error();
  // The test above has left only two possible words, so whatever is not "start" is "end" here.
  const planning::Edge which = *edge == "start" ? planning::Edge::kStart : planning::Edge::kEnd;
  return rangeJson(planning::resizeRange(*range, which, *offset));
}

// A null duration falls back to 60 minutes: position 800 snaps to 795 and gives 795-855. A block
// that would pass midnight is moved up whole, so 90 minutes dropped at 1410 give 1350-1440.
Result<Json> callDropRange(Session&, const Json& args) {
  Result<double> position = positionArgument(args, "position");
  if (!position.ok()) return position.error();
  // The argument must be present even when it is null. Fractions such as 12.5 are refused, but
  // negative and very large whole numbers pass on to dropRange.
  Result<std::optional<int64_t>> duration =
      nullableIntegerArgument(args, "duration", -kMaxExactInteger, kMaxExactInteger);
  if (!duration.ok()) return duration.error();
  return rangeJson(planning::dropRange(*position, *duration));
}

// An end of 1440 becomes "23:59" here, while callRangeTimeText shows the same end as "24:00". Keep
// the two apart: one gives field values, the other text to show.
Result<Json> callRangeToTimes(Session&, const Json& args) {
  Result<Range> range = rangeArgument(args, "range");
  if (!range.ok()) return range.error();
  const planning::RangeTimes times = planning::rangeToTimes(*range);
  Json value = Json::object();
  value.set("time", times.time);
  value.set("endTime", times.endTime);
  return value;
}

Result<Json> callRangeTimeText(Session&, const Json& args) {
  Result<Range> range = rangeArgument(args, "range");
  if (!range.ok()) return range.error();
  return Json(planning::rangeTimeText(*range));
}

Result<Json> callPlanSummary(Session&, const Json& args) {
  Result<const Json*> groups = argument(args, "groups");
  if (!groups.ok()) return groups.error();
  if (!(*groups)->isObject()) return fail("\"groups\" must be {overdue, allDay, timeBlocked}");
  // The groups object itself serves as the argument object, so an absent list is reported under
  // its own name, such as "timeBlocked".
  Result<const json::Array*> overdue = tasksArgument(**groups, "overdue");
  if (!overdue.ok()) return overdue.error();
  Result<const json::Array*> allDay = tasksArgument(**groups, "allDay");
  if (!allDay.ok()) return allDay.error();
  Result<const json::Array*> timeBlocked = tasksArgument(**groups, "timeBlocked");
  if (!timeBlocked.ok()) return timeBlocked.error();
  // The three lists have the same type and are matched by position, so the compiler would not
  // notice if two were swapped.
  return Json(planning::planSummary({**overdue, **allDay, **timeBlocked}));
}

Result<Json> callFormatDuration(Session&, const Json& args) {
  Result<int64_t> minutes = integerArgument(args, "minutes", 0, kMaxExactInteger);
  if (!minutes.ok()) return minutes.error();
  return Json(planning::formatDuration(*minutes));
}

Result<Json> callMinutesToPixels(Session&, const Json& args) {
  Result<double> minutes = numberArgument(args, "minutes");
  if (!minutes.ok()) return minutes.error();
  return Json(planning::minutesToPixels(*minutes));
}

Result<Json> callPixelsToMinutes(Session&, const Json& args) {
  Result<double> pixels = numberArgument(args, "pixels");
  if (!pixels.ok()) return pixels.error();
  return Json(planning::pixelsToMinutes(*pixels));
}

// Unlike callPixelsToMinutes, which turns -28 pixels into -30 minutes, this keeps to the grid and
// answers 0.
Result<Json> callGridMinutesAt(Session&, const Json& args) {
  Result<double> pixels = numberArgument(args, "pixels");
  if (!pixels.ok()) return pixels.error();
  return Json(planning::gridMinutesAt(*pixels));
}

// Later limits are built from earlier values. With startMin 540, endMin must be 541 to 1440; with
// columns 2, column must be 0 or 1. That is why columns is read before column, although the
// argument list names them the other way round.
Result<Json> callBlockBox(Session&, const Json& args) {
  Result<int64_t> startMin = integerArgument(args, "startMin", 0, planning::kDayMinutes - 1);
  if (!startMin.ok()) return startMin.error();
  Result<int64_t> endMin = integerArgument(args, "endMin", *startMin + 1, planning::kDayMinutes);
  if (!endMin.ok()) return endMin.error();
  // The upper limit is the largest int, so the casts below cannot lose anything.
  Result<int64_t> columns = integerArgument(args, "columns", 1, kMaxColumns);
  if (!columns.ok()) return columns.error();
  Result<int64_t> column = integerArgument(args, "column", 0, *columns - 1);
  if (!column.ok()) return column.error();
  const planning::BlockBox box = planning::blockBox(static_cast<int>(*startMin), static_cast<int>(*endMin),
                                                    static_cast<int>(*column), static_cast<int>(*columns));
  Json value = Json::object();
  value.set("top", box.top);
  value.set("height", box.height);
  value.set("left", box.left);
  value.set("width", box.width);
  // "short" is a reserved word in C++, so the field cannot carry the name of its JSON key.
  value.set("short", box.isShort);
  return value;
}

// Places the current time a fixed fraction down the visible part. At 56 pixels an hour, minute 540
// lies at 504; 0.35 of a height of 600 is 210, so the answer is 294.
Result<Json> callInitialScrollTop(Session&, const Json& args) {
  Result<double> now = positionArgument(args, "now");
  if (!now.ok()) return now.error();
  Result<double> visibleHeight = numberArgument(args, "visibleHeight", 0);
  if (!visibleHeight.ok()) return visibleHeight.error();
  return Json(planning::initialScrollTop(*now, *visibleHeight));
}

// Here now is a minute of the day, so 1440 is refused, unlike a grid position. A label close to
// now is left out: at 595 there is no "10:00".
Result<Json> callHourLabels(Session&, const Json& args) {
  Result<int64_t> now = integerArgument(args, "now", 0, planning::kDayMinutes - 1);
  if (!now.ok()) return now.error();
  Json labels = Json::array();
  for (const planning::HourLabel& hourLabel : planning::hourLabels(static_cast<int>(*now))) {
    Json label = Json::object();
    label.set("hour", hourLabel.hour);
    label.set("text", hourLabel.text);
    labels.push(std::move(label));
  }
  return labels;
}

Result<Json> callPassesDragThreshold(Session&, const Json& args) {
  Result<double> dx = numberArgument(args, "dx");
  if (!dx.ok()) return dx.error();
  Result<double> dy = numberArgument(args, "dy");
  if (!dy.ok()) return dy.error();
  return Json(planning::passesDragThreshold(*dx, *dy));
}

// Gives the caller the same numbers that the calculations use, so that drawing and engine need no
// second copy of them.
Result<Json> callTimelineConstants(Session&, const Json&) {
  Json constants = Json::object();
  constants.set("hourHeight", planning::kHourHeightPx);
  constants.set("dayMinutes", planning::kDayMinutes);
  constants.set("gridHeight", planning::kGridHeightPx);
  constants.set("minBlockHeight", planning::kMinBlockHeightPx);
  constants.set("shortBlockHeight", planning::kShortBlockHeightPx);
  constants.set("snapStep", planning::kSnapStepMinutes);
  constants.set("minRange", planning::kMinRangeMinutes);
  constants.set("defaultBlockLength", planning::kDefaultBlockMinutes);
  constants.set("defaultDropLength", planning::kDefaultDropMinutes);
  constants.set("dragThreshold", planning::kDragThresholdPx);
  constants.set("clockRefreshMs", planning::kClockRefreshMs);
  constants.set("initialScrollFraction", planning::kInitialScrollFraction);
  return constants;
}

// The call functions read their arguments by these names as plain strings, and the compiler does
// not compare the two. Renaming an argument means changing both places.
constexpr std::string_view kTaskArgs[] = {"task"};
constexpr std::string_view kTasksArgs[] = {"tasks"};
constexpr std::string_view kSnapArgs[] = {"m"};
constexpr std::string_view kCreateArgs[] = {"a", "b"};
constexpr std::string_view kMoveArgs[] = {"range", "offset"};
constexpr std::string_view kResizeArgs[] = {"range", "edge", "offset"};
constexpr std::string_view kDropArgs[] = {"position", "duration"};
constexpr std::string_view kRangeArgs[] = {"range"};
constexpr std::string_view kGroupsArgs[] = {"groups"};
constexpr std::string_view kMinutesArgs[] = {"minutes"};
constexpr std::string_view kPixelsArgs[] = {"pixels"};
constexpr std::string_view kBlockBoxArgs[] = {"startMin", "endMin", "column", "columns"};
constexpr std::string_view kScrollArgs[] = {"now", "visibleHeight"};
constexpr std::string_view kNowArgs[] = {"now"};
constexpr std::string_view kTravelArgs[] = {"dx", "dy"};

// Calls with the same arguments share one name list, as the first three do. The empty braces mark
// a call without arguments.
constexpr CallSpec kPlanningCalls[] = {
    {"blockRange", kTaskArgs, callBlockRange},
    {"taskDuration", kTaskArgs, callTaskDuration},
    {"taskTimeText", kTaskArgs, callTaskTimeText},
    {"layoutTimeline", kTasksArgs, callLayoutTimeline},
    {"snapMinutes", kSnapArgs, callSnapMinutes},
    {"createRange", kCreateArgs, callCreateRange},
    {"moveRange", kMoveArgs, callMoveRange},
    {"resizeRange", kResizeArgs, callResizeRange},
    {"dropRange", kDropArgs, callDropRange},
    {"rangeToTimes", kRangeArgs, callRangeToTimes},
    {"rangeTimeText", kRangeArgs, callRangeTimeText},
    {"planSummary", kGroupsArgs, callPlanSummary},
    {"formatDuration", kMinutesArgs, callFormatDuration},
    {"minutesToPixels", kMinutesArgs, callMinutesToPixels},
    {"pixelsToMinutes", kPixelsArgs, callPixelsToMinutes},
    {"gridMinutesAt", kPixelsArgs, callGridMinutesAt},
    {"blockBox", kBlockBoxArgs, callBlockBox},
    {"initialScrollTop", kScrollArgs, callInitialScrollTop},
    {"hourLabels", kNowArgs, callHourLabels},
    {"passesDragThreshold", kTravelArgs, callPassesDragThreshold},
    {"timelineConstants", {}, callTimelineConstants},
};

}  // namespace

// The table has static storage, so the span stays valid for the whole run of the program.
std::span<const CallSpec> planningCalls() { return kPlanningCalls; }

}  // namespace wrenfield::api
