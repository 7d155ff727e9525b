// The notification commands as the page reaches them: through the command
// bridge with the desktop capability, against the real libnotify backend on
// a private session bus (see CMakeLists.txt).
#include "host/notify/notify_commands.h"

#include <gtest/gtest.h>

#include <future>

#include "host/bridge/command_bridge.h"
#include "host/notify/fake_server_process.h"
#include "host/notify/libnotify_notifier.h"

namespace wrenfield::host {
namespace {

using testing::FakeServerProcess;
using testing::notifyCall;

// Sends the commands through a real CommandBridge to the libnotify backend and checks the reply
// text as well as what the fake server recorded. The fixture builds a new bridge and notifier for
// each test, and call() turns the asynchronous invoke into a blocking one that returns an Answer.
// On success the text is the handler's JSON, on failure the plain error message.
struct Answer {
  bool ok;
  std::string text;
};

class NotifyCommandsTest : public ::testing::Test {
 protected:
  NotifyCommandsTest() : bridge_(desktopCapability(), 2) {
    bridge_.add(notifyCommands(std::make_shared<LibnotifyNotifier>()));
  }

  Answer call(std::string_view name, const Json& args = Json::object()) {
    std::promise<Answer> answer;
    // The callback writes to a local by reference, so call() must not return before the value is
    // set; the get() below waits for that. There is no time limit, so a callback that never came
    // would hang the test, and a second one would make set_value throw.
    bridge_.invoke(name, args, [&](CommandResult r) {
      answer.set_value(r.ok() ? Answer{true, r.value()} : Answer{false, r.message()});
    });
    return answer.get_future().get();
  }

  CommandBridge bridge_;
};

TEST_F(NotifyCommandsTest, GrantAndNotifyWhenAServerAnswers) {
  FakeServerProcess server;
  ASSERT_TRUE(server.ok());

  EXPECT_EQ(call("notification.is_permission_granted").text, "true");
  EXPECT_EQ(call("notification.request_permission").text, "\"granted\"");
  Answer shown = call("notification.notify", {{"title", "Wrenfield"}, {"body", "Buy milk"}});
  EXPECT_TRUE(shown.ok);
  EXPECT_EQ(shown.text, "null");
  EXPECT_EQ(server.nextNotify(), notifyCall("Wrenfield", "Wrenfield", "Buy milk"));
}

TEST_F(NotifyCommandsTest, NotifyNeedsATitleAndABodyText) {
  FakeServerProcess server;
  ASSERT_TRUE(server.ok());
  // In turn: no body, no title, a number as body, and null as title. A present key is therefore
  // not enough; its value must be a string.
  const Json kBadArgs[] = {
      {{"title", "Wrenfield"}},
      {{"body", "Buy milk"}},
      {{"title", "Wrenfield"}, {"body", 5}},
      {{"title", nullptr}, {"body", "Buy milk"}},
  };
  for (const Json& args : kBadArgs) {
    SCOPED_TRACE(args.dump());
    EXPECT_FALSE(call("notification.notify", args).ok);
  }
  // The refused calls never reached the server.
  ASSERT_TRUE(call("notification.notify", {{"title", "Wrenfield"}, {"body", "Buy milk"}}).ok);
  // The first recorded line belongs to the valid call, so none of the four before it produced a
  // Notify.
  EXPECT_EQ(server.nextNotify(), notifyCall("Wrenfield", "Wrenfield", "Buy milk"));
}

TEST_F(NotifyCommandsTest, DenyAndFailWithoutAServer) {
  EXPECT_EQ(call("notification.is_permission_granted").text, "false");
  EXPECT_EQ(call("notification.request_permission").text, "\"denied\"");
  Answer shown = call("notification.notify", {{"title", "Wrenfield"}, {"body", "Buy milk"}});
  EXPECT_FALSE(shown.ok);
  EXPECT_EQ(shown.text, "Could not show the notification: no notification server is available");
}

}  // namespace
}  // namespace wrenfield::host
