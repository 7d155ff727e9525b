/*
 * Makes two passes over the rows. The first notes, for each page id, the greatest HLC among the
 * rows fit to replace others; the second collects the synced content rows older than that.
 */
#include "engine/data/prune_superseded.h"

#include <unordered_map>

#include "engine/data/hlc.h"

namespace wrenfield::data {
namespace {

bool isPageContent(const LogRow& row) { return row.entity == "page" && row.field == "content"; }

// Whether `row` may stand in for older contents of its page.
bool canSupersede(const LogRow& row) {
  // The empty test must come before front(). An opening quote marks a JSON string, so 42 and null
  // don't count.
  return isPageContent(row) && row.valueJson && !row.valueJson->empty() && row.valueJson->front() == '"' &&
         row.valueJson->size() <= kMaxNewerContentBytes;
}

}  // namespace

std::vector<std::size_t> pruneSuperseded(std::span<const LogRow> rows) {
  // The newest content of each page that could replace older ones.
  std::unordered_map<std::string_view, Hlc> newest;
  for (const LogRow& row : rows) {
    if (!canSupersede(row)) continue;
    const Result<Hlc> hlc = parseHlc(row.hlc);
    if (!hlc.ok()) continue;
    auto [at, added] = newest.try_emplace(row.id, *hlc);
    if (!added && compareHlc(*hlc, at->second) > 0) at->second = *hlc;
  }
  std::vector<std::size_t> superseded;
  for (std::size_t i = 0; i < rows.size(); ++i) {
    const LogRow& row = rows[i];
    if (!row.synced || !isPageContent(row)) continue;
    const auto at = newest.find(row.id);
    if (at == newest.end()) continue;
    const Result<Hlc> hlc = parseHlc(row.hlc);
    // Strictly newer, so the row that set the maximum never deletes itself and rows with equal
    // HLCs stay.
    if (hlc.ok() && compareHlc(at->second, *hlc) > 0) superseded.push_back(i);
  }
  return superseded;
}

}  // namespace wrenfield::data
