// host/shell/piece_stream_test.cc
#include "host/shell/piece_stream.h"

#include <gtest/gtest.h>

#include <future>
#include <string>

namespace wrenfield::host {
namespace {

// Zero means the end and a negative count an error; both return what has arrived, so a broken
// stream shows up as a shorter body.
std::string readAll(GInputStream* stream) {
  std::string body;
  char buffer[4096];
  for (;;) {
    const gssize read = g_input_stream_read(stream, buffer, sizeof buffer, nullptr, nullptr);
    if (read <= 0) return body;
    body.append(buffer, static_cast<std::size_t>(read));
  }
}

TEST(PieceStream, CarriesEveryPieceInOrder) {
  std::string expected;
  // The filler grows from 0 to 699 characters and starts over, so piece borders fall at shifting
  // places in the 4096-byte reads.
  for (int i = 0; i < 2000; ++i) expected += "piece " + std::to_string(i) + std::string(i % 700, 'x') + ";";
  GInputStream* stream = openPieceStream([](const PieceEmitter& emit) {
    for (int i = 0; i < 2000; ++i) {
      if (!emit("piece " + std::to_string(i) + std::string(i % 700, 'x') + ";")) return;
    }
  });
  ASSERT_NE(stream, nullptr);
  EXPECT_EQ(readAll(stream), expected);
  g_object_unref(stream);
}

TEST(PieceStream, TellsTheWriterWhenTheReaderHasGone) {
  std::promise<bool> stopped;
  std::future<bool> writerStopped = stopped.get_future();
  GInputStream* stream = openPieceStream([&stopped](const PieceEmitter& emit) {
    // 100000 of these make about 6.5 GB, far more than the socket buffers hold, so the writer
    // cannot finish before the reader goes.
    const std::string piece(64 * 1024, 'r');
    for (int i = 0; i < 100000; ++i) {
      if (!emit(piece)) {
        stopped.set_value(true);
        return;
      }
    }
    stopped.set_value(false);
  });
  ASSERT_NE(stream, nullptr);
  char buffer[16];
  ASSERT_GT(g_input_stream_read(stream, buffer, sizeof buffer, nullptr, nullptr), 0);
  g_object_unref(stream);  // closes the read end
  // Blocks until the writer's thread has answered.
  EXPECT_TRUE(writerStopped.get());
}

}  // namespace
}  // namespace wrenfield::host
