/*
 * Checks the page search against one small state of three projects and seven pages. SetUp fills
 * the state before each test, search builds a new forest and index from it and runs the query, and
 * shown turns the groups into lines of text. One comparison of those lines thus covers the order
 * of groups and rows, the depths and the titles.
 */
#include "engine/shell/page_search.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/schedule/folded_state_fixture.h"

namespace wrenfield::shell {
namespace {

using schedule::testing::FoldedState;
using schedule::testing::TestPlatform;

// Each group as "label: depth title, …".
std::vector<std::string> shown(const std::vector<PageSearchGroup>& groups) {
  std::vector<std::string> out;
  for (const PageSearchGroup& group : groups) {
    std::string line = std::string(group.label) + ":";
    // Each row brings its own comma, so the expected lines end with one.
    for (const PageSearchRow& row : group.rows) line += " " + std::to_string(row.depth) + " " + row.title + ",";
    out.push_back(line);
  }
  return out;
}

class PageSearchTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // "Gone plans" and "Attic plans" hold the word searched for below, so they would turn up if
    // deleted pages or archived projects got through. The title of two spaces stands for an
    // untitled page.
    s.project("home", R"({"name":"Home"})")
        .project("work", R"({"name":"Work"})")
        .project("old", R"({"name":"Old","archived":true})")
        .page("notes", R"({"title":"  ","projectId":null,"parentId":null})")
        .page("plans", R"({"title":"Garden plans","projectId":"home","parentId":null,"icon":"🌱"})")
        .page("beds", R"({"title":"Raised beds","projectId":"home","parentId":"plans"})")
        .page("shared", R"({"title":"Shared budget","projectId":"work","parentId":null})")
        .link("shared", "home")
        .page("gone", R"({"title":"Gone plans","projectId":"home","parentId":null,"deleted":true})")
        .page("attic", R"({"title":"Attic plans","projectId":"old","parentId":null})")
        .page("greek", R"({"title":"ΣΟΦΊΑ notes","projectId":"work","parentId":null})");
  }
  std::vector<std::string> search(std::string_view query) {
    // The forest and the index are temporaries that last until the end of this statement, by which
    // time shown has copied what it needs into strings.
    return shown(pageSearchGroups(ProjectForest(s.state(), platform), notes::PageIndex(s.state()), query));
  }
  FoldedState s;
  TestPlatform platform;
};

TEST_F(PageSearchTest, OffersPagesThenTheActiveProjectsEachWithItsOwnTree) {
  // A linked root stays in its home's group; archived projects and deleted pages are left out.
  EXPECT_EQ(search(""), (std::vector<std::string>{"Pages: 1 Untitled,", "Home: 1 Garden plans, 2 Raised beds,",
                                                  "Work: 1 ΣΟΦΊΑ notes, 1 Shared budget,"}));
}

TEST_F(PageSearchTest, KeepsTitlesHoldingTheQueryInAnyCaseAllAtTheFirstLevel) {
  // Tests trimming and letter case together.
  EXPECT_EQ(search("  PLANS "), std::vector<std::string>{"Home: 1 Garden plans,"});
  // This page is at depth 2 in the full listing; here it comes back at depth 1, without its
  // parent.
  EXPECT_EQ(search("beds"), std::vector<std::string>{"Home: 1 Raised beds,"});
  EXPECT_EQ(search("untitled"), std::vector<std::string>{"Pages: 1 Untitled,"});
  // Matching these letters takes lower-casing beyond ASCII, the accented iota included.
  EXPECT_EQ(search("σοφία"), std::vector<std::string>{"Work: 1 ΣΟΦΊΑ notes,"});
  EXPECT_EQ(search("nothing like it"), std::vector<std::string>{});
}

}  // namespace
}  // namespace wrenfield::shell
