// The project tree's calls over the session's state, fed through materializer.add and the store.
#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// Work > Errands, Home; Old (archived) > Attic; a favourite Garden under Home.
class ProjectTreeCallsTest : public CallTest {
 protected:
  // Each test starts from this tree. The ASSERT macros stop SetUp at the first failure, and
  // GoogleTest then skips the test body, so a broken fixture doesn't show up as a string of wrong
  // answers.
  void SetUp() override {
    ASSERT_EQ(run("store.open", R"({"nodeId":"n"})"), R"({"ok":null})");
    // Each change sets one field of one record, with rising stamps. No project is given an order,
    // so the siblings in the expected answers come out by name: Home stands before Work although
    // Work was added first.
    const std::string added = run("materializer.add", R"({"changes":[
      {"hlc":"1700000000000-0000-n","entity":"project","id":"work","field":"name","value":"Work"},
      {"hlc":"1700000000001-0000-n","entity":"project","id":"errands","field":"name","value":"Errands"},
      {"hlc":"1700000000002-0000-n","entity":"project","id":"errands","field":"parentId","value":"work"},
      {"hlc":"1700000000003-0000-n","entity":"project","id":"home","field":"name","value":"Home"},
      {"hlc":"1700000000004-0000-n","entity":"project","id":"garden","field":"name","value":"Garden"},
      {"hlc":"1700000000005-0000-n","entity":"project","id":"garden","field":"parentId","value":"home"},
      {"hlc":"1700000000006-0000-n","entity":"project","id":"garden","field":"favorite","value":true},
      {"hlc":"1700000000007-0000-n","entity":"project","id":"old","field":"name","value":"Old"},
      {"hlc":"1700000000008-0000-n","entity":"project","id":"old","field":"archived","value":true},
      {"hlc":"1700000000009-0000-n","entity":"project","id":"attic","field":"name","value":"Attic"},
      {"hlc":"1700000000010-0000-n","entity":"project","id":"attic","field":"parentId","value":"old"},
      {"hlc":"1700000000011-0000-n","entity":"section","id":"s","field":"name","value":"Later"},
      {"hlc":"1700000000012-0000-n","entity":"section","id":"s","field":"projectId","value":"work"}
    ]})");
    // The prefix alone is checked, because the rest of the answer reports the rebuilt records,
    // which these tests don't study.
    ASSERT_TRUE(added.starts_with(R"({"ok":)")) << added;
  }
};

// Each row is a call, its arguments and the exact answer text, so the order of members in the JSON
// counts as well as their values. The rows share one session, and the later ones still expect the
// tree as SetUp left it.
TEST_F(ProjectTreeCallsTest, SelectorsAnswerIdsAndRows) {
  // Some numbers, traced. The height of Old is 2 because it counts Old itself and Attic. The
  // pointer at 12 is 2 into a row that starts at 10 and is 20 high, hence "before". The menu's top
  // of 124 is 4 below the button's bottom of 120, and its left of 56 plus the width of 100 ends at
  // 156, 4 short of the window's 160. For moving Old, the parent choices leave out Old and its
  // child Attic.
  const std::string_view cases[][3] = {
      {"projectTree", "{}",
       R"({"ok":[{"project":"home","depth":1,"hasChildren":true},{"project":"garden","depth":2,"hasChildren":false},)"
       R"({"project":"work","depth":1,"hasChildren":true},{"project":"errands","depth":2,"hasChildren":false}]})"},
      {"flattenProjectTree", R"({"folded":["home"]})",
       R"({"ok":[{"project":"home","depth":1,"hasChildren":true},{"project":"work","depth":1,"hasChildren":true},)"
       R"({"project":"errands","depth":2,"hasChildren":false}]})"},
      {"projectChildren", R"({"includeArchived":false})",
       R"({"ok":[{"parentId":null,"children":["home","work"]},{"parentId":"home","children":["garden"]},)"
       R"({"parentId":"work","children":["errands"]}]})"},
      {"projectPath", R"({"id":"errands"})", R"({"ok":["work","errands"]})"},
      {"projectPath", R"({"id":"nope"})", R"({"ok":[]})"},
      {"projectDescendants", R"({"id":"old","includeArchived":true})", R"({"ok":["attic"]})"},
      {"projectDescendants", R"({"id":"old","includeArchived":false})", R"({"ok":[]})"},
      {"subtreeHeight", R"({"id":"old"})", R"({"ok":2})"},
      {"favoriteProjects", "{}", R"({"ok":["garden"]})"},
      {"archivedProjects", "{}", R"({"ok":["old"]})"},
      {"parentChoices", R"({"moving":"old"})",
       R"({"ok":[{"project":"home","depth":1,"disabled":false,"indent":""},)"
       R"({"project":"garden","depth":2,"disabled":false,"indent":")" "\u2003" R"("},)"
       R"({"project":"work","depth":1,"disabled":false,"indent":""},)"
       R"({"project":"errands","depth":2,"disabled":false,"indent":")" "\u2003" R"("}]})"},
      {"projectMoveStartChoice", R"({"id":"garden"})", R"({"ok":"home"})"},
      {"projectMark", R"({"color":"teal","projectId":"abc"})",
       R"({"ok":{"light":"#0e7490","dark":"#4cc3dc","derived":false}})"},
      {"projectMark", R"({"color":null,"projectId":"abc"})",
       R"({"ok":{"light":"#eb8909","dark":"#eb8909","derived":true}})"},
      {"dropZone", R"({"pointerY":12,"rowTop":10,"rowHeight":20})", R"({"ok":"before"})"},
      {"newProjectPlace", R"({"referenceId":"home","place":"below","parentLeftAsPreset":true})",
       R"({"ok":{"beforeId":"old"}})"},
      {"newProjectPlace", R"({"referenceId":"home","place":"above","parentLeftAsPreset":false})", R"({"ok":null})"},
      {"placeColourList", R"({"buttonTop":500,"buttonBottom":530,"windowHeight":700})",
       R"({"ok":{"above":true,"maxHeight":260}})"},
      {"placeProjectMenu",
       R"({"pointer":null,"button":{"top":100,"left":150,"right":170,"bottom":120},"width":100,"height":50,)"
       R"("windowWidth":160,"windowHeight":800})",
       R"({"ok":{"top":124,"left":56}})"},
      {"deleteProjectMessage", R"({"id":"work"})",
       R"({"ok":"Delete project \"Work\" and its 1 sub-project? Their tasks will disappear too."})"},
      {"deleteSectionMessage", R"({"sectionId":"s"})",
       R"({"ok":"Delete section \"Later\"? Its tasks stay in the project."})"},
  };
  // EXPECT rather than ASSERT lets the remaining rows run after a mismatch; the call and its
  // arguments are printed, since the line number is the same for all rows.
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
  // Old is asked for as a member of the archived group, where the menu comes down to a single
  // group holding the delete action.
  const std::string menu = run("projectMenu", R"({"id":"old","archivedGroup":true})");
  EXPECT_EQ(menu,
            R"({"ok":{"label":"Old actions","groups":[[{"action":"delete","label":"Delete","dangerous":true}]]}})");
  const std::string colours = run("colourChoices", R"({"editing":true,"color":null})");
  // The start of the list is enough here: null, the choice of no colour, comes ahead of the named
  // colours.
  EXPECT_TRUE(colours.starts_with(R"({"ok":[null,"berry_red",)")) << colours;
}

// A verdict of "move" carries the parentId and beforeId that store.placeProject takes, while
// "none", "invalid" and "noop" carry nothing further.
TEST_F(ProjectTreeCallsTest, DropVerdictsNameThePlaceProjectArguments) {
  // Work can't go inside Errands, its own child, so that is invalid. Garden already sits in Home,
  // so dropping it there is a noop. The top target gives null for both ids. Dropping Home before
  // Errands takes the parent from the target row: Errands lies in Work, so parentId is "work" and
  // beforeId is "errands".
  const std::string_view cases[][2] = {
      {R"({"moving":"garden","target":null})", R"({"ok":{"verdict":"none"}})"},
      {R"({"moving":"work","target":{"kind":"project","id":"errands","zone":"inside"}})",
       R"({"ok":{"verdict":"invalid"}})"},
      {R"({"moving":"garden","target":{"kind":"project","id":"home","zone":"inside"}})",
       R"({"ok":{"verdict":"noop"}})"},
      {R"({"moving":"garden","target":{"kind":"top"}})",
       R"({"ok":{"verdict":"move","parentId":null,"beforeId":null}})"},
      {R"({"moving":"home","target":{"kind":"project","id":"errands","zone":"before"}})",
       R"({"ok":{"verdict":"move","parentId":"work","beforeId":"errands"}})"},
  };
  for (const auto& c : cases) EXPECT_EQ(run("dropVerdict", c[0]), c[1]) << c[0];
}

// Three unordered siblings b, A, c; dropping c before A orders all three.
TEST_F(ProjectTreeCallsTest, ADropOrdersTheWholeGroupThroughTheStore) {
  // The stamps start at 100, later than the fixture's last one at 12. The projects arrive as b, A,
  // c and carry no order field, so the listing checked next can't owe its order to stored numbers.
  ASSERT_TRUE(run("materializer.add", R"({"changes":[
      {"hlc":"1700000000100-0000-n","entity":"project","id":"pb","field":"name","value":"b"},
      {"hlc":"1700000000101-0000-n","entity":"project","id":"pA","field":"name","value":"A"},
      {"hlc":"1700000000102-0000-n","entity":"project","id":"pc","field":"name","value":"c"},
      {"hlc":"1700000000103-0000-n","entity":"project","id":"pb","field":"parentId","value":"errands"},
      {"hlc":"1700000000104-0000-n","entity":"project","id":"pA","field":"parentId","value":"errands"},
      {"hlc":"1700000000105-0000-n","entity":"project","id":"pc","field":"parentId","value":"errands"}
    ]})").starts_with(R"({"ok":)"));
  const std::string children = run("projectChildren", R"({"includeArchived":false})");
  // The answer holds the other parents' groups too, so the one group is searched for as text. The
  // order pA, pb, pc is by name, not by arrival.
  EXPECT_NE(children.find(R"({"parentId":"errands","children":["pA","pb","pc"]})"), std::string::npos) << children;
  // This asks what the drop would mean and leaves the tree alone; the move itself is made by
  // store.placeProject below.
  const std::string verdict =
      run("dropVerdict", R"({"moving":"pc","target":{"kind":"project","id":"pA","zone":"before"}})");
  // ASSERT, because the next call passes on these very ids, and the remaining checks mean nothing
  // if the verdict differs.
  ASSERT_EQ(verdict, R"({"ok":{"verdict":"move","parentId":"errands","beforeId":"pA"}})");
  const std::string placed = run("store.placeProject", R"({"projectId":"pc","parentId":"errands","beforeId":"pA"})");
  ASSERT_TRUE(placed.starts_with(R"({"ok":)")) << placed;
  // Placing pc leaves the ancestors of its sibling pb as they were.
  EXPECT_EQ(run("projectPath", R"({"id":"pb"})"), R"({"ok":["work","errands","pb"]})");
  const std::string rows = run("flattenProjectTree", R"({"folded":["home"]})");
  // The three rows are matched as one unbroken text, which proves their order and that nothing
  // stands between them. Their depth is 3: Work is 1, Errands 2 and its children 3.
  EXPECT_NE(rows.find(R"({"project":"pc","depth":3,"hasChildren":false},)"
                      R"({"project":"pA","depth":3,"hasChildren":false},)"
                      R"({"project":"pb","depth":3,"hasChildren":false})"),
            std::string::npos)
      << rows;
  const std::string state = run("store.state", "{}");
  // One drop has given the whole group an order in steps of 1000: pc 0, pA 1000, pb 2000. Each
  // text runs from the id through to the order, so a number can't be matched against the wrong
  // record.
  for (const std::string_view order : {R"("id":"pc","name":"c","deleted":false,"parentId":"errands","favorite":false,)"
                                       R"("archived":false,"order":0)",
                                       R"("id":"pA","name":"A","deleted":false,"parentId":"errands","favorite":false,)"
                                       R"("archived":false,"order":1000)",
                                       R"("id":"pb","name":"b","deleted":false,"parentId":"errands","favorite":false,)"
                                       R"("archived":false,"order":2000)"}) {
    EXPECT_NE(state.find(order), std::string::npos) << order;
  }
}

// Faulty arguments answer an error whose message is compared in full, so a change of wording has
// to be made here as well.
TEST_F(ProjectTreeCallsTest, BadArgumentsAreErrors) {
  // An unknown id isn't treated alike everywhere: projectPath answers an empty list for "nope" in
  // the selector test, while the menu and the delete messages answer an error. Zones and places
  // also keep separate words: "below" is no zone, and "inside" is no place for a new project. In
  // the last row the button is empty too, yet the answer names the pointer.
  const std::string_view cases[][3] = {
      {"projectPath", "{}", R"({"error":"missing argument \"id\""})"},
      {"dropVerdict", R"({"moving":"work","target":"top"})",
       R"({"error":"\"target\" must be null, {\"kind\":\"top\"} or {\"kind\":\"project\",\"id\",\"zone\"}"})"},
      {"dropVerdict", R"({"moving":"work","target":{"kind":"project","id":"home","zone":"below"}})",
       R"({"error":"\"zone\" must be \"before\", \"after\" or \"inside\""})"},
      {"projectMenu", R"({"id":"nope","archivedGroup":false})", R"({"error":"Unknown project: nope"})"},
      {"deleteProjectMessage", R"({"id":"nope"})", R"({"error":"Unknown project: nope"})"},
      {"deleteSectionMessage", R"({"sectionId":"nope"})", R"({"error":"Unknown section: nope"})"},
      {"newProjectPlace", R"({"referenceId":"home","place":"inside","parentLeftAsPreset":true})",
       R"({"error":"\"place\" must be \"above\" or \"below\""})"},
      {"placeProjectMenu", R"({"pointer":[],"button":{},"width":1,"height":1,"windowWidth":1,"windowHeight":1})",
       R"({"error":"\"pointer\" must be null or an object"})"},
  };
  for (const auto& c : cases) EXPECT_EQ(run(c[0], c[1]), c[2]) << c[0] << " " << c[1];
}

}  // namespace
}  // namespace wrenfield::api
