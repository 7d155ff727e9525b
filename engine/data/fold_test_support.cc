/*
 * Provides both sides of a randomized comparison: changes to fold, and a simple fold whose result
 * another implementation can be held against. ChangeGenerator draws changes from a seeded engine,
 * ReferenceFold keeps one winning register per entity and field, and both stateText functions end
 * in textOf, so that equal states give equal text. asRows puts the same changes into row form,
 * with the values respelled by noisyJson. The order of draws decides the output, so adding,
 * removing or moving a draw changes what a given seed yields from there on.
 */
#include "engine/data/fold_test_support.h"

#include <algorithm>
#include <utility>

#include "engine/data/field_rules.h"
#include "engine/data/hlc.h"
#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"
#include "engine/json/number_text.h"
#include "engine/json/utf.h"

namespace wrenfield::data::testing {
namespace {

using json::Json;

// Stands in for a missing "value" member. It has static storage because ReferenceFold::add binds a
// reference to it.
const Json kNull;

// The text must be valid JSON, since the result is unwrapped without a check; here it reads the
// defaults of the field rules.
json::Json parsed(std::string_view text) { return json::parseJson(text).value(); }

// Builds the full record of one entity, or returns null while an identifying field has no register
// yet. Defaults do not count for that test: an entity known only through other fields stays out of
// the state until its identifying fields arrive.
Json recordOf(EntityKind kind, const std::string& id, const std::map<std::string, Json>& values, bool tombstone) {
  for (std::string_view field : identifyingFields(kind)) {
    if (!values.count(std::string(field))) return Json();
  }
  Json record = Json::object();
  record.set("id", id);
  for (const FieldRule& rule : fieldsOf(kind)) {
    const auto it = values.find(std::string(rule.name));
    Json value = it != values.end() ? it->second : parsed(rule.defaultJson);
    // Deletion is sticky except for page links: once a tombstone is known, "deleted" reads true
    // even if a later change wrote false to the register.
    if (rule.name == "deleted" && kind != EntityKind::kPageLink) value = Json(tombstone || value == Json(true));
    record.set(std::string(rule.name), std::move(value));
  }
  return record;
}

// Takes the maps by value because it sorts them and moves the records out.
std::string textOf(std::map<EntityKind, std::vector<std::pair<std::string, Json>>> maps) {
  Json state = Json::object();
  for (EntityKind kind : kEntityKinds) {
    // Indexing creates an empty list for a kind without records, so its map still appears in the
    // text, as an empty object.
    auto& records = maps[kind];
    // The order in which a caller collected the records must not show in the text, so they are
    // sorted by the bytes of their ids.
    std::sort(records.begin(), records.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    Json map = Json::object();
    for (auto& [id, record] : records) map.set(id, std::move(record));
    state.set(std::string(snapshotMapName(kind)), std::move(map));
  }
  return json::stringify(state);
}

// The vector must not be empty, or size() - 1 wraps around. The result refers into the vector, so
// a caller that passes a temporary has to copy the element within the same expression.
template <typename T>
const T& pick(std::mt19937& random, const std::vector<T>& from) {
  return from[std::uniform_int_distribution<std::size_t>(0, from.size() - 1)(random)];
}

// One draw per question: the noisy writer asks for every character.
bool chance(std::mt19937& random, double p) { return random() < p * 4294967296.0; }

int between(std::mt19937& random, int low, int high) { return std::uniform_int_distribution<int>(low, high)(random); }

const std::vector<std::string> kIds = {"a", "b", "c", "0f1e7c9a-3d1b-4c5e-9a8f-2b6d4e1f0a3c"};
// Indexed by indexOf(kind), so the names must stand in the order of those indexes.
const std::vector<std::string> kEntityNames = {"task", "project", "section", "page", "pagelink"};

// Strings that meet the corner cases of escaping and of UTF-16 order:
// U+FF61 sorts after U+1F600 by bytes but before it by UTF-16 code units.
const std::vector<std::string> kStrings = {
    "", "a", "b", "Buy milk", "caf\xC3\xA9", "\xF0\x9F\x98\x80", "\xEF\xBD\xA1", "\xED\xA0\x80",
    "line\nbreak", "quote\" back\\slash", "\xE2\x80\xA8", "\x01", "/", "\x7F", "tab\there",
};

}  // namespace

// Skips a change at the first check it fails, before anything is stored. For an accepted one the
// result does not depend on arrival order: the higher HLC wins, ties are settled by the value's
// text, and tombstones only accumulate.
void ReferenceFold::add(const Json& changes) {
  for (const Json& change : changes.asArray()) {
    if (!change.isObject()) continue;
    const std::string* entity = change.getString("entity");
    const std::string* id = change.getString("id");
    const std::string* field = change.getString("field");
    if (!entity || !id || !field) continue;
    const std::optional<EntityKind> kind = parseEntityKind(*entity);
    if (!kind) continue;
    const Json* hlc = change.find("hlc");
    if (!hlc || !isValidHlc(*hlc) || !findField(*kind, *field)) continue;
    const Json* found = change.find("value");
    // A change without a "value" member is treated as one that writes null, and is then validated
    // like it.
    const Json& value = found ? *found : kNull;
    if (!isValidFieldValue(*kind, *field, value)) continue;

    // Recorded before the HLCs are compared, so a delete counts even when its register write
    // loses. With false at a later HLC already stored, an older true leaves the register false but
    // still marks the entity deleted.
    if (*field == "deleted" && value == Json(true) && *kind != EntityKind::kPageLink) {
      tombstones_[*kind].insert(*id);
    }
    Registers& registers = entities_[*kind][*id];
    const auto current = registers.find(*field);
    if (current == registers.end()) {
      registers.emplace(*field, Register{value, hlc->asString()});
      continue;
    }
    // Both texts have passed isValidHlc, this one above and the stored one when it was added, so
    // the comparison cannot fail.
    const int order = compareHlc(hlc->asString(), current->second.hlc).value();
    if (order > 0 ||
        (order == 0 && json::compareUtf16(json::stringify(value), json::stringify(current->second.value)) > 0)) {
      // On equal HLCs the value whose JSON text is greater in UTF-16 order wins. For 2 and 4 under
      // one HLC, 4 is kept whichever came first.
      current->second = Register{value, hlc->asString()};
    }
  }
}

// Rebuilds every record from the registers on each call and caches nothing, so changes may be
// added between calls.
std::string ReferenceFold::stateText() const {
  std::map<EntityKind, std::vector<std::pair<std::string, Json>>> maps;
  for (const auto& [kind, entities] : entities_) {
    const auto tombstones = tombstones_.find(kind);
    for (const auto& [id, registers] : entities) {
      std::map<std::string, Json> values;
      for (const auto& [field, value] : registers) values.emplace(field, value.value);
      const bool tombstone = tombstones != tombstones_.end() && tombstones->second.count(id);
      Json record = recordOf(kind, id, values, tombstone);
      if (!record.isNull()) maps[kind].emplace_back(id, std::move(record));
    }
  }
  return textOf(std::move(maps));
}

// Copies the records out of the state, because textOf moves from what it is given.
std::string stateText(const State& state) {
  std::map<EntityKind, std::vector<std::pair<std::string, Json>>> maps;
  for (EntityKind kind : kEntityKinds) {
    state.of(kind).forEach([&](std::string_view id, const Json& record) { maps[kind].emplace_back(id, record); });
  }
  return textOf(std::move(maps));
}

// Mostly yields a well-formed change, with independent small chances of breaking each part, so one
// change can be wrong in several ways at once.
Json ChangeGenerator::next(const std::string& nodeId) {
  if (chance(random_, 0.02)) return pick(random_, std::vector<Json>{Json(42), Json("change"), Json(), Json::array()});
  const EntityKind kind = kEntityKinds[between(random_, 0, 4)];
  std::vector<std::string_view> fields;
  for (const FieldRule& rule : fieldsOf(kind)) fields.push_back(rule.name);
  // Identifying fields come often, so that entities come to exist.
  for (std::string_view field : identifyingFields(kind)) fields.insert(fields.end(), 3, field);
  // An unknown field name still gets a value: "bogus" matches no case in value() and falls through
  // to anyValue().
  const std::string_view field = chance(random_, 0.03) ? std::string_view("bogus") : pick(random_, fields);

  Json change = Json::object();
  // The clock of the node advances only when a fresh HLC is really drawn, not when the member is
  // left out or replaced by an arbitrary value.
  if (!chance(random_, 0.01)) change.set("hlc", chance(random_, 0.03) ? anyValue() : Json(nextHlc(nodeId)));
  change.set("entity", chance(random_, 0.02) ? Json(pick(random_, std::vector<std::string>{"tasks", "Task", ""}))
                                             : Json(kEntityNames[indexOf(kind)]));
  change.set("id", chance(random_, 0.01) ? Json(7) : Json(pick(random_, kIds)));
  change.set("field", std::string(field));
  if (!chance(random_, 0.02)) change.set("value", value(kind, field));
  return change;
}

// Keeps one clock for each node id. A reissued HLC is picked from those of all nodes, so it may
// carry a different node id from the one asked for.
std::string ChangeGenerator::nextHlc(const std::string& nodeId) {
  if (!issued_.empty() && chance(random_, 0.05)) return pick(random_, issued_);  // the same HLC, another value
  // Sets the base only on the first call for a node; later calls find the running clock. The
  // counter is raised before use, so a new clock normally starts at 0001.
  auto [at, added] = clocks_.try_emplace(nodeId, 1700000000000, 0);
  auto& [ms, counter] = at->second;
  // A shared base keeps replicas' milliseconds close, so they often tie.
  if (chance(random_, 0.3)) ms += between(random_, 1, 3);
  // Jumps close to the limit so that wrapping is reached quickly: this call issues 9999, and the
  // next one that draws no jump moves to the following millisecond with counter 0000.
  if (chance(random_, 0.05)) counter = 9998;
  if (++counter > 9999) {
    ++ms;
    counter = 0;
  }
  issued_.push_back(formatHlc(ms, counter, nodeId));
  return issued_.back();
}

// Usually picks a value of the kind the field name suggests, but in 15 of 100 calls one of any
// type, so refusals are exercised on each field.
Json ChangeGenerator::value(EntityKind kind, std::string_view field) {
  if (chance(random_, 0.15)) return anyValue();
  if (field == "title" || field == "name" || field == "description" || field == "content" ||
      field == "createdAt" || field == "completedAt") {
    if (field == "description" && chance(random_, 0.05)) return Json(std::string(5001, 'x'));
    return Json(anyString());
  }
  if (field == "projectId" || field == "sectionId" || field == "parentId" || field == "pageId") {
    return chance(random_, 0.2) ? Json() : Json(pick(random_, kIds));
  }
  if (field == "priority") return Json(between(random_, 0, 5));
  if (field == "due") return due();
  if (field == "deleted" || field == "favorite" || field == "archived") return Json(chance(random_, 0.4));
  // Halves from -1.5 to 1.5, so fractions, negatives, zero and equal orders all turn up.
  if (field == "order") return chance(random_, 0.2) ? Json() : Json(between(random_, -3, 3) / 2.0);
  if (field == "color") return chance(random_, 0.3) ? Json() : Json(pick(random_, std::vector<std::string>{"red", "charcoal", std::string(65, 'c')}));
  if (field == "icon") return chance(random_, 0.3) ? Json() : Json(anyString());
  return anyValue();
}

// The seven shapes are equally likely; the default case takes the draw of 6.
Json ChangeGenerator::anyValue() {
  switch (between(random_, 0, 6)) {
    case 0: return Json();
    case 1: return Json(chance(random_, 0.5));
    case 2: return Json(pick(random_, std::vector<double>{0, -0.0, 1, 2.5, 4, 7, 1e21, 1.5e-7, -12345678901234567.0}));
    case 3: return Json(anyString());
    case 4: return due();
    case 5: return Json(json::Array{Json(1), Json(anyString())});
    default: return Json(json::Object{{"k", Json(anyString())}});
  }
}

std::string ChangeGenerator::anyString() {
  std::string text = pick(random_, kStrings);
  if (chance(random_, 0.3)) text += pick(random_, kStrings);
  return text;
}

// Members are dropped, nulled or malformed independently. The date lacks its zero padding in one
// of ten objects, and an end time can appear without a start time or before it, as with "10:30"
// and "09:30".
Json ChangeGenerator::due() {
  if (chance(random_, 0.2)) return Json();
  Json due = Json::object();
  due.set("date", chance(random_, 0.9) ? "2025-03-12" : "2025-3-12");
  if (!chance(random_, 0.05)) due.set("time", chance(random_, 0.5) ? Json() : Json(chance(random_, 0.5) ? "09:00" : "10:30"));
  if (chance(random_, 0.3)) due.set("endTime", chance(random_, 0.5) ? "10:00" : "09:30");
  if (!chance(random_, 0.05)) due.set("recurrence", chance(random_, 0.7) ? Json() : Json(json::Object{{"unit", Json("day")}}));
  return due;
}

namespace {

void appendWhitespace(std::string& out, std::mt19937& random) {
  while (chance(random, 0.2)) out += " \t\n\r"[between(random, 0, 3)];
}

void appendUnitEscape(std::string& out, char16_t unit, std::mt19937& random) {
  constexpr char kLower[] = "0123456789abcdef";
  constexpr char kUpper[] = "0123456789ABCDEF";
  const char* digits = chance(random, 0.5) ? kLower : kUpper;
  out += "\\u";
  for (int shift = 12; shift >= 0; shift -= 4) out += digits[(unit >> shift) & 0xF];
}

// Returns the character that follows the backslash in JSON's two-character escapes, or 0 when the
// unit has none, which callers use as false.
char shortEscape(char16_t unit) {
  switch (unit) {
    case '"': return '"';
    case '\\': return '\\';
    case '/': return '/';
    case '\b': return 'b';
    case '\f': return 'f';
    case '\n': return 'n';
    case '\r': return 'r';
    case '\t': return 't';
    default: return 0;
  }
}

constexpr std::size_t kNoisyUnits = 24;

void appendNoisyString(std::string& out, std::string_view text, std::mt19937& random) {
  const std::u16string units = json::toUtf16(text);
  out += '"';
  for (std::size_t i = 0; i < units.size(); ++i) {
    const char16_t unit = units[i];
    const bool pair = json::isHighSurrogate(unit) && i + 1 < units.size() && json::isLowSurrogate(units[i + 1]);
    const bool lone = json::isSurrogate(unit) && !pair;
    const std::size_t length = pair ? 2 : 1;
    // Long texts are noisy at their start only, to keep the tests quick.
    if (i >= kNoisyUnits && unit >= 0x20 && unit < 0x80 && unit != '"' && unit != '\\') {
      out += static_cast<char>(unit);
      continue;
    }
    // Control characters, quotes and backslashes must be escaped to be valid JSON, and a lone
    // surrogate has no valid UTF-8 form. Other characters are escaped by chance only.
    if (unit < 0x20 || unit == '"' || unit == '\\' || lone || chance(random, 0.1)) {
      if (shortEscape(unit) && chance(random, 0.5)) {
        out += '\\';
        out += shortEscape(unit);
      } else {
        for (std::size_t k = 0; k < length; ++k) appendUnitEscape(out, units[i + k], random);
      }
    } else {
      out += json::fromUtf16(std::u16string_view(units).substr(i, length));
    }
    // Steps over the low half of a pair, which has already been written.
    i += length - 1;
  }
  out += '"';
}

// Another spelling of the same number, as JSON.parse reads it.
std::string noisyNumber(double value, std::mt19937& random) {
  const std::string text = json::numberToString(value);
  const bool hasFraction = text.find('.') != std::string::npos;
  const bool hasExponent = text.find('e') != std::string::npos;
  std::vector<std::string> spellings = {text};
  // A number that already has an exponent cannot take a second one, so only the case of its letter
  // varies: 1e+21 becomes 1E+21.
  if (hasExponent) {
    std::string upper = text;
    upper[upper.find('e')] = 'E';
    spellings.push_back(upper);
  } else {
    spellings.push_back(text + "e0");
    spellings.push_back(text + "E+0");
    spellings.push_back(hasFraction ? text + "0" : text + ".0");
    // Ten times the number, scaled back: 42 becomes 420e-1. Zero is left out because 00e-1 has a
    // leading zero, which JSON forbids.
    if (!hasFraction && text != "0") spellings.push_back(text + "0e-1");
    if (text == "0") spellings.push_back("-0");
  }
  return pick(random, spellings);
}

// Recurses through arrays and objects, with optional white space around each value. The kinds of
// the values survive; only their spelling varies.
void appendNoisy(std::string& out, const Json& value, std::mt19937& random) {
  appendWhitespace(out, random);
  switch (value.kind()) {
    case json::Kind::kNull: out += "null"; break;
    case json::Kind::kBool: out += value.asBool() ? "true" : "false"; break;
    case json::Kind::kNumber: out += noisyNumber(value.asNumber(), random); break;
    case json::Kind::kString: appendNoisyString(out, value.asString(), random); break;
    case json::Kind::kArray: {
      out += '[';
      bool first = true;
      for (const Json& item : value.asArray()) {
        if (!first) out += ',';
        first = false;
        appendNoisy(out, item, random);
      }
      // In an empty array this is the one place where white space can fall between the brackets.
      appendWhitespace(out, random);
      out += ']';
      break;
    }
    case json::Kind::kObject: {
      out += '{';
      bool first = true;
      for (const json::Member& member : value.asObject()) {
        // A member written twice counts with its last value.
        const int copies = chance(random, 0.1) ? 2 : 1;
        for (int copy = 0; copy < copies; ++copy) {
          if (!first) out += ',';
          first = false;
          appendWhitespace(out, random);
          appendNoisyString(out, member.key, random);
          appendWhitespace(out, random);
          out += ':';
          // The real value goes last: {"a":1} may become {"a":["decoy"],"a":1}. The key is
          // respelled for each copy, so a reader has to compare keys after decoding their escapes.
          appendNoisy(out, copy + 1 < copies ? Json(json::Array{Json("decoy")}) : member.value, random);
        }
      }
      appendWhitespace(out, random);
      out += '}';
      break;
    }
  }
  appendWhitespace(out, random);
}

}  // namespace

std::string noisyJson(const Json& value, std::mt19937& random) {
  std::string out;
  appendNoisy(out, value, random);
  return out;
}

// Copies the four naming members as they are, even when their values are invalid, and leaves out
// those that are missing. Elements that are not objects pass through unchanged.
Json asRows(const Json& changes, std::mt19937& random) {
  Json rows = Json::array();
  for (const Json& change : changes.asArray()) {
    if (!change.isObject()) {
      rows.push(change);
      continue;
    }
    Json row = Json::object();
    for (std::string_view name : {"hlc", "entity", "id", "field"}) {
      if (const Json* member = change.find(name)) row.set(std::string(name), *member);
    }
    const Json* value = change.find("value");
    // A missing value is written as null, which matches how ReferenceFold::add reads such a
    // change.
    row.set("value_json", noisyJson(value ? *value : Json(), random));
    row.set("synced", chance(random, 0.5) ? 1 : 0);
    rows.push(std::move(row));
  }
  return rows;
}

}  // namespace wrenfield::data::testing
