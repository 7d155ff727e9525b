/*
 * Drives the call table with JSON arguments and compares whole answers as text, so key order,
 * default fields and error wording are all pinned. Each test starts from an open session with a
 * fixed time, and tests that add a project queue its id first, which makes HLCs and ids
 * predictable. Operations, loads and reads share that session's state and clock, so later calls in
 * a test depend on earlier ones. Refusals are checked by their message and, in several tests, by
 * reading the state or issuing another operation afterwards.
 */
#include "engine/api/calls_store.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// Sessions opened on node "n" at 2025-03-12T17:45:10.250Z.
class StoreCallsTest : public CallTest {
 protected:
  // A fatal failure here makes GoogleTest skip the test body, so no test runs on a session that
  // failed to open.
  void SetUp() override {
    ASSERT_EQ(run("store.open", R"({"nodeId":"n"})"), R"({"ok":null})");
    ASSERT_EQ(run("test.setNow", R"({"ms":1741801510250})"), R"({"ok":null})");
  }
  // ASSERT_EQ returns from this helper only; the calling test carries on after a failure.
  void queueIds(std::string_view ids) { ASSERT_EQ(run("test.queueIds", ids), R"({"ok":null})"); }
};

TEST_F(StoreCallsTest, AnOperationAnswersItsChangesResultAndRebuiltRecords) {
  queueIds(R"({"ids":["p"]})");
  // The name is trimmed, and the four changes share one millisecond, so the counter alone orders
  // them, 0000 to 0003. Fields without a change, such as favorite and order, still appear in the
  // record with their defaults.
  EXPECT_EQ(run("store.addProject", R"({"name":" Home ","color":"charcoal"})"),
            R"({"ok":{"changes":[)"
            R"({"hlc":"1741801510250-0000-n","entity":"project","id":"p","field":"name","value":"Home"},)"
            R"({"hlc":"1741801510250-0001-n","entity":"project","id":"p","field":"deleted","value":false},)"
            R"({"hlc":"1741801510250-0002-n","entity":"project","id":"p","field":"parentId","value":null},)"
            R"({"hlc":"1741801510250-0003-n","entity":"project","id":"p","field":"color","value":"charcoal"}],)"
            R"("result":"p","records":{"projects":{"p":{"id":"p","name":"Home","deleted":false,"parentId":null,)"
            R"("favorite":false,"archived":false,"order":null,"color":"charcoal","description":""}}}}})");
  // The project is already named "Home" after trimming, so the rename succeeds with no changes and
  // no records.
  EXPECT_EQ(run("store.renameProject", R"({"projectId":"p","name":"Home"})"),
            R"({"ok":{"changes":[],"result":null,"records":{}}})");
}

TEST_F(StoreCallsTest, TheStateEpochMovesWithEveryChangeOfTheStateAndOnlyThen) {
  std::uint64_t epoch = session_.stateEpoch();
  // Compares with the epoch last seen and then adopts the new one, so each call covers only the
  // steps since the previous call.
  const auto moved = [&] {
    const std::uint64_t now = session_.stateEpoch();
    const bool changed = now != epoch;
    epoch = now;
    return changed;
  };
  queueIds(R"({"ids":["p"]})");
  ASSERT_NE(run("store.addProject", R"({"name":"Home"})").find("\"ok\""), std::string::npos);
  EXPECT_TRUE(moved()) << "after an operation";
  // Both answers are dropped because only the epoch matters here; the empty name is what gets the
  // second call refused.
  run("projectTree", "{}");
  run("store.addProject", R"({"name":""})");
  EXPECT_FALSE(moved()) << "after a read and a refused operation";
  run("store.load", R"({"changes":[]})");
  EXPECT_TRUE(moved()) << "after a load, even of nothing";
  run("store.open", R"({"nodeId":"m"})");
  EXPECT_TRUE(moved()) << "after an open";
}

TEST_F(StoreCallsTest, ARefusedOperationChangesNothing) {
  queueIds(R"({"ids":["p"]})");
  ASSERT_NE(run("store.addProject", R"({"name":"Home"})").find("\"ok\""), std::string::npos);
  // The full state serves as a snapshot, compared as text once all three refusals are done.
  const std::string before = run("store.state", "{}");
  // Project p exists, so the unknown section is the reason for refusal.
  EXPECT_EQ(run("store.addTask", R"({"title":"Pay","projectId":"p","priority":4,"due":null,"sectionId":"s"})"),
            R"({"error":"Unknown section: s"})");
  EXPECT_EQ(run("store.addTask", R"({"title":"Pay","projectId":null,"priority":0,"due":null})"),
            R"({"error":"Invalid priority: 0"})");
  // Even an empty patch, which would change nothing, needs a task that exists.
  EXPECT_EQ(run("store.editTask", R"({"taskId":"nope","patch":{}})"), R"({"error":"Unknown task: nope"})");
  EXPECT_EQ(run("store.state", "{}"), before);
}

TEST_F(StoreCallsTest, ArgumentsOfTheWrongKindAreRefusedByName) {
  struct Case {
    std::string_view call, args, answer;
  };
  // Null and absent differ: "due" may be null but must be given. No task or project exists in this
  // session, so the answers for "patch" and "favorite" also show that argument kinds are checked
  // before ids are looked up.
  constexpr Case kCases[] = {
      {"store.addTask", R"({"projectId":null,"priority":4,"due":null})", R"({"error":"missing argument \"title\""})"},
      {"store.addTask", R"({"title":"T","projectId":7,"priority":4,"due":null})",
       R"({"error":"\"projectId\" must be null or a string"})"},
      {"store.addTask", R"({"title":"T","projectId":null,"priority":4})", R"({"error":"missing argument \"due\""})"},
      {"store.addTask", R"({"title":"T","projectId":null,"priority":4,"due":null,"description":[]})",
       R"({"error":"Description must be text"})"},
      {"store.editTask", R"({"taskId":"t","patch":[]})", R"({"error":"\"patch\" must be an object"})"},
      {"store.editTask", R"({"taskId":"t","patch":{"title":1}})", R"({"error":"\"title\" must be a string"})"},
      {"store.setProjectFavorite", R"({"projectId":"p","favorite":1})",
       R"({"error":"\"favorite\" must be true or false"})"},
      {"store.placeProject", R"({"projectId":"p","parentId":null})", R"({"error":"missing argument \"beforeId\""})"},
      {"store.open", R"({"nodeId":"a\nb"})",
       R"({"error":"\"nodeId\" must be one or more characters without a line break"})"},
      {"store.load", R"({"changes":{}})", R"({"error":"\"changes\" must be an array"})"},
  };
  for (const Case& c : kCases) EXPECT_EQ(run(c.call, c.args), c.answer) << c.call << " " << c.args;
}

TEST_F(StoreCallsTest, LoadReplacesTheStateAndMovesTheClockPastTheLog) {
  queueIds(R"({"ids":["p"]})");
  ASSERT_NE(run("store.addProject", R"({"name":"Before"})").find("\"ok\""), std::string::npos);
  // The entry with the invalid HLC is ignored without counting as a skipped row: priority stays at
  // its default 4, not 1, and skippedRows is 0.
  EXPECT_EQ(run("store.load", R"({"changes":[
      {"hlc":"9000000000000-0005-zzz","entity":"task","id":"t","field":"title","value":"From the log"},
      {"hlc":"not an hlc","entity":"task","id":"t","field":"priority","value":1}]})"),
            R"({"ok":{"skippedRows":0,"records":{"tasks":{"t":{"id":"t","title":"From the log","projectId":null,)"
            R"("sectionId":null,"priority":4,"due":null,"completedAt":null,"createdAt":"","deleted":false,)"
            R"("description":""}}}}})");
  // The log's time is ahead of the set time, so the clock keeps 9000000000000 and raises the
  // counter from 0005 to 0006, under its own node n.
  const std::string deleted = run("store.deleteTask", R"({"taskId":"t"})");
  EXPECT_NE(deleted.find(R"("hlc":"9000000000000-0006-n")"), std::string::npos) << deleted;
  // Project p was added before the load, so its absence proves the old state was replaced, not
  // merged.
  EXPECT_EQ(run("store.deleteProject", R"({"projectId":"p"})"), R"({"error":"Unknown project: p"})");
}

TEST_F(StoreCallsTest, LoadingTheLogsTextAnswersAsStoreLoadDoes) {
  // The second row's value is not JSON: it is skipped and counted, and its
  // HLC, the greatest, still moves the clock.
  const std::string rows =
      R"([{"hlc":"1700000000000-0000-a","entity":"page","id":"g","field":"title","value_json":"\"Notes\"","synced":1},)"
      R"({"hlc":"1800000000000-0000-a","entity":"page","id":"g","field":"title","value_json":"{\"Lost","synced":0},)"
      R"({"hlc":"1700000000001-0000-a","entity":"page","id":"g","field":"content","value_json":"\"{}\"","synced":0}])";
  EXPECT_EQ(loadTextAnswer(session_, rows, FoldInput::kRows), R"({"ok":{"skippedRows":1}})");
  // The title stays "Notes" although the skipped row has a later HLC. The content is the string
  // "{}", not an object, because its value_json is a quoted JSON string.
  EXPECT_EQ(changedRecordsAnswer(session_),
            R"({"ok":{"pages":{"g":{"id":"g","projectId":null,"parentId":null,"title":"Notes","icon":null,)"
            R"("content":"{}","order":null,"createdAt":"","deleted":false}}}})");
  EXPECT_EQ(run("store.pageContent", R"({"pageId":"g"})"), R"({"ok":"{}"})");
  EXPECT_EQ(run("store.pageContent", R"({"pageId":"nope"})"), R"({"ok":null})");
  // Malformed text leaves the session as it was, its state and its clock.
  const std::string malformed =
      R"([{"hlc":"1900000000000-0000-a","entity":"page","id":"g","field":"title","value_json":"\"New\""},])";
  // The row before the trailing comma is complete, yet must not be kept. Offsets count from zero,
  // and 96 is the closing bracket found where a value was due.
  EXPECT_EQ(loadTextAnswer(session_, malformed, FoldInput::kRows), R"({"error":"expected a value at offset 96"})");
  EXPECT_EQ(loadTextAnswer(session_, "[{]", FoldInput::kChanges), R"({"error":"expected a string key at offset 2"})");
  EXPECT_EQ(run("store.pageContent", R"({"pageId":"g"})"), R"({"ok":"{}"})");
  // Shows which clock survived: 1800000000000-0000 from the good load gives 0001 next, whereas a
  // time of 1900000000000 would mean the malformed text had moved it.
  const std::string updated = run("store.updatePage", R"({"pageId":"g","title":"Notes!"})");
  EXPECT_NE(updated.find(R"("hlc":"1800000000000-0001-n")"), std::string::npos) << updated;
  EXPECT_NE(updated.find(R"("title":"Notes!")"), std::string::npos) << updated;
}

TEST_F(StoreCallsTest, AClockThatCanIssueNoValidHlcRefusesEveryOperation) {
  // This time lies in the year 2286 and its counter is all nines too, leaving no valid HLC for the
  // next change.
  ASSERT_EQ(run("clock.receive", R"({"hlc":"9999999999999-9999-other"})"), R"({"ok":null})");
  EXPECT_EQ(run("store.addProject", R"({"name":"Home"})"),
            R"({"error":"The clock cannot issue a valid HLC: its time has passed the year 2286"})");
  EXPECT_EQ(run("store.state", "{}"), R"({"ok":{"tasks":{},"projects":{},"sections":{},"pages":{},"pageLinks":{}}})");
}

TEST_F(StoreCallsTest, OrderPlacementAnswersTheOrdersToWrite) {
  // Orders a and b are both 1000, leaving no gap for m, so all three are renumbered in the
  // sequence a, m, b.
  EXPECT_EQ(
      run("orderPlacement", R"({"siblings":[{"id":"a","order":1000},{"id":"b","order":1000},{"id":"m","order":null}],)"
                            R"("movingId":"m","beforeId":"b","kind":"page"})"),
      R"({"ok":{"a":0,"m":1000,"b":2000}})");
  // A null beforeId places m last, at 1000 + 1000 = 2000; a keeps its order and is left out of the
  // answer.
  EXPECT_EQ(run("orderPlacement", R"({"siblings":[{"id":"a","order":1000}],"movingId":"m","beforeId":null,)"
                                  R"("kind":"project"})"),
            R"({"ok":{"m":2000}})");
  // The message takes its noun from "kind".
  EXPECT_EQ(run("orderPlacement", R"({"siblings":[],"movingId":"m","beforeId":"x","kind":"project"})"),
            R"({"error":"Unknown project: x"})");
  EXPECT_EQ(run("orderPlacement", R"({"siblings":[],"movingId":"m","beforeId":null,"kind":"task"})"),
            R"({"error":"\"kind\" must be \"project\" or \"page\""})");
  EXPECT_EQ(run("orderPlacement", R"({"siblings":[{"id":1}],"movingId":"m","beforeId":null,"kind":"page"})"),
            R"({"error":"\"siblings\" must be an array of {id, order}, order a number or null"})");
}

}  // namespace
}  // namespace wrenfield::api
