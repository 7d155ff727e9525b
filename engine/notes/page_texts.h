// engine/notes/page_texts.h
//
// The texts the page tree's rows, menus and dialogs build from a page:
// - displayTitle: the title without white space at its ends, or "Untitled";
// - the delete confirmation, which names the title as stored ("Untitled"
//   when empty) and the N descendants that become hidden with the page:
//   `Delete page "T"?`, or with `Its N sub-page is hidden too.` /
//   `Its N sub-pages are hidden too.` after it;
// - the "Move to project" note: `Its N sub-page moves with it.` /
//   `Its N sub-pages move with it.`, nothing without descendants.
// Stateless.
#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/notes/page_index.h"

namespace wrenfield::notes {

std::string displayTitle(std::string_view title);

// Fail with `Unknown page: <id>` for a page that is missing or hidden.
Result<std::string> deletePageMessage(const PageIndex& index, std::string_view pageId);
Result<std::optional<std::string>> moveHomeNote(const PageIndex& index, std::string_view pageId);

}  // namespace wrenfield::notes
