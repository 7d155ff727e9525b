// The project dialogs' choices, the actions menu and the delete confirmations.
#include "engine/shell/project_dialogs.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/schedule/folded_state_fixture.h"
#include "engine/shell/project_menu.h"
#include "engine/shell/project_texts.h"

namespace wrenfield::shell {
namespace {

using schedule::testing::FoldedState;
using schedule::testing::TestPlatform;

// Runs the dialog choices, the actions menu and the delete messages against one small tree. Its
// longest branch is home, garden, beds, pots, four levels deep; the archived shed and the deleted
// project cover the hidden cases. Each test starts from a fresh state, and some add pages or a
// section to it before asking again.
class ProjectDialogsTest : public ::testing::Test {
 protected:
  void SetUp() override {
    // Work and home are ordered by their numbers. Garden and shed have none and sort by name,
    // which makes shed the sibling after garden.
    s.project("work", R"({"name":"Work","order":0})")
        .project("home", R"({"name":"Home","order":1000})")
        .project("garden", R"({"name":"Garden","parentId":"home"})")
        .project("beds", R"({"name":"Beds","parentId":"garden","favorite":true})")
        .project("pots", R"({"name":"Pots","parentId":"beds"})")
        .project("shed", R"({"name":"Shed","parentId":"home","archived":true})")
        .project("gone", R"({"name":"Gone","deleted":true})");
  }
  // Builds a new forest from the state as it stands at the call.
  ProjectForest forest() { return ProjectForest(s.state(), platform); }
  FoldedState s;
  TestPlatform platform;
};

TEST_F(ProjectDialogsTest, AddAboveOrBelowPlacesBesideTheReference) {
  const ProjectForest f = forest();
  // Keeps the two empty results apart: "unplaced" when there is no place at all, "end" when there
  // is a place without a sibling to go before.
  const auto place = [&](std::string_view reference, AddPlace where, bool preset) -> std::string {
    const std::optional<NewProjectPlace> placed = newProjectPlace(f, reference, where, preset);
    return placed ? std::string(placed->beforeId.value_or("end")) : "unplaced";
  };
  EXPECT_EQ(place("home", AddPlace::kAbove, true), "home");
  EXPECT_EQ(place("work", AddPlace::kBelow, true), "home");
  EXPECT_EQ(place("home", AddPlace::kBelow, true), "end");  // the last sibling: at the end, with an order
  EXPECT_EQ(place("garden", AddPlace::kBelow, true), "shed");  // archived siblings keep their place
  EXPECT_EQ(place("home", AddPlace::kBelow, false), "unplaced");  // the parent was changed in the dialog
  EXPECT_EQ(place("gone", AddPlace::kAbove, true), "unplaced");
  EXPECT_EQ(place("nope", AddPlace::kAbove, true), "unplaced");
}

TEST_F(ProjectDialogsTest, ColourChoicesOfferDefaultOnlyWhenEditingWithoutColour) {
  // Gives the number of choices and the first one. It also checks that the last is still the
  // palette's last key, so an extra choice can only stand in front.
  const auto first = [](const std::optional<std::optional<std::string_view>>& edited) {
    const std::vector<std::optional<std::string_view>> choices = colourChoices(edited);
    EXPECT_EQ(choices.back(), "taupe");
    return std::pair(choices.size(), choices.front().value_or("Default"));
  };
  EXPECT_EQ(first(std::nullopt), std::pair(size_t{20}, std::string_view("berry_red")));
  EXPECT_EQ(first(std::optional<std::string_view>("teal")), std::pair(size_t{20}, std::string_view("berry_red")));
  // This sets the outer optional and leaves the inner one empty: a project is edited and has no
  // colour. The plain nullopt above leaves the outer one empty, which is add mode.
  EXPECT_EQ(first(std::optional<std::string_view>()), std::pair(size_t{21}, std::string_view("Default")));
  EXPECT_EQ(first(std::optional<std::string_view>("mauve")), std::pair(size_t{21}, std::string_view("Default")));
}

TEST_F(ProjectDialogsTest, ColourListOpensWhereThereIsRoom) {
  struct Case {
    double top, bottom, window;
    ColourListPlacement want;
  };
  // In the last case the rooms are 30 - 40 - 12 = -22 below and 10 - 12 = -2 above. Above is
  // larger, and its height is raised to 0.
  const Case cases[] = {
      {100, 130, 800, {false, 260}},  // plenty below
      {100, 130, 300, {false, 158}},  // little below but more than above
      {500, 530, 700, {true, 260}},   // 158 below, 488 above
      {180, 210, 370, {true, 168}},   // 148 below, 168 above
      {10, 40, 30, {true, 0}},        // no room anywhere: the less bad side
  };
  for (const Case& c : cases) EXPECT_EQ(placeColourList(c.top, c.bottom, c.window), c.want) << c.top;
}

TEST_F(ProjectDialogsTest, MenuGroupsFollowTheProject) {
  const ProjectForest f = forest();
  // Joins each group into one line, so the expectations pin the group boundaries and the order as
  // well as the labels.
  const auto labels = [&](std::string_view id, bool archivedGroup) {
    std::vector<std::string> out;
    for (const MenuGroup& group : projectMenu(f, id, archivedGroup)) {
      std::string line;
      for (const MenuItem& item : group) line += std::string(line.empty() ? "" : ", ") + std::string(item.label);
      out.push_back(line);
    }
    return out;
  };
  EXPECT_EQ(labels("home", false),
            (std::vector<std::string>{"Add project above, Add project below, Add sub-project",
                                      "Edit, Add to favorites", "Move to…", "Archive", "Delete"}));
  EXPECT_EQ(labels("beds", false)[0], "Add project above, Add project below, Add sub-project");
  EXPECT_EQ(labels("pots", false)[0], "Add project above, Add project below");  // at depth 4
  // Beds is a favorite in the fixture, so the same item offers the opposite action.
  EXPECT_EQ(labels("beds", false)[1], "Edit, Remove from favorites");
  EXPECT_EQ(labels("shed", true), std::vector<std::string>{"Delete"});
  // An unknown project gives no groups at all, not a menu of empty ones.
  EXPECT_TRUE(projectMenu(f, "nope", false).empty());
  EXPECT_TRUE(projectMenu(f, "home", false).back().front().dangerous);
  EXPECT_EQ(menuLabel("Home"), "Home actions");
}

TEST_F(ProjectDialogsTest, MenuStaysInsideTheWindow) {
  const Rect button{100, 150, 170, 120};  // top, left, right, bottom
  EXPECT_EQ(placeMenu(std::nullopt, button, 200, 100, 1000, 800), (MenuPosition{124, -30}));
  // The positions are top, then left. The menu is moved back to 800 - 150 - 4 = 646 and 1000 - 200
  // - 4 = 796, which leaves 4 px at both edges.
  EXPECT_EQ(placeMenu(MenuPosition{700, 900}, button, 200, 150, 1000, 800), (MenuPosition{646, 796}));
  EXPECT_EQ(placeMenu(MenuPosition{10, 10}, button, 200, 150, 1000, 800), (MenuPosition{10, 10}));
}

TEST_F(ProjectDialogsTest, DeleteConfirmationsNameWhatIsHidden) {
  // Builds the forest and the page index anew for each message, because pages are added between
  // the expectations. An error's text is returned in place of the message, so both outcomes
  // compare as strings.
  const auto message = [&](std::string_view id) {
    const ProjectForest f = forest();
    const notes::PageIndex pages(s.state());
    Result<std::string> text = deleteProjectMessage(f, pages, id);
    return text.ok() ? text.value() : text.error().message;
  };
  EXPECT_EQ(message("work"), "Delete project \"Work\"? Its tasks will disappear too.");
  EXPECT_EQ(message("beds"), "Delete project \"Beds\" and its 1 sub-project? Their tasks will disappear too.");
  EXPECT_EQ(message("nope"), "Unknown project: nope");
  // Only the first of these counts for home: it sits in pots, three levels down. The second is
  // deleted, and the third belongs to the archived shed.
  s.page("plan", R"({"title":"Plan","projectId":"pots"})")
      .page("gonePage", R"({"title":"Gone","projectId":"home","deleted":true})")
      .page("shedPage", R"({"title":"Shed","projectId":"shed"})");
  // The sub-projects are garden, beds, pots and shed, so an archived one is counted even though
  // its page is not.
  EXPECT_EQ(message("home"),
            "Delete project \"Home\" and its 4 sub-projects? Their tasks will disappear too. 1 page in this project "
            "will be hidden everywhere, including where it is linked.");
  // A second page in garden's subtree, next to the one in pots, switches the sentence to its
  // plural form.
  s.page("more", R"({"title":"More","projectId":"garden"})");
  EXPECT_EQ(message("garden"),
            "Delete project \"Garden\" and its 2 sub-projects? Their tasks will disappear too. 2 pages in this project "
            "will be hidden everywhere, including where they are linked.");

  s.section("s", R"({"name":"Later","projectId":"home"})");
  Result<std::string> section = deleteSectionMessage(s.state(), "s");
  // Stops the test here on an error, before value() is read from a result that has none.
  ASSERT_TRUE(section.ok());
  EXPECT_EQ(section.value(), "Delete section \"Later\"? Its tasks stay in the project.");
  EXPECT_EQ(deleteSectionMessage(s.state(), "t").error().message, "Unknown section: t");
}

}  // namespace
}  // namespace wrenfield::shell
