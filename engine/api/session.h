// engine/api/session.h
//
// One engine session: what the call table's stateful calls act on. The
// embedder (the wasm module, the command-line tool) owns one session and its
// platform for as long as it runs. Not thread-safe: calls come one at a time.
#pragma once

#include "engine/platform/platform.h"

namespace wrenfield::api {

class Session {
 public:
  explicit Session(Platform& platform) : platform_(platform) {}
  Platform& platform() { return platform_; }

 private:
  Platform& platform_;
};

}  // namespace wrenfield::api
