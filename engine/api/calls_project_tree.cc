// engine/api/calls_project_tree.cc
#include "engine/api/call_spec.h"

namespace wrenfield::api {

std::span<const CallSpec> projectTreeCalls() { return {}; }

}  // namespace wrenfield::api
