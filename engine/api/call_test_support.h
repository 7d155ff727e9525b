// engine/api/call_test_support.h
//
// The fixture the call tests share: one engine session on the native
// platform, and run() for one call through the call table, answering its
// text ({"ok": …} or {"error": …}).
#pragma once

#include <gtest/gtest.h>

#include <string>
#include <string_view>

#include "engine/api/call_table.h"
#include "engine/api/session.h"
#include "engine/platform/native_platform.h"

namespace wrenfield::api {

class CallTest : public ::testing::Test {
 protected:
  std::string run(std::string_view name, std::string_view args) { return call(session_, name, args); }

  NativePlatform platform_;
  Session session_{platform_};
};

}  // namespace wrenfield::api
