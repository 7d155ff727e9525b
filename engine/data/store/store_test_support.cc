// engine/data/store/store_test_support.cc
#include "engine/data/store/store_test_support.h"

#include <gtest/gtest.h>

#include "engine/data/store/page_operations.h"
#include "engine/data/store/project_operations.h"
#include "engine/data/store/section_operations.h"
#include "engine/data/store/task_operations.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::store::testing {
namespace {

// Folds just the 26 ASCII capitals, so u'B' becomes u'b' while accented letters keep their case
// and still compare as different.
char16_t lower(char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c - u'A' + u'a') : c; }

// A failed outcome is recorded with its message as a non-fatal failure and answered as an empty
// string, so the calling test runs on. A success that carries no result also gives an empty
// string.
std::string mustSucceed(const Result<OperationOutcome>& outcome) {
  EXPECT_TRUE(outcome.ok()) << outcome.message();
  return outcome.ok() && outcome->result ? *outcome->result : std::string();
}

}  // namespace

// Queued ids go first, in the order queued. They don't advance issued_: with "a" queued, three
// calls give "a", "id1", "id2".
std::string TestPlatform::newUuid() {
  if (!queued_.empty()) {
    std::string id = std::move(queued_.front());
    queued_.pop_front();
    return id;
  }
  return "id" + std::to_string(++issued_);
}

// The first pair that differs after folding decides; if none does, the shorter text comes first.
// So "ab" is before "ABc", and "B" is after "a" although its code unit is smaller.
int TestPlatform::collate(std::u16string_view a, std::u16string_view b) {
  for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
    if (lower(a[i]) != lower(b[i])) return lower(a[i]) < lower(b[i]) ? -1 : 1;
  }
  return a.size() == b.size() ? 0 : a.size() < b.size() ? -1 : 1;
}

// A failed outcome passes through with nothing folded, which leaves the state as it was.
Result<OperationOutcome> StoreWorld::apply(Result<OperationOutcome> outcome) {
  if (outcome.ok()) {
    const Result<void> folded = materializer_.addParsed(toJson(outcome->changes));
    // EXPECT, because the ASSERT macros return without a value and so don't fit a function that
    // returns one.
    EXPECT_TRUE(folded.ok());
  }
  return outcome;
}

void StoreWorld::fold(std::string_view changesJson) {
  const Result<void> folded = materializer_.add(changesJson);
  ASSERT_TRUE(folded.ok()) << folded.message();
}

// Ids queued earlier are still handed out before this one.
void StoreWorld::nextId(std::string_view id) {
  if (!id.empty()) platform_.queueIds({std::string(id)});
}

std::string StoreWorld::project(std::string_view name, NullableId parentId, std::string_view id) {
  nextId(id);
  return mustSucceed(run([&](const data::State& s, const OperationContext& c) {
    return addProject(s, c, NewProject{std::string(name), parentId, {}, {}, {}});
  }));
}

std::string StoreWorld::page(NullableId projectId, NullableId parentId, std::string_view id) {
  nextId(id);
  return mustSucceed(run([&](const data::State& s, const OperationContext& c) {
    return addPage(s, c, NewPage{projectId, "Page", parentId, {}, {}});
  }));
}

// The id is queued before the operation runs. addTask takes an id only after its checks, so a
// refused task would leave this one queued for the next entity.
std::string StoreWorld::task(NullableId projectId, std::string_view id) {
  nextId(id);
  return mustSucceed(run([&](const data::State& s, const OperationContext& c) {
    return addTask(s, c, NewTask{"Task", projectId, json::Json(4), json::Json(), {}, {}});
  }));
}

std::string StoreWorld::section(std::string_view projectId, std::string_view id) {
  nextId(id);
  return mustSucceed(
      run([&](const data::State& s, const OperationContext& c) { return addSection(s, c, projectId, "Section"); }));
}

std::string repeated(std::string_view piece, std::size_t times) {
  std::string text;
  text.reserve(piece.size() * times);
  for (std::size_t i = 0; i < times; ++i) text += piece;
  return text;
}

std::vector<std::string> written(const Result<OperationOutcome>& outcome) {
  std::vector<std::string> lines;
  // A failure becomes one "error: " line, which keeps it apart from the empty list of a success
  // that wrote nothing.
  if (!outcome.ok()) return {"error: " + outcome.message()};
  for (const Change& change : outcome->changes) {
    lines.push_back(std::string(data::entityName(change.entity)) + " " + change.id + " " + change.field + "=" +
                    json::stringify(change.value));
  }
  return lines;
}

std::string messageOf(const Result<OperationOutcome>& outcome) { return outcome.ok() ? "ok" : outcome.message(); }

}  // namespace wrenfield::store::testing
