// engine/api/calls_recurrence.cc
#include "engine/api/call_spec.h"

namespace wrenfield::api {

std::span<const CallSpec> recurrenceCalls() { return {}; }

}  // namespace wrenfield::api
