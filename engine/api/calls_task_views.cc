// engine/api/calls_task_views.cc
//
// The task views as calls over the session's current state: the selectors,
// groups and counts, the Upcoming days and week bar, the row texts and the
// orders. Tasks and sections travel as lists of ids (the UI holds the
// records from its snapshot); dates as YYYY-MM-DD texts. `today` and the
// dates passed are real dates. Month and weekday names are the view's, from
// the platform's locale: the calls answer dates, and a month choice has a
// key and a date but no label.
#include <iterator>
#include <string>
#include <vector>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/api/due_call_args.h"
#include "engine/data/materializer.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/project_chains.h"
#include "engine/schedule/project_task_groups.h"
#include "engine/schedule/record_text.h"
#include "engine/schedule/sidebar_counts.h"
#include "engine/schedule/task_order.h"
#include "engine/schedule/task_row_text.h"
#include "engine/schedule/task_selectors.h"
#include "engine/schedule/today_groups.h"
#include "engine/schedule/upcoming_days.h"
#include "engine/schedule/visible_tasks.h"

namespace wrenfield::api {
namespace {

using json::Json;
using schedule::IdSet;
using schedule::ProjectChains;
using schedule::TaskList;

// Turns JSON arguments into calls on the schedule functions, and the records these return into
// lists of ids. A handler reads its arguments first, one after the other, and returns the first
// error; then, if it needs tasks or projects, it takes the session's state, mostly with a
// ProjectChains built from it. No result is kept between calls, so an answer reflects the state at
// the time of its call. The table at the end ties each call name to its argument names and its
// handler, and taskViewCalls hands that table out.
constexpr int64_t kCompletedPageSize = 20;

// A real date as its day number and its text.
struct Day {
  // For the functions that work in day numbers: the anchor, week start, Upcoming days, months and
  // week bar.
  int64_t number;
  // For the selectors, groups, counts and row texts, which take today as a text.
  std::string text;
};
// Both members come from one parsed date, so they can't disagree. A text with the right shape that
// is no calendar day, such as 2025-02-30, is an error, which the handlers pass on unchanged.
Result<Day> dayArgument(const Json& args, std::string_view name) {
  Result<schedule::CivilDate> date = dateArgument(args, name);
  if (!date.ok()) return date.error();
  return Day{schedule::dayNumber(*date), schedule::formatCalendarDate(*date)};
}

// The anchor argument, moved to today when earlier.
Result<int64_t> anchorArgument(const Json& args, int64_t today) {
  Result<Day> chosen = dayArgument(args, "anchor");
  if (!chosen.ok()) return chosen.error();
  // This can refuse as well as move. With today 2025-03-12, an anchor of 2025-03-01 becomes
  // 2025-03-12, while 2040-01-01 is an error because it lies more than ten years away. Callers
  // must go on with this result and not with the raw argument.
  return schedule::upcomingAnchor(today, chosen->number);
}

// Checks just that the value is an object. No member is required, so a record such as {"due":null}
// passes, while an array is refused.
Result<const Json*> taskArgument(const Json& args, std::string_view name) {
  Result<const Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if (!(*value)->isObject()) return fail(quotedName(name) + " must be a task record");
  return value;
}

// Null for a day outside 0000-01-01..9999-12-31, which a week strip at the
// very ends of the calendar can reach.
Json dateJson(int64_t day) {
  // The range is checked before the day is formatted. 9999-12-31 is a Friday, so the Saturday and
  // Sunday of its week have no four-digit year and come out as null.
  return schedule::isWritableDay(day) ? Json(schedule::formatCalendarDate(schedule::fromDayNumber(day))) : Json();
}

// Gives one id per record in the order received, so a selector's order reaches the caller. It
// serves tasks and sections alike; the pointers must not be null.
Json idsJson(const std::vector<const Json*>& records) {
  Json ids = Json::array();
  for (const Json* record : records) ids.push(Json(schedule::textField(*record, "id")));
  return ids;
}

// The ids aren't looked up in the state, so one that names nothing is no error here.
IdSet idSetOf(const std::vector<std::string_view>& ids) { return IdSet(ids.begin(), ids.end()); }

// Shared by todayGroups and todayList, so both answer the groups with the same members. An empty
// group stays as an empty array, so the caller can count on all three being there.
Json todayGroupsJson(const schedule::TodayGroups& groups) {
  Json out = Json::object();
  out.set("overdue", idsJson(groups.overdue));
  out.set("allDay", idsJson(groups.allDay));
  out.set("timeBlocked", idsJson(groups.timeBlocked));
  return out;
}

// Passed on by const reference: the handlers can read the state but not change it, and none of
// them copies it.
const data::State& stateOf(Session& session) { return session.materializer().state(); }

// Each selector that takes only the state, or the state and `today`.
template <TaskList (*Select)(const data::State&, const ProjectChains&)>
Result<Json> callStateSelector(Session& session, const Json&) {
  // Select is a template argument, so each selector gets a plain function of its own that fits the
  // table's handler type.
  const data::State& state = stateOf(session);
  // The ProjectChains temporary lives to the end of the whole expression, so it is still there
  // while idsJson reads the selected records.
  return idsJson(Select(state, ProjectChains(state)));
}

// The same for selectors that depend on the day. The local `today` owns the text that Select
// views, so it has to outlive that call.
template <TaskList (*Select)(const data::State&, const ProjectChains&, std::string_view)>
Result<Json> callDateSelector(Session& session, const Json& args) {
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  const data::State& state = stateOf(session);
  return idsJson(Select(state, ProjectChains(state), today->text));
}

// The project isn't looked up first; what an unknown id yields is left to the selector.
Result<Json> callProjectTasks(Session& session, const Json& args) {
  Result<std::string_view> projectId = stringArgument(args, "projectId");
  if (!projectId.ok()) return projectId.error();
  const data::State& state = stateOf(session);
  return idsJson(schedule::projectTasks(state, ProjectChains(state), *projectId));
}

// `projectId` may be null, but it has to be present: a nullable argument that is left out is
// refused as missing. The whole list is answered, with no cut by page.
Result<Json> callCompletedTasks(Session& session, const Json& args) {
  Result<std::optional<std::string_view>> projectId = nullableStringArgument(args, "projectId");
  if (!projectId.ok()) return projectId.error();
  const data::State& state = stateOf(session);
  return idsJson(schedule::completedTasks(state, ProjectChains(state), *projectId));
}

// The Today groups and, from the same computation, the rows the keyboard
// walks through while the plan's groups are shown (those in
// `collapsedGroups` hidden): one pass where the view needs both.
Result<Json> callTodayList(Session& session, const Json& args) {
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  // Null leaves the groups unfiltered; a project id narrows them.
  Result<std::optional<std::string_view>> filter = nullableStringArgument(args, "filter");
  if (!filter.ok()) return filter.error();
  Result<std::vector<std::string_view>> collapsed = stringListArgument(args, "collapsedGroups");
  if (!collapsed.ok()) return collapsed.error();
  const data::State& state = stateOf(session);
  // Computed once and read twice below, so the groups and the visible rows can't drift apart.
  const schedule::TodayGroups groups =
      schedule::todayGroups(state, ProjectChains(state), today->text, *filter, session.platform());
  Json out = todayGroupsJson(groups);
  // `true` says that the plan is open. Collapsing takes rows out of `visible` only: with allDay
  // collapsed, its tasks are still listed in the allDay group, and `visible` goes from the overdue
  // rows straight to the timed ones.
  out.set("visible", idsJson(schedule::visibleTodayTasks(groups, true, idSetOf(*collapsed))));
  return out;
}

// The groups of todayList without the rows, for a caller that has no collapsed groups to pass.
Result<Json> callTodayGroups(Session& session, const Json& args) {
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  Result<std::optional<std::string_view>> filter = nullableStringArgument(args, "filter");
  if (!filter.ok()) return filter.error();
  const data::State& state = stateOf(session);
  return todayGroupsJson(schedule::todayGroups(state, ProjectChains(state), today->text, *filter, session.platform()));
}

Result<Json> callProjectSections(Session& session, const Json& args) {
  Result<std::string_view> projectId = stringArgument(args, "projectId");
  if (!projectId.ok()) return projectId.error();
  const data::State& state = stateOf(session);
  return idsJson(schedule::projectSections(state, ProjectChains(state), *projectId));
}

Json projectTaskGroupsJson(const schedule::ProjectTaskGroups& groups) {
  Json sections = Json::array();
  // Sections go out as an array of pairs, not as an object keyed by id, so their order is part of
  // the answer. Each entry's section pointer must be set, since its id is read here.
  for (const schedule::SectionTasks& entry : groups.sections) {
    Json section = Json::object();
    section.set("section", Json(schedule::textField(*entry.section, "id")));
    section.set("tasks", idsJson(entry.tasks));
    sections.push(std::move(section));
  }
  Json out = Json::object();
  out.set("unsectioned", idsJson(groups.unsectioned));
  out.set("sections", std::move(sections));
  return out;
}

Result<Json> callProjectTaskGroups(Session& session, const Json& args) {
  Result<std::string_view> projectId = stringArgument(args, "projectId");
  if (!projectId.ok()) return projectId.error();
  const data::State& state = stateOf(session);
  return projectTaskGroupsJson(schedule::projectTaskGroups(state, ProjectChains(state), *projectId));
}

Result<Json> callUpcomingAnchor(Session&, const Json& args) {
  // Today comes first because the anchor is judged against it.
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  Result<int64_t> anchor = anchorArgument(args, today->number);
  if (!anchor.ok()) return anchor.error();
  return dateJson(*anchor);
}

Result<Json> callUpcomingDays(Session&, const Json& args) {
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  Result<int64_t> anchor = anchorArgument(args, today->number);
  if (!anchor.ok()) return anchor.error();
  Json days = Json::array();
  // Works from the moved anchor. A day past the end of the calendar becomes null and isn't
  // dropped, so the array keeps one entry per day.
  for (int64_t day : schedule::upcomingDays(today->number, *anchor)) days.push(dateJson(day));
  return days;
}

Result<Json> callTasksByDay(Session& session, const Json& args) {
  Result<std::vector<std::string_view>> taskIds = stringListArgument(args, "tasks");
  if (!taskIds.ok()) return taskIds.error();
  Result<std::vector<std::string_view>> dayTexts = stringListArgument(args, "days");
  if (!dayTexts.ok()) return dayTexts.error();
  std::vector<std::string> days;
  for (std::string_view day : *dayTexts) {
    // One bad text refuses the whole call, before any task is looked up.
    if (!schedule::parseCalendarDate(day)) return fail("\"days\" must be an array of YYYY-MM-DD dates");
    days.emplace_back(day);
  }
  const data::State& state = stateOf(session);
  TaskList tasks;
  for (std::string_view id : *taskIds) {
    // An id the state doesn't hold is skipped without an error. For the tasks next, allDay and
    // unknown, and the days 12 and 18 March, the answer is [["allDay"],["next"]].
    if (const Json* task = state.tasks().find(id)) tasks.push_back(task);
  }
  Json byDay = Json::array();
  // The lists carry no dates: the caller matches each one to its day by position in `days`.
  for (const TaskList& dayTasks : schedule::tasksByDay(tasks, days)) byDay.push(idsJson(dayTasks));
  return byDay;
}

Result<Json> callUpcomingSchedule(Session& session, const Json& args) {
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  Result<int64_t> anchor = anchorArgument(args, today->number);
  if (!anchor.ok()) return anchor.error();
  const data::State& state = stateOf(session);
  Json days = Json::array();
  // The ProjectChains temporary can end before the loop body runs, so the days walked here must
  // hold nothing that refers to it.
  for (const schedule::DayTasks& day :
       schedule::upcomingSchedule(state, ProjectChains(state), today->number, *anchor)) {
    Json entry = Json::object();
    // Already a text, unlike the day numbers that upcomingDays gives, so it doesn't go through
    // dateJson.
    entry.set("date", day.date);
    entry.set("tasks", idsJson(day.tasks));
    days.push(std::move(entry));
  }
  return days;
}

Result<Json> callWeekStart(Session&, const Json& args) {
  Result<Day> date = dayArgument(args, "date");
  if (!date.ok()) return date.error();
  // Weeks start on Monday: Sunday 2025-03-16 gives 2025-03-10. The answer is null if that Monday
  // falls before the calendar's first writable day.
  return dateJson(schedule::weekStart(date->number));
}

Result<Json> callUpcomingMonths(Session&, const Json& args) {
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  Json months = Json::array();
  for (const schedule::MonthChoice& month : schedule::upcomingMonths(today->number)) {
    Json choice = Json::object();
    choice.set("key", month.key);
    // Not always the first of the month: for today 2025-03-12 the choice 2025-03 has the date
    // 2025-03-12, and 2025-04 has 2025-04-01.
    choice.set("date", dateJson(month.date));
    months.push(std::move(choice));
  }
  return months;
}

Result<Json> callUpcomingWeekBar(Session&, const Json& args) {
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  Result<int64_t> anchor = anchorArgument(args, today->number);
  if (!anchor.ok()) return anchor.error();
  const schedule::WeekBar bar = schedule::upcomingWeekBar(today->number, *anchor);
  Json days = Json::array();
  for (const schedule::WeekStripDay& day : bar.days) {
    Json cell = Json::object();
    cell.set("date", dateJson(day.date));
    // Three separate flags and not one state, so the view must not take them as excluding each
    // other.
    cell.set("past", day.past);
    cell.set("today", day.today);
    cell.set("anchor", day.anchor);
    days.push(std::move(cell));
  }
  Json out = Json::object();
  // The anchor after the move, so a caller that sent a day before today learns which day the bar
  // is really built on.
  out.set("anchor", dateJson(*anchor));
  out.set("previousEnabled", bar.previousEnabled);
  // Answered even when previousEnabled is false, so the flag has to be read first. With the anchor
  // on today, 2025-03-12, `previous` is that same day and `next` is 2025-03-19.
  out.set("previous", dateJson(bar.previous));
  out.set("next", dateJson(bar.next));
  out.set("days", std::move(days));
  return out;
}

Result<Json> callSidebarCounts(Session& session, const Json& args) {
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  const data::State& state = stateOf(session);
  const schedule::SidebarCounts counts = schedule::sidebarCounts(state, ProjectChains(state), today->text);
  Json projects = Json::object();
  // Walks the state's projects and looks each one up in the counts, so the members are set in the
  // state's order. A project without an entry is left out, which the caller must read as no count,
  // and a counted id that is no project in the state is dropped.
  state.projects().forEach([&](const std::string& id, const Json&) {
    if (auto count = counts.projects.find(id); count != counts.projects.end()) projects.set(id, Json(count->second));
  });
  Json out = Json::object();
  out.set("inbox", Json(counts.inbox));
  // Includes overdue tasks: one overdue and two due today give 3.
  out.set("today", Json(counts.today));
  out.set("upcoming", Json(counts.upcoming));
  out.set("projects", std::move(projects));
  return out;
}

Result<Json> callListDueText(Session&, const Json& args) {
  Result<const Json*> task = taskArgument(args, "task");
  if (!task.ok()) return task.error();
  const std::optional<schedule::ListDueText> text = schedule::listDueText(**task);
  // A task without a due has no text, and the answer is null instead of an object with empty
  // members.
  if (!text) return Json();
  Json out = Json::object();
  out.set("date", text->date);
  // Brings its own leading space, to be joined straight to the date: a due from 09:00 to 10:00
  // that repeats gives " 09:00-10:00 ↻".
  out.set("suffix", text->suffix);
  return out;
}

Result<Json> callDueUrgency(Session&, const Json& args) {
  Result<std::string_view> date = stringArgument(args, "date");
  if (!date.ok()) return date.error();
  // Checked before `today` is read. The day number serves only as the test and is dropped, since
  // dueUrgency takes the text itself.
  if (!schedule::dayNumberOfDateText(*date)) return fail("\"date\" must have the form YYYY-MM-DD");
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  return Json(schedule::dueUrgency(*date, today->text));
}

// `completedAt` is a moment and not a date. It is checked here only for being a string;
// 2024-12-31T12:00:00.000Z gives "31 Dec 2024".
Result<Json> callCompletedDateText(Session& session, const Json& args) {
  Result<std::string_view> completedAt = stringArgument(args, "completedAt");
  if (!completedAt.ok()) return completedAt.error();
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  return Json(schedule::completedDateText(*completedAt, today->text, session.platform()));
}

Result<Json> callProjectPathLabel(Session& session, const Json& args) {
  Result<std::string_view> projectId = stringArgument(args, "projectId");
  if (!projectId.ok()) return projectId.error();
  const std::optional<std::string> label = schedule::projectPathLabel(stateOf(session), *projectId);
  // A project that isn't in the state gives null, not an error.
  return label ? Json(*label) : Json();
}

// Takes whole records and not ids, so it needs nothing from the state. The sign gives the order: a
// task with no due against a dated one answers 1, which puts the undated one after it.
Result<Json> callCompareByDue(Session&, const Json& args) {
  Result<const Json*> a = taskArgument(args, "a");
  if (!a.ok()) return a.error();
  Result<const Json*> b = taskArgument(args, "b");
  if (!b.ok()) return b.error();
  return Json(schedule::compareByDue(**a, **b));
}

// Also works on the records passed in; the session lends its platform, not its state.
Result<Json> callCompareForDay(Session& session, const Json& args) {
  Result<const Json*> a = taskArgument(args, "a");
  if (!a.ok()) return a.error();
  Result<const Json*> b = taskArgument(args, "b");
  if (!b.ok()) return b.error();
  return Json(schedule::compareForDay(**a, **b, session.platform()));
}


// Reached through callVisibleTasks for the view "project". It takes its rows from the same groups
// that projectTaskGroups answers.
Result<Json> visibleProjectTasks(const data::State& state, const Json& args) {
  Result<std::string_view> projectId = stringArgument(args, "projectId");
  if (!projectId.ok()) return projectId.error();
  Result<std::vector<std::string_view>> collapsed = stringListArgument(args, "collapsedSections");
  if (!collapsed.ok()) return collapsed.error();
  const ProjectChains projects(state);
  return idsJson(
      schedule::visibleProjectTasks(schedule::projectTaskGroups(state, projects, *projectId), idSetOf(*collapsed)));
}

Result<Json> visibleTodayTasks(const data::State& state, const Json& args, std::string_view today, Platform& platform) {
  Result<bool> planOpen = boolArgument(args, "planOpen");
  if (!planOpen.ok()) return planOpen.error();
  // The values for a closed plan: no filter and nothing collapsed.
  std::optional<std::string_view> filter;
  IdSet collapsed;
  // `filter` and `collapsedGroups` are read only while the plan is open. With it closed they may
  // be missing, and if sent they change nothing.
  if (*planOpen) {
    Result<std::optional<std::string_view>> planFilter = nullableStringArgument(args, "filter");
    if (!planFilter.ok()) return planFilter.error();
    Result<std::vector<std::string_view>> groups = stringListArgument(args, "collapsedGroups");
    if (!groups.ok()) return groups.error();
    filter = *planFilter;
    collapsed = idSetOf(*groups);
  }
  const schedule::TodayGroups groups = schedule::todayGroups(state, ProjectChains(state), today, filter, platform);
  // A closed plan leaves the overdue rows out: with one task overdue, one all day and one timed,
  // only the last two are answered.
  return idsJson(schedule::visibleTodayTasks(groups, *planOpen, collapsed));
}

// The arguments besides `view`: `projectId` and `collapsedSections` for a
// project; `today` for Today and Upcoming, with `anchor` for Upcoming, and
// `planOpen` for Today, with `filter` and `collapsedGroups` while it is open.
Result<Json> callVisibleTasks(Session& session, const Json& args) {
  Result<std::string_view> view = stringArgument(args, "view");
  if (!view.ok()) return view.error();
  const data::State& state = stateOf(session);
  // Project and inbox return before the date is read, so neither needs `today`.
  if (*view == "project") return visibleProjectTasks(state, args);
  if (*view == "inbox") return idsJson(schedule::inboxTasks(state, ProjectChains(state)));
  // Refused before `today` is read, so an unknown view is named as the error even when the date is
  // missing as well.
  if (*view != "today" && *view != "upcoming") return fail("\"view\" must be inbox, today, upcoming or project");
  Result<Day> today = dayArgument(args, "today");
  if (!today.ok()) return today.error();
  if (*view == "today") return visibleTodayTasks(state, args, today->text, session.platform());
  Result<int64_t> anchor = anchorArgument(args, today->number);
  if (!anchor.ok()) return anchor.error();
  // Only "upcoming" gets this far. The rows come from the schedule that callUpcomingSchedule
  // answers for the same arguments, so the two agree on tasks and order.
  return idsJson(
      schedule::visibleUpcomingTasks(schedule::upcomingSchedule(state, ProjectChains(state), today->number, *anchor)));
}

Result<Json> callSelectedRow(Session&, const Json& args) {
  // The lower bound of 0 on both numbers is what keeps the casts to unsigned below from wrapping.
  Result<int64_t> selection = integerArgument(args, "selection", 0, kMaxExactInteger);
  if (!selection.ok()) return selection.error();
  Result<int64_t> rows = integerArgument(args, "rows", 0, kMaxExactInteger);
  if (!rows.ok()) return rows.error();
  // Rows count from 0, and a selection past the end falls back to the last row: selection 5 of 2
  // rows gives 1.
  const std::optional<std::uint64_t> row =
      schedule::selectedRow(static_cast<std::uint64_t>(*selection), static_cast<std::uint64_t>(*rows));
  return row ? Json(static_cast<double>(*row)) : Json();
}

Result<Json> callTaskViewConstants(Session&, const Json&) {
  Json out = Json::object();
  // Told to the caller, which does the paging: no handler here cuts a list to this size.
  out.set("completedPageSize", Json(kCompletedPageSize));
  out.set("upcomingMinDays", Json(schedule::kUpcomingMinDays));
  return out;
}

constexpr std::string_view kTodayArgs[] = {"today"};
// Also serves completedTasks, the one call here in which this id may be null.
constexpr std::string_view kProjectArgs[] = {"projectId"};
constexpr std::string_view kTodayGroupsArgs[] = {"today", "filter"};
constexpr std::string_view kTodayListArgs[] = {"today", "filter", "collapsedGroups"};
constexpr std::string_view kAnchorArgs[] = {"today", "anchor"};
constexpr std::string_view kTasksByDayArgs[] = {"tasks", "days"};
constexpr std::string_view kDateArgs[] = {"date"};
constexpr std::string_view kTaskArgs[] = {"task"};
constexpr std::string_view kDueUrgencyArgs[] = {"date", "today"};
constexpr std::string_view kCompletedDateArgs[] = {"completedAt", "today"};
constexpr std::string_view kCompareArgs[] = {"a", "b"};
// The union of what the four views read; a single call sends only the part its view needs.
constexpr std::string_view kVisibleArgs[] = {"view",     "today",  "anchor",         "projectId", "collapsedSections",
                                             "planOpen", "filter", "collapsedGroups"};
constexpr std::string_view kSelectedRowArgs[] = {"selection", "rows"};

// The names are what callers use, so renaming one breaks them. The first four entries instantiate
// the two handler templates, and a further selector of the same shape needs only a line here.
constexpr CallSpec kTaskViewCalls[] = {
    {"activeTasks", {}, callStateSelector<schedule::activeTasks>},
    {"inboxTasks", {}, callStateSelector<schedule::inboxTasks>},
    {"todayTasks", kTodayArgs, callDateSelector<schedule::todayTasks>},
    {"upcomingTasks", kTodayArgs, callDateSelector<schedule::upcomingTasks>},
    {"projectTasks", kProjectArgs, callProjectTasks},
    {"completedTasks", kProjectArgs, callCompletedTasks},
    {"todayGroups", kTodayGroupsArgs, callTodayGroups},
    {"todayList", kTodayListArgs, callTodayList},
    {"projectSections", kProjectArgs, callProjectSections},
    {"projectTaskGroups", kProjectArgs, callProjectTaskGroups},
    {"upcomingAnchor", kAnchorArgs, callUpcomingAnchor},
    {"upcomingDays", kAnchorArgs, callUpcomingDays},
    {"tasksByDay", kTasksByDayArgs, callTasksByDay},
    {"upcomingSchedule", kAnchorArgs, callUpcomingSchedule},
    {"weekStart", kDateArgs, callWeekStart},
    {"upcomingMonths", kTodayArgs, callUpcomingMonths},
    {"upcomingWeekBar", kAnchorArgs, callUpcomingWeekBar},
    {"sidebarCounts", kTodayArgs, callSidebarCounts},
    {"listDueText", kTaskArgs, callListDueText},
    {"dueUrgency", kDueUrgencyArgs, callDueUrgency},
    {"completedDateText", kCompletedDateArgs, callCompletedDateText},
    {"projectPathLabel", kProjectArgs, callProjectPathLabel},
    {"compareByDue", kCompareArgs, callCompareByDue},
    {"compareForDay", kCompareArgs, callCompareForDay},
    {"visibleTasks", kVisibleArgs, callVisibleTasks},
    {"selectedRow", kSelectedRowArgs, callSelectedRow},
    {"taskViewConstants", {}, callTaskViewConstants},
};

}  // namespace

// The span views an array with static storage, so it stays valid for the whole run.
std::span<const CallSpec> taskViewCalls() { return kTaskViewCalls; }

}  // namespace wrenfield::api
