// engine/api/calls_due_editing.cc
//
// The date picker as calls: the time edits of a due value, the month grid,
// month arithmetic, the grid's keys, the popup's placement and the English
// names the picker shows. Refusals of the time edits are the user's
// messages, answered as {"error"}.
#include <cstdint>
#include <iterator>
#include <string>
#include <utility>

#include "engine/api/call_spec.h"
#include "engine/api/due_call_args.h"
#include "engine/api/geometry_call_args.h"
#include "engine/shell/calendar_grid.h"
#include "engine/shell/due_editing.h"
#include "engine/shell/picker_keys.h"
#include "engine/shell/picker_labels.h"
#include "engine/shell/popover_placement.h"

namespace wrenfield::api {
namespace {

using json::Json;
using schedule::CivilDate;
using schedule::Due;
using schedule::formatCalendarDate;

// Upper bound for year arguments here; the lower bound is 0. The limit on month shifts is computed
// from it, so changing it also changes the range that the refusal for "n" quotes.
constexpr int64_t kLastYear = 9999;
// Enough months to cross every writable year.
constexpr int64_t kMaxMonthShift = 12 * (kLastYear + 1);

// Arguments are checked in the order due, time, today, and the first failure is the answer. A null
// due is allowed: with the time 09:00 and today 2025-03-12 it becomes a due on that date at 09:00.
Result<Json> callSetDueTime(Session&, const Json& args) {
  Result<std::optional<Due>> due = dueArgument(args);
  if (!due.ok()) return due.error();
  Result<std::optional<std::string_view>> time = nullableStringArgument(args, "time");
  if (!time.ok()) return time.error();
  Result<CivilDate> today = dateArgument(args, "today");
  if (!today.ok()) return today.error();
  // The edit itself can still refuse, for instance a time such as "9am", and its message is passed
  // on unchanged. Moving the start carries the end along: 09:00-10:30 set to 10:00 becomes
  // 10:00-11:30.
  Result<std::optional<Due>> timed = shell::setDueTime(*due, *time, *today);
  if (!timed.ok()) return timed.error();
  return dueJson(*timed);
}

// Unlike callSetDueTime, this refuses a null due, because there is no day or start time to attach
// an end to. A null endTime is valid and removes the end.
Result<Json> callSetDueEndTime(Session&, const Json& args) {
  Result<Due> due = requiredDueArgument(args);
  if (!due.ok()) return due.error();
  Result<std::optional<std::string_view>> endTime = nullableStringArgument(args, "endTime");
  if (!endTime.ok()) return endTime.error();
  // Rules that relate the two times are applied here, not while reading arguments: a due without a
  // start time is refused, and so is an end of 08:00 for a start of 09:00.
  Result<Due> ranged = shell::setDueEndTime(*due, *endTime);
  if (!ranged.ok()) return ranged.error();
  return schedule::dueToJson(*ranged);
}

// Answers an array of weeks, each an array of day objects. Days of the neighbouring months fill
// the first and last weeks and are told apart by inMonth.
Result<Json> callCalendarGrid(Session&, const Json& args) {
  Result<int64_t> year = integerArgument(args, "year", 0, kLastYear);
  if (!year.ok()) return year.error();
  Result<int64_t> month = integerArgument(args, "month", 1, 12);
  if (!month.ok()) return month.error();
  // A year and month within range can still have no grid. 9999-12-31 is a Friday, so the last week
  // of that month would need days of the year 10000, which cannot be written as YYYY-MM-DD. The
  // cast to int loses nothing, since month is already known to be 1 to 12.
  const std::optional<shell::CalendarGrid> grid = shell::calendarGrid(*year, static_cast<int>(*month));
  if (!grid) return fail("the grid of that month holds days before 0000-01-01 or after 9999-12-31");
  Json weeks = Json::array();
  for (const auto& week : *grid) {
    Json row = Json::array();
    for (const shell::CalendarCell& cell : week) {
      Json item = Json::object();
      item.set("date", formatCalendarDate(cell.date));
      item.set("inMonth", cell.inMonth);
      // The item is finished before it is moved into the row, and a new one is made for the next
      // cell; a field set after the move would not reach the answer.
      row.push(std::move(item));
    }
    weeks.push(std::move(row));
  }
  return weeks;
}

// The day is cut back to the length of the target month: 2025-01-31 plus 1 gives 2025-02-28.
Result<Json> callAddMonthsClamped(Session&, const Json& args) {
  Result<CivilDate> date = dateArgument(args, "date");
  if (!date.ok()) return date.error();
  // The bound keeps the month arithmetic small whatever number the caller sends; 1e300 is refused
  // here, before any date is computed.
  Result<int64_t> n = integerArgument(args, "n", -kMaxMonthShift, kMaxMonthShift);
  if (!n.ok()) return n.error();
  const CivilDate moved = schedule::addMonthsClamped(*date, *n);
  // Both arguments can be valid while their sum is not: 9999-12-31 plus 1 month leaves the
  // writable years. The check must come before formatting, which is meant for four-digit years.
  if (!schedule::isWritableDay(schedule::dayNumber(moved)))
    return fail("the date lies outside 0000-01-01 to 9999-12-31");
  return Json(formatCalendarDate(moved));
}

// Modifier flags count only when they are true; the key must be a string.
Result<shell::KeyPress> keyPressArgument(const Json& args) {
  Result<const Json*> press = argument(args, "key");
  if (!press.ok()) return press.error();
  // The argument and its inner field are both called "key". A bare string such as "Enter" has no
  // inner field, so it gets the same refusal as an object without one.
  const std::string* key = (*press)->getString("key");
  if (!key) return fail("\"key\" must be an object with a string \"key\"");
  return shell::KeyPress{.key = *key,
                         .ctrlKey = (*press)->getBool("ctrlKey").value_or(false),
                         .altKey = (*press)->getBool("altKey").value_or(false),
                         .metaKey = (*press)->getBool("metaKey").value_or(false)};
}

// The switch has no default, so a compiler that warns about unhandled enumerators can point here
// when an action is added. Until it gets a case, a new action would be answered as "none".
std::string_view actionName(shell::PickerAction action) {
  switch (action) {
    case shell::PickerAction::kClose: return "close";
    case shell::PickerAction::kMove: return "move";
    case shell::PickerAction::kSelect: return "select";
    case shell::PickerAction::kNone: break;
  }
  return "none";
}

// The focused day is needed even for keys that ignore it, such as Escape, because it is read
// before the key is looked at.
Result<Json> callPickerKeyAction(Session&, const Json& args) {
  Result<CivilDate> focused = dateArgument(args, "focusedDay");
  if (!focused.ok()) return focused.error();
  Result<shell::KeyPress> press = keyPressArgument(args);
  if (!press.ok()) return press.error();
  const shell::PickerKeyOutcome outcome = shell::pickerKeyAction(*focused, *press);
  Json result = Json::object();
  result.set("action", actionName(outcome.action));
  // Only a move or a selection carries a day; "close" and "none" are answered without a "date"
  // field, so a caller must look at the action first.
  if (outcome.action == shell::PickerAction::kMove || outcome.action == shell::PickerAction::kSelect)
    result.set("date", formatCalendarDate(outcome.date));
  return result;
}

// The floating part's measured size and the window's: width, height,
// windowWidth, windowHeight.
struct FloatSizes {
  double width, height, windowWidth, windowHeight;
};

// Reads the four sizes in a fixed order and stops at the first that is missing or not a number, so
// the refusal names that one argument.
Result<FloatSizes> floatSizesArgument(const Json& args) {
  double sizes[4];
  // These names must stay in the order of the members of FloatSizes. The values are handed over by
  // position below, and since all four are doubles, a swapped pair would compile and give wrong
  // placements.
  const std::string_view sizeNames[] = {"width", "height", "windowWidth", "windowHeight"};
  for (std::size_t i = 0; i < std::size(sizes); ++i) {
    Result<double> size = numberArgument(args, sizeNames[i]);
    if (!size.ok()) return size.error();
    sizes[i] = *size;
  }
  return FloatSizes{sizes[0], sizes[1], sizes[2], sizes[3]};
}

// The position is answered without "maxHeight" when the placement sets no limit, so the field's
// absence means that the part keeps its full height.
Json positionJson(const shell::PopoverPosition& position) {
  Json result = Json::object();
  result.set("top", position.top);
  result.set("left", position.left);
  if (position.maxHeight) result.set("maxHeight", *position.maxHeight);
  return result;
}

// `place` is placePopover or placeChipMenu; `anchor` names the rectangle.
template <auto place>
Result<Json> callPlaceBeside(std::string_view anchor, const Json& args) {
  // The same word is the key that is looked up and the name shown in a refusal, so the two callers
  // differ only in that word and in the placement function. That function is a template argument,
  // fixed at compile time.
  Result<shell::Rect> rect = rectArgument(args, anchor);
  if (!rect.ok()) return rect.error();
  Result<FloatSizes> sizes = floatSizesArgument(args);
  if (!sizes.ok()) return sizes.error();
  return positionJson(place(*rect, sizes->width, sizes->height, sizes->windowWidth, sizes->windowHeight));
}

// The table needs handlers that take a session and the arguments; this wrapper supplies the
// anchor's name and the placement function to the shared body.
Result<Json> callPlacePopover(Session&, const Json& args) {
  return callPlaceBeside<shell::placePopover>("trigger", args);
}

Result<Json> callPlaceChipMenu(Session&, const Json& args) {
  return callPlaceBeside<shell::placeChipMenu>("chip", args);
}

// The preview must be present but may be null, which leaves previewRect empty and lets
// placeAddCard work from the main area alone. Leaving the key out is a refusal, not another way to
// say null.
Result<Json> callPlaceAddCard(Session&, const Json& args) {
  Result<const Json*> preview = argument(args, "preview");
  if (!preview.ok()) return preview.error();
  std::optional<shell::Rect> previewRect;
  if (!(*preview)->isNull()) {
    // The argument is read a second time, now as a rectangle, because the first read served only
    // to tell null from a value.
    Result<shell::Rect> rect = rectArgument(args, "preview");
    if (!rect.ok()) return rect.error();
    previewRect = *rect;
  }
  Result<shell::Rect> mainArea = rectArgument(args, "mainArea");
  if (!mainArea.ok()) return mainArea.error();
  Result<FloatSizes> sizes = floatSizesArgument(args);
  if (!sizes.ok()) return sizes.error();
  return positionJson(shell::placeAddCard(previewRect, *mainArea, sizes->width, sizes->height, sizes->windowWidth,
                                          sizes->windowHeight));
}

// Takes the same year and month ranges as callCalendarGrid but needs no further check, as a title
// shows no neighbouring days. December 9999 therefore has a title though it has no grid.
Result<Json> callPickerMonthTitle(Session&, const Json& args) {
  Result<int64_t> year = integerArgument(args, "year", 0, kLastYear);
  if (!year.ok()) return year.error();
  Result<int64_t> month = integerArgument(args, "month", 1, 12);
  if (!month.ok()) return month.error();
  return Json(shell::pickerMonthTitle(*year, static_cast<int>(*month)));
}

// An impossible day such as 2025-02-29 is already refused by dateArgument, so the label is built
// from a real date only.
Result<Json> callPickerDayLabel(Session&, const Json& args) {
  Result<CivilDate> date = dateArgument(args, "date");
  if (!date.ok()) return date.error();
  return Json(shell::pickerDayLabel(*date));
}

// Takes no arguments; the list begins with Monday, in line with the weeks of the calendar grid.
Result<Json> callPickerWeekdayHeaders(Session&, const Json&) {
  Json headers = Json::array();
  for (const shell::WeekdayHeader& header : shell::pickerWeekdayHeaders()) {
    Json item = Json::object();
    item.set("abbreviation", header.abbreviation);
    item.set("name", header.name);
    headers.push(std::move(item));
  }
  return headers;
}

// Each list names the keys its handler reads, in the order it reads them. The compiler does not
// compare the two, so a handler that gains an argument needs its list changed as well.
constexpr std::string_view kSetDueTimeArgs[] = {"due", "time", "today"};
constexpr std::string_view kSetDueEndTimeArgs[] = {"due", "endTime"};
// Shared by calendarGrid and pickerMonthTitle, which read the same two arguments.
constexpr std::string_view kYearMonthArgs[] = {"year", "month"};
constexpr std::string_view kAddMonthsArgs[] = {"date", "n"};
constexpr std::string_view kPickerKeyArgs[] = {"focusedDay", "key"};
constexpr std::string_view kPlacePopoverArgs[] = {"trigger", "width", "height", "windowWidth", "windowHeight"};
constexpr std::string_view kPlaceChipMenuArgs[] = {"chip", "width", "height", "windowWidth", "windowHeight"};
constexpr std::string_view kPlaceAddCardArgs[] = {"preview", "mainArea", "width", "height", "windowWidth",
                                                  "windowHeight"};
constexpr std::string_view kDateArgs[] = {"date"};

// Each row ties a public call name to its argument names and its handler. The names are what
// callers send, so renaming one breaks them even though everything here still compiles.
constexpr CallSpec kDueEditingCalls[] = {
    {"setDueTime", kSetDueTimeArgs, callSetDueTime},
    {"setDueEndTime", kSetDueEndTimeArgs, callSetDueEndTime},
    {"calendarGrid", kYearMonthArgs, callCalendarGrid},
    {"addMonthsClamped", kAddMonthsArgs, callAddMonthsClamped},
    {"pickerKeyAction", kPickerKeyArgs, callPickerKeyAction},
    {"placePopover", kPlacePopoverArgs, callPlacePopover},
    {"placeChipMenu", kPlaceChipMenuArgs, callPlaceChipMenu},
    {"placeAddCard", kPlaceAddCardArgs, callPlaceAddCard},
    {"pickerMonthTitle", kYearMonthArgs, callPickerMonthTitle},
    {"pickerDayLabel", kDateArgs, callPickerDayLabel},
    {"pickerWeekdayHeaders", {}, callPickerWeekdayHeaders},
};

}  // namespace

// The span points into a constant array that lives as long as the program, so the result may be
// kept.
std::span<const CallSpec> dueEditingCalls() { return kDueEditingCalls; }

}  // namespace wrenfield::api
