// engine/notes/page_texts.cc
#include "engine/notes/page_texts.h"

#include "engine/notes/page_tree.h"
#include "engine/schedule/phrase_scanner.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::notes {
namespace {

// Builds the short English texts shown for a page: its title, the delete question and the note
// about moving. Both messages first require a live page and pass that failure on, then count its
// descendants and word the count through one shared helper.
constexpr std::string_view kUntitled = "Untitled";

Result<const json::Json*> livePage(const PageIndex& index, std::string_view pageId) {
  // Liveness is what is tested, so a hidden page fails with the same message as an unknown id.
  if (!index.isLive(pageId)) return fail("Unknown page: " + std::string(pageId));
  return index.find(pageId);
}

// "Its 1 sub-page <one>" or "Its N sub-pages <many>".
std::string subPages(size_t count, std::string_view one, std::string_view many) {
  return "Its " + std::to_string(count) + (count == 1 ? " sub-page " : " sub-pages ") +
         std::string(count == 1 ? one : many);
}

}  // namespace

std::string displayTitle(std::string_view title) {
  const std::string_view trimmed = schedule::trimWhitespace(title);
  return std::string(trimmed.empty() ? kUntitled : trimmed);
}

Result<std::string> deletePageMessage(const PageIndex& index, std::string_view pageId) {
  Result<const json::Json*> page = livePage(index, pageId);
  if (!page.ok()) return page.error();
  const std::string_view stored = schedule::textField(**page, "title");
  // No trimming here, unlike in displayTitle: a title of only spaces is kept and not replaced.
  std::string message = "Delete page \"" + std::string(stored.empty() ? kUntitled : stored) + "\"?";
  const size_t hidden = pageDescendants(index, pageId).size();
  if (hidden > 0) message += " " + subPages(hidden, "is hidden too.", "are hidden too.");
  return message;
}

Result<std::optional<std::string>> moveHomeNote(const PageIndex& index, std::string_view pageId) {
  Result<const json::Json*> page = livePage(index, pageId);
  if (!page.ok()) return page.error();
  const size_t moving = pageDescendants(index, pageId).size();
  // Success without a note, so callers check the Result first and then the optional inside it.
  if (moving == 0) return std::optional<std::string>();
  return std::optional(subPages(moving, "moves with it.", "move with it."));
}

}  // namespace wrenfield::notes
