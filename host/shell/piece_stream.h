// host/shell/piece_stream.h
//
// A response body written while it is being read: a worker thread runs the
// writer, each piece it emits goes into one end of a local socket pair, and
// the web view reads the other end as a GInputStream. A large body (the
// change log at start) then never sits in memory whole, and the page starts
// reading before the last row is written.
//
// When the reader goes away, emitting answers false and the writer should
// stop; the worker then closes its end. A writer that fails part-way simply
// stops emitting: the reader sees a body cut short.
#pragma once

#include <functional>
#include <string_view>

#include <gio/gio.h>

namespace wrenfield::host {

// Takes the next piece; false when the reader has gone.
using PieceEmitter = std::function<bool(std::string_view piece)>;
// Writes a whole body through the emitter it is given.
using BodyWriter = std::function<void(const PieceEmitter& emit)>;

// A stream of what `writer` emits, written on a thread of its own; nullptr
// when no socket pair could be made. The caller owns the stream.
GInputStream* openPieceStream(BodyWriter writer);

}  // namespace wrenfield::host
