// host/shell/piece_stream.cc
//
// A socket pair rather than a pipe: send() with MSG_NOSIGNAL reports a
// reader that went away as an error instead of raising SIGPIPE.
#include "host/shell/piece_stream.h"

#include <sys/socket.h>
#include <unistd.h>

#include <cerrno>
#include <thread>
#include <utility>

#include <gio/gunixinputstream.h>

namespace wrenfield::host {
namespace {

bool sendAll(int fd, std::string_view piece) {
  while (!piece.empty()) {
    const ssize_t sent = ::send(fd, piece.data(), piece.size(), MSG_NOSIGNAL);
    if (sent < 0 && errno == EINTR) continue;
    if (sent <= 0) return false;
    piece.remove_prefix(static_cast<std::size_t>(sent));
  }
  return true;
}

}  // namespace

GInputStream* openPieceStream(BodyWriter writer) {
  int ends[2];
  if (::socketpair(AF_UNIX, SOCK_STREAM | SOCK_CLOEXEC, 0, ends) != 0) return nullptr;
  const int readEnd = ends[0];
  const int writeEnd = ends[1];
  std::thread([writeEnd, writer = std::move(writer)] {
    writer([writeEnd](std::string_view piece) { return sendAll(writeEnd, piece); });
    ::close(writeEnd);
  }).detach();
  return g_unix_input_stream_new(readEnd, TRUE);
}

}  // namespace wrenfield::host
