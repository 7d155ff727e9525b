// engine/notes/page_order.cc
#include "engine/notes/page_order.h"

#include <algorithm>
#include <string_view>

#include "engine/json/utf.h"
#include "engine/schedule/record_text.h"

namespace wrenfield::notes {
using schedule::textField;

// Orders sibling pages by a chain of tie-breaks, each consulted only when the earlier ones are
// equal, and sorts lists of page pointers by it.
int comparePages(const json::Json& a, const json::Json& b) {
  const std::optional<double> orderA = a.getNumber("order");
  const std::optional<double> orderB = b.getNumber("order");
  if (orderA.has_value() != orderB.has_value()) return orderA ? -1 : 1;
  if (orderA && *orderA != *orderB) return *orderA < *orderB ? -1 : 1;
  if (int c = json::compareUtf16(textField(a, "createdAt"), textField(b, "createdAt"))) return c;
  return json::compareUtf16(textField(a, "id"), textField(b, "id"));
}

void sortPages(std::vector<const json::Json*>& pages) {
  // std::sort may swap elements that compare equal, so the closing comparison by id is what keeps
  // the result repeatable.
  std::sort(pages.begin(), pages.end(),
            [](const json::Json* a, const json::Json* b) { return comparePages(*a, *b) < 0; });
}

}  // namespace wrenfield::notes
