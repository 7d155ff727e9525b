// Runs on a private session bus without service directories (see
// CMakeLists.txt): a notification server exists only while a test runs one.
#include "host/notify/libnotify_notifier.h"

#include <gtest/gtest.h>

#include "host/notify/fake_server_process.h"

namespace wrenfield::host {
namespace {

using testing::FakeServerProcess;

using testing::notifyCall;

// Runs the real libnotify backend against a child server process: each test makes a
// LibnotifyNotifier, starts a FakeServerProcess if it needs one, and compares the result of its
// calls with what that server recorded. The scope of the server object decides how long a server
// exists, since its destructor terminates and reaps the child. libnotify's state is process-wide,
// so it carries over between tests even though each has its own notifier.
TEST(LibnotifyNotifier, PermissionFollowsTheServer) {
  LibnotifyNotifier notifier;
  EXPECT_FALSE(notifier.isPermissionGranted());
  EXPECT_EQ(notifier.requestPermission(), "denied");
  {
    FakeServerProcess server;
    ASSERT_TRUE(server.ok());
    EXPECT_TRUE(notifier.isPermissionGranted());
    EXPECT_EQ(notifier.requestPermission(), "granted");
  }
  EXPECT_FALSE(notifier.isPermissionGranted());
  EXPECT_EQ(notifier.requestPermission(), "denied");
}

TEST(LibnotifyNotifier, ShowFailsClearlyWithoutAServer) {
  LibnotifyNotifier notifier;
  Result<void> shown = notifier.show("Wrenfield", "Buy milk");
  ASSERT_FALSE(shown.ok());
  EXPECT_EQ(shown.message(), "Could not show the notification: no notification server is available");
}

TEST(LibnotifyNotifier, DeliversTitleAndBodyAsTheAppWrenfield) {
  FakeServerProcess server;
  ASSERT_TRUE(server.ok());
  LibnotifyNotifier notifier;
  ASSERT_TRUE(notifier.show("Standup", "Buy milk").ok());
  EXPECT_EQ(server.nextNotify(), notifyCall("Wrenfield", "Standup", "Buy milk"));
}

// The desktop's notification server may be restarted while the app runs.
TEST(LibnotifyNotifier, ReachesARestartedServer) {
  LibnotifyNotifier notifier;
  {
    FakeServerProcess first;
    ASSERT_TRUE(first.ok());
    ASSERT_TRUE(notifier.show("Wrenfield", "first").ok());
    EXPECT_EQ(first.nextNotify(), notifyCall("Wrenfield", "Wrenfield", "first"));
  }
  // This is a new process with its own bus connection, while libnotify's proxy may still be bound
  // to the first one. The next call has to get through by way of the second try in
  // serverAnswers().
  FakeServerProcess second;
  ASSERT_TRUE(second.ok());
  EXPECT_TRUE(notifier.isPermissionGranted());
  ASSERT_TRUE(notifier.show("Wrenfield", "second").ok());
  EXPECT_EQ(second.nextNotify(), notifyCall("Wrenfield", "Wrenfield", "second"));
}

// A title with markup characters must read the same on either kind of server.
TEST(LibnotifyNotifier, EscapesTheBodyOnlyForMarkupServers) {
  struct Case {
    bool markup;
    std::string_view delivered;
  };
  constexpr Case kCases[] = {
      {false, "Ann & Bob <3 \u00fcber"},
      {true, "Ann &amp; Bob &lt;3 \u00fcber"},
  };
  for (const Case& c : kCases) {
    SCOPED_TRACE(c.markup ? "body-markup server" : "plain-text server");
    FakeServerProcess server(c.markup);
    ASSERT_TRUE(server.ok());
    LibnotifyNotifier notifier;
    // Both servers get the same input: only the markup one sees & become &amp; and < become &lt;,
    // while the non-ASCII letter passes unchanged.
    ASSERT_TRUE(notifier.show("Wrenfield", "Ann & Bob <3 \u00fcber").ok());
    EXPECT_EQ(server.nextNotify(), notifyCall("Wrenfield", "Wrenfield", c.delivered));
  }
}

TEST(LibnotifyNotifier, RefusesTextTheBusCannotCarry) {
  using namespace std::string_view_literals;
  FakeServerProcess server;
  ASSERT_TRUE(server.ok());
  LibnotifyNotifier notifier;
  // The sv suffix keeps all three bytes of the second text; as a plain literal it would end at the
  // NUL and become the valid "a". In the first, \xe9 opens a multi-byte sequence that never
  // continues.
  for (std::string_view bad : {"caf\xe9"sv, "a\0b"sv}) {
    EXPECT_EQ(notifier.show("Wrenfield", bad).message(),
              "Could not show the notification: the text is not valid UTF-8");
    EXPECT_EQ(notifier.show(bad, "Buy milk").message(),
              "Could not show the notification: the text is not valid UTF-8");
  }
  // Nothing of the refused calls reached the server.
  ASSERT_TRUE(notifier.show("Wrenfield", "Buy milk").ok());
  // Lines are read in the order the server wrote them, so a refused call that got through would
  // turn up here first.
  EXPECT_EQ(server.nextNotify(), notifyCall("Wrenfield", "Wrenfield", "Buy milk"));
}

}  // namespace
}  // namespace wrenfield::host
