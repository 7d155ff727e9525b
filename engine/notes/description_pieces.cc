// engine/notes/description_pieces.cc
#include "engine/notes/description_pieces.h"

#include <algorithm>

#include "engine/json/utf.h"
#include "engine/notes/link_finder.h"
#include "engine/notes/markdown_plain_text.h"
#include "engine/notes/page_texts.h"
#include "engine/notes/short_link.h"
#include "engine/notes/white_space.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::notes {
namespace {

using Kind = DescriptionPiece::Kind;

// The icon of a page piece takes room beside its label.
constexpr std::size_t kPageIconLength = 2;

// A web or page link as its piece.
DescriptionPiece linkPiece(const LinkPiece& link, const PageIndex& index) {
  // The label is shortened, but href keeps the full link.
  if (link.kind == LinkPiece::Kind::kUrl) return {Kind::kLink, shortLinkForm(link.text), link.text};
  // The label starts as the link text, which is what a missing page shows.
  DescriptionPiece page{Kind::kPage, link.text, link.text, link.target};
  if (index.isLive(link.target)) {
    // The result of find is dereferenced without a check, so this has to stay behind isLive.
    const json::Json& record = *index.find(link.target);
    page.text = displayTitle(schedule::textField(record, "title"));
    if (const std::optional<std::string_view> icon = schedule::stringField(record, "icon")) page.icon = *icon;
  } else {
    page.missing = true;
  }
  return page;
}

// The first `units` UTF-16 units of `text`.
std::string cutTo(const std::string& text, std::size_t units) {
  // Text that fits is returned as it stands, without the round trip through UTF-16.
  if (json::utf16Length(text) <= units) return text;
  return json::fromUtf16(json::toUtf16(text).substr(0, units));
}

// Trimming comes before the erase, so a text piece that was only white space at either end becomes
// empty and is then dropped. With a single piece, first and last are the same object and both ends
// are trimmed.
void trimEnds(std::vector<DescriptionPiece>& pieces) {
  if (pieces.empty()) return;
  if (DescriptionPiece& first = pieces.front(); first.kind == Kind::kText)
    first.text = std::string(withoutLeadingWhiteSpace(first.text));
  if (DescriptionPiece& last = pieces.back(); last.kind == Kind::kText)
    last.text = std::string(withoutTrailingWhiteSpace(last.text));
  std::erase_if(pieces, [](const DescriptionPiece& piece) { return piece.kind == Kind::kText && piece.text.empty(); });
}

}  // namespace

std::vector<DescriptionPiece> descriptionPreview(std::string_view description, const PageIndex& index,
                                                 std::size_t budget) {
  std::vector<DescriptionPiece> pieces;
  std::size_t used = 0;
  for (const LinkPiece& found : findLinksInText(markdownPlainText(description, false))) {
    // This check also keeps budget - used below from wrapping around, since both are unsigned. It
    // runs only between pieces, so a link that starts within the budget is kept whole even when
    // its label runs past it.
    if (used >= budget) break;
    if (found.kind != LinkPiece::Kind::kText) {
      DescriptionPiece piece = linkPiece(found, index);
      // A missing page is charged for the icon too.
      used += json::utf16Length(piece.text) + (piece.kind == Kind::kPage ? kPageIconLength : 0);
      pieces.push_back(std::move(piece));
      continue;
    }
    // White space is collapsed before the cut, so a long run of spaces uses up one unit of the
    // budget, not many.
    std::string text = cutTo(collapseWhiteSpace(found.text), budget - used);
    used += json::utf16Length(text);
    pieces.push_back({Kind::kText, std::move(text)});
  }
  trimEnds(pieces);
  return pieces;
}

std::vector<DescriptionPiece> descriptionLinks(std::string_view description, const PageIndex& index) {
  std::vector<DescriptionPiece> links;
  for (const LinkPiece& found : findLinksInText(markdownPlainText(description, true))) {
    if (found.kind == LinkPiece::Kind::kText) continue;
    // linkPiece stores the link text as href for both kinds of link, so comparing it with
    // found.text finds repeats before a page is looked up again. The scan is linear in the links
    // listed so far.
    const bool listed = std::any_of(links.begin(), links.end(),
                                    [&](const DescriptionPiece& link) { return link.href == found.text; });
    if (!listed) links.push_back(linkPiece(found, index));
  }
  return links;
}

}  // namespace wrenfield::notes
