// Real launches through GIO, with a fake default handler that records the
// URL it was started with (see fake_url_handler.h).
#include "host/opener/gio_url_opener.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/opener/fake_url_handler.h"

namespace wrenfield::host {
namespace {

using ::testing::StartsWith;
using testing::FakeUrlHandler;
using testing::fakeUrlHandler;

class GioUrlOpenerTest : public ::testing::Test {
 protected:
  FakeUrlHandler& handler_ = fakeUrlHandler();
  GioUrlOpener opener_;
};

TEST_F(GioUrlOpenerTest, HandsTheUrlToTheDefaultHandler) {
  for (std::string_view url : {"https://example.com/a?b=c#d", "HTTP://Example.com/"}) {
    SCOPED_TRACE(url);
    ASSERT_TRUE(opener_.open(url).ok());
    EXPECT_EQ(handler_.nextOpenedUrl(), url);
  }
}

// The fake handler is the default for ftp too, so a launch would show.
TEST_F(GioUrlOpenerTest, RefusesOtherSchemesWithoutLaunching) {
  for (std::string_view url : {"ftp://example.com/file", "file:///etc/passwd", " https://example.com/"}) {
    SCOPED_TRACE(url);
    EXPECT_EQ(opener_.open(url).message(), "Only http, https, mailto and tel links can be opened");
  }
  ASSERT_TRUE(opener_.open("https://example.com/after").ok());
  EXPECT_EQ(handler_.nextOpenedUrl(), "https://example.com/after");
}

TEST_F(GioUrlOpenerTest, ReportsASchemeWithoutAHandler) {
  Result<void> opened = opener_.open("tel:+1-555-0100");
  ASSERT_FALSE(opened.ok());
  EXPECT_THAT(opened.message(), StartsWith("Could not open tel:+1-555-0100: "));
}

}  // namespace
}  // namespace wrenfield::host
