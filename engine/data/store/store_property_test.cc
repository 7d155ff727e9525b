// Random sequences of operations, with arguments that pass their checks and
// arguments that do not, must keep the rules of the data: no loop of
// parents, projects at most 4 levels deep and pages at most 6, deletion
// that sticks, HLCs that only grow, and only values the fields accept.
#include <gtest/gtest.h>

#include <functional>
#include <random>
#include <set>
#include <string>
#include <unordered_set>
#include <vector>

#include "engine/data/derived_rules.h"
#include "engine/data/field_rules.h"
#include "engine/data/hlc.h"
#include "engine/data/store/page_operations.h"
#include "engine/data/store/parent_fits.h"
#include "engine/data/store/project_operations.h"
#include "engine/data/store/record_fields.h"
#include "engine/data/store/section_operations.h"
#include "engine/data/store/store_test_support.h"
#include "engine/data/store/task_operations.h"
#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::store {
namespace {

using data::EntityKind;
using json::Json;

constexpr int kSeeds = 40;
// Together with kSeeds this makes at most 24,000 operations, in 40 separate stores.
constexpr int kStepsPerSeed = 600;

Json parsed(std::string_view text) { return json::parseJson(text).value(); }

// Drives one StoreWorld with random operations and keeps what is needed to judge them: the ids
// made so far, the last changes, the newest HLC and the records seen deleted. Call step() and then
// expectRulesKept(), in turn, since the second checks only the latest changes. A refused operation
// is a normal outcome; the state is checked after it all the same.
class RandomStore {
 public:
  explicit RandomStore(uint32_t seed) : random_(seed) {}

  // One random operation; answers what it was, for failure messages.
  std::string step() {
    using Op = std::function<Result<OperationOutcome>(const data::State&, const OperationContext&)>;
    std::string what;
    // Runs after the switch, when the locals of the chosen case are gone, so every lambda captures
    // its arguments by value.
    Op op;
    // Picks 0 to 21, so the default case stands for 21 alone. Adding and moving projects or pages
    // have two numbers each, which makes them twice as likely and helps trees grow deep.
    switch (pick(22)) {
      case 0: {
        NewTask task{.title = name(), .projectId = maybeId(projects_), .priority = priority(), .due = due()};
        // The section is drawn from all sections, whatever project the task got, so the two often
        // do not belong together.
        if (pick(3) == 0) task.sectionId = maybeId(sections_);
        task.description = description();
        what = "addTask";
        op = [task](auto& s, auto& c) { return addTask(s, c, task); };
        break;
      }
      case 1: {
        const std::string id = anyId(tasks_);
        // One time in five this is a day that does not exist, 30 February; otherwise it runs from
        // 2025-03-10 to 2025-03-19.
        const std::string today = pick(5) == 0 ? "2025-02-30" : "2025-03-1" + std::to_string(pick(10));
        what = "completeTask " + id + " " + today;
        op = [id, today](auto& s, auto& c) { return completeTask(s, c, id, today); };
        break;
      }
      case 2: {
        const std::string id = anyId(tasks_);
        what = "uncompleteTask " + id;
        op = [id](auto& s, auto& c) { return uncompleteTask(s, c, id); };
        break;
      }
      case 3: {
        // Each field is decided on its own, so a patch may set several fields or none at all.
        TaskPatch patch;
        if (pick(2)) patch.title = name();
        if (pick(2)) patch.projectId = maybeId(projects_);
        if (pick(3) == 0) patch.sectionId = maybeId(sections_);
        if (pick(3) == 0) patch.priority = priority();
        if (pick(3) == 0) patch.due = due();
        // description() gives nothing in five picks of eight; empty text then stands in, so the
        // patch still sets the field.
        if (pick(4) == 0) patch.description = description().value_or(Json(""));
        const std::string id = anyId(tasks_);
        what = "editTask " + id;
        op = [id, patch](auto& s, auto& c) { return editTask(s, c, id, patch); };
        break;
      }
      case 4: {
        // Half of these picks become another random step, which keeps more tasks alive. The inner
        // call has already run its operation, so its text is returned and nothing else runs.
        if (pick(2)) return step();
        const std::string id = anyId(tasks_);
        what = "deleteTask " + id;
        op = [id](auto& s, auto& c) { return deleteTask(s, c, id); };
        break;
      }
      case 5:
      case 6: {
        NewProject project{name(), maybeId(projects_), colour(), std::nullopt, std::nullopt};
        if (pick(3) == 0) project.beforeId = maybeId(projects_);
        what = "addProject under " + project.parentId.value_or("null");
        op = [project](auto& s, auto& c) { return addProject(s, c, project); };
        break;
      }
      case 7:
      case 8: {
        const std::string id = anyId(projects_);
        const NullableId parent = maybeId(projects_);
        what = "moveProject " + id + " under " + parent.value_or("null");
        op = [id, parent](auto& s, auto& c) { return moveProject(s, c, id, parent); };
        break;
      }
      case 9: {
        const std::string id = anyId(projects_);
        // Both are drawn from all projects, so `before` need not be a child of `parent`, and
        // either may be the moved project itself. Such calls probe the loop and sibling checks.
        const NullableId parent = maybeId(projects_), before = maybeId(projects_);
        what = "placeProject " + id + " under " + parent.value_or("null") + " before " + before.value_or("null");
        op = [id, parent, before](auto& s, auto& c) { return placeProject(s, c, id, parent, before); };
        break;
      }
      case 10: {
        const std::string id = anyId(projects_);
        // True one time in three, so projects are unarchived more often than archived and most
        // stay open to further steps.
        const bool flag = pick(3) == 0;
        what = "setProjectArchived " + id;
        op = [id, flag](auto& s, auto& c) { return setProjectArchived(s, c, id, flag); };
        break;
      }
      case 11: {
        const std::string id = anyId(projects_), newName = name();
        const bool deleting = pick(6) == 0;
        what = (deleting ? "deleteProject " : "renameProject ") + id;
        // The two lambdas have different types, so each is wrapped in Op to give the conditional
        // one common type.
        op = deleting ? Op([id](auto& s, auto& c) { return deleteProject(s, c, id); })
                      : Op([id, newName](auto& s, auto& c) { return renameProject(s, c, id, newName); });
        break;
      }
      case 12: {
        const std::string project = anyId(projects_), sectionName = name();
        what = "addSection " + project;
        op = [project, sectionName](auto& s, auto& c) { return addSection(s, c, project, sectionName); };
        break;
      }
      case 13: {
        const std::string id = anyId(sections_);
        what = "deleteSection " + id;
        op = [id](auto& s, auto& c) { return deleteSection(s, c, id); };
        break;
      }
      case 14:
      case 15: {
        // Mostly under a page of the project the page goes to, which is what can succeed.
        NewPage page{maybeId(projects_), name(), maybeId(pages_), std::nullopt, std::nullopt};
        // Three times in four the page takes its parent's project. The fourth keeps the random
        // one, so a parent from another project is tried too.
        if (page.parentId && pick(4)) page.projectId = projectOfPage(*page.parentId);
        what = "addPage under " + page.parentId.value_or("null");
        op = [page](auto& s, auto& c) { return addPage(s, c, page); };
        break;
      }
      case 16:
      case 17: {
        const std::string id = anyId(pages_);
        const NullableId parent = maybeId(pages_), before = pick(2) ? maybeId(pages_) : NullableId();
        what = "movePage " + id + " under " + parent.value_or("null");
        op = [id, parent, before](auto& s, auto& c) { return movePage(s, c, id, parent, before); };
        break;
      }
      case 18: {
        const std::string id = anyId(pages_);
        const NullableId project = maybeId(projects_);
        what = "setPageHome " + id + " to " + project.value_or("null");
        op = [id, project](auto& s, auto& c) { return setPageHome(s, c, id, project); };
        break;
      }
      case 19: {
        const std::string page = anyId(pages_), project = anyId(projects_);
        const bool unlinking = pick(3) == 0;
        what = (unlinking ? "unlinkPage " : "linkPage ") + page + " " + project;
        op = unlinking ? Op([page, project](auto& s, auto& c) { return unlinkPage(s, c, page, project); })
                       : Op([page, project](auto& s, auto& c) { return linkPage(s, c, page, project); });
        break;
      }
      case 20: {
        if (pick(3)) return step();  // deleting less often leaves deeper trees alive
        const std::string id = anyId(pages_);
        what = "deletePage " + id;
        op = [id](auto& s, auto& c) { return deletePage(s, c, id); };
        break;
      }
      default: {
        const std::string id = anyId(pages_);
        PageUpdate update{name(), std::nullopt, pick(2) ? std::optional<std::string>("{}") : std::nullopt};
        what = "updatePage " + id;
        op = [id, update](auto& s, auto& c) { return updatePage(s, c, id, update); };
        break;
      }
    }
    // Moves the time on by 0, 1 or 2 milliseconds. With 0, an operation shares its millisecond
    // with the one before, and its HLCs must still be greater.
    world_.platform().setNow(world_.platform().nowMs() + pick(3));
    // Must come before the run: a refused operation never reaches remember(), and the previous
    // changes would be checked again as if they were its own.
    lastChanges_.clear();
    const Result<OperationOutcome> outcome = world_.run(op);
    if (outcome.ok()) remember(outcome.value());
    return what;
  }

  // Every rule the data must keep, checked on the changes of the last
  // operation and on the state after it.
  void expectRulesKept(const std::string& what) {
    SCOPED_TRACE(what);
    for (const Change& change : lastChanges_) {
      EXPECT_TRUE(data::isValidFieldValue(change.entity, change.field, change.value))
          << change.id << "." << change.field << " = " << json::stringify(change.value);
    }
    const data::State& state = world_.state();
    // Holds every deletion since the start, so an early one is tested again after each later
    // operation. The record must still be in the state, since the result of find is dereferenced.
    for (const auto& [kind, id] : deleted_) {
      EXPECT_TRUE(flagField(*state.of(kind).find(id), "deleted")) << id << " came back";
    }
    expectTreeKept(state, EntityKind::kProject, kMaxProjectDepth);
    expectTreeKept(state, EntityKind::kPage, kMaxPageDepth);
  }

 private:
  void remember(const OperationOutcome& outcome) {
    lastChanges_ = outcome.changes;
    for (const Change& change : outcome.changes) {
      // -1 means the earlier stamp is smaller, so an equal one fails as well. lastHlc_ carries
      // over between calls, which demands growth within an operation and from one operation to the
      // next.
      EXPECT_EQ(data::compareHlc(lastHlc_, change.hlc).value(), -1) << change.hlc << " after " << lastHlc_;
      lastHlc_ = change.hlc;
      // Page links are left out, so a link may go back from deleted to not deleted without failing
      // here.
      if (change.field == "deleted" && change.entity != EntityKind::kPageLink) {
        const auto key = std::make_pair(change.entity, change.id);
        // Writing false is fine for a record not seen deleted, as when a section is added. It
        // fails once the record is in deleted_.
        EXPECT_TRUE(change.value.asBool() || !deleted_.count(key)) << change.id << " written undeleted";
        if (change.value.asBool()) deleted_.insert(key);
      }
    }
    // A result is taken as the id of a new record, and the kind of the first change tells which
    // list it joins. Ids are never taken out again, so later steps also act on deleted records.
    if (outcome.result) {
      switch (outcome.changes.front().entity) {
        case EntityKind::kTask:
          tasks_.push_back(*outcome.result);
          break;
        case EntityKind::kProject:
          projects_.push_back(*outcome.result);
          break;
        case EntityKind::kSection:
          sections_.push_back(*outcome.result);
          break;
        case EntityKind::kPage:
          pages_.push_back(*outcome.result);
          break;
        case EntityKind::kPageLink:
          break;
      }
    }
  }

  // No stored chain of parents loops, and no live item sits deeper than
  // `maxDepth` on its shown chain.
  void expectTreeKept(const data::State& state, EntityKind kind, int maxDepth) {
    const data::RecordMap& records = state.of(kind);
    const bool projects = kind == EntityKind::kProject;
    const auto shownParent = [&](std::string_view id) {
      return projects ? data::effectiveProjectParent(state, id) : data::effectivePageParent(state, id);
    };
    records.forEach([&](std::string_view id, const Json& record) {
      std::unordered_set<std::string_view> seen;
      // Follows the stored parentId, not the effective parent, and passes through deleted records
      // too. It ends at a null parent or at an id without a record.
      for (const Json* at = &record; at;) {
        // A failed ASSERT returns from this lambda only. That stops the walk at the loop instead
        // of going round forever, and the remaining records are still checked.
        ASSERT_TRUE(seen.insert(*at->getString("id")).second) << "a loop of parents through " << id;
        const std::optional<std::string_view> parent = idField(*at, "parentId");
        at = parent ? records.find(*parent) : nullptr;
      }
      // A deleted item has no depth to keep, but its stored chain has been checked for loops by
      // now.
      if (projects ? data::isProjectDeleted(state, id) : data::isPageDeleted(state, id)) return;
      int depth = 1;
      // Counting stops one past the limit, which is enough to fail and keeps the walk finite. With
      // maxDepth 4, a chain of 7 stops at depth 5.
      for (auto parent = shownParent(id); parent && depth <= maxDepth; parent = shownParent(*parent)) ++depth;
      EXPECT_LE(depth, maxDepth) << id;
    });
  }

  // Gives null both for a page without a project and for an id that has no record.
  NullableId projectOfPage(std::string_view pageId) {
    const Json* page = world_.state().pages().find(pageId);
    const std::optional<std::string_view> project = page ? idField(*page, "projectId") : std::nullopt;
    return project ? NullableId(std::string(*project)) : NullableId();
  }

  // Gives 0 to n - 1, so n must be at least 1. Standard libraries may map the same seed to
  // different numbers, so a failing seed is sure to repeat only with the same library.
  int pick(int n) { return std::uniform_int_distribution<int>(0, n - 1)(random_); }
  // Mostly an id made so far; sometimes one nobody made.
  std::string anyId(const std::vector<std::string>& made) {
    // The test for an empty list comes first and also keeps pick() below from being called with 0.
    if (made.empty() || pick(12) == 0) return "unknown";
    return made[pick(static_cast<int>(made.size()))];
  }
  NullableId maybeId(const std::vector<std::string>& made) {
    // Null one time in five. Otherwise anyId decides, so "unknown" can turn up here as well.
    return pick(5) == 0 ? NullableId() : NullableId(anyId(made));
  }
  // Two picks in ten give a blank or a 121-character name. The rest share just five names, so
  // equal names are common and sorting has to fall back on its later keys.
  std::string name() {
    switch (pick(10)) {
      case 0:
        return "  ";
      case 1:
        return std::string(121, 'n');
      default:
        return "Name " + std::to_string(pick(5));
    }
  }
  Json priority() {
    // The text "2" and the fraction 2.5 test the type and the whole-number rule, not just the
    // range. The list must stay at eight entries to match pick(8).
    const Json kPriorities[] = {Json(1), Json(4), Json(2), Json(3), Json(4), Json(5), Json("2"), Json(2.5)};
    return kPriorities[pick(8)];
  }
  // Half of the picks leave the due value null; the others cover a date with a time and one that
  // repeats.
  Json due() {
    switch (pick(6)) {
      case 0:
        return parsed(R"({"date":"2025-03-10","time":"24:00","recurrence":null})");
      case 1:
        return parsed(R"({"date":"2025-03-10","time":null,"recurrence":{"unit":"day","interval":2}})");
      case 2:
        return parsed(R"({"date":"2025-03-10","time":"09:00","recurrence":null})");
      default:
        return Json();
    }
  }
  // Nothing in five picks of eight. The number 5 tries a value of the wrong type, and the 5001
  // characters try a very long text.
  std::optional<Json> description() {
    switch (pick(8)) {
      case 0:
        return Json(5);
      case 1:
        return Json(std::string(5001, 'd'));
      case 2:
        return Json(" notes ");
      default:
        return std::nullopt;
    }
  }
  std::optional<Json> colour() {
    switch (pick(8)) {
      case 0:
        return Json("pink");
      case 1:
        // A null value, which is not the same as nullopt below: here a colour is passed and it is
        // null.
        return Json();
      case 2:
        return Json("charcoal");
      default:
        return std::nullopt;
    }
  }

  std::mt19937 random_;
  testing::StoreWorld world_;
  std::vector<std::string> tasks_, projects_, sections_, pages_;
  std::vector<Change> lastChanges_;
  // Lower than any stamp made at the world's time, so the first change needs no special case.
  std::string lastHlc_ = "0000000000000-0000-0";
  // The kind is part of the key, so equal ids of two kinds stay apart.
  std::set<std::pair<EntityKind, std::string>> deleted_;
};

TEST(StoreProperties, RandomOperationsKeepTheRulesOfTheData) {
  for (uint32_t seed = 1; seed <= kSeeds; ++seed) {
    SCOPED_TRACE("seed " + std::to_string(seed));
    RandomStore store(seed);
    for (int i = 0; i < kStepsPerSeed; ++i) {
      // The step runs while the argument is evaluated, so its changes are in place before the
      // checks begin.
      store.expectRulesKept(store.step());
      // Stops at the first broken rule, as later steps would build on the damaged state and bury
      // the cause. The traces name the seed and the operation.
      if (::testing::Test::HasFailure()) return;
    }
  }
}

}  // namespace
}  // namespace wrenfield::store
