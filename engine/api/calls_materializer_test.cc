/*
 * Drives the materializer calls from both sides: as named calls with JSON arguments, and through
 * the two text entries that fold raw JSON and report what changed. One shared batch of changes
 * feeds the tests that fold, and answers are compared mostly as exact text, so member order and
 * escaping count as part of the contract. State builds up inside a session during a test, which is
 * why a repeated fold, an edit or a reset shows its effect in the next answer.
 */
#include "engine/api/calls_materializer.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/api/call_test_support.h"

namespace wrenfield::api {
namespace {

// Adds nothing to CallTest; it gives these tests a suite name of their own.
class MaterializerCallsTest : public CallTest {};

// Escapes, every kind, a due object written with white space, an entity
// without its identifying field, and an invalid change.
constexpr std::string_view kChanges = R"([
  {"hlc":"1700000000000-0000-n","entity":"task","id":"t\"1","field":"title","value":"Pay \u00e9 rent"},
  {"hlc":"1700000000001-0000-n","entity":"task","id":"t\"1","field":"due",
   "value":{ "date": "2025-03-12", "time": null, "recurrence": null }},
  {"hlc":"1700000000002-0000-n","entity":"project","id":"p","field":"name","value":"Home"},
  {"hlc":"1700000000003-0000-n","entity":"section","id":"s","field":"projectId","value":"p"},
  {"hlc":"1700000000004-0000-n","entity":"page","id":"g","field":"title","value":""},
  {"hlc":"1700000000005-0000-n","entity":"pagelink","id":"g|p","field":"pageId","value":"g"},
  {"hlc":"1700000000006-0000-n","entity":"pagelink","id":"g|p","field":"projectId","value":"p"},
  {"hlc":"1700000000007-0000-n","entity":"task","id":"t\"1","field":"priority","value":9}
])";

// The section has only a projectId, so it yields no record and "sections" is left out of the
// answer. The page's empty title still counts as a title. Priority 9 is rejected, so the task
// keeps the default 4.
TEST_F(MaterializerCallsTest, AddAnswersTheRecordsItRebuilt) {
  const std::string answer = run("materializer.add", "{\"changes\":" + std::string(kChanges) + "}");
  EXPECT_EQ(answer,
            R"({"ok":{"tasks":{"t\"1":{"id":"t\"1","title":"Pay é rent","projectId":null,"sectionId":null,)"
            R"("priority":4,"due":{"date":"2025-03-12","time":null,"recurrence":null},"completedAt":null,)"
            R"("createdAt":"","deleted":false,"description":""}},"projects":{"p":{"id":"p","name":"Home",)"
            R"("deleted":false,"parentId":null,"favorite":false,"archived":false,"order":null,"color":null,)"
            R"("description":""}},"pages":{"g":{"id":"g","projectId":null,"parentId":null,"title":"",)"
            R"("icon":null,"content":"","order":null,"createdAt":"","deleted":false}},)"
            R"("pageLinks":{"g|p":{"id":"g|p","pageId":"g","projectId":"p","deleted":false}}}})");
  // Folding the same again rebuilds nothing.
  EXPECT_EQ(run("materializer.add", "{\"changes\":" + std::string(kChanges) + "}"), R"({"ok":{}})");
}

// The fixture's session takes the named calls while viaText takes the same data as text. Both go
// through the same steps in the same order, so their answers must match at each step.
TEST_F(MaterializerCallsTest, FoldingTextAnswersAsTheCallsDo) {
  NativePlatform platform;
  Session viaText(platform);
  // The stamp ending in 09 is later than the title's first one, so "Edited" wins and the task is
  // rebuilt. A row carries its value as JSON text inside a string, hence the doubled quoting.
  const std::string rows =
      R"([{"hlc":"1700000000009-0000-n","entity":"task","id":"t\"1","field":"title","value_json":"\"Edited\"","synced":1}])";
  const std::string byCall = run("materializer.add", "{\"changes\":" + std::string(kChanges) + "}");
  EXPECT_EQ(foldTextAnswer(viaText, kChanges, FoldInput::kChanges), R"({"ok":null})");
  EXPECT_EQ(changedRecordsAnswer(viaText), byCall);
  EXPECT_EQ(foldTextAnswer(viaText, rows, FoldInput::kRows), R"({"ok":null})");
  EXPECT_EQ(changedRecordsAnswer(viaText), run("materializer.addRows", "{\"rows\":" + rows + "}"));
  // Equal reports could still hide different states, so the whole state is compared too.
  EXPECT_EQ(run("materializer.state", "{}"), call(viaText, "materializer.state", "{}"));

  // Counting from 0, the closing bracket stands at offset 9, where the value of "hlc" should
  // begin.
  EXPECT_EQ(foldTextAnswer(viaText, "[{\"hlc\": ]", FoldInput::kChanges),
            R"({"error":"expected a value at offset 9"})");
  // An empty report shows that the failed fold left nothing behind to rebuild.
  EXPECT_EQ(changedRecordsAnswer(viaText), R"({"ok":{}})");
}

// Unlike a fold's answer, the state keeps empty maps: "sections" is listed as {} though no section
// has a record.
TEST_F(MaterializerCallsTest, StateListsEveryMapAndResetEmptiesIt) {
  run("materializer.add", "{\"changes\":" + std::string(kChanges) + "}");
  const std::string state = run("materializer.state", "{}");
  EXPECT_TRUE(state.starts_with(R"({"ok":{"tasks":{"t\"1":)")) << state;
  EXPECT_NE(state.find(R"("sections":{},"pages":{"g":)"), std::string::npos) << state;
  EXPECT_EQ(run("materializer.reset", "{}"), R"({"ok":null})");
  EXPECT_EQ(run("materializer.state", "{}"),
            R"({"ok":{"tasks":{},"projects":{},"sections":{},"pages":{},"pageLinks":{}}})");
}

TEST_F(MaterializerCallsTest, RefusesBadArguments) {
  const std::string_view cases[][2] = {
      {"materializer.add", R"({})"},
      {"materializer.add", R"({"changes":{}})"},
      {"materializer.addRows", R"({"rows":{}})"},
      {"pruneSuperseded", R"({"rows":7})"},
  };
  // Paired with cases by index, so the two lists must stay in the same order. An absent argument
  // and one of the wrong type get different messages.
  const std::string_view answers[] = {
      R"({"error":"missing argument \"changes\""})",
      R"({"error":"\"changes\" must be an array"})",
      R"({"error":"\"rows\" must be an array"})",
      R"({"error":"\"rows\" must be an array"})",
  };
  for (std::size_t i = 0; i < std::size(cases); ++i) {
    EXPECT_EQ(run(cases[i][0], cases[i][1]), answers[i]);
  }
}

// The row with a null entity and the bare string are passed over. That leaves four rows for page
// g's content, and the three before the unsynced last one are answered, the one with a null value
// among them.
TEST_F(MaterializerCallsTest, PruneSupersededAnswersTheHlcsToDelete) {
  const std::string rows = R"({"rows":[
    {"hlc":"1700000000000-0000-n","entity":"page","id":"g","field":"content","value_json":"\"a\"","synced":1},
    {"hlc":"1700000000001-0000-n","entity":"page","id":"g","field":"content","value_json":"\"b\"","synced":1},
    {"hlc":"1700000000002-0000-n","entity":"page","id":"g","field":"content","value_json":null,"synced":1},
    {"hlc":"1700000000003-0000-n","entity":null,"id":"g","field":"content","value_json":"\"c\"","synced":1},
    {"hlc":"1700000000004-0000-n","entity":"page","id":"g","field":"content","value_json":"\"d\"","synced":0},
    "not a row"]})";
  EXPECT_EQ(run("pruneSuperseded", rows), R"({"ok":["1700000000000-0000-n","1700000000001-0000-n","1700000000002-0000-n"]})");
}

}  // namespace
}  // namespace wrenfield::api
