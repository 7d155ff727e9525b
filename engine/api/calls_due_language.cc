// engine/api/calls_due_language.cc
#include "engine/api/call_spec.h"

namespace wrenfield::api {

std::span<const CallSpec> dueLanguageCalls() { return {}; }

}  // namespace wrenfield::api
