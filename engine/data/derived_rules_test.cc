#include "engine/data/derived_rules.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/data/field_rules.h"
#include "engine/json/json_parse.h"

namespace wrenfield::data {
namespace {

using json::Json;

// Builds states as the materializer would: every record has its id and all
// the fields of its kind, defaults filled in, then the given values.
class StateBuilder {
 public:
  StateBuilder& put(EntityKind kind, std::string id, Json values) {
    Json record = Json::object();
    record.set("id", id);
    for (const FieldRule& rule : fieldsOf(kind)) {
      Result<Json> fallback = json::parseJson(rule.defaultJson.empty() ? "\"x\"" : rule.defaultJson);
      record.set(std::string(rule.name), fallback.ok() ? fallback.value() : Json());
    }
    for (const json::Member& member : values.asObject()) {
      EXPECT_TRUE(isValidFieldValue(kind, member.key, member.value)) << id << "." << member.key;
      record.set(member.key, member.value);
    }
    state_.put(kind, std::move(id), std::make_shared<const Json>(std::move(record)));
    return *this;
  }
  StateBuilder& project(std::string id, std::string_view values = "{}") {
    return put(EntityKind::kProject, std::move(id), parsed(values));
  }
  StateBuilder& task(std::string id, std::string_view values) {
    return put(EntityKind::kTask, std::move(id), parsed(values));
  }
  StateBuilder& page(std::string id, std::string_view values) {
    return put(EntityKind::kPage, std::move(id), parsed(values));
  }
  StateBuilder& link(std::string pageId, std::string projectId, bool deleted = false) {
    Json values = Json::object();
    values.set("pageId", pageId);
    values.set("projectId", projectId);
    values.set("deleted", deleted);
    return put(EntityKind::kPageLink, pageId + "|" + projectId, std::move(values));
  }
  const State& state() const { return state_; }

 private:
  static Json parsed(std::string_view text) {
    Result<Json> value = json::parseJson(text);
    EXPECT_TRUE(value.ok()) << text;
    return value.ok() ? value.value() : Json::object();
  }
  State state_;
};

std::string show(std::optional<std::string_view> parent) { return parent ? std::string(*parent) : "(top)"; }

// Work ─ Clients ─ Acme; Old (deleted) ─ OldSub ─ OldSubSub;
// Shelf (archived) ─ ShelfSub; a loop A ↔ B with C under A; a loop D ↔ E
// with D deleted; Self under itself; Orphan under a project never seen.
StateBuilder projectTree() {
  StateBuilder b;
  b.project("work")
      .project("clients", R"({"parentId":"work"})")
      .project("acme", R"({"parentId":"clients"})")
      .project("old", R"({"deleted":true})")
      .project("oldSub", R"({"parentId":"old"})")
      .project("oldSubSub", R"({"parentId":"oldSub"})")
      .project("shelf", R"({"archived":true})")
      .project("shelfSub", R"({"parentId":"shelf"})")
      .project("a", R"({"parentId":"b"})")
      .project("b", R"({"parentId":"a"})")
      .project("c", R"({"parentId":"a"})")
      .project("d", R"({"parentId":"e","deleted":true})")
      .project("e", R"({"parentId":"d"})")
      .project("self", R"({"parentId":"self"})")
      .project("orphan", R"({"parentId":"never-seen"})");
  return b;
}

TEST(DerivedRulesTest, ProjectsInheritDeletionAndArchivingUpTheirChain) {
  const StateBuilder b = projectTree();
  struct Case {
    std::string_view id;
    bool deleted, archived;
    std::string_view parent;
  };
  const Case cases[] = {
      {"work", false, false, "(top)"},       {"acme", false, false, "clients"},
      {"old", true, false, "(top)"},         {"oldSub", true, false, "old"},
      {"oldSubSub", true, false, "oldSub"},  {"shelf", false, true, "(top)"},
      {"shelfSub", false, true, "shelf"},
      // A loop is shown at the top level and is deleted only if one of it is.
      {"a", false, false, "(top)"},          {"b", false, false, "(top)"},
      {"c", false, false, "a"},              {"d", true, false, "(top)"},
      {"e", true, false, "(top)"},           {"self", false, false, "(top)"},
      {"orphan", false, false, "(top)"},     {"unknown", false, false, "(top)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(isProjectDeleted(b.state(), c.id), c.deleted);
    EXPECT_EQ(isProjectArchived(b.state(), c.id), c.archived);
    EXPECT_EQ(isProjectHidden(b.state(), c.id), c.deleted || c.archived);
    EXPECT_EQ(show(effectiveProjectParent(b.state(), c.id)), c.parent);
  }
}

TEST(DerivedRulesTest, LongChainsAndLongLoopsEnd) {
  StateBuilder b;
  constexpr int kLength = 5000;
  b.project("p0", R"({"deleted":true})");
  for (int i = 1; i < kLength; ++i) {
    b.project("p" + std::to_string(i), R"({"parentId":"p)" + std::to_string(i - 1) + "\"}");
  }
  // A long tail into a long loop: q0 → q1 → … → q4999 → q2500.
  for (int i = 0; i < kLength; ++i) {
    const int next = i + 1 < kLength ? i + 1 : kLength / 2;
    b.project("q" + std::to_string(i), R"({"parentId":"q)" + std::to_string(next) + "\"}");
  }
  EXPECT_TRUE(isProjectDeleted(b.state(), "p4999"));
  EXPECT_EQ(show(effectiveProjectParent(b.state(), "p4999")), "p4998");
  EXPECT_FALSE(isProjectDeleted(b.state(), "q0"));
  EXPECT_EQ(show(effectiveProjectParent(b.state(), "q0")), "q1");
  EXPECT_EQ(show(effectiveProjectParent(b.state(), "q2500")), "(top)");
  EXPECT_EQ(show(effectiveProjectParent(b.state(), "q4999")), "(top)");
}

TEST(DerivedRulesTest, TasksAreActiveUnlessDeletedThemselvesOrByTheirProject) {
  StateBuilder b = projectTree();
  b.task("inbox", "{}")
      .task("inWork", R"({"projectId":"acme"})")
      .task("inDeletedParent", R"({"projectId":"oldSubSub"})")
      .task("inArchived", R"({"projectId":"shelfSub"})")
      .task("inUnknown", R"({"projectId":"never-seen"})")
      .task("inLoop", R"({"projectId":"e"})")
      .task("deleted", R"({"deleted":true})");
  const std::pair<std::string_view, bool> cases[] = {
      {"inbox", true},       {"inWork", true},    {"inDeletedParent", false}, {"inArchived", true},
      {"inUnknown", true},   {"inLoop", false},   {"deleted", false},         {"unknown", false},
  };
  for (const auto& [id, active] : cases) {
    SCOPED_TRACE(id);
    EXPECT_EQ(isTaskActive(b.state(), id), active);
  }
}

// Pages of the project tree: chains within a project, a parent in another
// project, loops, and homes that are deleted or archived up their chain.
StateBuilder pageTree() {
  StateBuilder b = projectTree();
  b.page("root", R"({"projectId":"work"})")
      .page("child", R"({"projectId":"work","parentId":"root"})")
      .page("gone", R"({"projectId":"work","deleted":true})")
      .page("underGone", R"({"projectId":"work","parentId":"gone"})")
      .page("underUnderGone", R"({"projectId":"work","parentId":"underGone"})")
      .page("acmeRoot", R"({"projectId":"acme","deleted":true})")
      .page("crossHome", R"({"projectId":"work","parentId":"acmeRoot"})")
      .page("loopX", R"({"projectId":"work","parentId":"loopY"})")
      .page("loopY", R"({"projectId":"work","parentId":"loopX"})")
      .page("underLoop", R"({"projectId":"work","parentId":"loopX"})")
      .page("loopDelX", R"({"projectId":"work","parentId":"loopDelY","deleted":true})")
      .page("loopDelY", R"({"projectId":"work","parentId":"loopDelX"})")
      .page("dangling", R"({"projectId":"work","parentId":"never-seen"})")
      .page("inDeletedParent", R"({"projectId":"oldSubSub"})")
      .page("inArchivedParent", R"({"projectId":"shelfSub"})")
      .page("inUnknownProject", R"({"projectId":"never-seen"})")
      .page("loose", "{}")
      .page("looseChild", R"({"parentId":"loose"})");
  return b;
}

TEST(DerivedRulesTest, PagesInheritDeletionWithinTheirProjectAndFromTheirProject) {
  const StateBuilder b = pageTree();
  struct Case {
    std::string_view id;
    bool deleted;
    std::string_view parent;
  };
  const Case cases[] = {
      {"root", false, "(top)"},
      {"child", false, "root"},
      {"gone", true, "(top)"},
      {"underGone", true, "gone"},
      {"underUnderGone", true, "underGone"},
      // A parent in another project neither makes a parent nor passes deletion on.
      {"crossHome", false, "(top)"},
      {"loopX", false, "(top)"},
      {"loopY", false, "(top)"},
      // Walking up from its parent comes back to a page already met.
      {"underLoop", false, "(top)"},
      {"loopDelX", true, "(top)"},
      {"loopDelY", true, "(top)"},
      {"dangling", false, "(top)"},
      {"inDeletedParent", true, "(top)"},
      {"inArchivedParent", true, "(top)"},
      {"inUnknownProject", false, "(top)"},
      {"loose", false, "(top)"},
      {"looseChild", false, "loose"},
      {"unknown", false, "(top)"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.id);
    EXPECT_EQ(isPageDeleted(b.state(), c.id), c.deleted);
    EXPECT_EQ(show(effectivePageParent(b.state(), c.id)), c.parent);
  }
}

TEST(DerivedRulesTest, PageLinksCountOnlyForLiveRootPagesOfAnotherHome) {
  StateBuilder b = pageTree();
  b.link("root", "clients")                // a root of Work shown in Clients
      .link("loose", "work")               // a page outside any project
      .link("root", "work")                // its own home
      .link("root", "acme", true)          // unlinked
      .link("root", "never-seen")          // the project is unknown here
      .link("root", "oldSub")              // the project is deleted by its parent
      .link("root", "shelfSub")            // the project is archived by its parent
      .link("child", "clients")            // not a root
      .link("crossHome", "clients")        // shown as a root, but has a parent
      .link("gone", "clients")             // the page is deleted
      .link("inArchivedParent", "work")    // the page's home is archived
      .link("never-seen", "clients");      // the page is unknown here
  const std::pair<std::string_view, bool> cases[] = {
      {"root|clients", true},       {"loose|work", true},          {"root|work", false},
      {"root|acme", false},         {"root|never-seen", false},    {"root|oldSub", false},
      {"root|shelfSub", false},     {"child|clients", false},      {"crossHome|clients", false},
      {"gone|clients", false},      {"inArchivedParent|work", false}, {"never-seen|clients", false},
      {"unknown", false},
  };
  for (const auto& [id, counts] : cases) {
    SCOPED_TRACE(id);
    EXPECT_EQ(doesPageLinkCount(b.state(), id), counts);
  }
}

}  // namespace
}  // namespace wrenfield::data
