// engine/schedule/phrase_scanner.h
//
// The character rules every due phrase follows, and the scan that finds a
// phrase's occurrences in a line.
//
// Text is an engine string: UTF-8, a lone surrogate in its three-byte form.
// Ill-formed bytes are ordinary characters that are neither letters nor
// white space. Positions are byte offsets.
//
// - Letters of a phrase match without regard to case, ASCII letters only: a
//   non-ASCII letter never matches one.
// - White space is what JavaScript's \s matches: tab, line feed, vertical
//   tab, form feed, carriage return, space, U+00A0, U+1680, U+2000..U+200A,
//   U+2028, U+2029, U+202F, U+205F, U+3000 and U+FEFF.
// - A phrase stands alone: the byte before it is not an ASCII letter, digit,
//   "_" or "#", and the byte after it is not an ASCII letter, digit or "_".
//   A non-ASCII character is neither, so "été9am" holds the time 9am.
//
// Stateless; safe from any thread.
#pragma once

#include <cstddef>
#include <optional>
#include <string_view>
#include <utility>

namespace wrenfield::schedule {

inline bool isAsciiDigit(char c) { return c >= '0' && c <= '9'; }
inline bool isAsciiLetter(char c) { return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z'); }
inline bool isWordByte(char c) { return isAsciiLetter(c) || isAsciiDigit(c) || c == '_'; }

// The white space outside ASCII, which starts with a byte above 0x7F.
std::size_t wideWhitespaceLength(std::string_view text, std::size_t at);

// Bytes of the white-space character at text[at]; 0 when there is none
// there (or `at` is the end). Inline: every scan asks it of most bytes.
inline std::size_t whitespaceLength(std::string_view text, std::size_t at) {
  if (at >= text.size()) return 0;
  const unsigned char lead = static_cast<unsigned char>(text[at]);
  if (lead < 0x80) return lead == ' ' || (lead >= '\t' && lead <= '\r') ? 1 : 0;
  return wideWhitespaceLength(text, at);
}
// The end of the run of white space that starts at `at`; `at` when none.
std::size_t skipWhitespace(std::string_view text, std::size_t at);
// `text` without white space at either end.
std::string_view trimWhitespace(std::string_view text);

// The end of the run of ASCII letters (or digits) that starts at `at`.
std::size_t letterRunEnd(std::string_view text, std::size_t at);
std::size_t digitRunEnd(std::string_view text, std::size_t at);

// Whether `lowerWord`, in any case, begins at text[at].
// REQUIRES: lowerWord is lower-case ASCII.
inline bool startsWithIgnoringCase(std::string_view text, std::size_t at, std::string_view lowerWord) {
  if (at > text.size() || text.size() - at < lowerWord.size()) return false;
  for (std::size_t i = 0; i < lowerWord.size(); ++i) {
    const char c = text[at + i];
    if ((c >= 'A' && c <= 'Z' ? static_cast<char>(c - 'A' + 'a') : c) != lowerWord[i]) return false;
  }
  return true;
}
// Whether `text` is `lowerWord` in any mix of ASCII cases.
inline bool equalsIgnoringCase(std::string_view text, std::string_view lowerWord) {
  return text.size() == lowerWord.size() && startsWithIgnoringCase(text, 0, lowerWord);
}

// The standing-alone rule: a phrase may begin at `at` / may end just before `at`.
inline bool canStartPhrase(std::string_view text, std::size_t at) {
  return at == 0 || !(isWordByte(text[at - 1]) || text[at - 1] == '#');
}
inline bool endsPhrase(std::string_view text, std::size_t at) { return at >= text.size() || !isWordByte(text[at]); }

// What a pattern finds where it is tried: the end of the occurrence and its
// value, which is none for an occurrence that names nothing (an impossible
// date, minutes over 59).
template <typename Value>
struct Candidate {
  std::size_t end;
  std::optional<Value> value;
};

template <typename Value>
struct Occurrence {
  std::size_t start;
  std::size_t end;
  Value value;
};

// The first occurrence of a pattern that yields a value. Occurrences are
// examined from left to right without overlap: one that yields nothing is
// stepped over whole. `match(text, at)` is asked only where a phrase may
// start and answers std::optional<Candidate<Value>>, none when no occurrence
// starts at `at`. The scan is linear in the text when every character is
// read by a bounded number of tries. The due patterns keep to that: a try
// reads past a bounded stretch only along a run (of white space, of digits,
// of a tag's characters) that only tries starting a bounded distance before
// the run can reach.
template <typename Value, typename Match>
std::optional<Occurrence<Value>> firstOccurrence(std::string_view text, Match&& match) {
  for (std::size_t at = 0; at < text.size();) {
    if (canStartPhrase(text, at)) {
      if (std::optional<Candidate<Value>> found = match(text, at)) {
        if (found->value) return Occurrence<Value>{at, found->end, std::move(*found->value)};
        at = found->end;
        continue;
      }
    }
    ++at;
  }
  return std::nullopt;
}

}  // namespace wrenfield::schedule
