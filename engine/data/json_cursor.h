// engine/data/json_cursor.h
//
// JsonCursor walks JSON text token by token without building values, for
// the materializer's reader of large change arrays. It accepts exactly what
// parseJson (engine/json/json_parse.h) accepts, with the same nesting limit
// counted from where the cursor starts, and reports the same kinds of fault
// ("expected ':' at offset 5"); offsets count from the start of the text.
//
// Strings are found in place, and every token says whether its raw text is
// already the text JSON.stringify would write for its value ("canonical"),
// so that most values need no rewriting. decodeString() gives the value of
// any scanned string. Views point into the cursor's text. Not thread-safe.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>

#include "engine/data/text_equality.h"
#include "engine/json/json.h"

namespace wrenfield::data {

// One scanned value: its kind and its raw text.
struct ValueToken {
  json::Kind kind = json::Kind::kNull;
  std::string_view raw;  // for a string, with its quotes
  // The raw text is JSON.stringify's text of the value. Judged cautiously:
  // a string counts only without escapes and with well-formed UTF-8 (so its
  // value is its raw text without the quotes), a number only as an integer
  // of at most 15 digits other than -0, an object or array only without
  // white space, with canonical members and no key written twice.
  bool canonical = true;
};

class JsonCursor {
 public:
  explicit JsonCursor(std::string_view text) : text_(text) {}

  // Steps over white space; returns whether there was any.
  bool skipWhitespace() {
    if (atEnd() || static_cast<unsigned char>(peek()) > ' ') return false;
    const std::size_t start = pos_;
    while (!atEnd() && isWhitespace(peek())) ++pos_;
    return pos_ != start;
  }
  bool atEnd() const { return pos_ >= text_.size(); }
  // REQUIRES: !atEnd().
  char peek() const { return text_[pos_]; }
  std::size_t offset() const { return pos_; }
  // The character at the cursor, which is passed. REQUIRES: !atEnd().
  char next() { return text_[pos_++]; }
  // The text from the cursor on.
  std::string_view rest() const { return text_.substr(pos_); }
  // Steps over `count` bytes. REQUIRES: count <= rest().size().
  void skip(std::size_t count) { pos_ += count; }
  // Steps over `literal` when the text goes on with it. Taking a literal
  // lets the comparison be a few fixed-size word loads.
  template <std::size_t N>
  bool consume(const char (&literal)[N]) {
    constexpr std::size_t size = N - 1;
    if (text_.size() - pos_ < size || !sameText(text_.substr(pos_, size), std::string_view(literal, size))) {
      return false;
    }
    pos_ += size;
    return true;
  }
  // Goes back to an offset seen before.
  void rewind(std::size_t offset) { pos_ = offset; }

  // Consumes `c` after optional white space; otherwise records `what` as the
  // fault and returns false.
  bool expect(char c, std::string_view what) {
    skipWhitespace();
    if (atEnd()) return failAtEnd();
    if (peek() != c) return failAt(pos_, what);
    ++pos_;
    return true;
  }

  // Reads one value and everything inside it. `depth` is its nesting level
  // as parseJson counts it: 0 for a whole document, 1 for an element of a
  // top-level array, and so on.
  bool scanValue(ValueToken& out, int depth);
  // REQUIRES: peek() == '"'.
  bool scanString(ValueToken& out);

  // After a failed step: the fault, e.g. "expected ',' or ']' at offset 9".
  const std::string& error() const { return error_; }
  bool failAt(std::size_t offset, std::string_view what);
  bool failAtEnd();

 private:
  static bool isWhitespace(char c) { return c == ' ' || c == '\t' || c == '\n' || c == '\r'; }
  bool scanContainer(ValueToken& out, int depth, char close);
  bool scanNumber(ValueToken& out);
  bool scanDigits(std::size_t& count);
  bool scanLiteral(std::string_view word);
  bool scanEscape();

  std::string_view text_;
  std::size_t pos_ = 0;
  std::string error_;
};

// The value of a string token's raw text, as parseJson reads it: escapes
// replaced, ill-formed bytes read as U+FFFD. For a canonical token this is the
// raw text without its quotes, returned in place; otherwise it is written
// to `scratch` and the view points there.
// REQUIRES: `token` came from scanString().
inline std::string_view decodeString(const ValueToken& token, std::string& scratch);
// The same for a token that is not canonical: always written to `scratch`.
std::string_view decodeEscapedString(const ValueToken& token, std::string& scratch);

inline std::string_view decodeString(const ValueToken& token, std::string& scratch) {
  return token.canonical ? token.raw.substr(1, token.raw.size() - 2) : decodeEscapedString(token, scratch);
}

}  // namespace wrenfield::data
