// The opener command as the page reaches it: through the command bridge
// with the desktop capability, launching the fake default handler of
// fake_url_handler.h through GIO.
#include "host/opener/opener_commands.h"

#include <gtest/gtest.h>

#include <future>

#include "host/bridge/command_bridge.h"
#include "host/opener/fake_url_handler.h"
#include "host/opener/gio_url_opener.h"

namespace wrenfield::host {
namespace {

struct Answer {
  bool ok;
  std::string text;
};

class OpenerCommandsTest : public ::testing::Test {
 protected:
  OpenerCommandsTest() : bridge_(desktopCapability(), 2) {
    bridge_.add(openerCommands(std::make_shared<GioUrlOpener>()));
  }

  Answer openUrl(const Json& args) {
    std::promise<Answer> answer;
    bridge_.invoke("opener.open_url", args, [&](CommandResult r) {
      answer.set_value(r.ok() ? Answer{true, r.value()} : Answer{false, r.message()});
    });
    return answer.get_future().get();
  }

  testing::FakeUrlHandler& handler_ = testing::fakeUrlHandler();
  CommandBridge bridge_;
};

TEST_F(OpenerCommandsTest, OpensAnHttpsLink) {
  Answer opened = openUrl({{"url", "https://example.com/docs"}});
  EXPECT_TRUE(opened.ok);
  EXPECT_EQ(opened.text, "null");
  EXPECT_EQ(handler_.nextOpenedUrl(), "https://example.com/docs");
}

TEST_F(OpenerCommandsTest, RefusesWhatItMayNotOpen) {
  Answer refused = openUrl({{"url", "ftp://example.com/file"}});
  EXPECT_FALSE(refused.ok);
  EXPECT_EQ(refused.text, "Only http, https, mailto and tel links can be opened");

  for (const Json& args : {Json::object(), Json{{"url", 5}}, Json{{"url", nullptr}}}) {
    SCOPED_TRACE(args.dump());
    EXPECT_FALSE(openUrl(args).ok);
  }
  // None of these reached the handler.
  ASSERT_TRUE(openUrl({{"url", "https://example.com/after"}}).ok);
  EXPECT_EQ(handler_.nextOpenedUrl(), "https://example.com/after");
}

}  // namespace
}  // namespace wrenfield::host
