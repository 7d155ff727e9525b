/*
 * Runs the project operations against a small fixed tree of projects and compares either the
 * refusal message or the exact list of changes, in order. Each call is wrapped as an `Operation`,
 * a function of state and context, so that it can sit in a table and be run later by the fixture.
 * A successful run also changes the world, so later lines in a test build on earlier ones. Orders
 * and parent loops that the operations would not write themselves are folded in as raw changes,
 * the way another device's edits would arrive.
 */
#include "engine/data/store/project_operations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/data/store/store_test_support.h"

namespace wrenfield::store {
namespace {

using json::Json;
using ::testing::ElementsAre;
using ::testing::IsEmpty;
using testing::messageOf;
using testing::StoreWorld;
using testing::Operation;
using testing::written;
using testing::repeated;

// Captures the project by value, because the returned operation outlives the temporary it is built
// from.
Operation add(NewProject project) {
  return [project](auto& s, auto& c) { return addProject(s, c, project); };
}
// An empty `{}` for either nullable id means null: the top level as parent, the last place as
// `beforeId`.
Operation place(std::string id, NullableId parentId, NullableId beforeId) {
  return [=](auto& s, auto& c) { return placeProject(s, c, id, parentId, beforeId); };
}
Operation move(std::string id, NullableId parentId) {
  return [=](auto& s, auto& c) { return moveProject(s, c, id, parentId); };
}

// A chain of three levels (a > b > c), a project with a child (x > y), an
// archived project with an archived child, a deleted project.
class ProjectOperationsTest : public ::testing::Test {
 protected:
  // Each test starts from a new fixture object, so this tree is rebuilt every time and changes do
  // not leak between tests.
  void SetUp() override {
    world.project("A", {}, "a");
    world.project("B", "a", "b");
    world.project("C", "b", "c");
    world.project("X", {}, "x");
    world.project("Y", "x", "y");
    world.project("Old", {}, "old");
    world.project("Old child", "old", "old-child");
    world.succeed([](auto& s, auto& c) { return setProjectArchived(s, c, "old", true); });
    // Archived by its own call, since archiving "old" writes a flag on that project alone.
    world.succeed([](auto& s, auto& c) { return setProjectArchived(s, c, "old-child", true); });
    world.project("Gone", {}, "gone");
    world.succeed([](auto& s, auto& c) { return deleteProject(s, c, "gone"); });
  }

  // Applies the operation's changes as well as returning them: a repeated placement finds the
  // project already there.
  Result<OperationOutcome> run(const Operation& operation) { return world.run(operation); }
  // Gives the projects these orders, as another device might have.
  void order(std::initializer_list<std::pair<std::string_view, int>> orders) {
    // Builds the changes as JSON by hand, bypassing `placeProject`, so a test can set equal
    // orders. Ids go in unescaped and must not hold quotes or backslashes.
    std::string changes = "[";
    for (const auto& [id, value] : orders) {
      // The text starts as "[", of size 1, so a comma goes before each entry but the first; an
      // empty list gives "[]".
      if (changes.size() > 1) changes += ",";
      // Each change takes its own clock tick, which lets a second call in the same test replace
      // orders set earlier.
      changes += R"({"hlc":")" + world.clock().tick().value() + R"(","entity":"project","id":")" + std::string(id) +
                 R"(","field":"order","value":)" + std::to_string(value) + "}";
    }
    world.fold(changes + "]");
  }

  StoreWorld world;
};

TEST_F(ProjectOperationsTest, RefusesWithTheUsersMessage) {
  struct Case {
    std::string_view what;
    Operation operation;
    std::string_view message;
  };
  // All cases share one world, which works because a refusal writes nothing. Some limits in
  // numbers: 61 emoji are 122 UTF-16 units, over 120 though only 61 characters; x with its child y
  // has height 2, and under c at depth 3 that makes 5 levels. Updates with an empty `{}` pass the
  // value checks, so what fails is the lookup.
  const Case cases[] = {
      {"blank name", add({.name = " \t"}), "Project name is required"},
      {"name of 121 characters", add({.name = repeated("n", 121)}), "Project name is at most 120 characters"},
      {"name counted in UTF-16", add({.name = repeated("\xF0\x9F\x98\x80", 61)}),
       "Project name is at most 120 characters"},
      {"description of 501 characters", add({.name = "P", .description = repeated("d", 501)}),
       "Description is at most 500 characters"},
      {"colour not in the palette", add({.name = "P", .color = Json("pink")}), "Unknown colour: pink"},
      {"colour not text", add({.name = "P", .color = Json(5)}), "Unknown colour: 5"},
      {"unknown parent", add({.name = "P", .parentId = "nope"}), "Unknown project: nope"},
      {"deleted parent", add({.name = "P", .parentId = "gone"}), "Unknown project: gone"},
      {"before an unknown sibling", add({.name = "P", .beforeId = NullableId("zz")}), "Unknown project: zz"},
      {"before a project elsewhere", add({.name = "P", .beforeId = NullableId("b")}), "Unknown project: b"},
      {"updating with a blank name", [](auto& s, auto& c) { return updateProject(s, c, "a", {.name = ""}); },
       "Project name is required"},
      {"updating an unknown project", [](auto& s, auto& c) { return updateProject(s, c, "nope", {}); },
       "Unknown project: nope"},
      {"updating a deleted project", [](auto& s, auto& c) { return updateProject(s, c, "gone", {}); },
       "Unknown project: gone"},
      {"updating to a colour not in the palette",
       [](auto& s, auto& c) { return updateProject(s, c, "a", {.color = Json("")}); }, "Unknown colour: "},
      {"moved into itself", move("a", "a"), "A project cannot be moved into itself or its sub-projects"},
      {"moved into its grandchild", move("a", "c"), "A project cannot be moved into itself or its sub-projects"},
      {"moved into its archived child", move("old", "old-child"),
       "A project cannot be moved into itself or its sub-projects"},
      {"moved with its child under a third level", move("x", "c"), "Projects can be nested at most 4 levels deep"},
      {"moved under a deleted project", move("x", "gone"), "Unknown project: gone"},
      {"moving a deleted project", move("gone", {}), "Unknown project: gone"},
      {"placed before itself elsewhere", place("y", {}, "y"), "Unknown project: y"},
      {"placed before a sibling elsewhere", place("y", {}, "b"), "Unknown project: b"},
      {"placed into its own child", place("x", "y", {}), "A project cannot be moved into itself or its sub-projects"},
      {"renamed blank", [](auto& s, auto& c) { return renameProject(s, c, "a", "   "); }, "Project name is required"},
      {"renamed to 121 characters", [](auto& s, auto& c) { return renameProject(s, c, "a", repeated("n", 121)); },
       "Project name is at most 120 characters"},
      {"renaming a deleted project", [](auto& s, auto& c) { return renameProject(s, c, "gone", "G"); },
       "Unknown project: gone"},
      {"favouring an unknown project", [](auto& s, auto& c) { return setProjectFavorite(s, c, "nope", true); },
       "Unknown project: nope"},
      {"archiving a deleted project", [](auto& s, auto& c) { return setProjectArchived(s, c, "gone", true); },
       "Unknown project: gone"},
      {"deleting an unknown project", [](auto& s, auto& c) { return deleteProject(s, c, "nope"); },
       "Unknown project: nope"},
  };
  for (const Case& c : cases) {
    // Names the case in a failure message, since all cases fail on the same source lines.
    SCOPED_TRACE(c.what);
    // The version shows that a refused operation left the state untouched, which the message alone
    // would not prove.
    const uint64_t before = world.state().version();
    EXPECT_EQ(messageOf(run(c.operation)), c.message);
    EXPECT_EQ(world.state().version(), before);
  }
}

TEST_F(ProjectOperationsTest, AddProjectWritesItsFieldsInOrder) {
  // Queues the id the next add will draw, so that the expected lines can name it.
  world.platform().queueIds({"p"});
  // Name and description are trimmed, and the null colour is written because it was given. No
  // `order` appears, as `beforeId` was not.
  EXPECT_THAT(written(run(add({.name = " Garden ", .parentId = "x", .color = Json(), .description = " Weeds "}))),
              ElementsAre(R"(project p name="Garden")", "project p deleted=false", R"(project p parentId="x")",
                          "project p color=null", R"(project p description="Weeds")"));
  world.platform().queueIds({"q"});
  // The blank description is dropped, while `parentId` is written as null even though no parent
  // was given.
  EXPECT_THAT(written(run(add({.name = "Shed", .color = Json("charcoal"), .description = "  "}))),
              ElementsAre(R"(project q name="Shed")", "project q deleted=false", "project q parentId=null",
                          R"(project q color="charcoal")"));
}

TEST_F(ProjectOperationsTest, NestsAtMostFourLevels) {
  world.platform().queueIds({"d"});
  // c is at depth 3 and a new project adds 1, which just reaches the limit of 4.
  EXPECT_EQ(messageOf(run(add({.name = "D", .parentId = "c"}))), "ok");  // a > b > c > d
  EXPECT_EQ(messageOf(run(move("y", "b"))), "ok");                       // a > b > y
  EXPECT_EQ(messageOf(run(move("y", "c"))), "ok");                       // a > b > c > y
  // d is at depth 4, so even the childless y would make 5.
  EXPECT_EQ(messageOf(run(move("y", "d"))), "Projects can be nested at most 4 levels deep");
  // An archived child counts towards the height of what moves.
  EXPECT_EQ(messageOf(run(move("old", "b"))), "ok");
  // old and its child have height 2. Under b at depth 2 that made 4; under c at depth 3 it makes
  // 5.
  EXPECT_EQ(messageOf(run(move("old", "c"))), "Projects can be nested at most 4 levels deep");
}

TEST_F(ProjectOperationsTest, PlacesBetweenSiblingsOrRenumbersThem) {
  // Top level: a, x, old (gone is deleted and takes no place).
  order({{"a", 1000}, {"x", 2000}, {"old", 3000}});
  // Halfway between a at 1000 and x at 2000, so only the placed project is written.
  EXPECT_THAT(written(run(place("old", {}, "x"))), ElementsAre("project old order=1500"));
  EXPECT_THAT(written(run(place("old", {}, "x"))), IsEmpty());  // already there
  // Placing before itself under the same parent is no change rather than an error.
  EXPECT_THAT(written(run(place("old", {}, "old"))), IsEmpty());
  // Last place is one step of 1000 past x, now the highest at 2000.
  EXPECT_THAT(written(run(place("a", {}, {}))), ElementsAre("project a order=3000"));
  // a and x now tie, which leaves no whole number between them. The next placement has to renumber
  // all three from 0 in steps of 1000.
  order({{"a", 1000}, {"x", 1000}, {"old", 3000}});
  EXPECT_THAT(written(run(place("old", {}, "x"))),
              ElementsAre("project a order=0", "project old order=1000", "project x order=2000"));
  // Into another parent: the parent first, then the order among the new siblings.
  EXPECT_THAT(written(run(place("y", "a", "b"))),
              ElementsAre(R"(project y parentId="a")", "project y order=0", "project b order=1000"));
}

TEST_F(ProjectOperationsTest, UnorderedSiblingsFollowTheLocaleOrderOfTheirNames) {
  world.project("banana", {}, "p-banana");
  world.project("Apple", {}, "p-apple");
  world.project("apple", {}, "p-apple2");
  // The collation ignores case: A, Apple and apple (by id), banana, Old, X;
  // Gone is deleted and takes no place.
  world.platform().queueIds({"new"});
  // None of the siblings was given an order here, so placing one fixes the shown sequence for all
  // seven. The new project lands fourth, at 3000, and the changes follow sibling order, so its own
  // order comes after those of three others.
  EXPECT_THAT(written(run(add({.name = "Cherry", .beforeId = NullableId("p-banana")}))),
              ElementsAre(R"(project new name="Cherry")", "project new deleted=false", "project new parentId=null",
                          "project a order=0", "project p-apple order=1000", "project p-apple2 order=2000",
                          "project new order=3000", "project p-banana order=4000", "project old order=5000",
                          "project x order=6000"));
}

TEST_F(ProjectOperationsTest, WritesOnlyWhatChanges) {
  // y already has x as its parent, so the move ends before any fit check.
  EXPECT_THAT(written(run(move("y", "x"))), IsEmpty());
  EXPECT_THAT(written(run(move("y", {}))), ElementsAre("project y parentId=null"));
  // Trimmed to "A", the stored name, before the comparison.
  EXPECT_THAT(written(run([](auto& s, auto& c) { return renameProject(s, c, "a", " A "); })), IsEmpty());
  EXPECT_THAT(written(run([](auto& s, auto& c) { return renameProject(s, c, "a", "Alpha"); })),
              ElementsAre(R"(project a name="Alpha")"));
  EXPECT_THAT(written(run([](auto& s, auto& c) {
                // Only the description differs: the name was set to "Alpha" just above, and a null
                // colour counts as no change on a project that was given none.
                return updateProject(s, c, "a", {.name = "Alpha", .description = " About ", .color = Json()});
              })),
              ElementsAre(R"(project a description="About")"));
  EXPECT_THAT(written(run([](auto& s, auto& c) { return setProjectFavorite(s, c, "old", true); })),
              ElementsAre("project old favorite=true"));
  EXPECT_THAT(written(run([](auto& s, auto& c) { return setProjectFavorite(s, c, "old", true); })), IsEmpty());
  // `SetUp` archived old, so clearing the flag is a real change and is written as false.
  EXPECT_THAT(written(run([](auto& s, auto& c) { return setProjectArchived(s, c, "old", false); })),
              ElementsAre("project old archived=false"));
}

TEST_F(ProjectOperationsTest, DeletingADeletedProjectWritesAgain) {
  // `SetUp` already deleted gone; the second delete passes the existence check and writes the same
  // value again.
  EXPECT_THAT(written(run([](auto& s, auto& c) { return deleteProject(s, c, "gone"); })),
              ElementsAre("project gone deleted=true"));
}

TEST_F(ProjectOperationsTest, ALoopOfParentsFromTwoDevicesStaysMovable) {
  // Two devices put p under q and q under p: both show at the top level.
  world.fold(R"([{"hlc":"0000000000001-0000-o","entity":"project","id":"p","field":"name","value":"P"},
                 {"hlc":"0000000000001-0001-o","entity":"project","id":"q","field":"name","value":"Q"},
                 {"hlc":"0000000000001-0002-o","entity":"project","id":"p","field":"parentId","value":"q"},
                 {"hlc":"0000000000001-0003-o","entity":"project","id":"q","field":"parentId","value":"p"}])");
  EXPECT_EQ(messageOf(run(move("p", "q"))), "ok");  // already its stored parent: nothing to write
  // The walk from p meets p again without meeting a, so it ends as a loop, which project moves
  // accept. p counts as depth 1 and a brings three levels, giving exactly 4.
  EXPECT_EQ(messageOf(run(move("a", "p"))), "ok");
  // a now sits under p, so the walk from a meets the moving project at its second step, before the
  // repeat in the loop could be noticed.
  EXPECT_EQ(messageOf(run(move("p", "a"))), "A project cannot be moved into itself or its sub-projects");
  // A null parent skips the fit check entirely, so the top level is open to a project in a loop;
  // this write also breaks the loop.
  EXPECT_THAT(written(run(move("p", {}))), ElementsAre("project p parentId=null"));
}

}  // namespace
}  // namespace wrenfield::store
