// engine/api/calls_test.cc
//
// Calls that script a session for tests and differential runs: a fixed
// wall clock (test.setNow), the next ids handed out (test.queueIds) and a
// fresh clock with a chosen node id (test.setNodeId).
#include <string>
#include <vector>

#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/data/hlc.h"

namespace wrenfield::api {
namespace {

using json::Json;

// The range of a JavaScript Date, so a scripted time is one the page could see.
constexpr int64_t kMaxDateMs = 8'640'000'000'000'000;

Result<Json> callSetNow(Session& session, const Json& args) {
  Result<std::optional<int64_t>> ms = nullableIntegerArgument(args, "ms", -kMaxDateMs, kMaxDateMs);
  if (!ms.ok()) return ms.error();
  session.scripted().setNow(ms.value());
  return Json();
}

Result<Json> callQueueIds(Session& session, const Json& args) {
  Result<const Json*> value = argument(args, "ids");
  if (!value.ok()) return value.error();
  // An id may become the clock's node id (Session::clock), so it must be one.
  const auto badIds = [] {
    return fail("\"ids\" must be an array of ids, each one or more characters without a line break");
  };
  if (!(*value)->isArray()) return badIds();
  std::vector<std::string> ids;
  for (const Json& id : (*value)->asArray()) {
    if (!id.isString() || !data::isValidNodeId(id.asString())) return badIds();
    ids.push_back(id.asString());
  }
  session.scripted().queueIds(std::move(ids));
  return Json();
}

Result<Json> callSetNodeId(Session& session, const Json& args) {
  Result<std::string_view> nodeId = stringArgument(args, "nodeId");
  if (!nodeId.ok()) return nodeId.error();
  if (!data::isValidNodeId(*nodeId)) return fail("\"nodeId\" must be one or more characters without a line break");
  session.resetClock(std::string(*nodeId));
  return Json();
}

constexpr std::string_view kSetNowArgs[] = {"ms"};
constexpr std::string_view kQueueIdsArgs[] = {"ids"};
constexpr std::string_view kSetNodeIdArgs[] = {"nodeId"};

constexpr CallSpec kTestCalls[] = {
    {"test.setNow", kSetNowArgs, callSetNow},
    {"test.queueIds", kQueueIdsArgs, callQueueIds},
    {"test.setNodeId", kSetNodeIdArgs, callSetNodeId},
};

}  // namespace

std::span<const CallSpec> testCalls() { return kTestCalls; }

}  // namespace wrenfield::api
