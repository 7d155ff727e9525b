// tools/http_server/http_server.cc
//
// Listening, accepting and the thread of each connection. Finished
// connection threads are joined whenever a new connection arrives, so
// their number stays bounded by the open connections.
#include "tools/http_server/http_server.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <netinet/tcp.h>
#include <poll.h>
#include <sys/eventfd.h>
#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>

#include "tools/http_server/connection.h"

namespace wrenfield::http_server {
namespace {

// Sent as it stands from the accept thread, without a connection thread or the handler. The zero
// length tells the client that no body follows.
constexpr std::string_view kBusyAnswer =
    "HTTP/1.1 503 Service Unavailable\r\nContent-Length: 0\r\nConnection: close\r\n\r\n";

Error listenError(std::uint16_t port, int errorNumber) {
  return fail("Could not listen on 127.0.0.1:" + std::to_string(port) + ": " +
              std::generic_category().message(errorNumber));
}

}  // namespace

Result<std::unique_ptr<Server>> Server::start(std::uint16_t port, Handler handler, Limits limits) {
  int listenFd = ::socket(AF_INET, SOCK_STREAM | SOCK_CLOEXEC, 0);
  if (listenFd < 0) return listenError(port, errno);
  // For failures before the Server exists, when nothing else closes the socket. errno is passed by
  // value and so is read before close() can change it.
  auto failWith = [&](int errorNumber) {
    ::close(listenFd);
    return listenError(port, errorNumber);
  };

  // Lets a restarted server bind its port again while old connections still linger in TIME_WAIT.
  int reuse = 1;
  ::setsockopt(listenFd, SOL_SOCKET, SO_REUSEADDR, &reuse, sizeof reuse);
  sockaddr_in address{};
  address.sin_family = AF_INET;
  address.sin_port = htons(port);
  address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
  if (::bind(listenFd, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0) return failWith(errno);
  if (::listen(listenFd, SOMAXCONN) != 0) return failWith(errno);
  socklen_t length = sizeof address;
  // With port 0 the kernel picks the port at bind time, so the real number has to be read back.
  if (::getsockname(listenFd, reinterpret_cast<sockaddr*>(&address), &length) != 0) return failWith(errno);

  int stopFd = ::eventfd(0, EFD_CLOEXEC);
  if (stopFd < 0) return failWith(errno);
  // From here on the Server owns both descriptors. If the thread fails to start, the destructor
  // closes them, so `failWith` must no longer be used.
  std::unique_ptr<Server> server(
      new Server(listenFd, stopFd, ntohs(address.sin_port), std::move(handler), limits));
  try {
    server->acceptThread_ = std::thread([s = server.get()] { s->acceptLoop(); });
  } catch (const std::system_error& e) {
    return fail("Could not start the server thread: " + std::string(e.what()));
  }
  return server;
}

Server::Server(int listenFd, int stopFd, std::uint16_t port, Handler handler, Limits limits)
    : listenFd_(listenFd), stopFd_(stopFd), port_(port), handler_(std::move(handler)), limits_(limits) {}

Server::~Server() {
  stop();
  ::close(listenFd_);
  ::close(stopFd_);
}

void Server::stop() {
  // The first call does the work and later ones return at once, so the destructor may follow an
  // explicit stop().
  if (stopped_.exchange(true)) return;
  std::uint64_t one = 1;
  // Polling does not consume the eventfd's count, so this single write can wake the accept loop
  // and the connections alike.
  [[maybe_unused]] ssize_t written = ::write(stopFd_, &one, sizeof one);
  // `connections_` has no lock. Once the accept thread is joined nobody else adds or removes
  // entries, so the loop below may walk the list.
  if (acceptThread_.joinable()) acceptThread_.join();
  for (ConnectionThread& connection : connections_) connection.thread.join();
  connections_.clear();
}

void Server::acceptLoop() {
  for (;;) {
    pollfd fds[2] = {{listenFd_, POLLIN, 0}, {stopFd_, POLLIN, 0}};
    if (::poll(fds, 2, -1) < 0) {
      if (errno == EINTR) continue;
      return;
    }
    // Checked before accepting, so a client still queued when the stop signal arrives is not taken
    // on.
    if (fds[1].revents != 0) return;
    int socketFd = ::accept4(listenFd_, nullptr, nullptr, SOCK_CLOEXEC);
    if (socketFd < 0) continue;  // the client gave up before we got to it
    // Answers are small and written whole: send them without Nagle's wait.
    const int on = 1;
    ::setsockopt(socketFd, IPPROTO_TCP, TCP_NODELAY, &on, sizeof on);
    // Must run before the count below, or connections that have already ended would still take up
    // places.
    joinFinishedConnections();
    // The busy answer is sent without blocking, since a wait on this thread would hold up all new
    // connections.
    if (connections_.size() >= limits_.maxConnections) {
      ::send(socketFd, kBusyAnswer.data(), kBusyAnswer.size(), MSG_DONTWAIT | MSG_NOSIGNAL);
      ::close(socketFd);
      continue;
    }
    serve(socketFd);
  }
}

void Server::serve(int socketFd) {
  // Shared by the thread and its list entry, so neither depends on the other's lifetime.
  auto finished = std::make_shared<std::atomic<bool>>(false);
  try {
    std::thread thread([this, socketFd, finished] {
      serveConnection(socketFd, stopFd_, handler_, limits_);
      ::close(socketFd);
      // Set last, so a join after seeing the flag waits only for the thread to return.
      finished->store(true);
    });
    connections_.push_back({std::move(thread), finished});
  } catch (const std::system_error&) {
    // No thread to spare: drop this connection; the client may retry.
    ::close(socketFd);
  }
}

void Server::joinFinishedConnections() {
  for (auto it = connections_.begin(); it != connections_.end();) {
    if (!it->finished->load()) {
      ++it;
      continue;
    }
    it->thread.join();
    // erase() returns the following element, so this branch must not advance the iterator itself.
    it = connections_.erase(it);
  }
}

}  // namespace wrenfield::http_server
