// host/fetch/fetch_commands_test.cc
//
// The two commands as the bridge calls them (arguments already type-checked),
// against a real HTTP server on loopback.
#include "host/fetch/fetch_commands.h"

#include <future>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/fetch/fetch_test_support.h"

namespace wrenfield::host {
namespace {

using testing::Gate;
using testing::LoopbackServer;

// One HttpFetch serves both commands of a test, so a cancel can reach a running fetch. The tests
// also rely on the scope admitting loopback URLs, though neither name passed to it is a loopback
// address.
class FetchCommands : public ::testing::Test {
 protected:
  FetchCommands()
      : commands_(fetchCommands(std::make_shared<HttpFetch>(UrlScope("sync.example.com", "ts.net")))) {}

  // Runs the command's body and blocks until it has answered; `answer` is captured by reference
  // and must outlive that callback. RunOn is not consulted, so a test that needs two commands at
  // once starts its own thread.
  CommandResult call(std::string_view name, const Json& args) {
    for (const Command& command : commands_) {
      if (command.name != name) continue;
      std::promise<CommandResult> answer;
      command.body(args, [&](CommandResult result) { answer.set_value(std::move(result)); });
      return answer.get_future().get();
    }
    return fail("no such command");
  }

  std::vector<Command> commands_;
};

TEST_F(FetchCommands, AnswersWithStatusHeadersAndBodyAsJson) {
  LoopbackServer server([](const http_server::Request& r) {
    return http_server::Response{
        201, {{"X-Twice", "a"}, {"X-Twice", "b"}}, "quote \" newline \n caf\xc3\xa9 bad \xff\xfe end"};
  });
  Json args = {{"id", 1},
               {"method", "POST"},
               {"url", server.url("/sync")},
               {"headers", {{"content-type", "application/json"}, {"Authorization", "Bearer s3cret"}}},
               {"body", R"({"changes":[]})"}};

  CommandResult result = call("http.fetch", args);
  ASSERT_TRUE(result.ok()) << result.message();
  Json answer = Json::parse(*result);
  EXPECT_EQ(answer.at("status"), 201);
  // The two bytes of the é are valid UTF-8 and survive. 0xFF and 0xFE are each replaced on their
  // own, hence two U+FFFD (EF BF BD) in a row.
  EXPECT_EQ(answer.at("body"), "quote \" newline \n caf\xc3\xa9 bad \xef\xbf\xbd\xef\xbf\xbd end");
  EXPECT_EQ(answer.at("headers").at("x-twice"), "a, b");
  // Holds only while Json keeps insertion order; sorted keys would start with "body".
  EXPECT_EQ(std::vector<std::string>({"status", "headers", "body"}),
            std::vector<std::string>({answer.begin().key(), std::next(answer.begin()).key(),
                                      std::next(answer.begin(), 2).key()}));

  http_server::Request seen = server.requests().at(0);
  EXPECT_EQ(seen.body, R"({"changes":[]})");
  EXPECT_EQ(seen.header("Content-Type").value_or(""), "application/json");
  EXPECT_EQ(seen.header("Authorization").value_or(""), "Bearer s3cret");
}

TEST_F(FetchCommands, TakesANullBodyAsNone) {
  LoopbackServer server([](const http_server::Request&) { return http_server::Response{204, {}, ""}; });
  CommandResult result = call("http.fetch", {{"id", 2}, {"method", "GET"}, {"url", server.url("/")},
                                             {"headers", Json::object()}, {"body", nullptr}});
  ASSERT_TRUE(result.ok()) << result.message();
  Json answer = Json::parse(*result);
  EXPECT_EQ(answer.at("status"), 204);
  EXPECT_EQ(answer.at("body"), "");
  http_server::Request seen = server.requests().at(0);
  EXPECT_EQ(seen.method, "GET");
  // A null body must not turn into an empty one: the request would then count as having a body,
  // and a GET with a body is refused before it is sent.
  EXPECT_FALSE(seen.header("content-length").has_value());
}

TEST_F(FetchCommands, RefusesArgumentsTheBridgeCannotCheck) {
  LoopbackServer server([](const http_server::Request&) { return http_server::Response{}; });
  // Valid as it stands, so each refusal below comes from the one key its case replaces.
  Json base = {{"id", 3}, {"method", "GET"}, {"url", server.url("/")}, {"headers", Json::object()}};
  struct Case {
    std::string name;
    Json patch;
    std::string error;
  };
  const Case cases[] = {
      {"number header", {{"headers", {{"X-N", 5}}}}, "Header \"X-N\" of http.fetch must be a string"},
      {"null header", {{"headers", {{"X-N", nullptr}}}}, "Header \"X-N\" of http.fetch must be a string"},
      {"CR LF in a header", {{"headers", {{"X-N", "a\r\nb: c"}}}}, "Invalid header field: X-N"},
      {"fractional id", {{"id", 1.5}}, "Argument \"id\" of http.fetch must be an integer"},
      {"out of scope", {{"url", "http://example.com/"}}, "URL is outside the allowed scope: http://example.com/"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Json args = base;
    // update() replaces a top-level key whole, so a case's "headers" takes the place of the empty
    // object. Working on a copy keeps one case's patch out of the next.
    args.update(c.patch);
    CommandResult result = call("http.fetch", args);
    ASSERT_FALSE(result.ok());
    // The refusals come from different layers: requestOf rejects the non-string values, requestId
    // the fraction, and HttpFetch the line break and the URL.
    EXPECT_EQ(result.message(), c.error);
  }
  EXPECT_TRUE(server.requests().empty());
}

TEST_F(FetchCommands, HoldsTheTimeoutToAtLeastOneMillisecond) {
  // Declared before the server, so it is destroyed after it; the handler holds a reference to the
  // gate.
  Gate gate;
  LoopbackServer server([&](const http_server::Request&) {
    gate.pass();
    return http_server::Response{};
  });
  // -5 is clamped to 1 ms. The handler is held at the gate, so no answer can arrive before the
  // time-out.
  CommandResult result = call("http.fetch", {{"id", 4}, {"method", "GET"}, {"url", server.url("/")},
                                             {"headers", Json::object()}, {"timeoutMs", -5}});
  // Opened ahead of the assertions, because a failing ASSERT returns at once and would leave a
  // waiting handler stuck. A handler that arrives later passes straight through, as the gate stays
  // open.
  gate.open();
  ASSERT_FALSE(result.ok());
  EXPECT_EQ(result.message(), "Request timed out after 1 ms");
}

TEST_F(FetchCommands, CancelEndsTheRequestWithThatId) {
  Gate gate;
  LoopbackServer server([&](const http_server::Request&) {
    gate.pass();
    return http_server::Response{};
  });
  // Written by the worker and read only after join(), so it needs no lock.
  std::optional<CommandResult> fetched;
  std::thread worker([&] {
    // Sent as 5.0 here and cancelled as 5 below: both convert to the same FetchId.
    fetched.emplace(call("http.fetch", {{"id", 5.0}, {"method", "GET"}, {"url", server.url("/")},
                                        {"headers", Json::object()}}));
  });
  // Once the handler has been reached the transfer is certainly running, so the cancel takes the
  // running_ path in HttpFetch instead of being remembered for a later start.
  gate.waitForArrival();
  CommandResult cancelled = call("http.fetch_cancel", {{"id", 5}});
  // Joined while the gate is still closed, so the fetch cannot have ended through a normal answer.
  // Opening the gate first would let the response race the cancel.
  worker.join();
  gate.open();

  ASSERT_TRUE(cancelled.ok());
  EXPECT_EQ(*cancelled, "null");
  ASSERT_FALSE(fetched->ok());
  EXPECT_EQ(fetched->message(), "Request cancelled");
  EXPECT_EQ(*call("http.fetch_cancel", {{"id", 5}}), "null");  // finished: not an error
}

}  // namespace
}  // namespace wrenfield::host
