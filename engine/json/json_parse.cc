// engine/json/json_parse.cc
//
// A recursive-descent reader over the text, one function per grammar rule.
// Recursion is bounded by kMaxDepth (two frames per level, well inside the
// stacks of both builds). Strings without escapes or bad bytes are copied
// in one piece; numbers are checked against the grammar here and converted
// by number_text.
#include "engine/json/json_parse.h"

#include <algorithm>
#include <numeric>
#include <optional>
#include <string>
#include <vector>

#include "engine/json/json_scan.h"
#include "engine/json/number_text.h"
#include "engine/json/utf.h"

namespace wrenfield::json {
namespace {

// Objects up to this size are checked for repeated keys pairwise.
constexpr std::size_t kFewMembers = 16;


// Compares each key with those before it: at most 120 comparisons for 16 members, and no
// allocation.
bool hasRepeatedKey(const Object& members) {
  for (std::size_t i = 1; i < members.size(); ++i) {
    for (std::size_t j = 0; j < i; ++j) {
      if (members[i].key == members[j].key) return true;
    }
  }
  return false;
}

// A repeated key keeps its first position and takes its last value.
void foldRepeatedKeys(Object& members) {
  const std::size_t count = members.size();
  // Larger objects skip the pairwise test and go straight to the sort, which keeps the cost from
  // growing with the square of the member count.
  if (count < 2 || (count <= kFewMembers && !hasRepeatedKey(members))) return;

  // Positions are sorted instead of members, because the members themselves must stay in the order
  // of the text.
  std::vector<std::size_t> byKey(count);
  std::iota(byKey.begin(), byKey.end(), 0);
  // Stability keeps equal keys in text order, so a group's first entry is the first position and
  // its last entry the last value. For {"a":1,"b":2,"a":3} this gives 0, 2, 1: member 0 takes the
  // value 3, member 2 is dropped, and {"a":3,"b":2} remains.
  std::stable_sort(byKey.begin(), byKey.end(),
                   [&](std::size_t a, std::size_t b) { return members[a].key < members[b].key; });
  std::vector<bool> dropped(count, false);
  for (std::size_t group = 0; group < count;) {
    std::size_t end = group + 1;
    while (end < count && members[byKey[end]].key == members[byKey[group]].key) ++end;
    if (end - group > 1) {
      members[byKey[group]].value = std::move(members[byKey[end - 1]].value);
      for (std::size_t i = group + 1; i < end; ++i) dropped[byKey[i]] = true;
    }
    group = end;
  }
  std::size_t kept = 0;
  for (std::size_t i = 0; i < count; ++i) {
    if (dropped[i]) continue;
    // The test avoids moving a member onto itself while nothing has been dropped yet.
    if (kept != i) members[kept] = std::move(members[i]);
    ++kept;
  }
  members.erase(members.begin() + static_cast<std::ptrdiff_t>(kept), members.end());
}

// One cursor, pos_, runs forward through the text. A parse method that succeeds leaves it just
// past what it read; one that fails has set error_ and returns false, and its callers pass that
// straight up. A parser serves one document, since nothing resets the cursor.
class Parser {
 public:
  explicit Parser(std::string_view text) : text_(text) {}

  Result<Json> parseDocument() {
    Json value;
    skipWhitespace();
    if (!parseValue(value, 0)) return fail(error_);
    skipWhitespace();
    // A complete value is not enough: "1 2" parses the 1 and is rejected here at offset 2.
    if (!atEnd()) return fail(describe(pos_, "unexpected text after the value"));
    return value;
  }

 private:
  bool parseValue(Json& out, int depth) {
    if (atEnd()) return failAtEnd();
    switch (peek()) {
      // Only arrays and objects add to the depth, so a plain value inside the deepest permitted
      // container is still accepted.
      case '{': return parseObject(out, depth + 1);
      case '[': return parseArray(out, depth + 1);
      case '"': {
        std::string text;
        if (!parseString(text)) return false;
        out = Json(std::move(text));
        return true;
      }
      case 't': return parseLiteral("true", Json(true), out);
      case 'f': return parseLiteral("false", Json(false), out);
      case 'n': return parseLiteral("null", Json(), out);
      default:
        if (peek() == '-' || isAsciiDigit(peek())) return parseNumber(out);
        return failAt(pos_, "expected a value");
    }
  }

  bool parseArray(Json& out, int depth) {
    if (depth > kMaxDepth) return failTooDeep();
    ++pos_;
    Array items;
    skipWhitespace();
    if (!atEnd() && peek() == ']') {
      ++pos_;
    } else {
      for (;;) {
        skipWhitespace();
        // The element is parsed in place. The reference stays good because nested calls fill their
        // own vectors and never grow this one.
        if (!parseValue(items.emplace_back(), depth)) return false;
        skipWhitespace();
        if (atEnd()) return failAtEnd();
        const char next = text_[pos_++];
        if (next == ']') break;
        // The character has already been consumed, hence the step back for the offset. After a
        // comma the loop demands another value, so "[1,]" fails.
        if (next != ',') return failAt(pos_ - 1, "expected ',' or ']'");
      }
    }
    out = Json(std::move(items));
    return true;
  }

  bool parseObject(Json& out, int depth) {
    if (depth > kMaxDepth) return failTooDeep();
    ++pos_;
    Object members;
    skipWhitespace();
    if (!atEnd() && peek() == '}') {
      ++pos_;
    } else {
      for (;;) {
        skipWhitespace();
        if (atEnd()) return failAtEnd();
        // Also what rejects a trailing comma, as in {"a":1,}.
        if (peek() != '"') return failAt(pos_, "expected a string key");
        Member& member = members.emplace_back();
        if (!parseString(member.key)) return false;
        skipWhitespace();
        if (atEnd()) return failAtEnd();
        if (peek() != ':') return failAt(pos_, "expected ':'");
        ++pos_;
        skipWhitespace();
        if (!parseValue(member.value, depth)) return false;
        skipWhitespace();
        if (atEnd()) return failAtEnd();
        const char next = text_[pos_++];
        if (next == '}') break;
        if (next != ',') return failAt(pos_ - 1, "expected ',' or '}'");
      }
    }
    // Repeats are folded first because the reordering expects keys to be unique.
    foldRepeatedKeys(members);
    orderMembersAsJavaScript(members);
    out = Json(std::move(members));
    return true;
  }

  // REQUIRES: peek() == '"'.
  bool parseString(std::string& out) {
    ++pos_;
    // Start of the stretch not yet copied. It is flushed at an escape, a bad byte or the closing
    // quote, and must then restart after whatever was consumed.
    std::size_t run = pos_;
    const auto flushRun = [&] { out.append(text_.data() + run, pos_ - run); };
    for (;;) {
      if (atEnd()) return failAtEnd();
      const auto byte = static_cast<unsigned char>(peek());
      if (byte == '"') {
        flushRun();
        ++pos_;
        return true;
      }
      if (byte == '\\') {
        flushRun();
        if (!parseEscape(out)) return false;
        run = pos_;
      } else if (byte < 0x20) {
        return failAt(pos_, "control character in string");
      } else if (byte < 0x80) {
        ++pos_;
      } else {
        const DecodedChar c = decodeUtf8(text_, pos_, SurrogateBytes::kReject);
        if (c.wellFormed) {
          pos_ += c.length;
          continue;
        }
        flushRun();
        appendUtf8(out, kReplacementCharacter);
        pos_ += c.length;
        run = pos_;
      }
    }
  }

  // REQUIRES: peek() == '\\'.
  bool parseEscape(std::string& out) {
    // Remembered so that an invalid escape is reported at its backslash, although the cursor has
    // moved on.
    const std::size_t at = pos_;
    if (text_.size() - pos_ < 2) return failAtEnd();
    const char kind = text_[pos_ + 1];
    pos_ += 2;
    switch (kind) {
      case '"': out += '"'; return true;
      case '\\': out += '\\'; return true;
      case '/': out += '/'; return true;
      case 'b': out += '\b'; return true;
      case 'f': out += '\f'; return true;
      case 'n': out += '\n'; return true;
      case 'r': out += '\r'; return true;
      case 't': out += '\t'; return true;
      case 'u': break;
      default: return failAt(at, "invalid escape");
    }
    const int unit = hexUnitAt(pos_);
    if (unit < 0) return failAt(at, "invalid escape");
    pos_ += 4;
    char32_t codePoint = static_cast<char32_t>(unit);
    // An escaped pair is one character; an unpaired surrogate stays alone.
    if (isHighSurrogate(codePoint) && text_.size() - pos_ >= 6 && text_[pos_] == '\\' && text_[pos_ + 1] == 'u') {
      const int low = hexUnitAt(pos_ + 2);
      if (low >= 0 && isLowSurrogate(static_cast<char32_t>(low))) {
        codePoint = combineSurrogates(codePoint, static_cast<char32_t>(low));
        pos_ += 6;
      }
    }
    appendUtf8(out, codePoint);
    return true;
  }

  // The json:: qualifier is needed: inside the class the plain name finds this member and hides
  // the free function.
  int hexUnitAt(std::size_t from) const { return json::hexUnitAt(text_, from); }

  bool parseNumber(Json& out) {
    const std::size_t start = pos_;
    if (peek() == '-') ++pos_;
    if (atEnd()) return failAtEnd();
    // A leading zero stands alone. In "01" the number ends after the 0, and the caller then
    // rejects the 1 as unexpected.
    if (peek() == '0') {
      ++pos_;
    } else if (!parseDigits()) {
      return false;
    }
    if (!atEnd() && peek() == '.') {
      ++pos_;
      if (!parseDigits()) return false;
    }
    if (!atEnd() && (peek() == 'e' || peek() == 'E')) {
      ++pos_;
      if (!atEnd() && (peek() == '+' || peek() == '-')) ++pos_;
      if (!parseDigits()) return false;
    }
    const std::optional<double> value = readJsonNumber(text_.substr(start, pos_ - start));
    // The grammar has been checked by this point, so a missing value is reported as a matter of
    // range.
    if (!value) return failAt(start, "number out of range");
    out = Json(*value);
    return true;
  }

  // One or more digits.
  bool parseDigits() {
    if (atEnd()) return failAtEnd();
    if (!isAsciiDigit(peek())) return failAt(pos_, "invalid number");
    while (!atEnd() && isAsciiDigit(peek())) ++pos_;
    return true;
  }

  bool parseLiteral(std::string_view word, Json value, Json& out) {
    // Compared one character at a time so the message can point at the exact spot: "trux" fails at
    // offset 3, while "tru" counts as ending too early.
    for (std::size_t i = 0; i < word.size(); ++i) {
      if (pos_ + i >= text_.size()) return failAtEnd();
      if (text_[pos_ + i] != word[i]) return failAt(pos_ + i, "unexpected character");
    }
    pos_ += word.size();
    out = std::move(value);
    return true;
  }

  void skipWhitespace() {
    while (!atEnd() && (peek() == ' ' || peek() == '\t' || peek() == '\n' || peek() == '\r')) ++pos_;
  }

  bool atEnd() const { return pos_ >= text_.size(); }
  // REQUIRES: !atEnd().
  char peek() const { return text_[pos_]; }

  static std::string describe(std::size_t offset, std::string_view what) {
    return std::string(what) + " at offset " + std::to_string(offset);
  }
  // Returns false so that a caller can record the error and give up in a single return statement.
  bool failAt(std::size_t offset, std::string_view what) {
    error_ = describe(offset, what);
    return false;
  }
  bool failAtEnd() { return failAt(text_.size(), "unexpected end of text"); }
  bool failTooDeep() { return failAt(pos_, "nesting deeper than " + std::to_string(kMaxDepth)); }

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

}  // namespace

// The temporary parser only views `text`, but the value returned owns its strings, so the text may
// go away afterwards.
Result<Json> parseJson(std::string_view text) { return Parser(text).parseDocument(); }

}  // namespace wrenfield::json
