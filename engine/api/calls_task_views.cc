// engine/api/calls_task_views.cc
#include "engine/api/call_spec.h"

namespace wrenfield::api {

std::span<const CallSpec> taskViewCalls() { return {}; }

}  // namespace wrenfield::api
