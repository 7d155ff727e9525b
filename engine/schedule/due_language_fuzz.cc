// engine/schedule/due_language_fuzz.cc
//
// libFuzzer target for the due-date language, which reads whatever the user
// types into the composer and the Due field. The input's first two bytes
// choose today (around 2025-03-12, or in the last weeks of 9999); the rest,
// read as an engine string, is the line. For every parser:
//   - the title or rest is well-formed and no longer than the line;
//   - spans lie inside the line's UTF-16 length, each non-empty, by start;
//   - every due it returns is one isValidDue accepts, on a real calendar
//     date, and its due text reads back as the same due;
//   - the label of every due can be written.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/field_rules.h"
#include "engine/json/utf.h"
#include "engine/schedule/due_field.h"
#include "engine/schedule/due_label.h"
#include "engine/schedule/format_due.h"
#include "engine/schedule/parse_due.h"
#include "engine/schedule/parse_task_input.h"

namespace {

using namespace wrenfield;
using namespace wrenfield::schedule;

void check(bool ok) {
  if (!ok) __builtin_trap();
}

// Ill-formed bytes become U+FFFD, as the page's strings never hold them.
std::string engineString(std::string_view bytes) {
  std::string text;
  for (std::size_t at = 0; at < bytes.size();) {
    const json::DecodedChar decoded = json::decodeUtf8(bytes, at, json::SurrogateBytes::kAccept);
    json::appendUtf8(text, decoded.codePoint);
    at += decoded.length;
  }
  return text;
}

bool isWellFormed(std::string_view text) {
  for (std::size_t at = 0; at < text.size();) {
    const json::DecodedChar decoded = json::decodeUtf8(text, at, json::SurrogateBytes::kAccept);
    if (!decoded.wellFormed) return false;
    at += decoded.length;
  }
  return true;
}

void checkDue(const std::optional<Due>& due, const CivilDate& today) {
  if (!due) return;
  check(data::isValidDue(dueToJson(*due)));
  check(parseCalendarDate(due->date).has_value());
  const Result<std::optional<Due>> back = parseDueField(formatDueText(due), today);
  check(back.ok() && *back && **back == *due);
  check(!formatDueLabel(due, today).empty());
}

constexpr ProjectName kProjects[] = {{"p-home", "Home"}, {"p-cafe", "café"}, {"p-bird", "\xF0\x9F\x90\xA6"}};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  if (size < 2) return 0;
  const int64_t choice = data[0] << 8 | data[1];
  const int64_t todayNumber =
      choice >= 0xFF00 ? kLastWritableDay - (choice & 0x3F) : dayNumber(2025, 3, 12) + (choice - 0x7F80) * 3;
  const CivilDate today = fromDayNumber(todayNumber);
  const std::string line = engineString(std::string_view(reinterpret_cast<const char*>(data + 2), size - 2));
  const std::size_t units = json::utf16Length(line);

  const ParsedTaskInput parsed = parseTaskInput(line, today, kProjects);
  check(isWellFormed(parsed.title) && parsed.title.size() <= line.size());
  check(parsed.priority >= 1 && parsed.priority <= 4);
  std::size_t previousStart = 0;
  for (const PhraseSpan& span : parsed.spans) {
    check(span.start >= previousStart && span.start < span.end && span.end <= units);
    previousStart = span.start;
  }
  checkDue(parsed.due, today);

  const DueParse due = parseDue(line, today);
  check(isWellFormed(due.rest) && due.rest.size() <= line.size());
  checkDue(due.due, today);

  const Result<std::optional<Due>> field = parseDueField(line, today);
  if (field.ok()) {
    checkDue(*field, today);
  } else {
    check(field.message().starts_with("Could not understand \""));
  }
  return 0;
}
