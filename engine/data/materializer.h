// engine/data/materializer.h
//
// Materializer folds changes into the current state of every entity: one
// last-writer-wins register per (entity kind, id, field), so that every
// device that has seen the same set of changes, in whatever order and with
// whatever duplicates, computes the same state.
//
// - A change wins a register when its HLC is greater by compareHlc; on
//   equal HLCs, when the canonical JSON text of its value (JSON.stringify's
//   form) is greater in UTF-16 code-unit order.
// - Invalid changes are skipped without trace: not an object; `id` or
//   `field` not a string; `entity` not one of the five kinds; `hlc` not a
//   valid HLC; `field` not a field of the kind; a value the field refuses.
//   A missing `value` counts as null.
// - A stored row whose value_json holds no JSON text is skipped too, and
//   counted (skippedRows()): something other than this system wrote it, and
//   it must not keep the rest of the log from being read. It stays in the
//   file as it is.
// - Deletion is sticky: once a valid `deleted` = true change of a task,
//   project, section or page has been seen, the entity stays deleted,
//   whatever the HLCs. A page link has no tombstone: it can be deleted and
//   made again.
// - An entity joins the state once its identifying fields have registers
//   ("title" of tasks and pages, "name" of projects and sections, "pageId"
//   and "projectId" of page links), and stays in it; missing fields take
//   their defaults.
//
// The fold also notes the greatest valid HLC it has read (greatestHlc()),
// where a clock must start when the log is opened.
//
// Folding only marks ids dirty; state() rebuilds their records. The state
// is updated in place: a rebuilt record is a new RecordPtr, an unchanged one
// keeps its pointer, and version() grows only when records were rebuilt.
// Consumers that need an immutable snapshot keep one of their own, fed by
// lastChanged().
//
// One materializer per open database, owned by the engine session.
// Single-threaded.
#pragma once

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <span>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/data/entity_kind.h"
#include "engine/data/state.h"
#include "engine/json/json.h"

namespace wrenfield::data {

enum class ChangeTextForm;

// A record rebuilt by the last state(): its kind and id. The id stays valid
// for the life of the materializer.
struct ChangedRecord {
  EntityKind kind;
  std::string_view id;
};

class Materializer {
 public:
  Materializer();
  ~Materializer();
  Materializer(Materializer&&) noexcept;
  Materializer& operator=(Materializer&&) noexcept;

  // Folds the changes in `changesJson`, the JSON text of an array of change
  // objects {hlc, entity, id, field, value}. Elements that are not valid
  // changes are skipped. Malformed text is an error naming the offset, and
  // then nothing is folded.
  Result<void> add(std::string_view changesJson);
  // Folds stored change-log rows {hlc, entity, id, field, value_json, …}
  // from the JSON text of their array, as the SQL bridge answers it. A row
  // whose value_json is missing, not text, or not JSON text is skipped and
  // counted; a NULL value_json reads as null. Fails, folding nothing, on
  // malformed text. Both forms are read fastest in the layout this system
  // writes: members in the order hlc, entity, id, field, value (value_json,
  // synced), without white space.
  Result<void> addRows(std::string_view rowsJson);

  // The same for an array already parsed; anything but an array fails.
  Result<void> addParsed(const json::Json& changes);
  Result<void> addParsedRows(const json::Json& rows);

  // How many folds have succeeded: the state can read differently only
  // after this grows.
  std::uint64_t foldCount() const { return folds_; }

  // How many stored rows the folds so far skipped for their value_json.
  std::size_t skippedRows() const;
  // The greatest valid HLC (by compareHlc) among all elements folded so
  // far, valid changes or not: every HLC in a log is taken, whether or not
  // its change could be folded. None when there was no valid HLC.
  std::optional<std::string> greatestHlc() const;

  // The current state, after rebuilding the records of dirty ids. Costs in
  // proportion to the ids folded since the last call, not to the store.
  const State& state();

  // The records the last call of state() rebuilt: grouped by kind in the
  // order tasks, projects, sections, pages, page links, and within a kind in
  // the order they were first changed. Ids not in the state yet are not
  // listed. Empty when that call found nothing to rebuild.
  std::span<const ChangedRecord> lastChanged() const;

  // Appends the JSON text of the record of `id` in the state, exactly as
  // json::stringify would write it, straight from the registers: answers
  // that list many records need no JSON tree of them.
  // REQUIRES: state() was called since the last add, and the record is in
  // it.
  void appendRecordJson(std::string& out, EntityKind kind, std::string_view id) const;
  // The length of that text, give or take escapes in the id, so that a
  // report of many records takes its room in one step.
  // REQUIRES: as for appendRecordJson.
  std::size_t recordJsonSize(EntityKind kind, std::string_view id) const;

 private:
  class Impl;
  Result<void> fold(std::string_view text, ChangeTextForm form);

  std::unique_ptr<Impl> impl_;
  std::uint64_t folds_ = 0;
};

}  // namespace wrenfield::data
