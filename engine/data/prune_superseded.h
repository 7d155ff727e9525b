// engine/data/prune_superseded.h
//
// Which stored page contents the change log may delete. Every autosave of a
// page stores its whole content as one change, so without pruning the log
// grows with every keystroke pause. A content row goes only when all hold:
// - it is synced (the server already has it), and its HLC is valid;
// - another content row of the same page is newer by compareHlc, has a
//   valid HLC, and holds a string of at most kMaxNewerContentBytes of JSON
//   text, so the field rules accept it and it will win in its place. That
//   newer row may itself be unsynced.
// So the newest content of a page and unsynced rows are never deleted. A
// row whose HLC is not valid is kept: it cannot be placed in the order.
//
// Rows are ordered by parsing their HLCs as folding does, not by comparing
// their texts: byte order and code-unit order part for node ids with
// characters beyond U+FFFF, and a text pattern lets through node ids with
// line breaks, which folding skips. Either way, ordering by text could
// delete the content that wins when the log is folded.
// Stateless; safe from any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <vector>

namespace wrenfield::data {

// The JSON text of the largest content the field rules accept, with quotes.
inline constexpr std::size_t kMaxNewerContentBytes = 1'000'002;

// One stored change as pruning sees it. The views point into the caller's
// rows.
struct LogRow {
  std::string_view hlc;
  std::string_view entity;
  std::string_view id;
  std::string_view field;
  std::optional<std::string_view> valueJson;  // nothing for a NULL column
  bool synced = false;
};

// The positions in `rows` of the rows to delete, ascending.
std::vector<std::size_t> pruneSuperseded(std::span<const LogRow> rows);

}  // namespace wrenfield::data
