// engine/api/calls_planning.cc
#include "engine/api/call_spec.h"

namespace wrenfield::api {

std::span<const CallSpec> planningCalls() { return {}; }

}  // namespace wrenfield::api
