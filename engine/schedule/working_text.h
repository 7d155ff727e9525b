// engine/schedule/working_text.h
//
// A typed line while its phrases are taken out of it one kind after another,
// and where each taken phrase stood in the line the user typed.
//
// Taking a phrase replaces it with one space, so a later phrase may reach
// across the gap ("mar #home 5" is a date once the tag is taken); the
// places are kept as a map from every position of the working text to a
// UTF-16 offset of the original, the unit the composer highlights in.
// Not thread-safe; one per parse.
#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace wrenfield::schedule {

enum class PhraseKind { kProject, kPriority, kRecurrence, kDate, kTime };

// "project", "priority", "recurrence", "date" or "time".
std::string_view phraseKindName(PhraseKind kind);

// A taken phrase in the original text, as UTF-16 offsets [start, end).
struct PhraseSpan {
  PhraseKind kind;
  std::size_t start;
  std::size_t end;
  friend bool operator==(const PhraseSpan&, const PhraseSpan&) = default;
};

class WorkingText {
 public:
  explicit WorkingText(std::string_view original);

  const std::string& text() const { return text_; }

  // Replaces text()[start, end) with one space and records the phrase's
  // span, white space at its ends left out.
  // REQUIRES: start < end <= text().size(), both on character boundaries.
  void take(std::size_t start, std::size_t end, PhraseKind kind);
  // Collapses every run of white space to one space and trims both ends.
  void collapseWhitespace();

  // The spans of the phrases taken so far, by start.
  std::vector<PhraseSpan> spans() const;

 private:
  std::string text_;
  // The original UTF-16 offset at each byte boundary of text_ (size() + 1
  // entries); a boundary inside a character holds the character's start.
  std::vector<std::size_t> offsets_;
  std::vector<PhraseSpan> spans_;
};

}  // namespace wrenfield::schedule
