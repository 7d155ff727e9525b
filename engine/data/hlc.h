// engine/data/hlc.h
//
// Hybrid-logical-clock timestamps as text: 13-digit zero-padded
// milliseconds, "-", a 4-digit counter, "-", the issuing database's node id
// (one or more characters, none a line break: LF, CR, U+2028, U+2029).
// Ordered by milliseconds, then counter, then node id in UTF-16 code-unit
// order; for ASCII node ids that is the byte order of the whole text, which
// SQL over the change log relies on.
//
// Parsing never aborts: a malformed value is an error value whose message is
// "Invalid HLC: " followed by the value as text. Parsing and comparing are on
// the materializer's hot path: they scan the text once and never allocate
// unless they fail. Stateless; safe from any thread.
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/json/json.h"

namespace wrenfield::data {

// The largest millisecond value the 13-digit field can hold (in the year 2286).
inline constexpr int64_t kMaxHlcMs = 9'999'999'999'999;
inline constexpr int kMaxHlcCounter = 9'999;

struct Hlc {
  int64_t ms = 0;
  int counter = 0;
  std::string_view nodeId;  // points into the parsed text
};

// The fields of `text`, or the invalid-HLC error.
Result<Hlc> parseHlc(std::string_view text);
// Any JSON value: only a string can be an HLC. The message shows the value
// as JavaScript's String() would (e.g. "Invalid HLC: 42", "Invalid HLC: null",
// "Invalid HLC: 1,2" for [1, 2]). The node id points into `value`.
Result<Hlc> parseHlc(const json::Json& value);
bool isValidHlc(std::string_view text);
bool isValidHlc(const json::Json& value);
// Text in a std::string or a literal takes the text form (a Json could be
// built from either, which would make the call ambiguous).
inline Result<Hlc> parseHlc(const std::string& text) { return parseHlc(std::string_view(text)); }
inline Result<Hlc> parseHlc(const char* text) { return parseHlc(std::string_view(text)); }
inline bool isValidHlc(const std::string& text) { return isValidHlc(std::string_view(text)); }
inline bool isValidHlc(const char* text) { return isValidHlc(std::string_view(text)); }

// One or more characters, none of them a line break.
bool isValidNodeId(std::string_view nodeId);

// Where the node id begins, after "ddddddddddddd-dddd-".
inline constexpr std::size_t kHlcNodeIdAt = 19;
// Reads the part of `text` before the node id into `out.ms` and
// `out.counter`, leaving `out.nodeId` alone; false when it is not of that
// form. For readers of many HLCs that check a recurring node id only once.
bool scanHlcClock(std::string_view text, Hlc& out);

// `ms` padded to 13 digits and `counter` to 4, joined with the node id.
// REQUIRES: 0 <= ms, 0 <= counter <= kMaxHlcCounter.
std::string formatHlc(int64_t ms, int counter, std::string_view nodeId);

// -1, 0 or 1. Fails with the parse error of the first invalid argument.
Result<int> compareHlc(std::string_view a, std::string_view b);
int compareHlc(const Hlc& a, const Hlc& b);

}  // namespace wrenfield::data
