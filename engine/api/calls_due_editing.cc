// engine/api/calls_due_editing.cc
#include "engine/api/call_spec.h"

namespace wrenfield::api {

std::span<const CallSpec> dueEditingCalls() { return {}; }

}  // namespace wrenfield::api
