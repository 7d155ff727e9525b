// engine/schedule/parse_task_input.cc
#include "engine/schedule/parse_task_input.h"

#include "engine/json/utf.h"
#include "engine/schedule/letter_case.h"
#include "engine/schedule/parse_due.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::schedule {
namespace {

// The projects' lower-cased names, made on the first tag that asks.
class ProjectsByName {
 public:
  // Keeps a view of the caller's list, which must outlive this object.
  explicit ProjectsByName(std::span<const ProjectName> projects) : projects_(projects) {}

  std::optional<std::size_t> find(std::string_view tagName) {
    if (projects_.empty()) return std::nullopt;
    // Empty means not built yet. The return above for an empty project list keeps that test
    // unambiguous.
    if (lowerNames_.empty()) {
      lowerNames_.reserve(projects_.size());
      for (const ProjectName& project : projects_) lowerNames_.push_back(lowerCased(project.name));
    }
    const std::string wanted = lowerCased(tagName);
    // Searching from the front lets the earlier of two projects with the same lower-cased name
    // win.
    for (std::size_t i = 0; i < lowerNames_.size(); ++i)
      if (lowerNames_[i] == wanted) return i;
    return std::nullopt;
  }

 private:
  std::span<const ProjectName> projects_;
  std::vector<std::string> lowerNames_;
};

std::optional<Candidate<std::size_t>> matchTag(std::string_view text, std::size_t at, ProjectsByName& projects) {
  if (text[at] != '#') return std::nullopt;
  std::size_t end = at + 1;
  // Steps by whole characters up to white space or the next "#". Punctuation belongs to the tag,
  // so "#HOME," asks for "home," and finds no project.
  while (end < text.size() && text[end] != '#' && whitespaceLength(text, end) == 0)
    end += json::decodeUtf8(text, end, json::SurrogateBytes::kAccept).length;
  if (end == at + 1) return std::nullopt;
  // A tag that names no project still reports its end, so the scan passes over it and tries the
  // next tag.
  return Candidate<std::size_t>{end, projects.find(text.substr(at + 1, end - at - 1))};
}

std::optional<Candidate<int>> matchPriority(std::string_view text, std::size_t at) {
  // The length test stands before the reads of the second character, so a line ending in "p" is
  // not read past its end.
  if ((text[at] != 'p' && text[at] != 'P') || at + 1 >= text.size() || text[at + 1] < '1' || text[at + 1] > '4' ||
      !endsPhrase(text, at + 2))
    return std::nullopt;
  return Candidate<int>{at + 2, text[at + 1] - '0'};
}

}  // namespace

ParsedTaskInput parseTaskInput(std::string_view text, const CivilDate& today, std::span<const ProjectName> projects) {
  WorkingText line(text);
  ParsedTaskInput parsed;

  ProjectsByName byName(projects);
  // Runs before the other phrases, so that a taken tag leaves a space they can read across: "mar
  // #home 5" becomes a date.
  const auto tag = firstOccurrence<std::size_t>(
      line.text(), [&byName](std::string_view text, std::size_t at) { return matchTag(text, at, byName); });
  if (tag) {
    // The result owns a copy of the id and doesn't depend on the caller's list.
    parsed.projectId = std::string(projects[tag->value].id);
    line.take(tag->start, tag->end, PhraseKind::kProject);
  }

  // An unmatched "#p1" is still in the line here, but a phrase can't start after "#", so it sets
  // no priority.
  if (const auto priority = firstOccurrence<int>(line.text(), matchPriority)) {
    parsed.priority = priority->value;
    line.take(priority->start, priority->end, PhraseKind::kPriority);
  }

  parsed.due = takeDuePhrases(line, today);
  line.collapseWhitespace();
  parsed.title = line.text();
  parsed.spans = line.spans();
  return parsed;
}

}  // namespace wrenfield::schedule
