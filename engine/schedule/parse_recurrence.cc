// engine/schedule/parse_recurrence.cc
#include "engine/schedule/parse_recurrence.h"

#include "engine/json/number_text.h"
#include "engine/schedule/due_words.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::schedule {
namespace {

using Found = std::optional<Candidate<RecurrenceFields>>;

// Sets the unit and leaves the other fields at their defaults, which is where the interval of 1 in
// "every week" comes from.
RecurrenceFields ruleOf(std::string_view unit) {
  RecurrenceFields rule;
  rule.unit = unit;
  return rule;
}

RecurrenceFields onWeekdays(std::string_view unit, std::vector<int> weekdays) {
  RecurrenceFields rule = ruleOf(unit);
  rule.weekdays = std::move(weekdays);
  return rule;
}

// "day", "week", "month", each with or without a plural "s".
std::optional<std::string_view> unitOfWord(std::string_view word) {
  for (std::string_view unit : {"day", "week", "month"}) {
    // Returns the literal from the list, not a view of the word, so the unit stays valid when the
    // line is changed later.
    if (equalsIgnoringCase(word, unit)) return unit;
    // The length check admits one extra letter: "days" passes, "dayss" doesn't. "weekdays" is
    // longer than "week" by four, so "every 2 weekdays" finds no unit.
    if (word.size() == unit.size() + 1 && startsWithIgnoringCase(word, 0, unit) &&
        (word.back() == 's' || word.back() == 'S'))
      return unit;
  }
  return std::nullopt;
}

// JSON numbers allow no leading zeros, so "007" must become "7" before readJsonNumber sees it. Of
// "000" one zero is kept, which then fails the range checks. REQUIRES: digits is not empty.
std::string_view withoutLeadingZeros(std::string_view digits) {
  const std::size_t first = digits.find_first_not_of('0');
  return first == std::string_view::npos ? digits.substr(digits.size() - 1) : digits.substr(first);
}

// A word right after "every ": weekday, day, week, month or a weekday word.
Found matchWordForm(std::string_view text, std::size_t start) {
  const std::size_t end = letterRunEnd(text, start);
  // The whole run of letters must be the word, and no digit or "_" may follow: "day5" is turned
  // down here.
  if (end == start || !endsPhrase(text, end)) return std::nullopt;
  const std::string_view word = text.substr(start, end - start);
  if (equalsIgnoringCase(word, "weekday"))
    return Candidate<RecurrenceFields>{end, onWeekdays("weekday", {1, 2, 3, 4, 5})};
  for (std::string_view unit : {"day", "week", "month"})
    if (equalsIgnoringCase(word, unit)) return Candidate<RecurrenceFields>{end, ruleOf(unit)};
  if (std::optional<int> weekday = weekdayOfWord(word))
    return Candidate<RecurrenceFields>{end, onWeekdays("week", {*weekday})};
  return std::nullopt;
}

// A number right after "every ": "N units" or "Nth".
Found matchNumberForm(std::string_view text, std::size_t start) {
  const std::size_t digitsEnd = digitRunEnd(text, start);
  if (digitsEnd == start) return std::nullopt;
  const std::string_view number = withoutLeadingZeros(text.substr(start, digitsEnd - start));

  const std::size_t unitStart = skipWhitespace(text, digitsEnd);
  // White space after the digits decides the form: "3 days" is read here, "15th" below. "3days"
  // goes below too, where "days" is no ordinal suffix.
  if (unitStart > digitsEnd) {
    const std::size_t unitEnd = letterRunEnd(text, unitStart);
    if (!endsPhrase(text, unitEnd)) return std::nullopt;
    const std::optional<std::string_view> unit = unitOfWord(text.substr(unitStart, unitEnd - unitStart));
    if (!unit) return std::nullopt;
    const std::optional<double> interval = json::readJsonNumber(number);
    // A candidate without a value, not nullopt: the phrase is recognized but names nothing, so the
    // scan steps over "every 0 days" whole instead of trying again inside it.
    if (!interval || *interval < 1) return Candidate<RecurrenceFields>{unitEnd, std::nullopt};
    RecurrenceFields rule = ruleOf(*unit);
    rule.interval = *interval;
    return Candidate<RecurrenceFields>{unitEnd, std::move(rule)};
  }

  const std::size_t suffixEnd = letterRunEnd(text, digitsEnd);
  const std::string_view suffix = text.substr(digitsEnd, suffixEnd - digitsEnd);
  const bool isSuffix = equalsIgnoringCase(suffix, "st") || equalsIgnoringCase(suffix, "nd") ||
                        equalsIgnoringCase(suffix, "rd") || equalsIgnoringCase(suffix, "th");
  if (!isSuffix || !endsPhrase(text, suffixEnd)) return std::nullopt;
  // The length is checked before the conversion, so the cast sees 0 to 99 at most. A longer number
  // counts as 0 and fails the range check: "every 015th" gives 15, "every 100th" nothing.
  const int day = number.size() > 2 ? 0 : static_cast<int>(*json::readJsonNumber(number));
  if (day < 1 || day > 31) return Candidate<RecurrenceFields>{suffixEnd, std::nullopt};
  RecurrenceFields rule = ruleOf("month");
  rule.dayOfMonth = day;
  return Candidate<RecurrenceFields>{suffixEnd, std::move(rule)};
}

Found matchRecurrence(std::string_view text, std::size_t at) {
  if (!startsWithIgnoringCase(text, at, "every")) return std::nullopt;
  std::size_t afterWord = at + 5;
  const bool fromCompletion = afterWord < text.size() && text[afterWord] == '!';
  if (fromCompletion) ++afterWord;
  const std::size_t form = skipWhitespace(text, afterWord);
  // The white space is required, which keeps "everyday" from reading as "every day".
  if (form == afterWord) return std::nullopt;
  Found found = matchWordForm(text, form);
  // The order of the two forms doesn't matter: one needs a letter at this place, the other a
  // digit.
  if (!found) found = matchNumberForm(text, form);
  if (found && found->value) found->value->fromCompletion = fromCompletion;
  return found;
}

}  // namespace

std::optional<RecurrenceFields> takeRecurrencePhrase(WorkingText& line) {
  std::optional<Occurrence<RecurrenceFields>> phrase = firstOccurrence<RecurrenceFields>(line.text(), matchRecurrence);
  if (!phrase) return std::nullopt;
  line.take(phrase->start, phrase->end, PhraseKind::kRecurrence);
  // Shifts the text, so positions found before this call no longer fit the line. It runs only when
  // a phrase was taken: "every day 9  am" then holds "9 am", which reads as a time, while "9  am"
  // alone does not.
  line.collapseWhitespace();
  return std::move(phrase->value);
}

std::optional<RecurrenceParse> parseRecurrencePhrase(std::string_view text) {
  WorkingText line(text);
  std::optional<RecurrenceFields> rule = takeRecurrencePhrase(line);
  if (!rule) return std::nullopt;
  return RecurrenceParse{makeRecurrence(*rule), line.text()};
}

}  // namespace wrenfield::schedule
