// engine/api/calls_notes.cc
#include "engine/api/call_spec.h"

namespace wrenfield::api {

std::span<const CallSpec> notesCalls() { return {}; }

}  // namespace wrenfield::api
