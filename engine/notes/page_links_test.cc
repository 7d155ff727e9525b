// Page link URLs, what a link's target classifies as, and which targets
// the editors keep.
#include <gtest/gtest.h>

#include <string>

#include "engine/notes/link_changes.h"
#include "engine/notes/link_target.h"
#include "engine/notes/page_link_url.h"

namespace wrenfield::notes {
namespace {

// Pins down which link texts are accepted, at three levels: the exact page link form, the
// classification of a JSON href, and the looser check of the targets an editor keeps. A last test
// covers how checked ids turn into ids to link and unlink. The tests share no state, and the
// tables print the text of a failing row.
TEST(PageLinkUrl, MakesAndParsesWholeLinksOnly) {
  EXPECT_EQ(*makeLink("abc-123"), "wrenfield://page/abc-123");
  EXPECT_FALSE(makeLink("").ok());
  EXPECT_FALSE(makeLink("a b").ok());
  EXPECT_FALSE(makeLink(std::string(65, 'a')).ok());
  EXPECT_EQ(parseLink("wrenfield://page/" + std::string(64, 'a')), std::string(64, 'a'));
  // The rows break different rules: 65 characters against a limit of 64, an empty id, a capital in
  // the prefix, a leading space, characters outside the id set, and text before the prefix.
  const std::string refused[] = {"wrenfield://page/" + std::string(65, 'a'),
                                 "wrenfield://page/",
                                 "Wrenfield://page/a",
                                 " wrenfield://page/a",
                                 "wrenfield://page/a.",
                                 "wrenfield://page/a/b",
                                 "xwrenfield://page/a"};
  for (const std::string& text : refused) EXPECT_FALSE(parseLink(text)) << text;
}

TEST(ClassifyTarget, PagesExternalUrlsAndTheRest) {
  // Only the id `live` counts as a live page, so `gone` below is a well formed link to a missing
  // page.
  const auto live = [](std::string_view id) { return id == "live"; };
  struct Case {
    json::Json href;
    std::string_view kind;
    std::string_view value;
  };
  // White space at the ends is dropped here, unlike in parseLink, and the host is lowercased, but
  // the inner space in `/a b` gets the whole URL ignored.
  const Case cases[] = {
      {json::Json("  wrenfield://page/live\n"), "page", "live"},
      {json::Json("wrenfield://page/gone"), "missing-page", ""},
      {json::Json("HTTPS://Example.com/a b"), "ignore", ""},
      {json::Json("https://Example.com/a"), "external", "https://example.com/a"},
      {json::Json(" mailto:me@example.com "), "external", "mailto:me@example.com"},
      {json::Json("mailto:"), "ignore", ""},
      {json::Json("http://"), "ignore", ""},
      {json::Json("ftp://files.example.com/x"), "ignore", ""},
      {json::Json("tel:+123"), "ignore", ""},
      {json::Json("javascript:alert(1)"), "ignore", ""},
      {json::Json("/relative"), "ignore", ""},
      {json::Json("a\x7f"), "ignore", ""},
      {json::Json(""), "ignore", ""},
      {json::Json(42), "ignore", ""},
      {json::Json(), "ignore", ""},
  };
  for (const Case& c : cases) {
    const LinkTarget target = classifyTarget(c.href, live);
    // The href can be a number or null, so its text is read only when it is a string.
    EXPECT_EQ(linkTargetKindName(target.kind), c.kind) << (c.href.isString() ? c.href.asString() : "not a string");
    EXPECT_EQ(target.value, c.value);
  }
}

TEST(AcceptLinkTarget, RefusesSchemesOutsideTheList) {
  const std::string_view accepted[] = {"",          "https://x", "HTTP://x",   "ftp://x",
                                       "FTPS://x",  "tel:123",   "mailto:a@b", "callto:x",
                                       "sms:1",     "cid:x",     "xmpp:x",     "wrenfield://page/abc",
                                       "/relative", "#anchor",   "page.html",  "a1:b",
                                       "ab",        "é:x",       "? x"};
  // A tab inside the scheme, a control character or a space before it must not hide it. Three
  // spaces are refused although the empty text is accepted.
  const std::string_view refused[] = {"javascript:alert(1)", "JavaScript:x",      "java\tscript:x",
                                      "\x01javascript:x",    " data:text/html,x", "vbscript:x",
                                      "file:///etc",         "a+b.c-d:x",         "   "};
  for (std::string_view href : accepted) EXPECT_TRUE(acceptLinkTarget(href)) << href;
  for (std::string_view href : refused) EXPECT_FALSE(acceptLinkTarget(href)) << href;
}

TEST(LinkChanges, LinksCheckedThenUnlinksUncheckedNeverTheHome) {
  // `d` is both linked and checked, so nothing changes for it. `unlisted` is linked but not among
  // the listed ids, so it is left alone instead of being unlinked.
  const LinkChanges changes =
      linkChanges({"home", "a", "b", "c", "d"}, "home", {"b", "d", "unlisted"}, {"home", "a", "c", "d"});
  EXPECT_EQ(changes.link, (std::vector<std::string_view>{"a", "c"}));
  EXPECT_EQ(changes.unlink, (std::vector<std::string_view>{"b"}));
}

}  // namespace
}  // namespace wrenfield::notes
