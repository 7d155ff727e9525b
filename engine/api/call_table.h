// engine/api/call_table.h
//
// The engine's single entry point, shared by engine.wasm and the
// wrenfield-engine tool so both behave identically:
//
//   call(session, name, argsText) -> {"ok": <result>} | {"error": "<message>"}
//
// The answer is always JSON text; a malformed argument text, an unknown name
// or a bad argument is an {"error"} answer, never a crash.
#pragma once

#include <span>
#include <string>
#include <string_view>

#include "engine/api/call_spec.h"

namespace wrenfield::api {

std::string call(Session& session, std::string_view name, std::string_view argsText);

// One line of the tool's protocol: {"call": "<name>", "args": {...}}.
std::string callLine(Session& session, std::string_view line);

// Every entry, sorted by name.
std::span<const CallSpec> allCalls();

}  // namespace wrenfield::api
