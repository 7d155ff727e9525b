// engine/schedule/task_row_text.h
//
// What a task row shows besides its title, as far as it is not a matter of
// the platform's locale:
// - dueUrgency: how the due chip is styled;
// - listDueText: the chip's text is the due date as the platform's short
//   month name and day number (the view formats `date`), then `suffix`:
//   " HH:MM" or " HH:MM-HH:MM" with a time, then " ↻" with a repeat rule;
// - completedDateText: "3 Mar", or "3 Mar 2024" outside today's year, in
//   British day-month order with fixed English month names; the empty
//   text for an instant that cannot be read;
// - projectPathLabel: the project's name after its effective parent's name,
//   "Clients / Acme" for Work / Clients / Acme; a top-level project's name
//   alone; nothing for an unknown project.
// Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/data/state.h"
#include "engine/json/json.h"
#include "engine/platform/platform.h"

namespace wrenfield::schedule {

// "overdue" (before today), "today", "tomorrow" (today + 1), "week" (up to
// today + 6) or "later". Before and on today go by the date's text, as the
// lists do; further days by the day it names.
// REQUIRES: both are YYYY-MM-DD texts (the calendar not checked).
std::string_view dueUrgency(std::string_view date, std::string_view today);

struct ListDueText {
  std::string date;    // YYYY-MM-DD
  std::string suffix;  // "", " 09:00", " 09:00-10:30", " ↻", " 09:00 ↻"
};
// Nothing when the task has no valid due.
std::optional<ListDueText> listDueText(const json::Json& task);

// REQUIRES: today is a real date.
std::string completedDateText(std::string_view completedAt, std::string_view today, Platform& platform);

std::optional<std::string> projectPathLabel(const data::State& state, std::string_view projectId);

}  // namespace wrenfield::schedule
