/*
 * Runs the section operations in a StoreWorld and checks both the message each refusal gives and
 * the exact changes each success writes. The fixture prepares a live, an archived and a deleted
 * project plus one section, which the tests name by fixed ids. The second test is one sequence on
 * shared state: a task must be put in the section before the section is deleted, and the last
 * rename must follow the deletion.
 */
#include "engine/data/store/section_operations.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>

#include "engine/data/store/project_operations.h"
#include "engine/data/store/store_test_support.h"
#include "engine/data/store/task_operations.h"

namespace wrenfield::store {
namespace {

using ::testing::ElementsAre;
using testing::messageOf;
using testing::StoreWorld;
using testing::Operation;
using testing::written;

class SectionOperationsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    world.project("Home", {}, "home");
    world.project("Old", {}, "old");
    world.succeed([](auto& s, auto& c) { return setProjectArchived(s, c, "old", true); });
    world.project("Gone", {}, "gone");
    world.succeed([](auto& s, auto& c) { return deleteProject(s, c, "gone"); });
    world.section("home", "s1");
  }

  StoreWorld world;
};

TEST_F(SectionOperationsTest, RefusesWithTheUsersMessage) {
  struct Case {
    std::string_view what;
    Operation operation;
    std::string_view message;
  };
  // The deleted project must answer with the same words as an id nobody made, so a caller cannot
  // tell the two apart.
  const Case cases[] = {
      {"blank name", [](auto& s, auto& c) { return addSection(s, c, "home", " "); }, "Section name is required"},
      {"unknown project", [](auto& s, auto& c) { return addSection(s, c, "nope", "S"); }, "Unknown project: nope"},
      {"deleted project", [](auto& s, auto& c) { return addSection(s, c, "gone", "S"); }, "Unknown project: gone"},
      {"renamed blank", [](auto& s, auto& c) { return renameSection(s, c, "s1", ""); }, "Section name is required"},
      {"renaming an unknown section", [](auto& s, auto& c) { return renameSection(s, c, "nope", "S"); },
       "Unknown section: nope"},
      {"deleting an unknown section", [](auto& s, auto& c) { return deleteSection(s, c, "nope"); },
       "Unknown section: nope"},
  };
  // Every case is refused and so writes nothing, which lets them share one world without affecting
  // each other.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(messageOf(world.run(c.operation)), c.message);
  }
}

TEST_F(SectionOperationsTest, AddsRenamesAndDeletes) {
  // The id is queued beforehand so that the expected lines can name it as s2.
  world.platform().queueIds({"s2"});
  // An archived project still takes sections.
  EXPECT_THAT(written(world.run([](auto& s, auto& c) { return addSection(s, c, "old", " Later "); })),
              ElementsAre(R"(section s2 name="Later")", R"(section s2 projectId="old")",
                          R"(section s2 createdAt="2025-03-12T17:45:10.250Z")", "section s2 deleted=false"));
  // Renaming writes the name even when it is the same.
  EXPECT_THAT(written(world.run([](auto& s, auto& c) { return renameSection(s, c, "s1", "Section"); })),
              ElementsAre(R"(section s1 name="Section")"));
  // The task has to point at s1 before the deletion, or the check on its sectionId further down
  // would prove nothing.
  world.task("home", "t");
  world.succeed([](auto& s, auto& c) { return editTask(s, c, "t", TaskPatch{.sectionId = NullableId("s1")}); });
  EXPECT_THAT(written(world.run([](auto& s, auto& c) { return deleteSection(s, c, "s1"); })),
              ElementsAre("section s1 deleted=true"));
  EXPECT_EQ(*world.state().tasks().find("t")->getString("sectionId"), "s1");  // its tasks are left as they are
  // A deleted section can still be renamed: it exists.
  EXPECT_EQ(messageOf(world.run([](auto& s, auto& c) { return renameSection(s, c, "s1", "S"); })), "ok");
}

}  // namespace
}  // namespace wrenfield::store
