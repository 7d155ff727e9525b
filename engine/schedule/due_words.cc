// engine/schedule/due_words.cc
//
// The tables hold lower-case words; a word is looked up by its first three
// letters, which settle the day or month, and then checked against the
// forms that day or month accepts.
#include "engine/schedule/due_words.h"

#include <initializer_list>

#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::schedule {
namespace {

struct WordForms {
  int number;
  // An initializer_list does not own its strings. The arrays behind these live as long as the
  // tables, because the rows are initialised in place at namespace scope.
  std::initializer_list<std::string_view> forms;
};

// The answer comes from number, not from a row's position. A row's first form supplies the three
// letters that select it, so no two rows of a table may start alike.
const WordForms kWeekdayWords[] = {
    {0, {"sun", "sunday"}},
    {1, {"mon", "monday"}},
    {2, {"tue", "tues", "tuesday"}},
    {3, {"wed", "wednesday"}},
    {4, {"thu", "thur", "thurs", "thursday"}},
    {5, {"fri", "friday"}},
    {6, {"sat", "saturday"}},
};

const WordForms kMonthWords[] = {
    {1, {"jan", "january"}},
    {2, {"feb", "february"}},
    {3, {"mar", "march"}},
    {4, {"apr", "april"}},
    {5, {"may"}},
    {6, {"jun", "june"}},
    {7, {"jul", "july"}},
    {8, {"aug", "august"}},
    {9, {"sep", "sept", "september"}},
    {10, {"oct", "october"}},
    {11, {"nov", "november"}},
    {12, {"dec", "december"}},
};

// The longest word either table holds: "wednesday", "september".
constexpr std::size_t kLongestWord = 9;

template <std::size_t N>
std::optional<int> lookUp(const WordForms (&table)[N], std::string_view word) {
  // A word such as "mo" stops here, so the prefix below is three whole characters.
  if (word.size() < 3 || word.size() > kLongestWord) return std::nullopt;
  const std::string_view prefix = word.substr(0, 3);
  for (const WordForms& entry : table) {
    if (!equalsIgnoringCase(prefix, entry.forms.begin()->substr(0, 3))) continue;
    for (std::string_view form : entry.forms)
      if (equalsIgnoringCase(word, form)) return entry.number;
    // No other row shares the prefix, so the search can end: "tuesd" selects the row for 2, equals
    // none of its forms and gives nothing.
    return std::nullopt;
  }
  return std::nullopt;
}

// Position is the weekday number, so Sunday must stay first. formatRecurrencePhrase puts these
// names into its phrase unchanged, hence the lower case.
constexpr std::string_view kWeekdayNames[] = {"sunday",   "monday", "tuesday", "wednesday",
                                              "thursday", "friday", "saturday"};
constexpr std::string_view kWeekdayShortNames[] = {"Sun", "Mon", "Tue", "Wed", "Thu", "Fri", "Sat"};
constexpr std::string_view kMonthShortNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                                 "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

}  // namespace

std::optional<int> weekdayOfWord(std::string_view word) { return lookUp(kWeekdayWords, word); }
std::optional<int> monthOfWord(std::string_view word) { return lookUp(kMonthWords, word); }

std::string_view weekdayName(int weekday) { return kWeekdayNames[weekday]; }
std::string_view weekdayShortName(int weekday) { return kWeekdayShortNames[weekday]; }
// Months start at 1 and the array at 0, so 12 reads index 11, "Dec".
std::string_view monthShortName(int month) { return kMonthShortNames[month - 1]; }

}  // namespace wrenfield::schedule
