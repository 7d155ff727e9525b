// The description calls, the previews over the session's state fed through
// materializer.add.
#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// Each test starts from a state with one live page, "plan", and one deleted page, "old", so a
// preview can be checked both for a page it can name and for one it must report as missing.
class DescriptionCallsTest : public CallTest {
 protected:
  // The pages arrive as four field changes with rising timestamps. A failed ASSERT in SetUp makes
  // gtest skip the test body, so a refused feed shows up here and not as a confusing mismatch in a
  // preview.
  void SetUp() override {
    const std::string added = run("materializer.add", R"j({"changes":[
      {"hlc":"1700000000000-0000-n","entity":"page","id":"plan","field":"title","value":"Plan"},
      {"hlc":"1700000000001-0000-n","entity":"page","id":"plan","field":"icon","value":"🗺"},
      {"hlc":"1700000000002-0000-n","entity":"page","id":"old","field":"title","value":"Old"},
      {"hlc":"1700000000003-0000-n","entity":"page","id":"old","field":"deleted","value":true}
    ]})j");
    ASSERT_TRUE(added.starts_with(R"j({"ok":)j")) << added;
  }
};

// Each row holds the call, its arguments and the exact answer text. The j delimiter on the raw
// strings lets a row contain a Markdown link followed by a quote, which would end a plain raw
// string early.
TEST_F(DescriptionCallsTest, AnswersTheRules) {
  // Two rows depend on context. An unchanged editor text answers the stored value, without the
  // trailing newline the editor added. In "# 1. a*b" the hash is escaped because it opens the
  // line, while "1." stands later and is left alone.
  const std::string_view cases[][3] = {
      {"descriptionSize", R"j({"text":"ab"})j", R"j({"ok":{"length":2,"limit":5000,"near":false,"over":false}})j"},
      {"normaliseMarkdown", R"j({"markdown":"&nbsp;\u00a0\n"})j", R"j({"ok":""})j"},
      {"normaliseMarkdown", R"j({"markdown":"Buy **milk**\n\n"})j", R"j({"ok":"Buy **milk**"})j"},
      {"descriptionToStore", R"j({"stored":"Buy **milk**","initial":"Buy **milk**\n","current":"Buy **milk**\n"})j",
       R"j({"ok":"Buy **milk**"})j"},
      {"descriptionToStore", R"j({"stored":"a","initial":null,"current":"b"})j", R"j({"ok":"b"})j"},
      {"markdownPlainText", R"j({"text":"- [x] **done** [see](http://x.y)","keepTargets":true})j",
       R"j({"ok":"done see http://x.y"})j"},
      {"escapeMarkdownText", R"j({"text":"# 1. a*b","lineStart":true})j", R"j({"ok":"\\# 1. a\\*b"})j"},
      {"escapeMarkdownText", R"j({"text":"# x","lineStart":false})j", R"j({"ok":"# x"})j"},
      {"shortLinkForm", R"j({"url":"https://www.example.com/a/?q"})j", R"j({"ok":"example.com/a"})j"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

TEST_F(DescriptionCallsTest, PiecesNamePagesFromTheState) {
  // A page link drops its written label: "x" becomes the title "Plan". The deleted page's title
  // "Old" is not used either; its label falls back to the address, with a null icon and missing
  // set to true.
  EXPECT_EQ(run("descriptionPreview",
                R"j({"description":"[x](wrenfield://page/plan) or https://example.com/a, [y](wrenfield://page/old)",)j"
                R"j("budget":300})j"),
            R"j({"ok":[{"kind":"page","label":"Plan","href":"wrenfield://page/plan","pageId":"plan","icon":"🗺",)j"
            R"j("missing":false},{"kind":"text","text":" or "},)j"
            R"j({"kind":"link","label":"example.com/a","href":"https://example.com/a"},{"kind":"text","text":", "},)j"
            R"j({"kind":"page","label":"wrenfield://page/old","href":"wrenfield://page/old","pageId":"old",)j"
            R"j("icon":null,"missing":true}]})j");
  // Both links share one address, so a single entry comes back, labelled with the short form of
  // the address and not with "a" or "b".
  EXPECT_EQ(run("descriptionLinks", R"j({"description":"[a](http://a.b) [b](http://a.b)"})j"),
            R"j({"ok":[{"kind":"link","label":"a.b","href":"http://a.b"}]})j");
}

// The whole error text is compared, so rewording a message or changing a bound breaks these rows.
TEST_F(DescriptionCallsTest, RefusesBadArguments) {
  const std::string_view cases[][3] = {
      {"descriptionSize", R"j({})j", R"j({"error":"missing argument \"text\""})j"},
      {"markdownPlainText", R"j({"text":"a","keepTargets":1})j", R"j({"error":"\"keepTargets\" must be true or false"})j"},
      {"descriptionPreview", R"j({"description":"a","budget":-1})j", R"j({"error":"\"budget\" must be a whole number from 0 to 9007199254740991"})j"},
      {"descriptionToStore", R"j({"stored":"a","initial":3,"current":"b"})j",
       R"j({"error":"\"initial\" must be null or a string"})j"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

}  // namespace
}  // namespace wrenfield::api
