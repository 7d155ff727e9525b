// host/fetch/http_fetch_test.cc
//
// HttpFetch against a real HTTP server on loopback.
#include "host/fetch/http_fetch.h"

#include <arpa/inet.h>
#include <fcntl.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cstdlib>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "host/fetch/fetch_test_support.h"

namespace wrenfield::host {
namespace {

using ::testing::HasSubstr;
using ::testing::IsEmpty;
using testing::Gate;
using testing::LoopbackServer;

UrlScope testScope() { return UrlScope("sync.example.com", "ts.net"); }

FetchRequest get(std::string url) { return FetchRequest{"GET", std::move(url), {}, std::nullopt}; }

std::string fieldValue(const std::vector<HttpField>& fields, std::string_view name) {
  for (const HttpField& f : fields) {
    if (f.name == name) return f.value;
  }
  return "(none)";
}

// A TCP socket on a free loopback port that is bound but never accepts, or
// (listening) accepts nothing on its own: the test looks at it afterwards.
class BareSocket {
 public:
  explicit BareSocket(bool listening) : fd_(::socket(AF_INET, SOCK_STREAM | SOCK_NONBLOCK, 0)) {
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    ::bind(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address);
    if (listening) ::listen(fd_, 8);
    socklen_t length = sizeof address;
    ::getsockname(fd_, reinterpret_cast<sockaddr*>(&address), &length);
    port_ = ntohs(address.sin_port);
  }
  ~BareSocket() { ::close(fd_); }
  std::uint16_t port() const { return port_; }
  bool hasPendingConnection() const {
    int accepted = ::accept(fd_, nullptr, nullptr);
    if (accepted >= 0) ::close(accepted);
    return accepted >= 0;
  }

 private:
  int fd_;
  std::uint16_t port_ = 0;
};

TEST(HttpFetch, SendsHeadersAndReturnsStatusHeadersAndBody) {
  LoopbackServer server([](const http_server::Request&) {
    return http_server::Response{200, {{"X-Reply", "yes"}, {"Set-Thing", "a"}, {"Set-Thing", "b"}}, "hello"};
  });
  HttpFetch fetch(testScope());
  FetchRequest request = get(server.url("/greet?who=me"));
  request.headers = {{"Authorization", "Bearer t0ken"}, {"X-Empty", ""}};

  Result<FetchResponse> response = fetch.fetch(request);
  ASSERT_TRUE(response.ok()) << response.message();
  EXPECT_EQ(response->status, 200);
  EXPECT_EQ(response->body, "hello");
  EXPECT_EQ(fieldValue(response->headers, "x-reply"), "yes");
  EXPECT_EQ(fieldValue(response->headers, "content-length"), "5");

  auto seen = server.requests();
  ASSERT_EQ(seen.size(), 1u);
  EXPECT_EQ(seen[0].method, "GET");
  EXPECT_EQ(seen[0].target, "/greet?who=me");
  EXPECT_EQ(seen[0].header("authorization").value_or("(none)"), "Bearer t0ken");
  EXPECT_EQ(seen[0].header("x-empty").value_or("(none)"), "");
}

TEST(HttpFetch, SendsEachMethodWithItsBody) {
  struct Case {
    std::string method;
    std::optional<std::string> body;
    std::string bodySeen;
  };
  const Case cases[] = {
      {"POST", R"({"changes":[],"cursor":null})", R"({"changes":[],"cursor":null})"},
      {"POST", std::nullopt, ""},
      {"PUT", std::string(2 * 1024 * 1024, 'x'), std::string(2 * 1024 * 1024, 'x')},
      {"PATCH", std::string("a\0b", 3), std::string("a\0b", 3)},
      {"DELETE", std::nullopt, ""},
  };
  LoopbackServer server([](const http_server::Request& r) { return http_server::Response{200, {}, "ok"}; });
  HttpFetch fetch(testScope());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.method);
    Result<FetchResponse> response = fetch.fetch(FetchRequest{c.method, server.url("/sync"), {}, c.body});
    ASSERT_TRUE(response.ok()) << response.message();
    http_server::Request seen = server.requests().back();
    EXPECT_EQ(seen.method, c.method);
    EXPECT_EQ(seen.body, c.bodySeen);
    EXPECT_FALSE(seen.header("expect").has_value());  // large bodies go out without a pause
  }
  EXPECT_EQ(server.requests().size(), std::size(cases));
}

TEST(HttpFetch, ReturnsErrorStatusesAsResponses) {
  LoopbackServer server([](const http_server::Request& r) {
    return http_server::Response{std::stoi(r.target.substr(1)), {}, R"({"reason":"invalid_change"})"};
  });
  HttpFetch fetch(testScope());
  for (int status : {400, 404, 413, 500, 503}) {
    SCOPED_TRACE(status);
    Result<FetchResponse> response = fetch.fetch(get(server.url("/" + std::to_string(status))));
    ASSERT_TRUE(response.ok()) << response.message();
    EXPECT_EQ(response->status, status);
    EXPECT_EQ(response->body, R"({"reason":"invalid_change"})");
  }
}

TEST(HttpFetch, DoesNotFollowRedirects) {
  LoopbackServer server([](const http_server::Request&) {
    return http_server::Response{302, {{"Location", "http://localhost:1/elsewhere"}}, ""};
  });
  HttpFetch fetch(testScope());
  Result<FetchResponse> response = fetch.fetch(get(server.url("/")));
  ASSERT_TRUE(response.ok()) << response.message();
  EXPECT_EQ(response->status, 302);
  EXPECT_EQ(server.requests().size(), 1u);
}

TEST(HttpFetch, ReachesThisMachineDirectlyWhateverProxyTheEnvironmentNames) {
  BareSocket deadProxy(/*listening=*/false);
  LoopbackServer server([](const http_server::Request&) { return http_server::Response{200, {}, "direct"}; });
  HttpFetch fetch(testScope());
  ::setenv("http_proxy", ("http://127.0.0.1:" + std::to_string(deadProxy.port())).c_str(), 1);
  Result<FetchResponse> response = fetch.fetch(get(server.url("/")));
  ::unsetenv("http_proxy");
  ASSERT_TRUE(response.ok()) << response.message();
  EXPECT_EQ(response->body, "direct");
}

TEST(HttpFetch, RefusesUnsafeRequestsBeforeConnecting) {
  struct Case {
    std::string name;
    FetchRequest request;
    std::string error;
  };
  LoopbackServer server([](const http_server::Request&) { return http_server::Response{}; });
  std::string url = server.url("/");
  auto withField = [&](std::string name, std::string value) {
    return FetchRequest{"GET", url, {{std::move(name), std::move(value)}}, std::nullopt};
  };
  const Case cases[] = {
      {"CR LF in a value", withField("X-A", "1\r\nX-Injected: 2"), "Invalid header field: X-A"},
      {"NUL in a value", withField("X-A", std::string("1\0", 2)), "Invalid header field: X-A"},
      {"space in a name", withField("X A", "1"), "Invalid header field: X A"},
      {"colon in a name", withField("X-A:", "1"), "Invalid header field: X-A:"},
      {"empty name", withField("", "1"), "Invalid header field: "},
      {"method with a space", {"GET / HTTP/1.1\r\nX:", url, {}, std::nullopt},
       "Invalid HTTP method: GET / HTTP/1.1\r\nX:"},
      {"empty method", {"", url, {}, std::nullopt}, "Invalid HTTP method: "},
      {"GET with a body", {"GET", url, {}, "x"}, "A GET request cannot have a body"},
  };
  HttpFetch fetch(testScope());
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    Result<FetchResponse> response = fetch.fetch(c.request);
    ASSERT_FALSE(response.ok());
    EXPECT_EQ(response.message(), c.error);
  }
  EXPECT_THAT(server.requests(), IsEmpty());
}

TEST(HttpFetch, RefusesUrlsOutsideTheScopeWithoutConnecting) {
  BareSocket listener(/*listening=*/true);
  std::string port = std::to_string(listener.port());
  HttpFetch fetch(testScope());
  for (std::string url : {"https://127.0.0.1:" + port + "/", "http://localhost.:" + port + "/",
                          "http://user@127.0.0.1:" + port + "/", "http://127.1:" + port + "/",
                          "http://%31%32%37.0.0.1:" + port + "/"}) {
    SCOPED_TRACE(url);
    Result<FetchResponse> response = fetch.fetch(get(url));
    ASSERT_FALSE(response.ok());
    EXPECT_EQ(response.message(), "URL is outside the allowed scope: " + url);
  }
  EXPECT_FALSE(listener.hasPendingConnection());
}

TEST(HttpFetch, ReportsARefusedConnection) {
  BareSocket closed(/*listening=*/false);
  HttpFetch fetch(testScope());
  Result<FetchResponse> response = fetch.fetch(get("http://127.0.0.1:" + std::to_string(closed.port()) + "/"));
  ASSERT_FALSE(response.ok());
  EXPECT_THAT(response.message(), ::testing::StartsWith("Request failed: "));
  EXPECT_THAT(response.message(), HasSubstr("Couldn't connect to server"));
}

TEST(HttpFetch, TimesOutOnAStalledServer) {
  Gate gate;
  LoopbackServer server([&](const http_server::Request&) {
    gate.pass();
    return http_server::Response{};
  });
  HttpFetch fetch(testScope());
  FetchRequest request = get(server.url("/stall"));
  request.timeoutMs = 50;
  Result<FetchResponse> response = fetch.fetch(request);
  gate.open();
  ASSERT_FALSE(response.ok());
  EXPECT_EQ(response.message(), "Request timed out after 50 ms");
}

TEST(HttpFetch, CancelEndsARunningRequest) {
  Gate gate;
  LoopbackServer server([&](const http_server::Request&) {
    gate.pass();
    return http_server::Response{};
  });
  HttpFetch fetch(testScope());
  std::optional<Result<FetchResponse>> response;
  std::thread worker([&] { response.emplace(fetch.fetch(get(server.url("/slow")), FetchId{7})); });
  gate.waitForArrival();
  fetch.cancel(8);  // another id: no effect on this request
  fetch.cancel(7);
  worker.join();
  gate.open();
  ASSERT_FALSE(response->ok());
  EXPECT_EQ(response->message(), "Request cancelled");
}

TEST(HttpFetch, CancelThatOvertakesItsRequestStillCancelsIt) {
  LoopbackServer server([](const http_server::Request&) { return http_server::Response{}; });
  HttpFetch fetch(testScope());
  fetch.cancel(3);

  Result<FetchResponse> cancelled = fetch.fetch(get(server.url("/a")), FetchId{3});
  ASSERT_FALSE(cancelled.ok());
  EXPECT_EQ(cancelled.message(), "Request cancelled");
  EXPECT_THAT(server.requests(), IsEmpty());
  EXPECT_TRUE(fetch.fetch(get(server.url("/b")), FetchId{4}).ok());
}

}  // namespace
}  // namespace wrenfield::host
