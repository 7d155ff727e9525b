/*
 * Runs whole composer lines through parseTaskInput and checks the title, due, priority and project
 * as one string, and the highlight spans separately. The project list and the date are fixed, and
 * the list holds a duplicate name and non-ASCII names on purpose for the tag cases. A last test
 * covers lowerCased directly, since tags find their project through it.
 */
#include "engine/schedule/parse_task_input.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/schedule/format_due.h"
#include "engine/schedule/letter_case.h"

namespace wrenfield::schedule {
namespace {

constexpr CivilDate kWednesday{2025, 3, 12};

// "Home" and "home" lower to the same name, so "#home" must give the first, p-home. The accented
// and Greek names match "#café" and "#σπίτι" only if lower-casing reaches beyond ASCII.
constexpr ProjectName kProjects[] = {
    {"p-home", "Home"}, {"p-work", "Work stuff"}, {"p-cafe", "CAFÉ"}, {"p-home-2", "home"}, {"p-greek", "Σπίτι"},
};

// "<title> | <due as text> | p<priority> | <project>".
std::string show(const ParsedTaskInput& parsed) {
  // A missing due prints as nothing, which is why the expected strings show two spaces between
  // bars.
  return parsed.title + " | " + formatDueText(parsed.due) + " | p" + std::to_string(parsed.priority) + " | " +
         parsed.projectId.value_or("-");
}

TEST(ParseTaskInput, SplitsTheLine) {
  struct Case {
    std::string_view text, want;
  };
  // In "##home" the first "#" has no name and the second follows a "#", so neither starts a tag.
  // In "tomorrow#home" the "#" is no tag after a letter, yet it does end the word, so the date is
  // read.
  constexpr Case kCases[] = {
      {"Buy milk tomorrow 5pm p1 #home", "Buy milk | 2025-03-13 17:00 | p1 | p-home"},
      {"Pay rent every 1st 9am p1 #Home", "Pay rent | 2025-04-01 09:00 every 1st | p1 | p-home"},
      {"#work call Bob", "#work call Bob |  | p4 | -"},
      {"a#home b", "a#home b |  | p4 | -"},
      {"##home #home#work", "##home #work |  | p4 | p-home"},
      {"#nope #café lunch", "#nope lunch |  | p4 | p-cafe"},
      {"#HOME, soon", "#HOME, soon |  | p4 | -"},
      {"#σπίτι", " |  | p4 | p-greek"},
      {"P3 p2 xp1 p1x", "p2 xp1 p1x |  | p3 | -"},
      {"#p1 task", "#p1 task |  | p4 | -"},
      {"p5 tidy", "p5 tidy |  | p4 | -"},
      {"p1 #home tomorrow", " | 2025-03-13 | p1 | p-home"},
      {"Standup every weekday 9:30", "Standup | 2025-03-12 09:30 every weekday | p4 | -"},
      // The tag leaves a space, across which the date reads.
      {"mar #home 5", " | 2026-03-05 | p4 | p-home"},
      {"tomorrow#home", "#home | 2025-03-13 | p4 | -"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(show(parseTaskInput(c.text, kWednesday, kProjects)), c.want);
  }
  // With no projects to name, the tag stays in the title.
  EXPECT_EQ(show(parseTaskInput("Buy milk #home", kWednesday, {})), "Buy milk #home |  | p4 | -");
}

TEST(ParseTaskInput, TreatsJavaScriptWhiteSpaceAsWhiteSpace) {
  // U+00A0, U+2003, U+3000, U+FEFF, U+2028 and a vertical tab are white
  // space; U+0085 and U+200B are not, so neither "mar 5" nor "9 am" reads.
  const ParsedTaskInput parsed =
      parseTaskInput("Call\u00a0Ann\u2003tomorrow\u30009am\ufeffp2\u2028#home\v!", kWednesday, kProjects);
  EXPECT_EQ(show(parsed), "Call Ann ! | 2025-03-13 09:00 | p2 | p-home");
  EXPECT_EQ(show(parseTaskInput("mar\u00855 9\u200bam", kWednesday, kProjects)), "mar\u00855 9\u200bam |  | p4 | -");
}

TEST(ParseTaskInput, SpansMarkEachPhraseInTheTypedText) {
  struct Case {
    std::string_view text;
    std::vector<PhraseSpan> want;
  };
  using enum PhraseKind;
  // Spans refer to the text before anything was taken. That makes them nest in "mar #home 5": the
  // date covers 0 to 11, with the project inside at 4 to 9. A time's span includes its "at".
  const Case kCases[] = {
      {"Buy milk tomorrow 5pm p1 #home", {{kDate, 9, 17}, {kTime, 18, 21}, {kPriority, 22, 24}, {kProject, 25, 30}}},
      {"every  day  at 9am-10:00 , p2", {{kRecurrence, 0, 10}, {kTime, 12, 24}, {kPriority, 27, 29}}},
      // UTF-16 offsets: the bird is two units, é one.
      {"\U0001F426 é #café mar 5", {{kProject, 5, 10}, {kDate, 11, 16}}},
      {"mar #home 5", {{kDate, 0, 11}, {kProject, 4, 9}}},
      {"just words", {}},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(parseTaskInput(c.text, kWednesday, kProjects).spans, c.want);
  }
}

TEST(LetterCase, LowersTheScriptsProjectsAreNamedIn) {
  // A capital sigma lowers to ς at the end of a word and to σ elsewhere, and a full stop after it
  // still counts as the end.
  EXPECT_EQ(lowerCased("HOME Ünïcode ĀŁŸ ẞỆ ΆΣΟΣ ΟΔΟΣ. ЖЁЛТЫЙ ԱԲ ＡＢ"),
            "home ünïcode āłÿ ßệ άσος οδος. жёлтый աբ ａｂ");
  // One character becomes two here, so a lowered name can be longer than the original and offsets
  // don't carry over.
  EXPECT_EQ(lowerCased("İ"), "i\u0307");
  // Ill-formed bytes pass through unchanged.
  EXPECT_EQ(lowerCased("\xff\xfe ok"), "\xff\xfe ok");
}

}  // namespace
}  // namespace wrenfield::schedule
