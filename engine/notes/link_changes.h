// engine/notes/link_changes.h
//
// What saving the "Link to project" dialog does, from the links the page
// had when the dialog opened and the boxes checked now: over the listed
// projects only, and never for the home project, link every checked project
// that was not linked, in list order, then unlink every unchecked project
// that was linked, in list order. Stateless.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

namespace wrenfield::notes {

struct LinkChanges {
  std::vector<std::string_view> link;
  std::vector<std::string_view> unlink;
};

LinkChanges linkChanges(const std::vector<std::string_view>& listed, std::optional<std::string_view> home,
                        const std::vector<std::string_view>& starting, const std::vector<std::string_view>& checked);

}  // namespace wrenfield::notes
