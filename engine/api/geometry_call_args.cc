// engine/api/geometry_call_args.cc
#include "engine/api/geometry_call_args.h"

#include <utility>

#include "engine/api/call_args.h"

namespace wrenfield::api {

// The rectangle is read as a nested set of arguments, so a bad edge is reported by numberArgument
// under the edge's own name.
Result<shell::Rect> rectArgument(const json::Json& args, std::string_view name) {
  Result<const json::Json*> value = argument(args, name);
  if (!value.ok()) return value.error();
  if (!(*value)->isObject()) return fail(quotedName(name) + " must be an object {top, left, right, bottom}");
  shell::Rect rect;
  // Each pair ties a member name to the field it fills. Edges are read in this order and the first
  // bad one ends the call.
  for (auto [edgeName, edge] : {std::pair{"top", &rect.top}, std::pair{"left", &rect.left},
                                std::pair{"right", &rect.right}, std::pair{"bottom", &rect.bottom}}) {
    Result<double> number = numberArgument(**value, edgeName);
    if (!number.ok()) return number.error();
    *edge = *number;
  }
  return rect;
}

}  // namespace wrenfield::api
