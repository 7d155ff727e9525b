// engine/data/materializer.cc
//
// A batch is folded in two steps: reading checks every change and notes the
// valid ones compactly (interned id and node id, packed HLC, canonical value
// text); only when the whole text has been read without fault are the notes
// applied to the registers, so malformed text folds nothing. Register values
// live in one arena; texts of values that lost their register are reclaimed
// by copying the live ones out once they outweigh them.
#include "engine/data/materializer.h"

#include <array>
#include <cassert>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/canonical_value.h"
#include "engine/data/change_reader.h"
#include "engine/data/entity_registers.h"
#include "engine/data/field_rules.h"
#include "engine/data/hlc.h"
#include "engine/data/string_index.h"
#include "engine/data/text_equality.h"
#include "engine/data/text_arena.h"
#include "engine/data/value_memo.h"
#include "engine/json/json_stringify.h"
#include "engine/json/utf.h"

namespace wrenfield::data {
namespace {

constexpr std::uint64_t kCounterSpan = 10000;
// About how many bytes of text one change takes, to size a batch up front.
constexpr std::size_t kTextBytesPerChange = 100;
// A change's text holds about this many bytes per byte of its value.
constexpr std::size_t kTextBytesPerValueByte = 4;
// A batch buffer larger than this is given back after use rather than kept.
constexpr std::size_t kKeptBatchCapacity = 1 << 16;
// Superseded value texts are reclaimed once they outweigh the live ones and
// pass this size.
constexpr std::size_t kReclaimAfterBytes = 4 << 20;

// One valid change, ready to be applied to its register.
struct PendingChange {
  std::uint64_t stamp;
  std::uint32_t node;
  std::uint32_t slot;
  const char* text;
  std::uint32_t size;
  EntityKind kind;
  std::uint8_t field;

  std::string_view value() const { return {text, size}; }
};

std::uint64_t packStamp(const Hlc& hlc) {
  return static_cast<std::uint64_t>(hlc.ms) * kCounterSpan + static_cast<std::uint64_t>(hlc.counter);
}

// Whether `field` of `kind` takes the value whose canonical text is `text`.
// A string without escapes is the text between its quotes, so it is judged
// where it stands rather than copied into a json::Json.
bool acceptsValueText(EntityKind kind, std::size_t field, std::string_view text) {
  if (text.front() == '"' && text.find('\\') == std::string_view::npos) {
    return isValidFieldString(kind, field, text.substr(1, text.size() - 2));
  }
  return isValidFieldValue(kind, field, valueFromCanonicalText(text));
}

// Reads HLCs as a packed stamp and an interned node id. Checking the node id
// is most of the cost of parsing an HLC, and a log holds few distinct ones:
// when the node id is the one read last (so already known to be valid),
// only the fixed-width part before it is read.
class StampReader {
 public:
  struct Stamp {
    std::uint64_t stamp;
    std::uint32_t node;
  };

  std::optional<Stamp> read(std::string_view hlc) {
    if (last_ != StringIndex::kAbsent && hlc.size() > kHlcNodeIdAt &&
        sameText(hlc.substr(kHlcNodeIdAt), nodes_.text(last_))) {
      Hlc clock;
      if (!scanHlcClock(hlc, clock)) return std::nullopt;
      return Stamp{packStamp(clock), last_};
    }
    const Result<Hlc> parsed = parseHlc(hlc);
    if (!parsed.ok()) return std::nullopt;
    last_ = nodes_.intern(parsed->nodeId);
    return Stamp{packStamp(*parsed), last_};
  }

  Hlc hlcOf(std::uint64_t stamp, std::uint32_t node) const {
    return Hlc{static_cast<int64_t>(stamp / kCounterSpan), static_cast<int>(stamp % kCounterSpan), nodes_.text(node)};
  }

 private:
  StringIndex nodes_;
  std::uint32_t last_ = StringIndex::kAbsent;
};

std::array<EntityRegisters, kEntityKinds.size()> makeTables() {
  return {EntityRegisters(EntityKind::kTask), EntityRegisters(EntityKind::kProject),
          EntityRegisters(EntityKind::kSection), EntityRegisters(EntityKind::kPage),
          EntityRegisters(EntityKind::kPageLink)};
}

}  // namespace

class Materializer::Impl final : public ChangeSink {
 public:
  Impl() : tables_(makeTables()) {}

  Result<void> fold(std::string_view text, ChangeTextForm form) {
    batch_.reserve(text.size() / kTextBytesPerChange);
    // Stored rows escape their value texts, so each is decoded into the batch.
    if (form == ChangeTextForm::kRows) batchText_.reserve(text.size() / kTextBytesPerValueByte);
    Result<void> read = readChangeText(text, form, batchText_, *this);
    // Ids read before a fault stay interned, so they get registers too.
    for (EntityRegisters& table : tables_) table.makeRoom();
    if (read.ok()) {
      values_.reserve(text.size() / kTextBytesPerValueByte);
      applyBatch();
    }
    batch_.clear();
    if (batch_.capacity() > kKeptBatchCapacity) batch_ = {};
    batchText_.clear();
    return read;
  }

  // Checks one element read from the text and notes it when it is a valid
  // change; anything else leaves no trace.
  void take(const ReadChange& change) override {
    if (!change.isObject || !change.hlc || !change.entity || !change.id || !change.field) return;
    // Most changes name the kind of the one before them.
    if (!sameText(*change.entity, lastEntity_)) {
      lastEntity_.assign(*change.entity);
      lastKind_ = parseEntityKind(lastEntity_);
    }
    const std::optional<EntityKind> kind = lastKind_;
    if (!kind) return;
    EntityRegisters& table = tables_[indexOf(*kind)];
    const int field = table.fieldIndex(*change.field);
    if (field == EntityRegisters::kNoField) return;
    const std::optional<StampReader::Stamp> hlc = stamps_.read(*change.hlc);
    if (!hlc) return;
    const std::size_t fieldIndex = static_cast<std::size_t>(field);
    if (change.parsedValue ? !isValidFieldValue(*kind, fieldIndex, *change.parsedValue)
                           : !acceptsValueText(*kind, fieldIndex, change.valueText)) {
      return;
    }
    batch_.push_back(PendingChange{hlc->stamp, hlc->node, table.intern(*change.id),
                                   change.valueText.data(), static_cast<std::uint32_t>(change.valueText.size()),
                                   *kind, static_cast<std::uint8_t>(field)});
  }

  const State& state() {
    changed_.clear();
    for (EntityRegisters& table : tables_) {
      for (std::uint32_t slot : table.dirty()) {
        if (!table.exists(slot)) continue;
        state_.put(table.kind(), std::string(table.id(slot)), buildRecord(table, slot));
        changed_.push_back(ChangedRecord{table.kind(), table.id(slot)});
      }
      table.clearDirty();
    }
    if (!changed_.empty()) state_.bumpVersion();
    return state_;
  }

  std::span<const ChangedRecord> lastChanged() const { return changed_; }

  void appendRecordJson(std::string& out, EntityKind kind, std::string_view id) const {
    const EntityRegisters& table = tables_[indexOf(kind)];
    const std::uint32_t slot = table.find(id);
    assert(slot != StringIndex::kAbsent && table.exists(slot));
    out += "{\"id\":";
    json::appendJsonString(out, id);
    forEachFieldText(table, slot, [&](std::string_view name, std::string_view text) {
      out += ',';
      json::appendJsonString(out, name);
      out += ':';
      out += text;
    });
    out += '}';
  }

 private:
  void applyBatch() {
    for (const PendingChange& change : batch_) {
      EntityRegisters& table = tables_[indexOf(change.kind)];
      if (change.field == table.deletedField() && change.kind != EntityKind::kPageLink &&
          sameText(change.value(), "true") && !table.isTombstone(change.slot)) {
        table.setTombstone(change.slot);
        table.markDirty(change.slot);
      }
      Register& target = table.at(change.slot, change.field);
      if (!target.empty() && !wins(change, target)) continue;
      if (!target.empty()) {
        liveBytes_ -= target.size;
        deadBytes_ += target.size;
      }
      target = Register{change.stamp, change.node, change.size, values_.store(change.value()).data()};
      liveBytes_ += change.size;
      table.markDirty(change.slot);
    }
    if (deadBytes_ > liveBytes_ && deadBytes_ > kReclaimAfterBytes) reclaimValueText();
  }

  bool wins(const PendingChange& change, const Register& current) const {
    if (change.stamp != current.stamp) return change.stamp > current.stamp;
    if (change.node != current.node) {
      const int order =
          compareHlc(stamps_.hlcOf(change.stamp, change.node), stamps_.hlcOf(current.stamp, current.node));
      if (order != 0) return order > 0;
    }
    return json::compareUtf16(change.value(), current.value()) > 0;
  }

  // Calls `visit(name, text)` with the canonical text of each field of the
  // record, in record order after "id". Building the record and writing its
  // JSON text both go through here, so the two cannot disagree.
  template <typename Visit>
  static void forEachFieldText(const EntityRegisters& table, std::uint32_t slot, Visit&& visit) {
    for (int field = 0; field < table.fieldCount(); ++field) {
      const Register& value = table.at(slot, field);
      if (field == table.deletedField()) {
        visit(table.fieldName(field), table.isDeleted(slot) ? std::string_view("true") : std::string_view("false"));
      } else {
        visit(table.fieldName(field), value.empty() ? table.defaultText(field) : value.value());
      }
    }
  }

  RecordPtr buildRecord(const EntityRegisters& table, std::uint32_t slot) {
    json::Object members;
    members.reserve(static_cast<std::size_t>(table.fieldCount()) + 1);
    members.push_back(json::Member{"id", json::Json(table.id(slot))});
    forEachFieldText(table, slot, [&](std::string_view name, std::string_view text) {
      const bool container = text.front() == '{' || text.front() == '[';
      members.push_back(
          json::Member{std::string(name), container ? memo_.valueOf(text) : valueFromCanonicalText(text)});
    });
    return std::make_shared<const json::Json>(std::move(members));
  }

  void reclaimValueText() {
    TextArena live;
    live.reserve(liveBytes_);
    for (EntityRegisters& table : tables_) {
      for (Register& value : table.allRegisters()) {
        if (!value.empty()) value.text = live.store(value.value()).data();
      }
    }
    values_ = std::move(live);
    deadBytes_ = 0;
  }

  std::array<EntityRegisters, kEntityKinds.size()> tables_;
  StampReader stamps_;
  TextArena values_;
  std::size_t liveBytes_ = 0;
  std::size_t deadBytes_ = 0;
  std::vector<PendingChange> batch_;
  TextArena batchText_;
  State state_;
  std::vector<ChangedRecord> changed_;
  ValueMemo memo_;
  std::string lastEntity_;
  std::optional<EntityKind> lastKind_;
};

Materializer::Materializer() : impl_(std::make_unique<Impl>()) {}
Materializer::~Materializer() = default;
Materializer::Materializer(Materializer&&) noexcept = default;
Materializer& Materializer::operator=(Materializer&&) noexcept = default;

Result<void> Materializer::add(std::string_view changesJson) { return impl_->fold(changesJson, ChangeTextForm::kChanges); }

Result<void> Materializer::addRows(std::string_view rowsJson) { return impl_->fold(rowsJson, ChangeTextForm::kRows); }

// A parsed array is written back to text and read like any other: its
// canonical value texts are those texts, and there is one reader to trust.
Result<void> Materializer::addParsed(const json::Json& changes) {
  if (!changes.isArray()) return fail("changes must be an array");
  return add(json::stringify(changes));
}

Result<void> Materializer::addParsedRows(const json::Json& rows) {
  if (!rows.isArray()) return fail("rows must be an array");
  return addRows(json::stringify(rows));
}

const State& Materializer::state() { return impl_->state(); }

std::span<const ChangedRecord> Materializer::lastChanged() const { return impl_->lastChanged(); }

void Materializer::appendRecordJson(std::string& out, EntityKind kind, std::string_view id) const {
  impl_->appendRecordJson(out, kind, id);
}

}  // namespace wrenfield::data
