// tools/http_server/connection.cc
//
// The keep-alive loop of one connection. Bytes beyond the current request
// stay in the buffer as the start of the next one, so pipelined requests
// are answered in order. Every wait also watches the stop signal, so a
// stopping server never waits on a quiet client.
#include "tools/http_server/connection.h"

#include <poll.h>
#include <sys/socket.h>

#include <cerrno>
#include <string>

namespace wrenfield::http_server {
namespace {

constexpr std::size_t kReadChunk = 64 * 1024;
constexpr std::string_view kContinue = "HTTP/1.1 100 Continue\r\n\r\n";
constexpr std::size_t kMaxDrainBytes = 1024 * 1024;
constexpr int kLingerMs = 2000;

class Connection {
 public:
  Connection(int socketFd, int stopFd, int idleTimeoutMs)
      : socketFd_(socketFd), stopFd_(stopFd), idleTimeoutMs_(idleTimeoutMs) {}

  std::string& buffer() { return buffer_; }

  // Appends what arrives next. False when the peer closed, the connection
  // was idle too long or the server is stopping.
  bool receiveMore() {
    if (!waitFor(POLLIN)) return false;
    std::size_t oldSize = buffer_.size();
    buffer_.resize(oldSize + kReadChunk);
    ssize_t n;
    do {
      n = ::recv(socketFd_, buffer_.data() + oldSize, kReadChunk, MSG_DONTWAIT);
    } while (n < 0 && errno == EINTR);
    buffer_.resize(oldSize + (n > 0 ? static_cast<std::size_t>(n) : 0));
    return n > 0 || (n < 0 && (errno == EAGAIN || errno == EWOULDBLOCK));
  }

  // Ends the connection after a refusal without losing the answer: closing
  // with unread request bytes would send a reset that can discard it at the
  // client, so stop writing and read until the client closes (bounded).
  void closeGracefully() {
    ::shutdown(socketFd_, SHUT_WR);
    for (std::size_t drained = 0; drained < kMaxDrainBytes && waitFor(POLLIN, kLingerMs);) {
      char chunk[4096];
      ssize_t n = ::recv(socketFd_, chunk, sizeof chunk, MSG_DONTWAIT);
      if (n == 0 || (n < 0 && errno != EINTR && errno != EAGAIN && errno != EWOULDBLOCK)) return;
      drained += n > 0 ? static_cast<std::size_t>(n) : 0;
    }
  }

  // False when the peer is gone or the server is stopping.
  bool send(std::string_view bytes) {
    while (!bytes.empty()) {
      if (!waitFor(POLLOUT)) return false;
      ssize_t n = ::send(socketFd_, bytes.data(), bytes.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      if (n < 0) {
        if (errno == EINTR || errno == EAGAIN || errno == EWOULDBLOCK) continue;
        return false;
      }
      bytes.remove_prefix(static_cast<std::size_t>(n));
    }
    return true;
  }

 private:
  // True when the socket is ready; errors and hang-ups count as ready so
  // the following recv or send reports them.
  bool waitFor(short events) { return waitFor(events, idleTimeoutMs_); }
  bool waitFor(short events, int timeoutMs) {
    pollfd fds[2] = {{socketFd_, events, 0}, {stopFd_, POLLIN, 0}};
    for (;;) {
      int n = ::poll(fds, 2, timeoutMs);
      if (n < 0 && errno == EINTR) continue;
      return n > 0 && fds[1].revents == 0;
    }
  }

  const int socketFd_;
  const int stopFd_;
  const int idleTimeoutMs_;
  std::string buffer_;
};

Response respond(const Handler& handler, const Request& request) {
  try {
    return handler(request);
  } catch (...) {
    return Response{500, {{"Content-Type", "text/plain; charset=utf-8"}}, "The handler failed\n"};
  }
}

}  // namespace

void serveConnection(int socketFd, int stopFd, const Handler& handler, const Limits& limits) {
  Connection connection(socketFd, stopFd, limits.idleTimeoutMs);
  std::string& buffer = connection.buffer();
  for (;;) {
    HeadOutcome outcome = parseRequestHead(buffer, limits);
    while (std::holds_alternative<HeadIncomplete>(outcome)) {
      if (!connection.receiveMore()) return;
      outcome = parseRequestHead(buffer, limits);
    }
    if (const auto* refused = std::get_if<HeadRefused>(&outcome)) {
      connection.send(serializeResponse(refusalResponse(*refused), /*headRequest=*/false, /*keepAlive=*/false));
      connection.closeGracefully();
      return;
    }

    ParsedHead& head = std::get<ParsedHead>(outcome);
    buffer.erase(0, head.headBytes);
    if (head.expectsContinue && buffer.size() < head.contentLength && !connection.send(kContinue)) return;
    while (buffer.size() < head.contentLength) {
      if (!connection.receiveMore()) return;
    }
    head.request.body = buffer.substr(0, head.contentLength);
    buffer.erase(0, head.contentLength);

    Response response = respond(handler, head.request);
    bool sent = connection.send(serializeResponse(response, head.request.method == "HEAD", head.keepAlive));
    if (!sent || !head.keepAlive) return;
  }
}

}  // namespace wrenfield::http_server
