/*
 * Drives a real bridge with two workers over a made-up capability, so refusals, replies and
 * threads are exercised without any real facility. The fixture registers small commands that echo
 * an argument, name the thread they ran on or count their runs. Most tests send message text
 * through a blocking helper that turns the asynchronous reply into a plain value; the last one
 * calls the bridge directly to have many calls open at once.
 */
#include "host/bridge/command_bridge.h"

#include <gtest/gtest.h>

#include <future>
#include <thread>

namespace wrenfield::host {
namespace {

// The grants and the registered commands differ on purpose: "granted_but_absent" is granted but
// never added, "secret" is added but not granted, and each must give its own refusal.
constexpr Grant kTestGrants[] = {{"own", "echo"}, {"own", "granted_but_absent"}, {"own", "on_caller"}};
const Capability kTestCapability{"test", "test", kTestGrants};

struct Answer {
  bool ok;
  std::string text;
};

class BridgeTest : public ::testing::Test {
 protected:
  BridgeTest() : bridge_(kTestCapability, 2) {
    // The trailing false makes "note" optional: a call may leave it out, but a value that is
    // present still has its type checked.
    bridge_.add(Command{"echo",
                        {{"sql", ArgType::kString}, {"params", ArgType::kArray}, {"note", ArgType::kStringOrNull, false}},
                        RunOn::kWorker,
                        [this](const Json& args, Reply reply) {
                          // Counted before the reply, so once an answer has arrived the count
                          // already includes the body that gave it.
                          ++bodyRuns_;
                          reply(args["params"].dump());
                        }});
    bridge_.add(Command{"on_caller", {}, RunOn::kCaller, [this](const Json&, Reply reply) {
                          reply(Json(std::this_thread::get_id() == testThread_ ? "caller" : "worker").dump());
                        }});
    // A command outside the capability: registered, yet never reachable.
    bridge_.add(Command{"secret", {}, RunOn::kWorker, [this](const Json&, Reply reply) {
                          ++bodyRuns_;
                          reply(std::string("null"));
                        }});
  }

  Answer call(std::string_view message) {
    std::promise<Answer> answer;
    bridge_.invokeMessage(message, [&](CommandResult r) {
      answer.set_value(r.ok() ? Answer{true, r.value()} : Answer{false, r.message()});
    });
    // Blocks until the reply comes, from whichever thread, so a command that never answers hangs
    // the test instead of failing it.
    return answer.get_future().get();
  }

  CommandBridge bridge_;
  std::atomic<int> bodyRuns_ = 0;
  const std::thread::id testThread_ = std::this_thread::get_id();
};

TEST_F(BridgeTest, RefusesBeforeAnyBodyRuns) {
  struct Case {
    std::string_view message;
    std::string_view error;
  };
  // Each message breaks one rule and the texts are compared whole, so a change of wording in the
  // bridge must be made here too.
  const Case cases[] = {
      {R"({"cmd":"secret","args":{}})", "Command \"secret\" is not allowed"},
      {R"({"cmd":"nope"})", "Command \"nope\" is not allowed"},
      {R"({"cmd":"granted_but_absent","args":{}})", "Command \"granted_but_absent\" is not available here"},
      {R"({"cmd":"echo","args":{"params":[]}})", "Missing argument \"sql\" for echo"},
      {R"({"cmd":"echo","args":{"sql":1,"params":[]}})", "Argument \"sql\" of echo must be a string"},
      {R"({"cmd":"echo","args":{"sql":"x","params":{}}})", "Argument \"params\" of echo must be an array"},
      {R"({"cmd":"echo","args":{"sql":"x","params":[],"note":3}})", "Argument \"note\" of echo must be a string or null"},
      {R"({"cmd":"echo","args":[1]})", "Arguments of echo must be a JSON object"},
      {R"({"cmd":"echo","args":)", "Malformed command message"},
      {R"(["echo"])", "Malformed command message"},
      {R"({"args":{}})", "Malformed command message: no command name"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.message);
    Answer a = call(c.message);
    EXPECT_FALSE(a.ok);
    EXPECT_EQ(a.text, c.error);
  }
  EXPECT_EQ(bodyRuns_, 0);
}

TEST_F(BridgeTest, RunsBodiesWithTheirArguments) {
  // "extra" is not a declared argument and is let through, and the optional "note" is left out.
  Answer a = call(R"({"cmd":"echo","args":{"sql":"x","params":[1,"two",null],"extra":true}})");
  EXPECT_TRUE(a.ok);
  EXPECT_EQ(a.text, R"([1,"two",null])");
  EXPECT_TRUE(call(R"({"cmd":"echo","args":{"sql":"x","params":[],"note":null}})").ok);
  // With no "args" at all, a command that declares no arguments still runs.
  EXPECT_EQ(call(R"({"cmd":"on_caller"})").text, R"("caller")");
}

TEST_F(BridgeTest, ManyCallsInFlightAllAnswer) {
  constexpr int kCalls = 500;
  std::vector<std::promise<bool>> done(kCalls);
  for (int i = 0; i < kCalls; ++i) {
    // `i` is captured by value because the loop moves on before the reply comes; call 7 must get
    // "[7]" back, which shows that no answers are swapped.
    bridge_.invoke("echo", Json{{"sql", "x"}, {"params", Json::array({i})}}, [&done, i](CommandResult r) {
      done[i].set_value(r.ok() && r.value() == "[" + std::to_string(i) + "]");
    });
  }
  for (auto& d : done) EXPECT_TRUE(d.get_future().get());
}

}  // namespace
}  // namespace wrenfield::host
