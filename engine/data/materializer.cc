// engine/data/materializer.cc
//
// Each change is checked as it is read and, when valid, applied to its
// register at once (interned id and node id, packed HLC, canonical value
// text). So that malformed text folds nothing, a materializer that already
// holds changes reads the whole text once without folding before it folds
// it; one that holds nothing yet (opening a log) folds in the same pass and
// is emptied again on a fault. Register values live in one arena; texts of
// values that lost their register are reclaimed by copying the live ones out
// once they outweigh them.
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
// A change's text holds about this many bytes per byte of its value, so a
// fold's value texts take about this share of the text's size.
constexpr std::size_t kTextBytesPerValueByte = 5;
// Superseded value texts are reclaimed once they outweigh the live ones and
// pass this size.
constexpr std::size_t kReclaimAfterBytes = 4 << 20;

// One valid change, ready to be applied to its register.
struct ValidChange {
  std::uint64_t stamp;
  std::uint32_t node;
  std::uint32_t slot;
  std::string_view value;  // valid while the change is applied
  EntityKind kind;
  int field;
};

// Takes nothing: reading a text through it only checks the text.
class NoSink final : public ChangeSink {
 public:
  void take(const ReadChange&) override {}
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

  // Whether a fold has succeeded yet. Until then a fault leaves part of the
  // text folded, and the caller starts afresh.
  bool foldedBefore() const { return foldedBefore_; }

  Result<void> fold(std::string_view text, ChangeTextForm form) {
    if (foldedBefore_) {
      NoSink check;
      if (Result<void> read = readChangeText(text, form, check); !read.ok()) return read;
    }
    values_.reserve(text.size() / kTextBytesPerValueByte);
    if (Result<void> read = readChangeText(text, form, *this); !read.ok()) return read;
    foldedBefore_ = true;
    if (deadBytes_ > liveBytes_ && deadBytes_ > kReclaimAfterBytes) reclaimValueText();
    return {};
  }

  // Checks one element read from the text and folds it when it is a valid
  // change; anything else leaves no trace but its HLC and its count as a
  // skipped row.
  void take(const ReadChange& change) override {
    if (change.unreadableRow) ++skippedRows_;
    const std::optional<StampReader::Stamp> hlc = change.hlc ? stamps_.read(*change.hlc) : std::nullopt;
    if (!hlc) return;
    // Every stored HLC counts, folded or not: the log holds it already.
    if (!greatest_ || compare(*hlc, *greatest_) > 0) greatest_ = *hlc;
    if (change.unreadableRow || !change.entity || !change.id || !change.field) return;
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
    const std::size_t fieldIndex = static_cast<std::size_t>(field);
    if (change.parsedValue ? !isValidFieldValue(*kind, fieldIndex, *change.parsedValue)
                           : !acceptsValueText(*kind, fieldIndex, change.valueText)) {
      return;
    }
    apply(ValidChange{hlc->stamp, hlc->node, table.intern(*change.id), change.valueText, *kind, field});
  }

  std::size_t skippedRows() const { return skippedRows_; }

  std::optional<std::string> greatestHlc() const {
    if (!greatest_) return std::nullopt;
    const Hlc hlc = stamps_.hlcOf(greatest_->stamp, greatest_->node);
    return formatHlc(hlc.ms, hlc.counter, hlc.nodeId);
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

  std::size_t recordJsonSize(EntityKind kind, std::string_view id) const {
    const EntityRegisters& table = tables_[indexOf(kind)];
    std::size_t size = std::string_view("{\"id\":\"\"}").size() + id.size();
    forEachFieldText(table, table.find(id), [&](std::string_view name, std::string_view text) {
      size += std::string_view(",\"\":").size() + name.size() + text.size();
    });
    return size;
  }

 private:
  void apply(const ValidChange& change) {
    EntityRegisters& table = tables_[indexOf(change.kind)];
    if (change.field == table.deletedField() && change.kind != EntityKind::kPageLink &&
        sameText(change.value, "true") && !table.isTombstone(change.slot)) {
      table.setTombstone(change.slot);
      table.markDirty(change.slot);
    }
    Register& target = table.at(change.slot, change.field);
    if (!target.empty() && !wins(change, target)) return;
    if (!target.empty()) {
      liveBytes_ -= target.size;
      deadBytes_ += target.size;
    }
    target = Register{change.stamp, change.node, static_cast<std::uint32_t>(change.value.size()),
                      values_.store(change.value).data()};
    liveBytes_ += change.value.size();
    table.markDirty(change.slot);
  }

  // compareHlc of two HLCs read by stamps_.
  int compare(const StampReader::Stamp& a, const StampReader::Stamp& b) const {
    if (a.stamp != b.stamp) return a.stamp > b.stamp ? 1 : -1;
    if (a.node == b.node) return 0;
    return compareHlc(stamps_.hlcOf(a.stamp, a.node), stamps_.hlcOf(b.stamp, b.node));
  }

  bool wins(const ValidChange& change, const Register& current) const {
    const int order = compare({change.stamp, change.node}, {current.stamp, current.node});
    if (order != 0) return order > 0;
    return json::compareUtf16(change.value, current.value()) > 0;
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
      table.forEachRegister([&](Register& value) {
        if (!value.empty()) value.text = live.store(value.value()).data();
      });
    }
    values_ = std::move(live);
    deadBytes_ = 0;
  }

  std::array<EntityRegisters, kEntityKinds.size()> tables_;
  StampReader stamps_;
  TextArena values_;
  std::size_t liveBytes_ = 0;
  std::size_t deadBytes_ = 0;
  bool foldedBefore_ = false;
  std::size_t skippedRows_ = 0;
  std::optional<StampReader::Stamp> greatest_;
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

Result<void> Materializer::add(std::string_view changesJson) { return fold(changesJson, ChangeTextForm::kChanges); }

Result<void> Materializer::addRows(std::string_view rowsJson) { return fold(rowsJson, ChangeTextForm::kRows); }

Result<void> Materializer::fold(std::string_view text, ChangeTextForm form) {
  const bool foldedBefore = impl_->foldedBefore();
  Result<void> folded = impl_->fold(text, form);
  if (folded.ok()) ++folds_;
  else if (!foldedBefore) impl_ = std::make_unique<Impl>();
  return folded;
}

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

std::size_t Materializer::skippedRows() const { return impl_->skippedRows(); }

std::optional<std::string> Materializer::greatestHlc() const { return impl_->greatestHlc(); }

const State& Materializer::state() { return impl_->state(); }

std::span<const ChangedRecord> Materializer::lastChanged() const { return impl_->lastChanged(); }

void Materializer::appendRecordJson(std::string& out, EntityKind kind, std::string_view id) const {
  impl_->appendRecordJson(out, kind, id);
}

std::size_t Materializer::recordJsonSize(EntityKind kind, std::string_view id) const {
  return impl_->recordJsonSize(kind, id);
}

}  // namespace wrenfield::data
