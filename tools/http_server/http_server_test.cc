// tools/http_server/http_server_test.cc
//
// The server on a real loopback socket, driven by a raw client so the tests
// control every byte (pipelining, malformed heads, half-sent bodies).
#include "tools/http_server/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <sys/time.h>
#include <unistd.h>

#include <atomic>
#include <condition_variable>
#include <mutex>
#include <stdexcept>
#include <string>
#include <thread>

#include <gmock/gmock.h>
#include <gtest/gtest.h>

namespace wrenfield::http_server {
namespace {

using ::testing::HasSubstr;
using ::testing::Not;
using ::testing::StartsWith;

// A blocking client socket. The receive time-out only keeps a broken server
// from hanging the run; no test depends on it.
class RawClient {
 public:
  // A failed connect is only recorded; tests that care ask connected().
  explicit RawClient(std::uint16_t port) : fd_(::socket(AF_INET, SOCK_STREAM, 0)) {
    timeval safety{30, 0};
    ::setsockopt(fd_, SOL_SOCKET, SO_RCVTIMEO, &safety, sizeof safety);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_port = htons(port);
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    connected_ = ::connect(fd_, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
  }
  ~RawClient() { ::close(fd_); }

  bool connected() const { return connected_; }

  void send(std::string_view bytes) {
    // One send() may take only part of the bytes. A failure ends the loop quietly, because the
    // server may refuse a request and close before reading all of it; the test then judges the
    // response. MSG_NOSIGNAL keeps such a close from killing the process with SIGPIPE.
    while (!bytes.empty()) {
      ssize_t n = ::send(fd_, bytes.data(), bytes.size(), MSG_NOSIGNAL);
      if (n <= 0) return;
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
  }

  // The next whole response (head and Content-Length body), or what came
  // before the server closed.
  std::string readResponse() {
    // One receive may bring in more than one response. Whatever lies past the current one stays in
    // `buffer_` for the next call, which is what makes reading pipelined answers work.
    std::size_t headEnd;
    while ((headEnd = buffer_.find("\r\n\r\n")) == std::string::npos) {
      if (!receive()) return take(buffer_.size());
    }
    std::size_t length = 0;
    // The position check keeps the same text in a body, or in a later response, from being taken
    // for this head's field. The 16 skips "Content-Length: ", and stoul stops at the CR. Without
    // the field the length stays 0, so a "100 Continue" ends at its empty line.
    if (std::size_t at = buffer_.find("Content-Length: "); at != std::string::npos && at < headEnd) {
      length = std::stoul(buffer_.substr(at + 16));
    }
    while (buffer_.size() < headEnd + 4 + length) {
      if (!receive()) break;
    }
    // If the server closed early, the buffer is shorter than announced and the part that did
    // arrive is returned.
    return take(std::min(buffer_.size(), headEnd + 4 + length));
  }

  // Everything until the server closes the connection.
  std::string readToEnd() {
    while (receive()) {
    }
    return take(buffer_.size());
  }

 private:
  bool receive() {
    char chunk[4096];
    ssize_t n = ::recv(fd_, chunk, sizeof chunk, 0);
    // A close, an error and the receive time-out all look the same to callers: no more bytes.
    if (n <= 0) return false;
    buffer_.append(chunk, static_cast<std::size_t>(n));
    return true;
  }

  std::string take(std::size_t count) {
    std::string out = buffer_.substr(0, count);
    buffer_.erase(0, count);
    return out;
  }

  int fd_;
  bool connected_ = false;
  std::string buffer_;
};

int statusOf(const std::string& response) {
  // In "HTTP/1.1 200 OK" the status takes up positions 9 to 11. An empty or cut-off response gives
  // 0, so the comparison fails cleanly instead of throwing.
  return response.size() > 12 ? std::stoi(response.substr(9, 3)) : 0;
}

std::string bodyOf(const std::string& response) {
  std::size_t headEnd = response.find("\r\n\r\n");
  return headEnd == std::string::npos ? "" : response.substr(headEnd + 4);
}

// Answers with what it saw of the request, so the client can check it.
Response echo(const Request& request) {
  // Looks up "X-TEST" while the client sends "x-test", so a "yes" in the answer also proves that
  // letter case is ignored. "-" marks an absent field.
  std::string seen = request.method + " " + request.target + " x-test=" +
                     std::string(request.header("X-TEST").value_or("-")) + " body=" + request.body;
  return Response{200, {{"Content-Type", "text/plain"}}, seen};
}

std::unique_ptr<Server> startServer(Handler handler, Limits limits = {}) {
  // Port 0 gives each server a free port of its own, so tests running side by side don't collide.
  auto server = Server::start(0, std::move(handler), limits);
  // Throwing fails the calling test at once, before it could use a server that isn't there.
  if (!server.ok()) throw std::runtime_error(server.message());
  return std::move(server).value();
}

// Both requests go out in one send, and "hello" runs straight into the next "GET". Only
// Content-Length separates them, so the server has to stop the body after 5 bytes and keep the
// rest for the second request.
TEST(HttpServer, AnswersPipelinedAndLaterRequestsOnOneConnection) {
  auto server = startServer(echo);
  RawClient client(server->port());
  ASSERT_TRUE(client.connected());

  client.send(
      "POST /invoke?x=1 HTTP/1.1\r\nHost: a\r\nx-test: yes\r\nContent-Length: 5\r\n\r\nhello"
      "GET /second HTTP/1.1\r\nHost: a\r\n\r\n");
  std::string first = client.readResponse();
  std::string second = client.readResponse();
  EXPECT_EQ(statusOf(first), 200);
  EXPECT_THAT(first, HasSubstr("Connection: keep-alive\r\n"));
  EXPECT_EQ(bodyOf(first), "POST /invoke?x=1 x-test=yes body=hello");
  EXPECT_EQ(bodyOf(second), "GET /second x-test=- body=");

  // Sent after both answers were read, to show that the connection outlived them. "Connection:
  // close" makes the server hang up, which is what ends readToEnd().
  client.send("GET /third HTTP/1.1\r\nHost: a\r\nConnection: close\r\n\r\n");
  std::string third = client.readToEnd();
  EXPECT_THAT(third, HasSubstr("Connection: close\r\n"));
  EXPECT_EQ(bodyOf(third), "GET /third x-test=- body=");
}

TEST(HttpServer, RefusesMalformedAndOversizedRequestsWithoutCallingTheHandler) {
  struct Case {
    std::string name;
    std::string request;
    int status;
  };
  // Sizes are chosen against the 1024-byte limits set below: the 2000-byte field breaks the head
  // limit with or without a final empty line, and 1025 is one byte over the body limit. The huge
  // length is refused for its number of digits, before any conversion.
  const Case cases[] = {
      {"header too large", "GET / HTTP/1.1\r\nX-Big: " + std::string(2000, 'a') + "\r\n\r\n", 431},
      {"header never ends", "GET / HTTP/1.1\r\nX-Big: " + std::string(2000, 'a'), 431},
      {"body too large", "POST / HTTP/1.1\r\nContent-Length: 1025\r\n\r\n", 413},
      {"huge length", "POST / HTTP/1.1\r\nContent-Length: 99999999999999999999999\r\n\r\n", 413},
      {"chunked body", "POST / HTTP/1.1\r\nTransfer-Encoding: chunked\r\n\r\n5\r\nhello\r\n0\r\n\r\n", 501},
      {"conflicting lengths", "POST / HTTP/1.1\r\nContent-Length: 1\r\nContent-Length: 2\r\n\r\nab", 400},
      {"signed length", "POST / HTTP/1.1\r\nContent-Length: +1\r\n\r\na", 400},
      {"bare LF in a field", "GET / HTTP/1.1\r\nX-A: 1\nX-B: 2\r\n\r\n", 400},
      {"folded field", "GET / HTTP/1.1\r\nX-A: 1\r\n  more\r\n\r\n", 400},
      {"space in field name", "GET / HTTP/1.1\r\nX A: 1\r\n\r\n", 400},
      {"no target", "GET HTTP/1.1\r\n\r\n", 400},
      {"unknown version", "GET / HTTP/2.0\r\n\r\n", 505},
      {"not HTTP", "HELLO\r\n\r\n", 400},
  };
  // Atomic because the handler runs on connection threads. It is declared before the server, so it
  // is still there when the server's destructor joins those threads.
  std::atomic<int> handled{0};
  Limits limits;
  limits.maxHeaderBytes = 1024;
  limits.maxBodyBytes = 1024;
  auto server = startServer(
      [&](const Request& request) {
        ++handled;
        return echo(request);
      },
      limits);

  // A refusal closes the connection, so each case needs a client of its own.
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    RawClient client(server->port());
    client.send(c.request);
    std::string response = client.readToEnd();
    EXPECT_EQ(statusOf(response), c.status);
    EXPECT_THAT(response, HasSubstr("Connection: close\r\n"));
  }
  EXPECT_EQ(handled.load(), 0);
}

TEST(HttpServer, ShapesSpecialAnswers) {
  // Each target triggers one special case: an escaping exception, a field value with a line break,
  // an answer without a body, and a handler that sets a wrong Content-Length.
  auto server = startServer([](const Request& request) -> Response {
    if (request.target == "/throws") throw std::runtime_error("boom");
    if (request.target == "/split") return Response{200, {{"X-Evil", "a\r\nSet-Cookie: b"}}, ""};
    if (request.target == "/empty") return Response{204, {}, ""};
    return Response{200, {{"Content-Length", "999"}}, "twelve bytes"};
  });
  // Asks for the connection to be closed, as readToEnd() would otherwise wait for the idle limit.
  auto ask = [&](std::string_view method, std::string_view target) {
    RawClient client(server->port());
    client.send(std::string(method) + " " + std::string(target) + " HTTP/1.1\r\nConnection: close\r\n\r\n");
    return client.readToEnd();
  };

  std::string head = ask("HEAD", "/");
  // "twelve bytes" is 12 characters long. The server's own count replaces the handler's 999, and
  // HEAD reports it although no body follows.
  EXPECT_THAT(head, HasSubstr("Content-Length: 12\r\n"));
  EXPECT_THAT(head, Not(HasSubstr("999")));
  EXPECT_EQ(bodyOf(head), "");
  EXPECT_EQ(bodyOf(ask("GET", "/")), "twelve bytes");
  EXPECT_EQ(statusOf(ask("GET", "/throws")), 500);
  std::string split = ask("GET", "/split");
  EXPECT_EQ(statusOf(split), 500);
  // The whole response is replaced by a 500, so no piece of the handler's value may show up.
  EXPECT_THAT(split, Not(HasSubstr("Set-Cookie")));
  std::string empty = ask("GET", "/empty");
  EXPECT_THAT(empty, StartsWith("HTTP/1.1 204 No Content\r\n"));
  EXPECT_THAT(empty, Not(HasSubstr("Content-Length")));
}

TEST(HttpServer, SendsContinueBeforeReadingAnAnnouncedBody) {
  auto server = startServer(echo);
  RawClient client(server->port());
  client.send("PUT /x HTTP/1.1\r\nExpect: 100-continue\r\nContent-Length: 4\r\n\r\n");
  // The body is held back until the interim answer has arrived. A server that waited for the body
  // first would leave both sides waiting, and this read would come back empty after the time-out.
  EXPECT_EQ(client.readResponse(), "HTTP/1.1 100 Continue\r\n\r\n");
  client.send("data");
  EXPECT_EQ(bodyOf(client.readResponse()), "PUT /x x-test=- body=data");
}

TEST(HttpServer, SlowHandlerHoldsUpOnlyItsOwnConnection) {
  // These four are declared before the server because the handler uses them by reference; the
  // server is destroyed first and joins its threads while they still exist.
  std::mutex mutex;
  std::condition_variable changed;
  bool slowStarted = false;
  bool released = false;
  auto server = startServer([&](const Request& request) {
    if (request.target == "/slow") {
      std::unique_lock lock(mutex);
      slowStarted = true;
      changed.notify_all();
      changed.wait(lock, [&] { return released; });
    }
    return echo(request);
  });

  std::string slowResponse;
  // Needs a thread of its own, since readResponse() blocks until the handler is released.
  std::thread slowClient([&] {
    RawClient client(server->port());
    client.send("GET /slow HTTP/1.1\r\n\r\n");
    slowResponse = client.readResponse();
  });
  {
    std::unique_lock lock(mutex);
    // Makes sure the slow request is inside the handler before the fast one is sent; otherwise the
    // test could pass without any overlap.
    changed.wait(lock, [&] { return slowStarted; });
  }

  RawClient fast(server->port());
  fast.send("GET /fast HTTP/1.1\r\n\r\n");
  // `released` is still false here, so this answer can only arrive if the waiting handler does not
  // block other connections.
  EXPECT_EQ(bodyOf(fast.readResponse()), "GET /fast x-test=- body=");
  {
    std::lock_guard lock(mutex);
    released = true;
  }
  changed.notify_all();
  // After the join, `slowResponse` can be read without a lock.
  slowClient.join();
  EXPECT_EQ(bodyOf(slowResponse), "GET /slow x-test=- body=");
}

TEST(HttpServer, StopClosesIdleKeptAliveConnections) {
  auto server = startServer(echo);
  RawClient idle(server->port());
  idle.send("GET / HTTP/1.1\r\n\r\n");
  // Reading the complete answer first means the connection is idle, not in the middle of a
  // request, when stop() is called.
  ASSERT_EQ(statusOf(idle.readResponse()), 200);

  server->stop();
  EXPECT_EQ(idle.readToEnd(), "");  // closed by the server, nothing more sent
  server->stop();                   // a second stop is harmless
}

TEST(HttpServer, ReportsAPortInUse) {
  auto first = startServer(echo);
  // `first` is still listening, and SO_REUSEADDR does not let a second socket bind a port that has
  // an active listener on Linux.
  auto second = Server::start(first->port(), echo);
  ASSERT_FALSE(second.ok());
  EXPECT_THAT(second.message(), StartsWith("Could not listen on 127.0.0.1:" + std::to_string(first->port()) + ": "));
}

TEST(HttpServer, AnswersBusyPastTheConnectionLimit) {
  Limits limits;
  limits.maxConnections = 1;
  auto server = startServer(echo, limits);
  RawClient first(server->port());
  first.send("GET / HTTP/1.1\r\n\r\n");
  // The request doesn't ask for a close, so this connection stays open and keeps the only place
  // taken while the second client connects.
  ASSERT_EQ(statusOf(first.readResponse()), 200);  // its thread is running now

  RawClient second(server->port());
  // The client sends nothing: the busy answer comes as soon as the connection is accepted, before
  // any request is read.
  EXPECT_EQ(statusOf(second.readToEnd()), 503);
}

}  // namespace
}  // namespace wrenfield::http_server
