// The URL finder over plain text.
#include "engine/notes/link_finder.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wrenfield::notes {
namespace {

// Pieces as "text", "<url>" and "[page id]".
std::vector<std::string> pieces(std::string_view text) {
  std::vector<std::string> out;
  for (const LinkPiece& piece : findLinksInText(text)) {
    switch (piece.kind) {
      case LinkPiece::Kind::kText:
        out.push_back(piece.text);
        break;
      case LinkPiece::Kind::kUrl:
        // For a web link the target must be the text as written, so this holds for every case that
        // goes through this helper.
        EXPECT_EQ(piece.target, piece.text);
        out.push_back("<" + piece.text + ">");
        break;
      case LinkPiece::Kind::kPage:
        EXPECT_EQ(piece.text, "wrenfield://page/" + piece.target);
        out.push_back("[" + piece.target + "]");
        break;
    }
  }
  return out;
}

using Pieces = std::vector<std::string>;

TEST(LinkFinder, FindsPageLinksFollowedOnlyByPunctuation) {
  EXPECT_EQ(pieces("see wrenfield://page/abc-123."), (Pieces{"see ", "[abc-123]", "."}));
  // The closing quote is one punctuation character of three bytes, and the "!" after it shows that
  // a run of mixed punctuation is accepted.
  EXPECT_EQ(pieces("(wrenfield://page/a), wrenfield://page/b\u201D!"), (Pieces{"(", "[a]", "), ", "[b]", "\u201D!"}));
  EXPECT_EQ(pieces("xwrenfield://page/abc"), Pieces{"xwrenfield://page/abc"});
  EXPECT_EQ(pieces("wrenfield://page/abc/more"), Pieces{"wrenfield://page/abc/more"});
  // An id of 65 characters is refused as a whole, not cut to 64; the next line has the longest one
  // accepted.
  EXPECT_EQ(pieces("wrenfield://page/" + std::string(65, 'a')), Pieces{"wrenfield://page/" + std::string(65, 'a')});
  EXPECT_EQ(pieces("wrenfield://page/" + std::string(64, 'a')), Pieces{"[" + std::string(64, 'a') + "]"});
  EXPECT_EQ(pieces("Wrenfield://page/abc"), Pieces{"Wrenfield://page/abc"});
}

TEST(LinkFinder, WebLinksKeepTheirOwnBracketsAndLoseTrailingPunctuation) {
  EXPECT_EQ(pieces("(see https://en.wikipedia.org/wiki/a_(b))"),
            (Pieces{"(see ", "<https://en.wikipedia.org/wiki/a_(b)>", ")"}));
  // The "." goes first, which leaves the ")" last; with no "(" in the word, it goes too.
  EXPECT_EQ(pieces("at http://example.com/x)."), (Pieces{"at ", "<http://example.com/x>", ")."}));
  EXPECT_EQ(pieces("HTTPS://Example.COM/Path, then"), (Pieces{"<HTTPS://Example.COM/Path>", ", then"}));
  // Neither a space nor "-" may follow the slashes, so both schemes stay in a single text piece.
  EXPECT_EQ(pieces("http:// x and http://-x"), Pieces{"http:// x and http://-x"});
  EXPECT_EQ(pieces("a <http://a.b/c> \"http://d.e\""), (Pieces{"a <", "<http://a.b/c>", "> \"", "<http://d.e>", "\""}));
  EXPECT_EQ(pieces("xhttp://a.b 1http://c.d"), Pieces{"xhttp://a.b 1http://c.d"});
  EXPECT_EQ(pieces("http://a...."), (Pieces{"<http://a>", "...."}));
  // The no-break space ends the word although it lies well above U+0020.
  EXPECT_EQ(pieces("http://a\u00a0next"), (Pieces{"<http://a>", "\u00a0next"}));
  EXPECT_EQ(pieces("été:https://x.y’"), (Pieces{"été:", "<https://x.y>", "’"}));
}

TEST(LinkFinder, EmptyAndOverlongTexts) {
  EXPECT_TRUE(findLinksInText("").empty());
  // 11 characters and 100000 more are over the limit, so even the valid link at the start stays
  // text.
  const std::string overlong = "http://a.b " + std::string(100000, 'x');
  ASSERT_EQ(findLinksInText(overlong).size(), 1u);
  EXPECT_EQ(findLinksInText(overlong)[0].kind, LinkPiece::Kind::kText);
  // Exactly 100000 units are still scanned: one piece for the link and one for the rest.
  const std::string longest = "http://a.b " + std::string(100000 - 11, 'x');
  EXPECT_EQ(findLinksInText(longest).size(), 2u);
}

TEST(LinkFinder, StaysLinearOnHostileTexts) {
  // Each of the 50000 brackets is stripped one at a time, which stays quick only while the bracket
  // count is not taken afresh.
  std::string closing = "http://a" + std::string(50000, ')');
  EXPECT_EQ(pieces(closing), (Pieces{"<http://a>", std::string(50000, ')')}));
  std::string prefixes;
  // The "x" after the comma spoils the first link, and each later prefix comes right after an "x",
  // where no link may begin.
  for (int i = 0; i < 5000; ++i) prefixes += "wrenfield://page/a,x";
  EXPECT_EQ(findLinksInText(prefixes).size(), 1u);
}

}  // namespace
}  // namespace wrenfield::notes
