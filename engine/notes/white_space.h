// engine/notes/white_space.h
//
// White space as the description rules tidy it: what JavaScript's \s
// matches (schedule/phrase_scanner.h), collapsed or cut off at one end.
// Stateless.
#pragma once

#include <string>
#include <string_view>

namespace wrenfield::notes {

// Every run of white space as one space; the ends are kept.
std::string collapseWhiteSpace(std::string_view text);

std::string_view withoutLeadingWhiteSpace(std::string_view text);
std::string_view withoutTrailingWhiteSpace(std::string_view text);

}  // namespace wrenfield::notes
