// tools/seed_db/seed_log.cc
//
// One Seeder per log. It keeps its own short lists of what exists (ids,
// depths, which tasks are open) to choose what to do next; the store's
// checks run against the materializer's state, which every applied
// operation is folded into, exactly as the app's session does.
#include "tools/seed_db/seed_log.h"

#include <algorithm>
#include <optional>
#include <string>
#include <vector>

#include "engine/data/field_rules.h"
#include "engine/data/materializer.h"
#include "engine/data/store/page_operations.h"
#include "engine/data/store/parent_fits.h"
#include "engine/data/store/project_operations.h"
#include "engine/data/store/section_operations.h"
#include "engine/data/store/task_operations.h"
#include "engine/schedule/calendar_date.h"
#include "engine/schedule/due.h"
#include "tools/seed_db/seed_text.h"

namespace wrenfield::seed {
namespace {

using json::Json;
using store::NullableId;
using store::OperationOutcome;

constexpr int64_t kMsPerDay = 86'400'000;
// The ratios are applied with integer division: 100,000 tasks give 500 projects and 10,000 pages,
// while 1,999 tasks give 9 projects.
constexpr std::size_t kTasksPerProject = 200;
constexpr std::size_t kTasksPerPage = 10;
constexpr std::size_t kChangesPerTask = 15;
constexpr int kMaxPageBlocks = 8;

// The parent is an index into Seeder::projects_, which stays valid because that list only grows. A
// top-level project has depth 1. A project stops being active when it, or one above it, is
// archived or deleted.
struct ProjectInfo {
  std::string id;
  std::optional<std::size_t> parent = {};
  int depth = 1;
  bool active = true;
  std::vector<std::string> sections = {};
};

// Deleted tasks stay in the list with their flag set, so whoever picks one has to check it.
struct TaskInfo {
  std::string id;
  bool open = true;
  bool deleted = false;
};

// The project is an index into Seeder::projects_, empty for a page outside any project. The block
// count is the length of the document last written.
struct PageInfo {
  std::string id;
  std::optional<std::size_t> project;
  int depth = 1;
  int blocks = 0;
};

// Makes the projects first, then a weighted stream of task and page actions, then the archiving
// and deleting. Every step goes through apply(), which keeps the folded state, the sink, the
// counts and the clock in step. Choices and new ids come from the same generator, so adding,
// dropping or reordering a single draw changes everything after it.
class Seeder {
 public:
  Seeder(const SeedOptions& options, SeedRandom& random, SeedPlatform& platform, data::HybridClock& clock,
         const ChangeSink& sink)
      : options_(options), random_(random), platform_(platform), context_{clock, platform}, sink_(sink) {}

  Result<SeedCounts> run() {
    // At least one project is needed even below 200 tasks, because activeProject() draws an index
    // from the list.
    const std::size_t projects = std::max<std::size_t>(1, options_.tasks / kTasksPerProject);
    for (std::size_t i = 0; i < projects; ++i) {
      // The first quarter is forced to the top level: 125 of 500. With fewer than four projects
      // the quarter is 0, but the first still lands on top, having no parent to choose.
      if (auto added = addProject(i < projects / 4); !added.ok()) return added.error();
    }
    if (auto used = useForAWhile(); !used.ok()) return used.error();
    if (auto tidied = tidyProjects(); !tidied.ok()) return tidied.error();
    return counts_;
  }

 private:
  const data::State& state() { return materializer_.state(); }

  // Folds the outcome's changes in, hands them on and lets time pass.
  // Answers the new id, when the operation made one.
  Result<std::optional<std::string>> apply(Result<OperationOutcome> outcome, std::string_view what) {
    if (!outcome.ok()) return fail("the store refused " + std::string(what) + ": " + outcome.message());
    // Folded before the next operation runs, since that one is checked against this state. An
    // error here or in the sink ends the whole run, so the lists need no rolling back.
    if (Result<void> folded = materializer_.addParsed(store::toJson(outcome->changes)); !folded.ok()) {
      return folded.error();
    }
    for (const store::Change& change : outcome->changes) {
      if (Result<void> stored = sink_(change); !stored.ok()) return stored.error();
    }
    counts_.changes += outcome->changes.size();
    // Time moves 1 to 90 seconds per operation, not per change, so the changes of one operation
    // share the same clock reading.
    platform_.advance(random_.between(1'000, 90'000));
    return outcome->result;
  }

  // Whole days since 1970 in UTC, the platform's local time. The start time 1,704,700,800,000
  // gives day 19,730, with the remaining 8 hours dropped.
  std::string today() { return formatCalendarDate(schedule::fromDayNumber(platform_.nowMs() / kMsPerDay)); }

  // Gives up after eight draws, so an empty answer does not prove that no project is active;
  // callers must cope with it. Until tidyProjects() runs all projects are active and the first
  // draw succeeds.
  std::optional<std::size_t> activeProject() {
    for (int attempt = 0; attempt < 8; ++attempt) {
      const std::size_t index = random_.below(projects_.size());
      if (projects_[index].active) return index;
    }
    return std::nullopt;
  }

  Json randomDue() {
    schedule::Due due;
    due.date = formatCalendarDate(schedule::fromDayNumber(platform_.nowMs() / kMsPerDay + random_.between(-20, 60)));
    if (random_.chance(30)) {
      const int64_t hour = random_.between(7, 20);
      // Pads both parts to two digits: 9 and 0 give "09:00", 14 and 45 give "14:45".
      auto hhmm = [](int64_t h, int64_t m) {
        return (h < 10 ? "0" : "") + std::to_string(h) + (m < 10 ? ":0" : ":") + std::to_string(m);
      };
      due.time = hhmm(hour, random_.below(4) * 15);
      // Ends on the next full hour, which is later than any start: 20:45 ends at 21:00.
      if (random_.chance(25)) due.endTime = hhmm(hour + 1, 0);
    }
    if (random_.chance(12)) {
      constexpr const char* kUnits[] = {"day", "week", "month", "weekday"};
      schedule::RecurrenceFields rule;
      rule.unit = random_.pick(kUnits);
      if (rule.unit != "weekday") rule.interval = static_cast<double>(random_.between(1, 3));
      rule.fromCompletion = random_.chance(20);
      due.recurrence = schedule::makeRecurrence(rule);
    }
    return schedule::dueToJson(due);
  }

  Result<void> addProject(bool topLevel) {
    store::NewProject project{.name = projectName(random_)};
    ProjectInfo info;
    if (!topLevel && !projects_.empty() && random_.chance(70)) {
      const std::size_t parent = random_.below(projects_.size());
      // When the drawn parent is already at the depth limit, the project goes to the top level; no
      // other parent is drawn.
      if (projects_[parent].depth < store::kMaxProjectDepth) {
        project.parentId = projects_[parent].id;
        info.parent = parent;
        info.depth = projects_[parent].depth + 1;
      }
    }
    if (random_.chance(50)) {
      const auto colours = data::palette();
      project.color = Json(colours[random_.below(colours.size())].key);
    }
    if (random_.chance(15)) project.description = taskDescription(random_);
    Result<std::optional<std::string>> id = apply(store::addProject(state(), context_, project), "addProject");
    if (!id.ok()) return id.error();
    info.id = **id;
    projects_.push_back(std::move(info));
    ++counts_.projects;

    // This reference holds only until projects_ grows again, which does not happen in the rest of
    // this method.
    ProjectInfo& added = projects_.back();
    if (random_.chance(10)) {
      if (auto done = apply(store::setProjectFavorite(state(), context_, added.id, true), "setProjectFavorite");
          !done.ok()) {
        return done.error();
      }
    }
    for (int64_t n = random_.chance(50) ? random_.between(1, 3) : 0; n > 0; --n) {
      Result<std::optional<std::string>> section =
          apply(store::addSection(state(), context_, added.id, sectionName(random_)), "addSection");
      if (!section.ok()) return section.error();
      projects_.back().sections.push_back(**section);
      ++counts_.sections;
    }
    return {};
  }

  // Tasks and pages are made, edited and autosaved in one interleaved
  // stream, as a user's days mix them.
  Result<void> useForAWhile() {
    const std::size_t pageTarget = options_.tasks / kTasksPerPage;
    const std::size_t changeTarget = options_.tasks * kChangesPerTask;
    // All three targets must be met. Once the tasks and pages exist, editing goes on until there
    // are enough changes. Zero tasks make every target zero, and the loop is skipped.
    while (tasks_.size() < options_.tasks || pages_.size() < pageTarget || counts_.changes < changeTarget) {
      struct Weighted {
        int weight;
        Result<void> (Seeder::*act)();
      };
      // A weight of 0 switches an action off. With all five on they add up to 100. The total
      // cannot be 0: addTask counts while there are no tasks, and workOnTask from the first one
      // on.
      const Weighted actions[] = {
          {tasks_.size() < options_.tasks ? 40 : 0, &Seeder::addTask},
          {pages_.size() < pageTarget ? 4 : 0, &Seeder::addPage},
          {pages_.empty() ? 0 : 2, &Seeder::autosavePage},
          {counts_.pageLinks < pages_.size() / 5 ? 1 : 0, &Seeder::linkPage},
          {tasks_.empty() ? 0 : 53, &Seeder::workOnTask},
      };
      int total = 0;
      for (const Weighted& action : actions) total += action.weight;
      int roll = static_cast<int>(random_.below(static_cast<uint64_t>(total)));
      for (const Weighted& action : actions) {
        // Walks the weights until the roll falls inside one. With all five on, a roll of 45 passes
        // addTask (5 left) and addPage (1 left) and lands on autosavePage.
        if (roll < action.weight) {
          if (Result<void> done = (this->*action.act)(); !done.ok()) return done;
          break;
        }
        roll -= action.weight;
      }
    }
    return {};
  }

  Result<void> addTask() {
    store::NewTask task{.title = taskTitle(random_), .priority = Json(static_cast<double>(random_.between(1, 4)))};
    if (random_.chance(80)) {
      if (std::optional<std::size_t> project = activeProject()) {
        task.projectId = projects_[*project].id;
        const auto& sections = projects_[*project].sections;
        // Drawn from the chosen project's own sections, so the task's section and project agree.
        if (!sections.empty() && random_.chance(60)) task.sectionId = sections[random_.below(sections.size())];
      }
    }
    if (random_.chance(45)) task.due = randomDue();
    if (random_.chance(20)) task.description = Json(taskDescription(random_));
    Result<std::optional<std::string>> id = apply(store::addTask(state(), context_, task), "addTask");
    if (!id.ok()) return id.error();
    tasks_.push_back({**id});
    ++counts_.tasks;
    return {};
  }

  Result<void> workOnTask() {
    TaskInfo& task = tasks_[random_.below(tasks_.size())];
    // Nothing is changed, and the loop in useForAWhile() simply draws another action.
    if (task.deleted) return {};
    // One roll decides, and the task's state shifts the ranges. An open task is completed on 0 to
    // 19 and deleted on 20 to 22; a completed one is reopened on 0 to 21 and deleted on 22. From
    // 23 up either is edited.
    const uint64_t roll = random_.below(100);
    if (roll < 20 && task.open) return completeTask(task);
    if (roll < 22 && !task.open) {
      task.open = true;
      return applied(store::uncompleteTask(state(), context_, task.id), "uncompleteTask");
    }
    if (roll < 23) {
      task.deleted = true;
      return applied(store::deleteTask(state(), context_, task.id), "deleteTask");
    }
    store::TaskPatch patch;
    if (roll < 50) {
      patch.title = taskTitle(random_);
    } else if (roll < 78) {
      patch.due = random_.chance(15) ? Json() : randomDue();
    } else if (roll < 90) {
      patch.priority = Json(static_cast<double>(random_.between(1, 4)));
    } else if (roll < 96) {
      std::optional<std::size_t> project = activeProject();
      patch.projectId = project ? NullableId(projects_[*project].id) : NullableId();
    } else {
      patch.description = Json(taskDescription(random_));
    }
    return applied(store::editTask(state(), context_, task.id, std::move(patch)), "editTask");
  }

  Result<void> completeTask(TaskInfo& task) {
    Result<OperationOutcome> outcome = store::completeTask(state(), context_, task.id, today());
    // A repeating task moves to its next due and stays open.
    if (outcome.ok()) {
      // Read before the outcome is moved away below.
      task.open = std::none_of(outcome->changes.begin(), outcome->changes.end(),
                               [](const store::Change& change) { return change.field == "completedAt"; });
    }
    return applied(std::move(outcome), "completeTask");
  }

  Result<void> addPage() {
    store::NewPage page{.title = pageTitle(random_)};
    PageInfo info;
    info.blocks = static_cast<int>(random_.between(1, 3));
    if (!pages_.empty() && random_.chance(40)) {
      // The reference is used only before pages_ grows at the end of this method; what the new
      // page needs is copied into info.
      const PageInfo& parent = pages_[random_.below(pages_.size())];
      const bool parentLive = !parent.project || projects_[*parent.project].active;
      if (parent.depth < store::kMaxPageDepth && parentLive) {
        page.parentId = parent.id;
        // A child page takes over its parent's project. Only a page without a parent draws one of
        // its own.
        info.project = parent.project;
        info.depth = parent.depth + 1;
      }
    }
    if (!page.parentId && random_.chance(90)) info.project = activeProject();
    if (info.project) page.projectId = projects_[*info.project].id;
    if (random_.chance(20)) page.icon = random_.chance(50) ? "📝" : "📌";
    page.content = pageDocument(random_, info.blocks);
    Result<std::optional<std::string>> id = apply(store::addPage(state(), context_, page), "addPage");
    if (!id.ok()) return id.error();
    info.id = **id;
    pages_.push_back(std::move(info));
    ++counts_.pages;
    return {};
  }

  // The page editor writes the whole document again, a block longer.
  Result<void> autosavePage() {
    PageInfo& page = pages_[random_.below(pages_.size())];
    if (page.project && !projects_[*page.project].active) return {};
    // A page of 3 blocks is saved with 4, then 5, up to 8; after that each save writes 8 newly
    // drawn blocks.
    page.blocks = std::min(page.blocks + 1, kMaxPageBlocks);
    store::PageUpdate update{.content = pageDocument(random_, page.blocks)};
    return applied(store::updatePage(state(), context_, page.id, update), "updatePage");
  }

  Result<void> linkPage() {
    const PageInfo& page = pages_[random_.below(pages_.size())];
    std::optional<std::size_t> project = activeProject();
    // Only top-level pages are linked, and only into a project other than their own. A draw that
    // does not fit does nothing and leaves the link for a later round.
    if (page.depth != 1 || !project || project == page.project) return {};
    if (page.project && !projects_[*page.project].active) return {};
    const std::size_t before = counts_.changes;
    if (auto done = applied(store::linkPage(state(), context_, page.id, projects_[*project].id), "linkPage");
        !done.ok()) {
      return done;
    }
    // An accepted operation may bring no changes, so a link counts only when the log has grown.
    if (counts_.changes > before) ++counts_.pageLinks;
    return {};
  }

  // At the end, so that work went on in them first: some projects are
  // archived, a few deleted. Those under an archived or deleted project are
  // hidden already and left alone.
  Result<void> tidyProjects() {
    for (ProjectInfo& project : projects_) {
      // Drawn before the parent check, so a skipped project uses up a number too. Rolls 0 to 4
      // archive, 5 deletes and the rest leave the project alone.
      const uint64_t roll = random_.below(100);
      // addProject() picks parents from projects already in the list, so a parent comes before its
      // children and one forward pass carries the inactive state down every level.
      if (project.parent && !projects_[*project.parent].active) {
        project.active = false;
        continue;
      }
      if (roll < 5) {
        if (auto done = applied(store::setProjectArchived(state(), context_, project.id, true), "setProjectArchived");
            !done.ok()) {
          return done;
        }
        project.active = false;
      } else if (roll < 6) {
        if (auto done = applied(store::deleteProject(state(), context_, project.id), "deleteProject"); !done.ok()) {
          return done;
        }
        project.active = false;
      }
    }
    return {};
  }

  // For operations whose new id, if there is one, is not needed.
  Result<void> applied(Result<OperationOutcome> outcome, std::string_view what) {
    Result<std::optional<std::string>> done = apply(std::move(outcome), what);
    if (!done.ok()) return done.error();
    return {};
  }

  const SeedOptions& options_;
  SeedRandom& random_;
  SeedPlatform& platform_;
  // Holds the clock that stamps the changes and the platform that the operations run on.
  const store::OperationContext context_;
  const ChangeSink& sink_;
  data::Materializer materializer_;
  SeedCounts counts_;
  std::vector<ProjectInfo> projects_;
  std::vector<TaskInfo> tasks_;
  std::vector<PageInfo> pages_;
};

}  // namespace

// The Seeder keeps references to these arguments and lives only for this call. On failure, the
// changes already handed to the sink are not taken back.
Result<SeedCounts> seedLog(const SeedOptions& options, SeedRandom& random, SeedPlatform& platform,
                           data::HybridClock& clock, const ChangeSink& sink) {
  return Seeder(options, random, platform, clock, sink).run();
}

}  // namespace wrenfield::seed
