// engine/schedule/parse_task_input.h
//
// The quick-add composer's line, such as "Pay rent every 1st 9am p1 #Home",
// split into a title, a due value, a priority and a project, in this order:
//
//   1. a project tag: "#" and one or more characters that are neither white
//      space nor "#"; the first tag whose text, lower-cased, equals a
//      project's name lower-cased (letter_case.h) sets the project, the
//      first such project in the list when several share the name. Other
//      tags stay in the title ("a#work" is no tag at all);
//   2. a priority: p1, p2, p3 or p4 in any case, standing alone; else 4;
//   3. the due phrases (parse_due.h); what is left is the title, which may
//      be empty.
//
// Each phrase taken leaves one space; the spans say where each stood in the
// text as typed, for highlighting while the user types.
// Pure; linear in the length of the text (plus the project names, when the
// line holds a tag).
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"
#include "engine/schedule/working_text.h"

namespace wrenfield::schedule {

struct ProjectName {
  std::string_view id;
  std::string_view name;
};

struct ParsedTaskInput {
  std::string title;
  std::optional<Due> due;
  int priority = 4;
  std::optional<std::string> projectId;
  std::vector<PhraseSpan> spans;  // in UTF-16 offsets of the text, by start
};

// `projects`: those a tag may name (the composer passes the active ones).
// REQUIRES: today is no later than 9999-12-31.
ParsedTaskInput parseTaskInput(std::string_view text, const CivilDate& today, std::span<const ProjectName> projects);

}  // namespace wrenfield::schedule
