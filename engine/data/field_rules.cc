// engine/data/field_rules.cc
//
// One table per entity kind lists each field with its default and the kind
// of value it accepts; the public FieldRule arrays are generated from those
// tables so the two can never disagree. Checking a value is a short scan of
// at most nine names (the length is compared first) and a switch: nothing
// allocates, because the materializer asks once for every change it folds.
#include "engine/data/field_rules.h"

#include <array>
#include <cmath>
#include <cstddef>

#include "engine/json/utf.h"

namespace wrenfield::data {
namespace {

using json::Json;

// A value is judged in two places: acceptsString for strings and accepts for the rest. Both
// switches name each enumerator and have no default, so a new one needs a case in both; until it
// has one, the value falls through to the final return false and is refused.
enum class Accepts : unsigned char {
  kNonEmptyString,
  kString,
  kNullOrString,
  kBoolean,
  kPriority,            // an integer 1..4
  kNullOrDue,
  kNullOrFiniteNumber,
  kBoundedString,       // at most `maxUnits` UTF-16 code units
  kNullOrBoundedString,
  kPageContent,
};

// maxUnits is read only for kBoundedString and kNullOrBoundedString. A bounded row that leaves it
// at 0 would take nothing but the empty string.
struct FieldSpec {
  std::string_view name;
  std::string_view defaultJson;
  Accepts accepts;
  std::size_t maxUnits = 0;
};

constexpr std::size_t kMaxProjectDescription = 500;
constexpr std::size_t kMaxColour = 64;
constexpr std::size_t kMaxPageTitle = 200;
constexpr std::size_t kMaxPageIcon = 16;
// Page content has two limits, on the text itself and on its JSON text, because escapes can make
// the second up to six times longer. Both live in fitsPageContent, so the content row gives no
// maxUnits.
constexpr std::size_t kMaxPageContent = 1'000'000;
// The content as JSON.stringify writes it, quotes and escapes included.
constexpr std::size_t kMaxPageContentEncoded = 3'000'000;

// Row order matters: a row's position is the field index that callers keep and pass back. Defaults
// are JSON text, so "\"\"" is an empty string value while "" means no default at all, which marks
// the field as identifying.
constexpr FieldSpec kTaskSpecs[] = {
    {"title", "", Accepts::kNonEmptyString},
    {"projectId", "null", Accepts::kNullOrString},
    {"sectionId", "null", Accepts::kNullOrString},
    {"priority", "4", Accepts::kPriority},
    {"due", "null", Accepts::kNullOrDue},
    {"completedAt", "null", Accepts::kNullOrString},
    {"createdAt", "\"\"", Accepts::kString},
    {"deleted", "false", Accepts::kBoolean},
    {"description", "\"\"", Accepts::kBoundedString, kMaxTaskDescription},
};

constexpr FieldSpec kProjectSpecs[] = {
    {"name", "", Accepts::kNonEmptyString},
    {"deleted", "false", Accepts::kBoolean},
    {"parentId", "null", Accepts::kNullOrString},
    {"favorite", "false", Accepts::kBoolean},
    {"archived", "false", Accepts::kBoolean},
    {"order", "null", Accepts::kNullOrFiniteNumber},
    {"color", "null", Accepts::kNullOrBoundedString, kMaxColour},
    {"description", "\"\"", Accepts::kBoundedString, kMaxProjectDescription},
};

constexpr FieldSpec kSectionSpecs[] = {
    {"name", "", Accepts::kNonEmptyString},
    {"projectId", "\"\"", Accepts::kString},
    {"createdAt", "\"\"", Accepts::kString},
    {"deleted", "false", Accepts::kBoolean},
};

// The title has no default because it identifies the page, yet unlike a task's title it may be set
// to an empty string.
constexpr FieldSpec kPageSpecs[] = {
    {"projectId", "null", Accepts::kNullOrString},
    {"parentId", "null", Accepts::kNullOrString},
    {"title", "", Accepts::kBoundedString, kMaxPageTitle},
    {"icon", "null", Accepts::kNullOrBoundedString, kMaxPageIcon},
    {"content", "\"\"", Accepts::kPageContent},
    {"order", "null", Accepts::kNullOrFiniteNumber},
    {"createdAt", "\"\"", Accepts::kString},
    {"deleted", "false", Accepts::kBoolean},
};

constexpr FieldSpec kPageLinkSpecs[] = {
    {"pageId", "", Accepts::kNonEmptyString},
    {"projectId", "", Accepts::kNonEmptyString},
    {"deleted", "false", Accepts::kBoolean},
};

// The table is a template argument by reference, so its length is known at compile time and the
// array of rules gets the same length and order. An index into one is therefore good for the
// other.
template <const auto& specs>
constexpr auto rulesOf() {
  std::array<FieldRule, std::size(specs)> rules{};
  for (std::size_t i = 0; i < rules.size(); ++i) rules[i] = {specs[i].name, specs[i].defaultJson};
  return rules;
}

// These arrays have static storage, so the spans and pointers that fieldsOf and findField hand out
// stay valid as long as the program runs.
constexpr auto kTaskRules = rulesOf<kTaskSpecs>();
constexpr auto kProjectRules = rulesOf<kProjectSpecs>();
constexpr auto kSectionRules = rulesOf<kSectionSpecs>();
constexpr auto kPageRules = rulesOf<kPageSpecs>();
constexpr auto kPageLinkRules = rulesOf<kPageLinkSpecs>();

// These names must match the rows whose default is empty; the compiler does not compare the two, a
// unit test does.
constexpr std::string_view kTitleField[] = {"title"};
constexpr std::string_view kNameField[] = {"name"};
constexpr std::string_view kPageLinkFields[] = {"pageId", "projectId"};

struct KindTable {
  std::span<const FieldSpec> specs;
  std::span<const FieldRule> rules;
  std::span<const std::string_view> identifying;
};

// In EntityKind order.
constexpr KindTable kKindTables[] = {
    {kTaskSpecs, kTaskRules, kTitleField},
    {kProjectSpecs, kProjectRules, kNameField},
    {kSectionSpecs, kSectionRules, kNameField},
    {kPageSpecs, kPageRules, kTitleField},
    {kPageLinkSpecs, kPageLinkRules, kPageLinkFields},
};
// Compares only the number of rows. Their order still has to be kept in step with indexOf by hand.
static_assert(std::size(kKindTables) == kEntityKinds.size());

const KindTable& tableOf(EntityKind kind) { return kKindTables[indexOf(kind)]; }

// The index of `field` among the kind's fields, or -1.
int fieldIndex(const KindTable& table, std::string_view field) {
  // Names must match exactly, case included: "Title" is not a field of a task.
  for (std::size_t i = 0; i < table.specs.size(); ++i) {
    if (table.specs[i].name == field) return static_cast<int>(i);
  }
  return -1;
}

// For example, 2500 characters of four bytes each are 10,000 bytes, above a limit of 5000, so they
// are counted: two units each makes 5000, which fits.
bool fitsUnits(std::string_view text, std::size_t maxUnits) {
  // A UTF-16 code unit takes at least one byte, so short texts need no count.
  return text.size() <= maxUnits || json::utf16Length(text) <= maxUnits;
}

// UTF-16 code units JSON.stringify writes for each ASCII character.
constexpr std::array<unsigned char, 128> kEncodedAsciiUnits = [] {
  std::array<unsigned char, 128> units{};
  // The loop gives every control character six units first; the next line then lowers those with a
  // two-character escape and raises the quote and the backslash, so it has to run second.
  for (std::size_t c = 0; c < units.size(); ++c) units[c] = c < 0x20 ? 6 : 1;  // \u00xx
  for (unsigned char c : {'"', '\\', '\b', '\f', '\n', '\r', '\t'}) units[c] = 2;
  return units;
}();
// The worst case is a control character, one byte written as six units. A lone surrogate also
// takes six, but for three bytes.
constexpr std::size_t kMaxEncodedUnitsPerByte = 6;
constexpr std::size_t kLoneSurrogateEncodedUnits = 6;  // \udxxx

bool isLowSurrogateAt(std::string_view text, std::size_t at) {
  // The high half may be the last character of the text, which leaves `at` equal to the size with
  // nothing to decode.
  if (at >= text.size()) return false;
  const json::DecodedChar c = json::decodeUtf8(text, at, json::SurrogateBytes::kAccept);
  return c.wellFormed && json::isLowSurrogate(c.codePoint);
}

// Counts the text's UTF-16 length and that of its JSON text in one pass,
// reading characters as the JSON writer does (engine/json/json_stringify.h).
bool fitsPageContent(std::string_view text) {
  // Up to 499,999 bytes pass without a scan: 499,999 × 6 + 2 = 2,999,996. Such a text is within
  // the unit limit too, since no byte yields more than one UTF-16 unit.
  if (text.size() * kMaxEncodedUnitsPerByte + 2 <= kMaxPageContentEncoded) return true;
  std::size_t units = 0;
  std::size_t encoded = 2;  // the quotes
  for (std::size_t at = 0; at < text.size();) {
    const auto byte = static_cast<unsigned char>(text[at]);
    if (byte < 0x80) {
      ++at;
      ++units;
      encoded += kEncodedAsciiUnits[byte];
    } else {
      const json::DecodedChar c = json::decodeUtf8(text, at, json::SurrogateBytes::kAccept);
      at += c.length;
      if (!c.wellFormed) {
        ++units;  // written as U+FFFD
        ++encoded;
      } else if (c.codePoint >= 0x10000) {
        units += 2;
        encoded += 2;
      } else if (json::isHighSurrogate(c.codePoint) && isLowSurrogateAt(text, at)) {
        // The low half is three bytes like the high one. Counting the pair as two units rather
        // than twelve depends on this branch coming before the one for lone surrogates.
        at += 3;  // two halves held separately are still one character
        units += 2;
        encoded += 2;
      } else if (json::isSurrogate(c.codePoint)) {
        // Reached by a low half with no high half before it, and by a high half not followed by a
        // low one.
        ++units;
        encoded += kLoneSurrogateEncodedUnits;
      } else {
        ++units;
        ++encoded;
      }
    }
    // Both counts only grow, so the first excess settles the answer and the rest of a huge text is
    // not read. Both limits are inclusive.
    if (units > kMaxPageContent || encoded > kMaxPageContentEncoded) return false;
  }
  return true;
}

bool isPriority(const Json& value) {
  if (!value.isNumber()) return false;
  const double n = value.asNumber();
  // Comparing with the four values turns away 2.5 and NaN without converting the double to an
  // integer.
  return n == 1 || n == 2 || n == 3 || n == 4;
}

// JSON has no way to write infinity or NaN, so neither may be stored as an order.
bool isFiniteNumber(const Json& value) { return value.isNumber() && std::isfinite(value.asNumber()); }

bool isDigit(char c) { return c >= '0' && c <= '9'; }

// NNNN-NN-NN, digits only; the calendar is not consulted.
bool isDateForm(std::string_view text) {
  // Checking the length first also rules out unpadded dates: "2025-3-12" has nine characters.
  if (text.size() != 10) return false;
  for (std::size_t i = 0; i < text.size(); ++i) {
    const bool dash = i == 4 || i == 7;
    if (dash ? text[i] != '-' : !isDigit(text[i])) return false;
  }
  return true;
}

// HH:MM from 00:00 to 23:59.
bool isTimeOfDay(std::string_view text) {
  // The fixed length makes the indexes below valid and forces the leading zero, on which the
  // comparison of times in isValidDue relies.
  if (text.size() != 5 || text[2] != ':') return false;
  if (!isDigit(text[0]) || !isDigit(text[1]) || !isDigit(text[3]) || !isDigit(text[4])) return false;
  const int hours = (text[0] - '0') * 10 + (text[1] - '0');
  const int minutes = (text[3] - '0') * 10 + (text[4] - '0');
  return hours <= 23 && minutes <= 59;
}

// Null never gets here, so the kNullOr cases differ from their plain forms only in accepts. Text
// that merely looks like another type is refused: "false" for a boolean, "2" for a priority.
bool acceptsString(const FieldSpec& spec, std::string_view text) {
  switch (spec.accepts) {
    case Accepts::kNonEmptyString: return !text.empty();
    case Accepts::kString:
    case Accepts::kNullOrString: return true;
    case Accepts::kBoundedString:
    case Accepts::kNullOrBoundedString: return fitsUnits(text, spec.maxUnits);
    case Accepts::kPageContent: return fitsPageContent(text);
    case Accepts::kBoolean:
    case Accepts::kPriority:
    case Accepts::kNullOrDue:
    case Accepts::kNullOrFiniteNumber: return false;
  }
  return false;
}

bool accepts(const FieldSpec& spec, const Json& value) {
  // Strings leave here, so the switch below sees only null, booleans, numbers, objects and arrays,
  // and the fields that take nothing but strings can answer false at once.
  if (value.isString()) return acceptsString(spec, value.asString());
  switch (spec.accepts) {
    case Accepts::kNonEmptyString:
    case Accepts::kString:
    case Accepts::kBoundedString:
    case Accepts::kPageContent: return false;
    case Accepts::kNullOrString:
    case Accepts::kNullOrBoundedString: return value.isNull();
    case Accepts::kBoolean: return value.isBool();
    case Accepts::kPriority: return isPriority(value);
    // Null is tested here because isValidDue requires an object.
    case Accepts::kNullOrDue: return value.isNull() || isValidDue(value);
    case Accepts::kNullOrFiniteNumber: return value.isNull() || isFiniteNumber(value);
  }
  return false;
}

// Keys must be distinct, as paletteColour returns the first match. The color field of a project is
// not checked against this table; it takes any string of up to 64 units.
constexpr PaletteColour kPalette[] = {
    {"berry_red", "Berry Red", "#b8255f", "#e8648f"},
    {"red", "Red", "#c9302a", "#ff7a70"},
    {"orange", "Orange", "#ad5600", "#f09a3e"},
    {"yellow", "Yellow", "#8f6b00", "#e0b72e"},
    {"olive_green", "Olive Green", "#6b6f1f", "#b5ba5a"},
    {"lime_green", "Lime Green", "#4d7c0f", "#9acb4f"},
    {"green", "Green", "#2b7a33", "#6fcf7a"},
    {"mint_green", "Mint Green", "#0f766e", "#4fd1b5"},
    {"teal", "Teal", "#0e7490", "#4cc3dc"},
    {"sky_blue", "Sky Blue", "#0b6fa4", "#5bb5ee"},
    {"light_blue", "Light Blue", "#2563a8", "#7fb0ec"},
    {"blue", "Blue", "#2f55d4", "#8aa2ff"},
    {"grape", "Grape", "#7e3fc2", "#b98ae8"},
    {"violet", "Violet", "#6d45d6", "#a893f5"},
    {"lavender", "Lavender", "#6f62b8", "#aaa0e6"},
    {"magenta", "Magenta", "#b0299e", "#e47fd4"},
    {"salmon", "Salmon", "#b8433f", "#f08f88"},
    {"charcoal", "Charcoal", "#4a4a4a", "#b4b4b4"},
    {"grey", "Grey", "#6b6b6b", "#9e9e9e"},
    {"taupe", "Taupe", "#7a6652", "#b8a58f"},
};

}  // namespace

std::span<const FieldRule> fieldsOf(EntityKind kind) { return tableOf(kind).rules; }

const FieldRule* findField(EntityKind kind, std::string_view field) {
  const KindTable& table = tableOf(kind);
  const int i = fieldIndex(table, field);
  // Points into the same array that fieldsOf returns, so subtracting that array's start gives the
  // field's index.
  return i < 0 ? nullptr : &table.rules[static_cast<std::size_t>(i)];
}

std::span<const std::string_view> identifyingFields(EntityKind kind) { return tableOf(kind).identifying; }

bool isValidFieldValue(EntityKind kind, std::string_view field, const Json& value) {
  const KindTable& table = tableOf(kind);
  const int i = fieldIndex(table, field);
  return i >= 0 && accepts(table.specs[static_cast<std::size_t>(i)], value);
}

bool isValidFieldValue(EntityKind kind, std::size_t fieldIndex, const Json& value) {
  return accepts(tableOf(kind).specs[fieldIndex], value);
}

// `text` is the string's content, without the quotes and escapes of its JSON form, because it is
// measured as it stands.
bool isValidFieldString(EntityKind kind, std::size_t fieldIndex, std::string_view text) {
  return acceptsString(tableOf(kind).specs[fieldIndex], text);
}

bool isValidFieldValue(std::string_view entity, std::string_view field, const Json& value) {
  const std::optional<EntityKind> kind = parseEntityKind(entity);
  return kind && isValidFieldValue(*kind, field, value);
}

bool isValidDue(const Json& value) {
  // Keys not looked up below are ignored, so a due with an extra "note" is still valid.
  if (!value.isObject()) return false;
  const std::string* date = value.getString("date");
  if (!date || !isDateForm(*date)) return false;

  const Json* time = value.find("time");
  // An absent time fails while an explicit null passes; recurrence follows the same rule. Only
  // endTime may be left out.
  if (!time || !(time->isNull() || (time->isString() && isTimeOfDay(time->asString())))) return false;

  const Json* recurrence = value.find("recurrence");
  if (!recurrence || !(recurrence->isNull() || recurrence->isObject())) return false;

  const Json* endTime = value.find("endTime");
  // Past this point an end time needs a string time strictly before it. Equal times fail, and so
  // does a span over midnight such as 23:00 to 01:00.
  if (!endTime || endTime->isNull()) return true;
  // Both are HH:MM texts here, so byte order is the plain text order.
  return endTime->isString() && isTimeOfDay(endTime->asString()) && time->isString() &&
         endTime->asString() > time->asString();
}

std::span<const PaletteColour> palette() { return kPalette; }

// Returns a pointer into the static table, or null when no key is exactly equal, so "Charcoal"
// finds nothing.
const PaletteColour* paletteColour(std::string_view key) {
  for (const PaletteColour& colour : kPalette) {
    if (colour.key == key) return &colour;
  }
  return nullptr;
}

}  // namespace wrenfield::data
