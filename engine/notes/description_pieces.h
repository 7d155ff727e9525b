// engine/notes/description_pieces.h
//
// What task rows and the task editor show of a description: its plain text
// (markdown_plain_text.h) split by the autolinker (link_finder.h) into text,
// web links and page links.
//
// descriptionPreview walks the pieces while the length used (UTF-16 units)
// is below the budget: a text piece, white space runs collapsed, is cut to
// the rest of the budget (the autolinker never puts two text pieces side by
// side, so none need joining); a web link shows its short form (short_link.h) and counts that; a page link shows the
// page's display title and icon when the page is live, else the link text,
// marked missing, and counts its label plus 2 (the icon). Then the first
// piece loses white space at its start and the last at its end when they
// are text, and empty text pieces go. Link targets are not kept in the
// plain text, so a Markdown link shows its text alone.
//
// descriptionLinks is the task editor's link list: the web and page links
// of the plain text with link targets kept, no budget, each target once
// (where it first occurs).
//
// Labels look pages up in the index given. Stateless.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/notes/page_index.h"

namespace wrenfield::notes {

struct DescriptionPiece {
  enum class Kind { kText, kLink, kPage };
  Kind kind;
  std::string text;  // the text of a text piece, the label of a link or page
  std::string href = {};                   // links and pages: the target as written
  std::string pageId = {};                 // pages
  std::optional<std::string> icon = {};    // a live page's icon, when it has one
  bool missing = false;                    // a page that is gone or hidden
};

std::vector<DescriptionPiece> descriptionPreview(std::string_view description, const PageIndex& index,
                                                 std::size_t budget);

std::vector<DescriptionPiece> descriptionLinks(std::string_view description, const PageIndex& index);

}  // namespace wrenfield::notes
