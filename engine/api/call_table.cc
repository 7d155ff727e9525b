// engine/api/call_table.cc
//
// Decoding of a call, lookup by name, and encoding of the answer.
#include "engine/api/call_table.h"

#include <algorithm>
#include <vector>

#include "engine/json/json_parse.h"
#include "engine/json/json_stringify.h"

namespace wrenfield::api {
namespace {

// Joins the subsystems' entries into one list and sorts it by name, which the binary search in
// findCall depends on. Names have to be unique across all parts: with two equal names, the sort
// would not settle which one a call reaches.
std::vector<CallSpec> buildTable() {
  std::vector<CallSpec> table;
  for (auto part : {metaCalls(), testCalls(), clockCalls(), fieldRuleCalls(), derivedRuleCalls(), materializerCalls(),
                    dueLanguageCalls(), recurrenceCalls(), dueEditingCalls(), planningCalls(), taskViewCalls(),
                    notesCalls(), descriptionCalls(), taskEditingCalls(), projectTreeCalls(), storeCalls()})
    table.insert(table.end(), part.begin(), part.end());
  std::sort(table.begin(), table.end(), [](const CallSpec& a, const CallSpec& b) { return a.name < b.name; });
  return table;
}

// The search gives the first entry whose name is not less than the one asked for. For an unknown
// name that is a neighbour or the end, hence the equality test. The pointer stays valid because
// the table is never changed once built.
const CallSpec* findCall(std::string_view name) {
  auto table = allCalls();
  auto it = std::lower_bound(table.begin(), table.end(), name,
                             [](const CallSpec& c, std::string_view n) { return c.name < n; });
  return it != table.end() && it->name == name ? &*it : nullptr;
}

// The message is written as a JSON string, so quotes and line breaks from a caller's own text
// cannot break the answer's syntax.
std::string errorAnswer(std::string_view message) {
  return "{\"error\":" + json::stringify(json::Json(std::string(message))) + "}";
}

std::string answer(Result<json::Json> result) {
  if (!result.ok()) return errorAnswer(result.message());
  return "{\"ok\":" + json::stringify(result.value()) + "}";
}

// The name is looked up before the arguments are checked, so an unknown call with an array as args
// is reported as unknown. Past these checks, an entry can rely on args being an object.
std::string run(Session& session, std::string_view name, const json::Json& args) {
  const CallSpec* spec = findCall(name);
  if (!spec) return errorAnswer("unknown call: " + std::string(name));
  if (!args.isObject()) return errorAnswer(std::string(name) + ": args must be a JSON object");
  return answer(spec->run(session, args));
}

}  // namespace

// Built on the first use and kept for the life of the program, so spans and pointers into it stay
// valid.
std::span<const CallSpec> allCalls() {
  static const std::vector<CallSpec> table = buildTable();
  return table;
}

// The text is parsed before the name is looked up, so malformed args are reported even for an
// unknown call.
std::string call(Session& session, std::string_view name, std::string_view argsText) {
  Result<json::Json> args = json::parseJson(argsText);
  if (!args.ok()) return errorAnswer(std::string(name) + ": malformed args: " + args.message());
  return run(session, name, args.value());
}

std::string callLine(Session& session, std::string_view line) {
  Result<json::Json> parsed = json::parseJson(line);
  if (!parsed.ok()) return errorAnswer("malformed call: " + parsed.message());
  const json::Json& request = parsed.value();
  // A request that is not an object gets the same error as one without a name.
  const json::Json* name = request.isObject() ? request.find("call") : nullptr;
  if (!name || !name->isString()) return errorAnswer("a call needs \"call\": a name and \"args\": an object");
  // Only absent args become an empty object. Args given as null or an array are passed on, and run
  // refuses them.
  const json::Json* args = request.find("args");
  static const json::Json kNoArgs = json::Json::object();
  return run(session, name->asString(), args ? *args : kNoArgs);
}

}  // namespace wrenfield::api
