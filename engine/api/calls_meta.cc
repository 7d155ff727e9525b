// engine/api/calls_meta.cc
//
// Calls about the engine itself: its version, and `echo`, which hands a value
// back as the engine read it, so the UI's tests can compare the engine's JSON
// reading and writing with JavaScript's.
#include "engine/api/call_spec.h"

#ifndef WRENFIELD_VERSION
#error "WRENFIELD_VERSION must name the product version"
#endif

namespace wrenfield::api {
namespace {

Result<json::Json> callVersion(Session&, const json::Json&) { return json::Json(WRENFIELD_VERSION); }

Result<json::Json> callEcho(Session&, const json::Json& args) {
  const json::Json* value = args.find("value");
  if (!value) return fail("echo needs value");
  return *value;
}

constexpr std::string_view kEchoArgs[] = {"value"};

constexpr CallSpec kMetaCalls[] = {
    {"echo", kEchoArgs, callEcho},
    {"version", {}, callVersion},
};

}  // namespace

std::span<const CallSpec> metaCalls() { return kMetaCalls; }

}  // namespace wrenfield::api
