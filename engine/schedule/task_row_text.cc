// engine/schedule/task_row_text.cc
#include "engine/schedule/task_row_text.h"

#include "engine/data/derived_rules.h"
#include "engine/json/utf.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"
#include "engine/schedule/due_words.h"
#include "engine/schedule/instant_text.h"
#include "engine/schedule/task_predicates.h"

namespace wrenfield::schedule {
namespace {

// Turns stored dates, instants and project records into the short texts and style words of a task
// row. Each function works alone from its arguments: parsing is left to the date, due and instant
// helpers, and input that cannot be read ends in an empty result.
constexpr int64_t kLastDayOfWeek = 6;

}  // namespace

std::string_view dueUrgency(std::string_view date, std::string_view today) {
  const int order = json::compareUtf16(date, today);
  if (order < 0) return "overdue";
  if (order == 0) return "today";
  // Both day numbers are dereferenced unchecked, which rests on the YYYY-MM-DD precondition.
  const int64_t ahead = *dayNumberOfDateText(date) - *dayNumberOfDateText(today);
  if (ahead <= 1) return "tomorrow";
  if (ahead <= kLastDayOfWeek) return "week";
  return "later";
}

std::optional<ListDueText> listDueText(const json::Json& task) {
  const json::Json* stored = task.find("due");
  const std::optional<Due> due = stored ? dueFromJson(*stored) : std::nullopt;
  if (!due) return std::nullopt;
  ListDueText text{due->date, ""};
  if (due->time) {
    text.suffix += " " + *due->time;
    // Nested under the time, so an end time without a start is not shown.
    if (due->endTime) text.suffix += "-" + *due->endTime;
  }
  if (due->recurrence) text.suffix += " ↻";
  return text;
}

std::string completedDateText(std::string_view completedAt, std::string_view today, Platform& platform) {
  const std::optional<int64_t> instant = instantOfText(completedAt, platform);
  if (!instant) return "";
  const LocalDateTime local = toLocal(platform, *instant);
  std::string text = std::to_string(local.day) + " " + std::string(monthShortName(local.month));
  // The year compared is the local one, so an instant late on 31 December UTC can belong to
  // today's year.
  if (local.year != parseCalendarDate(today)->year) text += " " + std::to_string(local.year);
  return text;
}

std::optional<std::string> projectPathLabel(const data::State& state, std::string_view projectId) {
  const json::Json* project = state.projects().find(projectId);
  if (!project) return std::nullopt;
  std::string label(textField(*project, "name"));
  if (const std::optional<std::string_view> parentId = data::effectiveProjectParent(state, projectId)) {
    // Relies on effectiveProjectParent naming only projects present in the state, as the lookup is
    // not checked.
    label = std::string(textField(*state.projects().find(*parentId), "name")) + " / " + label;
  }
  return label;
}

}  // namespace wrenfield::schedule
