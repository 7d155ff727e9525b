// engine/schedule/due_words.h
//
// The words of the due-date language for weekdays and months, and the fixed
// English names the labels use whatever the system's language.
// Weekday 0 is Sunday; months are 1..12. Stateless.
#pragma once

#include <optional>
#include <string_view>

namespace wrenfield::schedule {

// The weekday a word names (sun, sunday, mon, monday, tue, tues, tuesday,
// wed, wednesday, thu, thur, thurs, thursday, fri, friday, sat, saturday),
// in any ASCII case; none for any other word.
std::optional<int> weekdayOfWord(std::string_view word);
// The month a word names (jan, january, … sep, sept, september, …), in any
// ASCII case; none for any other word.
std::optional<int> monthOfWord(std::string_view word);

// REQUIRES: 0 <= weekday <= 6.
std::string_view weekdayName(int weekday);       // "sunday" … "saturday"
std::string_view weekdayShortName(int weekday);  // "Sun" … "Sat"
// REQUIRES: 1 <= month <= 12.
std::string_view monthShortName(int month);  // "Jan" … "Dec"

}  // namespace wrenfield::schedule
