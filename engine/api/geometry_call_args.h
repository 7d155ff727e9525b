// engine/api/geometry_call_args.h
//
// Reading the screen rectangles that placement calls pass, such as a
// trigger button's box: an object {top, left, right, bottom} of numbers.
#pragma once

#include <string_view>

#include "engine/base/result.h"
#include "engine/json/json.h"
#include "engine/shell/popover_placement.h"

namespace wrenfield::api {

Result<shell::Rect> rectArgument(const json::Json& args, std::string_view name);

}  // namespace wrenfield::api
