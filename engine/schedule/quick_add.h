// engine/schedule/quick_add.h
//
// What a line typed into a composer adds. The line is read by the due-date
// language against the projects a "#" tag may name (live and not archived,
// in the state's order); what the user chose beside the line wins over what
// it says: a picked due over the typed due phrases (which still leave the
// title), a chosen priority over "p1"–"p4", a project choice (the Inbox
// included) over a tag. With neither choice nor tag the task goes to the
// default project (the view's; none in the Inbox). A section comes along
// only while the task stays in the default project.
//
// The composers' preview and the provider's add both read it, so what the
// preview shows is what is added. Pure.
#pragma once

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/state.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"
#include "engine/schedule/parse_task_input.h"

namespace wrenfield::schedule {

struct QuickAddChoices {
  std::optional<Due> due = std::nullopt;
  std::optional<int> priority = std::nullopt;
  // Set when a project was chosen; holding no id when the choice is the Inbox.
  std::optional<std::optional<std::string>> projectId = std::nullopt;
};

struct QuickAddTask {
  ParsedTaskInput parsed;  // the line as read: its title and phrase spans
  std::optional<Due> due;
  int priority = 4;
  std::optional<std::string> projectId;
  std::optional<std::string> sectionId;
};

// The projects a "#" tag may name. The names view the state's records.
std::vector<ProjectName> taggableProjects(const data::State& state);

QuickAddTask composeQuickAdd(std::string_view text, const CivilDate& today, const data::State& state,
                             const QuickAddChoices& choices, std::optional<std::string_view> defaultProjectId,
                             std::optional<std::string_view> sectionId);

}  // namespace wrenfield::schedule
