// The page tree and link calls over the session's state, fed through materializer.add.
#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// Checks the page tree and page link calls from the outside, by sending JSON arguments through run
// and comparing the reply text. SetUp loads one batch of changes first, so the three tests read
// the same pages and link. Every table row holds a call name, its arguments and the expected
// reply, which is an "ok" value or an "error" message. Because replies are compared as text, key
// order and spacing matter as well as values.
class NotesCallsTest : public CallTest {
 protected:
  // GoogleTest calls this before each test, on a new fixture object. The hlc stamps count up by
  // one, so no two changes share a stamp. Page b gets a title of one space and no order, and c
  // takes order 0 so that it sorts ahead of a.
  void SetUp() override {
    // Project p with page a (order 1) and its sub-page b; page c of project q (order 0) linked into p.
    const std::string added = run("materializer.add", R"({"changes":[
      {"hlc":"1700000000000-0000-n","entity":"project","id":"p","field":"name","value":"P"},
      {"hlc":"1700000000001-0000-n","entity":"project","id":"q","field":"name","value":"Q"},
      {"hlc":"1700000000002-0000-n","entity":"page","id":"a","field":"title","value":"A"},
      {"hlc":"1700000000003-0000-n","entity":"page","id":"a","field":"projectId","value":"p"},
      {"hlc":"1700000000004-0000-n","entity":"page","id":"a","field":"order","value":1},
      {"hlc":"1700000000005-0000-n","entity":"page","id":"b","field":"title","value":" "},
      {"hlc":"1700000000006-0000-n","entity":"page","id":"b","field":"projectId","value":"p"},
      {"hlc":"1700000000007-0000-n","entity":"page","id":"b","field":"parentId","value":"a"},
      {"hlc":"1700000000008-0000-n","entity":"page","id":"c","field":"title","value":"C"},
      {"hlc":"1700000000009-0000-n","entity":"page","id":"c","field":"projectId","value":"q"},
      {"hlc":"1700000000010-0000-n","entity":"page","id":"c","field":"order","value":0},
      {"hlc":"1700000000011-0000-n","entity":"pagelink","id":"c|p","field":"pageId","value":"c"},
      {"hlc":"1700000000012-0000-n","entity":"pagelink","id":"c|p","field":"projectId","value":"p"}
    ]})");
    // A fatal failure in SetUp makes GoogleTest skip the test body, so a refused batch shows its
    // own reply here instead of a list of misleading mismatches.
    ASSERT_TRUE(added.starts_with(R"({"ok":)")) << added;
  }
};

// Linked page c comes before a because order 0 is below 1. Folding a hides b, yet a keeps
// hasChildren true. childrenMapOfPlace names only a as a root, without the linked c. pageHeight
// counts the page itself, so a with one level below it gives 2. expandTo takes a, the parent of b,
// out of the collapsed list and leaves x in it.
TEST_F(NotesCallsTest, TreeCalls) {
  const std::string_view cases[][3] = {
      {"treeOfPlace", R"({"place":"p"})",
       R"({"ok":[{"page":"c","depth":1,"linked":true,"home":"q","hasChildren":false},)"
       R"({"page":"a","depth":1,"linked":false,"home":"p","hasChildren":true},)"
       R"({"page":"b","depth":2,"linked":false,"home":"p","hasChildren":false}]})"},
      {"flattenTree", R"({"place":"p","collapsed":["a"]})",
       R"({"ok":[{"page":"c","depth":1,"linked":true,"home":"q","hasChildren":false},)"
       R"({"page":"a","depth":1,"linked":false,"home":"p","hasChildren":true}]})"},
      {"treeOfPlace", R"({"place":null})", R"({"ok":[]})"},
      {"childrenMapOfPlace", R"({"place":"p"})",
       R"({"ok":{"roots":["a"],"groups":[{"parentId":"a","children":["b"]}]}})"},
      {"pagePath", R"({"pageId":"b"})", R"({"ok":["a","b"]})"},
      {"pageDescendants", R"({"pageId":"a"})", R"({"ok":["b"]})"},
      {"pageHeight", R"({"pageId":"a"})", R"({"ok":2})"},
      {"linkProjects", R"({"pageId":"c"})", R"({"ok":["p"]})"},
      {"canAddSubPage", R"({"pageId":"b"})", R"({"ok":true})"},
      {"isPageLive", R"({"pageId":"zz"})", R"({"ok":false})"},
      {"moveTargets", R"({"pageId":"b"})", R"({"ok":[{"page":"a","depth":1,"disabled":false}]})"},
      {"moveStartChoice", R"({"pageId":"b"})", R"({"ok":"a"})"},
      {"breadcrumbPath", R"({"pageId":"b"})",
       R"({"ok":[{"label":"My Projects","kind":"none","id":null},{"label":"P","kind":"project","id":"p"},)"
       R"({"label":"A","kind":"page","id":"a"}]})"},
      {"expandTo", R"({"pageId":"b","collapsed":["a","x"]})", R"({"ok":["x"]})"},
      {"pagePlace", R"({"pageId":"c"})", R"({"ok":{"home":"q","links":["p"],"rootId":"c","editable":true}})"},
      {"selectedPage", R"({"place":"p","asked":null,"lastPage":"b"})", R"({"ok":"b"})"},
      {"placeOfParent", R"({"parentId":"a","fallback":null})", R"({"ok":"p"})"},
      {"deletePageMessage", R"({"pageId":"a"})", R"({"ok":"Delete page \"A\"? Its 1 sub-page is hidden too."})"},
      {"moveHomeNote", R"({"pageId":"b"})", R"({"ok":null})"},
      {"displayTitle", R"({"title":" "})", R"({"ok":"Untitled"})"},
      {"linkChanges", R"({"listed":["p","q"],"home":"q","starting":["p"],"checked":[]})",
       R"({"ok":{"link":[],"unlink":["p"]}})"},
  };
  // EXPECT_EQ lets the loop go on after a mismatch, so one run reports all failing rows, and the
  // streamed name and arguments tell which rows they are.
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

// The link to "gone" is well formed, but SetUp adds no such page, hence "missing-page".
// Punctuation right after a link stays out of it: the "." opens the next text piece and the "!"
// becomes a piece of its own. For a wrong type, parseLink answers null and findLinksInText an
// empty list, not an error.
TEST_F(NotesCallsTest, LinkCalls) {
  const std::string_view cases[][3] = {
      {"makeLink", R"({"pageId":"a"})", R"({"ok":"wrenfield://page/a"})"},
      {"parseLink", R"({"text":"wrenfield://page/a"})", R"({"ok":"a"})"},
      {"parseLink", R"({"text":7})", R"({"ok":null})"},
      {"classifyTarget", R"({"href":"wrenfield://page/b"})", R"({"ok":{"kind":"page","pageId":"b"}})"},
      {"classifyTarget", R"({"href":"wrenfield://page/gone"})", R"({"ok":{"kind":"missing-page"}})"},
      {"classifyTarget", R"({"href":"HTTP://Example.com"})",
       R"({"ok":{"kind":"external","url":"http://example.com/"}})"},
      {"classifyTarget", R"({"href":null})", R"({"ok":{"kind":"ignore"}})"},
      {"acceptLinkTarget", R"({"href":"javascript:x"})", R"({"ok":false})"},
      {"findLinksInText", R"({"text":"see wrenfield://page/a. and http://x.y!"})",
       R"({"ok":[{"kind":"text","text":"see "},{"kind":"page","text":"wrenfield://page/a","pageId":"a"},)"
       R"({"kind":"text","text":". and "},{"kind":"url","text":"http://x.y","href":"http://x.y"},)"
       R"({"kind":"text","text":"!"}]})"},
      {"findLinksInText", R"({"text":{}})", R"({"ok":[]})"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

// An absent place is an error, while TreeCalls shows an explicit null answered with an empty list.
// Likewise acceptLinkTarget refuses the null href that classifyTarget answers with "ignore".
TEST_F(NotesCallsTest, RefusesBadArguments) {
  const std::string_view cases[][3] = {
      {"treeOfPlace", R"({})", R"({"error":"missing argument \"place\""})"},
      {"treeOfPlace", R"({"place":1})", R"({"error":"\"place\" must be null or a string"})"},
      {"flattenTree", R"({"place":"p","collapsed":"a"})", R"({"error":"\"collapsed\" must be an array of strings"})"},
      {"deletePageMessage", R"({"pageId":"gone"})", R"({"error":"Unknown page: gone"})"},
      {"makeLink", R"({"pageId":"a b"})", R"({"error":"A page link id is 1 to 64 letters, digits and \"-\""})"},
      {"acceptLinkTarget", R"({"href":null})", R"({"error":"\"href\" must be a string"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

}  // namespace
}  // namespace wrenfield::api
