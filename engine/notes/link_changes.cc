// engine/notes/link_changes.cc
#include "engine/notes/link_changes.h"

#include <unordered_set>

namespace wrenfield::notes {

// Walks the listed projects twice, once for each result, so both follow list order. The results
// are views of the caller's strings, which must outlive them.
LinkChanges linkChanges(const std::vector<std::string_view>& listed, std::optional<std::string_view> home,
                        const std::vector<std::string_view>& starting, const std::vector<std::string_view>& checked) {
  const std::unordered_set<std::string_view> wasLinked(starting.begin(), starting.end());
  const std::unordered_set<std::string_view> isChecked(checked.begin(), checked.end());
  LinkChanges changes;
  std::unordered_set<std::string_view> seen;
  for (std::string_view project : listed) {
    if (project == home || !seen.insert(project).second) continue;
    if (isChecked.contains(project) && !wasLinked.contains(project)) changes.link.push_back(project);
  }
  // The first pass left every listed project but home in here; without clearing it, the second
  // pass would skip them all and unlink nothing.
  seen.clear();
  for (std::string_view project : listed) {
    if (project == home || !seen.insert(project).second) continue;
    if (!isChecked.contains(project) && wasLinked.contains(project)) changes.unlink.push_back(project);
  }
  return changes;
}

}  // namespace wrenfield::notes
