/*
 * Runs the clock calls, and the test calls that script them, through the call table and compares
 * exact answer texts. Most tests are lists of steps played in order on one session, so a step sees
 * the time, node id and clock that earlier steps left behind. Fixing the time and the node id
 * makes ticks predictable down to the last digit. One test releases the fixed time again and can
 * then only compare against the platform's real clock.
 */
#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/api/call_table.h"
#include "engine/data/hlc.h"
#include "engine/json/json_parse.h"
#include "engine/platform/native_platform.h"

namespace wrenfield::api {
namespace {

struct Step {
  std::string_view name, args, answer;
};

class ClockCallsTest : public ::testing::Test {
 protected:
  // A failed step does not stop the ones after it, so when a script fails, the first failure is
  // the one to look at: later ones may only follow from the state it left. The trace names the
  // call and its arguments.
  void run(std::span<const Step> steps) {
    for (const Step& step : steps) {
      SCOPED_TRACE(std::string(step.name) + " " + std::string(step.args));
      EXPECT_EQ(call(session_, step.name, step.args), step.answer);
    }
  }

  NativePlatform platform_;
  Session session_{platform_};
};

TEST_F(ClockCallsTest, ReadsAndWritesHlcText) {
  // The node id may itself hold a dash: in 1700000000000-0042-n-1 it is "n-1". A counter of three
  // digits is refused, as the widths are fixed. The comparisons show the precedence: ms outranks
  // counter, so 0000000000000-9999-z sorts before 0000000000001-0000-a, and the node id decides
  // only when both numbers are equal.
  const Step steps[] = {
      {"parseHlc", R"({"value":"1700000000000-0042-n-1"})", R"({"ok":{"ms":1700000000000,"counter":42,"nodeId":"n-1"}})"},
      {"parseHlc", R"({"value":"1700000000000-042-n"})", R"({"error":"Invalid HLC: 1700000000000-042-n"})"},
      {"parseHlc", R"({"value":[1,2]})", R"({"error":"Invalid HLC: 1,2"})"},
      {"parseHlc", R"({"value":null})", R"({"error":"Invalid HLC: null"})"},
      {"formatHlc", R"({"ms":5,"counter":7,"nodeId":"n"})", R"({"ok":"0000000000005-0007-n"})"},
      {"formatHlc", R"({"ms":9999999999999,"counter":9999,"nodeId":"n"})", R"({"ok":"9999999999999-9999-n"})"},
      {"isValidHlc", R"({"value":"0000000000000-0000-a"})", R"({"ok":true})"},
      {"isValidHlc", R"({"value":"0000000000000-0000-a\u2028"})", R"({"ok":false})"},
      {"isValidHlc", R"({"value":12})", R"({"ok":false})"},
      {"compareHlc", R"({"a":"0000000000001-0000-b","b":"0000000000001-0000-a"})", R"({"ok":1})"},
      {"compareHlc", R"({"a":"0000000000001-0000-a","b":"0000000000001-0000-a"})", R"({"ok":0})"},
      {"compareHlc", R"({"a":"0000000000000-9999-z","b":"0000000000001-0000-a"})", R"({"ok":-1})"},
      {"compareHlc", R"({"a":"0000000000001-0000-a","b":true})", R"({"error":"Invalid HLC: true"})"},
      {"compareHlc", R"({"a":{},"b":"bad"})", R"({"error":"Invalid HLC: [object Object]"})"},
  };
  run(steps);
}

TEST_F(ClockCallsTest, RefusesBadArguments) {
  // For formatHlc, 1e13 is one more than the largest ms, and 10000 one more than the largest
  // counter. The value 9e15 for test.setNow is a whole number a double holds exactly, so it is the
  // range that refuses it.
  const Step steps[] = {
      {"parseHlc", "{}", R"({"error":"missing argument \"value\""})"},
      {"isValidHlc", "{}", R"({"error":"missing argument \"value\""})"},
      {"compareHlc", R"({"a":"0000000000001-0000-a"})", R"({"error":"missing argument \"b\""})"},
      {"formatHlc", R"({"counter":0,"nodeId":"n"})", R"({"error":"missing argument \"ms\""})"},
      {"formatHlc", R"({"ms":1.5,"counter":0,"nodeId":"n"})",
       R"({"error":"\"ms\" must be a whole number from 0 to 9999999999999"})"},
      {"formatHlc", R"({"ms":-1,"counter":0,"nodeId":"n"})",
       R"({"error":"\"ms\" must be a whole number from 0 to 9999999999999"})"},
      {"formatHlc", R"({"ms":1e13,"counter":0,"nodeId":"n"})",
       R"({"error":"\"ms\" must be a whole number from 0 to 9999999999999"})"},
      {"formatHlc", R"({"ms":"5","counter":0,"nodeId":"n"})",
       R"({"error":"\"ms\" must be a whole number from 0 to 9999999999999"})"},
      {"formatHlc", R"({"ms":0,"counter":10000,"nodeId":"n"})",
       R"({"error":"\"counter\" must be a whole number from 0 to 9999"})"},
      {"formatHlc", R"({"ms":0,"counter":-1,"nodeId":"n"})",
       R"({"error":"\"counter\" must be a whole number from 0 to 9999"})"},
      {"formatHlc", R"({"ms":0,"counter":0,"nodeId":5})", R"({"error":"\"nodeId\" must be a string"})"},
      {"clock.receive", "{}", R"({"error":"missing argument \"hlc\""})"},
      {"test.setNow", "{}", R"({"error":"missing argument \"ms\""})"},
      {"test.setNow", R"({"ms":1.5})",
       R"({"error":"\"ms\" must be null or a whole number from -8640000000000000 to 8640000000000000"})"},
      {"test.setNow", R"({"ms":9e15})",
       R"({"error":"\"ms\" must be null or a whole number from -8640000000000000 to 8640000000000000"})"},
      {"test.setNow", R"({"ms":"now"})",
       R"({"error":"\"ms\" must be null or a whole number from -8640000000000000 to 8640000000000000"})"},
      {"test.queueIds", "{}", R"({"error":"missing argument \"ids\""})"},
      {"test.setNodeId", "{}", R"({"error":"missing argument \"nodeId\""})"},
      {"test.setNodeId", R"({"nodeId":7})", R"({"error":"\"nodeId\" must be a string"})"},
  };
  run(steps);
  // Not a list, an item that is not a string, an empty id and an id with a line break all get the
  // same message.
  const std::string_view badIds[] = {R"({"ids":"a"})", R"({"ids":[1]})", R"({"ids":["a",""]})",
                                     R"({"ids":["a\nb"]})"};
  for (std::string_view args : badIds) {
    EXPECT_EQ(call(session_, "test.queueIds", args),
              R"({"error":"\"ids\" must be an array of ids, each one or more characters without a line break"})")
        << args;
  }
  // A carriage return and U+2029, the paragraph separator, count as line breaks too.
  for (std::string_view args : {R"({"nodeId":""})", R"({"nodeId":"a\r"})", R"({"nodeId":"a\u2029b"})"}) {
    EXPECT_EQ(call(session_, "test.setNodeId", args),
              R"({"error":"\"nodeId\" must be one or more characters without a line break"})")
        << args;
  }
}

// The first two ticks share one fixed ms, so the counter goes from 0000 to 0001. Receiving
// 1700000600000-0005 moves the clock ahead of the fixed time, and the next tick keeps that ms and
// answers 0006, so issued HLCs never go backwards.
TEST_F(ClockCallsTest, ScriptsTheSessionsClock) {
  // When the fixed time moves on to 1700000700000, receiving an older HLC takes the clock to that
  // time with counter -1. Receiving the largest HLC leaves no room for another tick, and the
  // failed tick does not change the state. Setting a new node id starts a new clock, which is why
  // the last tick is back at 1700000700000-0000 with the fixed time still in force.
  const Step steps[] = {
      {"test.setNodeId", R"({"nodeId":"node-a"})", R"({"ok":null})"},
      {"clock.state", "{}", R"({"ok":{"nodeId":"node-a","lastMs":0,"counter":0}})"},
      {"test.setNow", R"({"ms":1700000000000})", R"({"ok":null})"},
      {"clock.tick", "{}", R"({"ok":"1700000000000-0000-node-a"})"},
      {"clock.tick", "{}", R"({"ok":"1700000000000-0001-node-a"})"},
      {"clock.receive", R"({"hlc":"1700000600000-0005-remote"})", R"({"ok":null})"},
      {"clock.state", "{}", R"({"ok":{"nodeId":"node-a","lastMs":1700000600000,"counter":5}})"},
      {"clock.tick", "{}", R"({"ok":"1700000600000-0006-node-a"})"},
      {"test.setNow", R"({"ms":1700000700000})", R"({"ok":null})"},
      {"clock.receive", R"({"hlc":"1700000000000-0000-remote"})", R"({"ok":null})"},
      {"clock.state", "{}", R"({"ok":{"nodeId":"node-a","lastMs":1700000700000,"counter":-1}})"},
      {"clock.receive", R"({"hlc":42})", R"({"error":"Invalid HLC: 42"})"},
      {"clock.receive", R"({"hlc":"9999999999999-9999-far"})", R"({"ok":null})"},
      {"clock.tick", "{}", R"({"error":"The clock cannot issue a valid HLC: its time has passed the year 2286"})"},
      {"clock.state", "{}", R"({"ok":{"nodeId":"node-a","lastMs":9999999999999,"counter":9999}})"},
      {"test.setNodeId", R"({"nodeId":"node-b"})", R"({"ok":null})"},
      {"clock.tick", "{}", R"({"ok":"1700000700000-0000-node-b"})"},
  };
  run(steps);
}

TEST_F(ClockCallsTest, UnfixedTimeFollowsTheRealClock) {
  // Read before anything else, so that a tick on the real clock cannot come out earlier.
  const int64_t before = platform_.nowMs();
  // The time is first fixed at 5 and then released. Were it still fixed, the tick would carry ms 5
  // and fail the last comparison. The list is a temporary that lives until run returns, which is
  // as long as the span over it is used.
  run(std::initializer_list<Step>{{"test.setNow", R"({"ms":5})", R"({"ok":null})"},
                                  {"test.setNow", R"({"ms":null})", R"({"ok":null})"}});
  Result<json::Json> answer = json::parseJson(call(session_, "clock.tick", "{}"));
  ASSERT_TRUE(answer.ok());
  const std::string* hlc = answer->getString("ok");
  ASSERT_NE(hlc, nullptr);
  Result<data::Hlc> parsed = data::parseHlc(*hlc);
  ASSERT_TRUE(parsed.ok());
  // At least, not equal: real time may pass between the two readings.
  EXPECT_GE(parsed->ms, before);
}

// The id has to be queued before anything uses the clock. Here clock.state is the first call to do
// so, and the clock it finds took "node-q" from the front of the queue, leaving the second id
// unused.
TEST_F(ClockCallsTest, AQueuedIdBecomesTheNodeIdOfAClockMadeLater) {
  const Step steps[] = {
      {"test.queueIds", R"({"ids":["node-q","unused"]})", R"({"ok":null})"},
      {"clock.state", "{}", R"({"ok":{"nodeId":"node-q","lastMs":0,"counter":0}})"},
  };
  run(steps);
}

}  // namespace
}  // namespace wrenfield::api
