// engine/schedule/working_text.cc
#include "engine/schedule/working_text.h"

#include <algorithm>

#include "engine/json/utf.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::schedule {
namespace {

// Builds a new working text from pieces of an old one, carrying each kept
// byte's original offsets along. Pieces come in order: kept stretches and
// single spaces, the first starting at old position `from`.
class Rebuild {
 public:
  // The offsets hold one entry more than the text has bytes: entry i is where byte i begins in the
  // original, and the last is where the text ends. The first entry is set here, and every piece
  // then adds the entry that follows each of its bytes.
  Rebuild(const std::string& text, const std::vector<std::size_t>& offsets, std::size_t from)
      : old_(text), oldOffsets_(offsets) {
    text_.reserve(text.size());
    offsets_.reserve(offsets.size());
    offsets_.push_back(oldOffsets_[from]);
  }
  void keep(std::size_t from, std::size_t to) {
    text_.append(old_, from, to - from);
    // Shifted by one, since the entry at `from` was already added by the constructor or by the
    // piece before.
    offsets_.insert(offsets_.end(), oldOffsets_.begin() + static_cast<std::ptrdiff_t>(from + 1),
                    oldOffsets_.begin() + static_cast<std::ptrdiff_t>(to + 1));
  }
  // One space in place of the old text from where the last piece ended up
  // to `to`: in the original it stands for that whole stretch.
  void space(std::size_t to) {
    text_.push_back(' ');
    offsets_.push_back(oldOffsets_[to]);
  }
  void finish(std::string& text, std::vector<std::size_t>& offsets) {
    // The members refer to the very text and offsets being replaced, so this comes last, after all
    // pieces have been copied.
    text = std::move(text_);
    offsets = std::move(offsets_);
  }

 private:
  const std::string& old_;
  const std::vector<std::size_t>& oldOffsets_;
  std::string text_;
  std::vector<std::size_t> offsets_;
};

}  // namespace

std::string_view phraseKindName(PhraseKind kind) {
  switch (kind) {
    case PhraseKind::kProject: return "project";
    case PhraseKind::kPriority: return "priority";
    case PhraseKind::kRecurrence: return "recurrence";
    case PhraseKind::kDate: return "date";
    case PhraseKind::kTime: return "time";
  }
  // Reached only by a value that is none of the enumerators.
  return "";
}

WorkingText::WorkingText(std::string_view original) : text_(original) {
  offsets_.reserve(text_.size() + 1);
  std::size_t units = 0;
  for (std::size_t at = 0; at < text_.size();) {
    if (static_cast<unsigned char>(text_[at]) < 0x80) {
      offsets_.push_back(units++);
      ++at;
      continue;
    }
    const json::DecodedChar decoded = json::decodeUtf8(text_, at, json::SurrogateBytes::kAccept);
    // Offsets count UTF-16 units, and all bytes of one character share its start. For an "a", a
    // character of four bytes above 0xFFFF and a "b", the entries are 0, 1, 1, 1, 1, 3, 4.
    for (std::size_t i = 0; i < decoded.length; ++i) offsets_.push_back(units);
    units += decoded.codePoint > 0xFFFF ? 2 : 1;
    at += decoded.length;
  }
  // The end of the text, so that a span reaching the last byte also has an end offset.
  offsets_.push_back(units);
}

void WorkingText::take(std::size_t start, std::size_t end, PhraseKind kind) {
  // The range may include whitespace around the phrase, but the span covers only the phrase. It
  // must be recorded before the rebuild, which replaces the text that `phrase` points into.
  const std::string_view phrase = trimWhitespace(std::string_view(text_).substr(start, end - start));
  const std::size_t phraseStart = static_cast<std::size_t>(phrase.data() - text_.data());
  spans_.push_back({kind, offsets_[phraseStart], offsets_[phraseStart + phrase.size()]});

  Rebuild rebuilt(text_, offsets_, 0);
  rebuilt.keep(0, start);
  // The space keeps the words on either side from joining into one. Taking " friday" out of "pay
  // friday" leaves "pay ", with the offsets 0, 1, 2, 3, 10.
  rebuilt.space(end);
  rebuilt.keep(end, text_.size());
  rebuilt.finish(text_, offsets_);
}

void WorkingText::collapseWhitespace() {
  const std::size_t first = skipWhitespace(text_, 0);
  // Starting at the first word drops leading whitespace. A text of nothing but whitespace becomes
  // empty, with a single offset at its end.
  Rebuild rebuilt(text_, offsets_, first);
  for (std::size_t at = first; at < text_.size();) {
    const std::size_t runEnd = skipWhitespace(text_, at);
    if (runEnd > at) {
      // A run that reaches the end adds nothing, so "  a  b " becomes "a b" with the offsets 2, 3,
      // 5, 6.
      if (runEnd < text_.size()) rebuilt.space(runEnd);
      at = runEnd;
      continue;
    }
    std::size_t wordEnd = at + 1;
    while (wordEnd < text_.size() && whitespaceLength(text_, wordEnd) == 0) ++wordEnd;
    rebuilt.keep(at, wordEnd);
    at = wordEnd;
  }
  rebuilt.finish(text_, offsets_);
}

std::vector<PhraseSpan> WorkingText::spans() const {
  // Phrases are stored in the order they were taken, which need not be the order in the text.
  // Sorting a copy leaves that order untouched, and spans with the same start keep it.
  std::vector<PhraseSpan> sorted = spans_;
  std::stable_sort(sorted.begin(), sorted.end(),
                   [](const PhraseSpan& a, const PhraseSpan& b) { return a.start < b.start; });
  return sorted;
}

}  // namespace wrenfield::schedule
