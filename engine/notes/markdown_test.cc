// Markdown read as plain text, and plain text written as Markdown that reads
// back the same.
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/notes/markdown_escape.h"
#include "engine/notes/markdown_inline.h"
#include "engine/notes/markdown_plain_text.h"
#include "engine/notes/markdown_writer_fixture.h"

namespace wrenfield::notes {
namespace {

using testing::asTheWriterPutsIt;

// Checks the Markdown reader and the escaper, first each alone and then against each other. Tables
// of input and expected output drive most tests, and each row is traced so that a failure names
// its input. The reader's tables cover block markers, inline markup and links; the escaper's cover
// what must gain a backslash and what must not. The last two tests join the sides: written text
// has to read back unchanged, and the escaper may use only escapes that the reader undoes.
struct PlainCase {
  std::string_view markdown;
  std::string_view plain;
};

TEST(MarkdownPlainText, DropsBlockMarkersBreaksAndFences) {
  // Several rows sit on either side of a limit: six hashes make a heading and seven do not, "***"
  // is a break and "**" is text. In the "```js" row both fence lines vanish and **b** survives,
  // while *x* after the fence loses its stars.
  constexpr PlainCase kCases[] = {
      {"# Heading", "Heading"},
      {"###### six", "six"},
      {"####### seven", "####### seven"},
      {"#tag", "#tag"},
      {"> quoted", "quoted"},
      {">quoted", "quoted"},
      {"> > twice", "> twice"},
      {"- [x] done", "done"},
      {"* [ ] open", "open"},
      {"+ item", "item"},
      {"  - nested", "nested"},
      {"-not a bullet", "-not a bullet"},
      {"12. twelfth", "twelfth"},
      {"3) third", "third"},
      {"1234567890. ten digits", "1234567890. ten digits"},
      {"1.5 litres", "1.5 litres"},
      {"***", ""},
      {"before\n- - -\n___\nafter", "before after"},
      {"**", "**"},
      {"```js\nconst a = **b**;\n  # kept\n```\nafter *x*", "const a = **b**; # kept after x"},
      {"~~~\n> verbatim\n~~~", "> verbatim"},
      {"```\nunclosed *fence*", "unclosed *fence*"},
      {"one\r\ntwo\rthree", "one two three"},
      {"  a \t b  \n\n c ", "a b c"},
      {"a\u00A0\u00A0b", "a b"},
  };
  for (const PlainCase& c : kCases) {
    SCOPED_TRACE(c.markdown);
    EXPECT_EQ(markdownPlainText(c.markdown, false), c.plain);
  }
}

TEST(MarkdownPlainText, RemovesInlineMarkup) {
  // In "**a*b*c**" the bold pair goes, but the inner stars touch word characters and stay. A
  // backslash before q or = is kept because neither can be escaped. The last row has U+E000 in the
  // input itself: followed by "42;" it reads as "*", whose ASCII code is 42, and without a number
  // it stays.
  constexpr PlainCase kCases[] = {
      {"Buy **milk**", "Buy milk"},
      {"__bold__ but snake__case__name", "bold but snake__case__name"},
      {"**not bold **", "**not bold **"},
      {"** spaced**", "** spaced**"},
      {"~~gone~~ and ~~~", "gone and ~~~"},
      {"*it* and _it_ and snake_case_name", "it and it and snake_case_name"},
      {"a lone * star and 2*3", "a lone * star and 2*3"},
      {"**a*b*c**", "a*b*c"},
      {"*x**", "*x**"},
      {"_a_b", "_a_b"},
      {"`code` and ``double``", "code and double"},
      {"`x * y`", "x * y"},
      {"unclosed ``` tick", "unclosed ``` tick"},
      {"![alt text](pic.png) and ![](x.png \"t\")", "alt text and"},
      {"<https://example.com/a> <MAILTO:a@b.c> <b> <ftp://x>", "https://example.com/a MAILTO:a@b.c <b> <ftp://x>"},
      {"\\*not italic\\*, \\# and \\\\", "*not italic*, # and \\"},
      {"1\\. and a\\qb and \\=", "1. and a\\qb and \\="},
      {"\\`not code\\`", "`not code`"},
      {"\uE00042; stays as \uE000;", "* stays as \uE000;"},
  };
  for (const PlainCase& c : kCases) {
    SCOPED_TRACE(c.markdown);
    EXPECT_EQ(markdownPlainText(c.markdown, false), c.plain);
  }
}

TEST(MarkdownPlainText, LinksShowTheirTextOrTarget) {
  // One input is read twice, with targets dropped and with targets kept.
  struct LinkCase {
    std::string_view markdown;
    std::string_view plain;
    std::string_view withTargets;
  };
  // The two results differ only where a non-empty target is not already shown in place of the
  // text. In the "* **[Plan]" row the bullet goes first, then the link becomes its URL, and the
  // bold pair around that URL is removed last.
  constexpr LinkCase kCases[] = {
      {"[word](http://example.com)", "word", "word http://example.com"},
      {"[word](http://example.com \"title\")", "word", "word http://example.com"},
      {"[http://x.y](http://x.y)", "http://x.y", "http://x.y"},
      {"[](http://x.y)", "http://x.y", "http://x.y"},
      {"[Plan](wrenfield://page/abc-1)", "wrenfield://page/abc-1", "wrenfield://page/abc-1"},
      {"[word]()", "word", "word"},
      {"[not](a link)", "[not](a link)", "[not](a link)"},
      {"[a [b](c)", "a [b", "a [b c"},
      {"* **[Plan](wrenfield://page/p1)** due", "wrenfield://page/p1 due", "wrenfield://page/p1 due"},
      {"\\[x\\](y)", "[x](y)", "[x](y)"},
  };
  for (const LinkCase& c : kCases) {
    SCOPED_TRACE(c.markdown);
    EXPECT_EQ(markdownPlainText(c.markdown, false), c.plain);
    EXPECT_EQ(markdownPlainText(c.markdown, true), c.withTargets);
  }
}

TEST(MarkdownPlainText, UnmatchedOpenersStayText) {
  std::string text;
  // Each "**" and "_" that could close a pair follows a space, so none does. With 20000 repeats of
  // nine characters, a search to the end of the line for every opener would make this test very
  // slow.
  for (int i = 0; i < 20000; ++i) text += "a **b _c ";
  // Only the final space is missing from the result, because the ends are trimmed.
  EXPECT_EQ(markdownPlainText(text, false), text.substr(0, text.size() - 1));
}

struct EscapeCase {
  std::string_view text;
  std::string_view markdown;
};

TEST(MarkdownEscape, EscapesWhatCouldBeReadAsMarkup) {
  // One backslash is enough to disarm a block marker, so "###### x" gains one and not six. In "* *
  // *" the middle star has spaces on both sides and stays bare. The ten-digit number is escaped
  // although the plain text reader takes at most nine digits as a list marker. Rows with line
  // feeds show that each new line counts as a line start.
  constexpr EscapeCase kCases[] = {
      {"# not a heading", "\\# not a heading"},
      {"###### x", "\\###### x"},
      {"#", "\\#"},
      {"1. not a list", "1\\. not a list"},
      {"2) x", "2\\) x"},
      {"1234567890. x", "1234567890\\. x"},
      {"a*b*c", "a\\*b\\*c"},
      {"*", "\\*"},
      {"[x](y)", "\\[x\\](y)"},
      {"`code`", "\\`code\\`"},
      {"~~no~~", "\\~\\~no\\~\\~"},
      {"~", "\\~"},
      {"> no quote", "\\> no quote"},
      {"  > indented", "  \\> indented"},
      {"- no item", "\\- no item"},
      {"-", "\\-"},
      {"+ no item", "\\+ no item"},
      {"***", "\\*\\*\\*"},
      {"* * *", "\\* * \\*"},
      {"---", "\\---"},
      {"- - -", "\\- - -"},
      {"___", "\\_\\_\\_"},
      {"_x_ and __init__", "\\_x\\_ and \\_\\_init\\_\\_"},
      {"\\*", "\\\\\\*"},
      {"ends in \\", "ends in \\\\"},
      {"<3 and <@x>", "\\<3 and \\<@x>"},
      {"a\n# b\n| c |", "a\n\\# b\n\\| c |"},
      {"a\n- b\n1) c\n---", "a\n\\- b\n1\\) c\n\\---"},
  };
  for (const EscapeCase& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(escapeMarkdownText(c.text, true), c.markdown);
  }
}

TEST(MarkdownEscape, LeavesAloneWhatCannotBeMarkup) {
  // These hold markup characters where they have no effect: "#tag" and "-5 degrees" lack the white
  // space a block marker needs, and the backslash in "a\b" stands before a letter.
  constexpr std::string_view kTexts[] = {
      "snake_case_name", "x_1",        "2 * 3",  "a ~ b",   "about ~5 km", "#tag",  "-5 degrees",
      "1.5 litres",      "+1 vote",    "C++ and e-mail", "50% off!", "a\\b",  "x = y", "(a) {b} |c|",
      "1 < 2",           "ends with <", "a\\$",   "&amp;",
  };
  for (std::string_view text : kTexts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(escapeMarkdownText(text, true), text);
  }
}

// The writer escapes these "<" itself and doubles the backslashes before them.
TEST(MarkdownEscape, LeavesTagLikeAnglesToTheWriter) {
  // The last row is two backslashes and <b>. They stay two here; the writer then doubles them and
  // adds its own, which makes five before the "<".
  constexpr EscapeCase kCases[] = {{"<b>", "<b>"}, {"</i>", "</i>"}, {"<!-- x", "<!-- x"}, {"\\\\<b>", "\\\\<b>"}};
  for (const EscapeCase& c : kCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(escapeMarkdownText(c.text, true), c.markdown);
  }
}

TEST(MarkdownEscape, BlockMarkersCountOnlyAtTheStartOfALine) {
  // The same kinds of text gain a backslash when the second argument is true.
  constexpr std::string_view kTexts[] = {"# x", "- x", "> x", "1. x", "+ x"};
  for (std::string_view text : kTexts) {
    SCOPED_TRACE(text);
    EXPECT_EQ(escapeMarkdownText(text, false), text);
  }
  EXPECT_EQ(escapeMarkdownText("* x", false), "\\* x");  // may still close emphasis
}

TEST(MarkdownEscape, PlainTextReadsWrittenTextBack) {
  // Each text is a single line with single spaces and no white space at its ends, since the reader
  // would collapse or trim anything else and the comparison would fail.
  constexpr std::string_view kTexts[] = {
      "# not a heading", "1. not a list", "a*b*c",     "snake_case_name", "[x](y)",   "`code`",
      "~~no~~",          "> no quote",    "- no item", "***",             "2) x",     "a\\b",
      "<b>",             "\\<b>",         "<3",        "<https://x.y>",   "\\*",      "a \\ b \\",
      "![x](y)",         "__a__b",        "1\\. x",    "* [x] task",      "**bold?** _it_ x",
  };
  for (std::string_view text : kTexts) {
    SCOPED_TRACE(text);
    // "<b>" passes the escaper as it is, becomes "\<b>" in the writer and is read back as "<b>".
    EXPECT_EQ(markdownPlainText(asTheWriterPutsIt(escapeMarkdownText(text, true)), false), text);
  }
}

TEST(MarkdownEscape, EveryEscapeIsOneThePlainTextUndoes) {
  std::string text;
  for (char c = ' '; c <= '~'; ++c) {
    // Places c after a letter, alone between spaces, before a letter and at a line start before a
    // space; for "*" that is "a* * *b", a line feed and "* ". The backslash is left out because
    // one that the escaper leaves bare would look like an escape to the scan below.
    if (c != '\\') text += std::string{'a', c, ' ', c, ' ', c, 'b', '\n', c, ' '};
  }
  const std::string markdown = escapeMarkdownText(text, true);
  for (size_t at = 0; at < markdown.size(); ++at) {
    if (markdown[at] != '\\') continue;
    // Stops the test before the next line could read past the end.
    ASSERT_LT(at + 1, markdown.size());
    EXPECT_TRUE(isEscapableInPlainText(markdown[at + 1])) << markdown.substr(at, 2);
    // Steps over the escaped character, so that the second half of an escaped backslash is not
    // taken for a new escape.
    ++at;
  }
}

}  // namespace
}  // namespace wrenfield::notes
