// engine/api/calls_meta.cc
//
// Calls about the engine itself.
#include "engine/api/call_spec.h"

#ifndef WRENFIELD_VERSION
#error "WRENFIELD_VERSION must name the product version"
#endif

namespace wrenfield::api {
namespace {

Result<json::Json> callVersion(Session&, const json::Json&) { return json::Json(WRENFIELD_VERSION); }

constexpr CallSpec kMetaCalls[] = {
    {"version", {}, callVersion},
};

}  // namespace

std::span<const CallSpec> metaCalls() { return kMetaCalls; }

}  // namespace wrenfield::api
