// The description's size, tidying and keep-unchanged rule, the short form of
// web links, and the preview pieces and link list over a folded state.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/notes/description_pieces.h"
#include "engine/notes/description_rules.h"
#include "engine/notes/short_link.h"
#include "engine/schedule/folded_state_fixture.h"

namespace wrenfield::notes {
namespace {

using schedule::testing::FoldedState;
using Texts = std::vector<std::string>;

TEST(DescriptionRules, SizeCountsUtf16UnitsAgainstTheStoresLimit) {
  // The literal ties the case lengths below to the limit: if the store's limit changes, this fails
  // first and shows that the table needs new numbers.
  EXPECT_EQ(kDescriptionLimit, 5000u);
  struct SizeCase {
    std::string text;
    size_t length;
    bool near;
    bool over;
  };
  // Each threshold is tested on both sides: 4500 is already near, while 5000 is not yet over and
  // 5001 is.
  const SizeCase kCases[] = {
      {std::string(4499, 'a'), 4499, false, false},
      {std::string(4500, 'a'), 4500, true, false},
      {std::string(5000, 'a'), 5000, true, false},
      {std::string(5001, 'a'), 5001, true, true},
      {"\U0001F4C4" + std::string(4498, 'a'), 4500, true, false},  // a surrogate pair counts 2
  };
  for (const SizeCase& c : kCases) {
    const DescriptionSize size = descriptionSize(c.text);
    EXPECT_EQ(size.length, c.length);
    EXPECT_EQ(size.near, c.near) << c.length;
    EXPECT_EQ(size.over, c.over) << c.length;
  }
}

TEST(DescriptionRules, NormaliseMarkdownEmptiesBlankTextAndTrimsTheEnd) {
  // The entity counts as a space only when the whole text is blank. That is why the trailing
  // entity after "indented" stays, while a trailing U+00A0 character is trimmed.
  const std::string_view kCases[][2] = {
      {"\u00A0\u00A0", ""},
      {"&nbsp;&nbsp;\n", ""},
      {" &nbsp; \u00A0 \n\t", ""},
      {"Buy **milk**  \n\n", "Buy **milk**"},
      {"a\u00A0b\u00A0", "a\u00A0b"},
      {"  indented&nbsp;", "  indented&nbsp;"},
      {"", ""},
  };
  for (const auto& c : kCases) EXPECT_EQ(normaliseMarkdown(c[0]), c[1]) << c[0];
}

TEST(DescriptionRules, AnUntouchedEditorKeepsTheStoredText) {
  // Stored and initial differ by a newline here, so the result shows which of the two was
  // returned.
  EXPECT_EQ(descriptionToStore("Buy **milk**", "Buy **milk**\n", "Buy **milk**\n"), "Buy **milk**");
  EXPECT_EQ(descriptionToStore("Buy **milk**", "Buy **milk**\n", "Buy milk"), "Buy milk");
  // Without an initial text there is nothing to compare with, so the editor's text is taken even
  // though only the newline differs.
  EXPECT_EQ(descriptionToStore("Buy **milk**", std::nullopt, "Buy **milk**\n"), "Buy **milk**\n");
}

TEST(ShortLink, HostAndPathCutToFortyCharacters) {
  const std::string kCases[][2] = {
      {"https://www.example.com/a/b/?q=1#top", "example.com/a/b"},
      {"http://Example.COM/", "example.com"},
      {"http://example.com", "example.com"},
      {"https://user:pw@www.host.org:8080/x", "host.org/x"},
      {"http://[::1]:3000/p", "[::1]/p"},
      {"https://wwwx.org/a//", "wwwx.org/a/"},
      {"mailto:ann@example.com?subject=x", "ann@example.com"},
      {"https://example.com/" + std::string(40, 'p'), "example.com/ppppppppppppppppppppppppppp\u2026"},
      {"not a url", "not a url"},
      {"ftp://files.example.com/a", "ftp://files.example.com/a"},
  };
  for (const auto& c : kCases) EXPECT_EQ(shortLinkForm(c[0]), c[1]) << c[0];
}

// Pieces as "text", "<label|href>" and "[label|pageId|icon]" with "!" when missing.
Texts show(const std::vector<DescriptionPiece>& pieces) {
  Texts out;
  for (const DescriptionPiece& piece : pieces) {
    switch (piece.kind) {
      case DescriptionPiece::Kind::kText:
        out.push_back(piece.text);
        break;
      case DescriptionPiece::Kind::kLink:
        out.push_back("<" + piece.text + "|" + piece.href + ">");
        break;
      case DescriptionPiece::Kind::kPage:
        // The href of a page is not part of the rendered form, so it is checked here for each page
        // piece shown. EXPECT is needed because ASSERT cannot be used in a function that returns a
        // value.
        EXPECT_EQ(piece.href, "wrenfield://page/" + piece.pageId);
        out.push_back("[" + piece.text + "|" + piece.pageId + "|" + piece.icon.value_or("") +
                      (piece.missing ? "!" : "") + "]");
        break;
    }
  }
  return out;
}

class DescriptionPiecesTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // The three records cover a title with outer spaces, a blank title that falls back to
    // "Untitled", and a deleted page. The id "none" used in the tests is left out on purpose, to
    // stand for an unknown page.
    pages_.page("plan", R"({"title":"  Plan  ","icon":"🗺"})")
        .page("blank", R"({"title":" "})")
        .page("gone", R"({"title":"Gone","deleted":true})");
  }
  std::vector<DescriptionPiece> preview(std::string_view description, size_t budget = 300) {
    // The temporary index lives until the call returns. The pieces own their strings, so they can
    // outlive it.
    return descriptionPreview(description, PageIndex(pages_.state()), budget);
  }
  std::vector<DescriptionPiece> links(std::string_view description) {
    return descriptionLinks(description, PageIndex(pages_.state()));
  }

  FoldedState pages_;
};

TEST_F(DescriptionPiecesTest, PreviewShowsTextLinksAndPages) {
  // The preview drops Markdown link targets, so no link is found here and the whole line is one
  // text piece.
  EXPECT_EQ(show(preview("See [the docs](https://www.example.com/docs/?x=1) and `code`")),
            (Texts{"See the docs and code"}));
  // The comma after the URL belongs to the text, not to the link. The query is missing from the
  // label but kept in href.
  EXPECT_EQ(show(preview("  Read https://www.example.com/docs/?x=1, then [Plan](wrenfield://page/plan)!  ")),
            (Texts{"Read ", "<example.com/docs|https://www.example.com/docs/?x=1>", ", then ",
                   "[Plan|plan|🗺]", "!"}));
  // A deleted page and an unknown one look the same. The single spaces between links stay because
  // only the outer ends are trimmed.
  EXPECT_EQ(show(preview("wrenfield://page/blank wrenfield://page/gone wrenfield://page/none")),
            (Texts{"[Untitled|blank|]", " ", "[wrenfield://page/gone|gone|!]", " ",
                   "[wrenfield://page/none|none|!]"}));
  // List, checkbox, rule and fence markers vanish. Asterisks inside the fence stay, but its white
  // space is collapsed like any other.
  EXPECT_EQ(show(preview("- [x] done\n***\n```\nkept   *as is*\n```")), (Texts{"done kept *as is*"}));
  EXPECT_EQ(show(preview("")), Texts{});
}

TEST_F(DescriptionPiecesTest, PreviewStopsAtItsBudget) {
  EXPECT_EQ(show(preview("abcdefghij", 4)), Texts{"abcd"});
  // A link label may run past the budget; nothing follows it.
  EXPECT_EQ(show(preview("ab https://example.com/long/path more", 4)),
            (Texts{"ab ", "<example.com/long/path|https://example.com/long/path>"}));
  // A page counts its label and 2; the space after it fills the budget and is trimmed away.
  EXPECT_EQ(show(preview("wrenfield://page/plan rest", 7)), Texts{"[Plan|plan|🗺]"});
  // "Plan" takes 4 units and the icon 2, which leaves 2 of the 8 for " r".
  EXPECT_EQ(show(preview("wrenfield://page/plan rest", 8)), (Texts{"[Plan|plan|🗺]", " r"}));
  EXPECT_EQ(show(preview("abc", 0)), Texts{});
}

TEST_F(DescriptionPiecesTest, LinkListKeepsTargetsOnceEach) {
  // The label comes from the URL, not from the Markdown text "word", and the second mention of the
  // same target adds nothing.
  EXPECT_EQ(show(links("[word](https://example.com/a) and https://example.com/a again")),
            Texts{"<example.com/a|https://example.com/a>"});
  // Links to missing pages are listed too, in order of first occurrence.
  EXPECT_EQ(show(links("[Plan](wrenfield://page/plan), wrenfield://page/gone and [Plan](wrenfield://page/plan)")),
            (Texts{"[Plan|plan|🗺]", "[wrenfield://page/gone|gone|!]"}));
  EXPECT_EQ(show(links("no links, only **text**")), Texts{});
}

}  // namespace
}  // namespace wrenfield::notes
