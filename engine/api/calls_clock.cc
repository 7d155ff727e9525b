// engine/api/calls_clock.cc
//
// Calls on HLC text (parseHlc, formatHlc, isValidHlc, compareHlc) and on
// the session's clock (clock.tick, clock.receive, clock.state).
#include "engine/api/call_args.h"
#include "engine/api/call_spec.h"
#include "engine/data/hlc.h"
#include "engine/data/hybrid_clock.h"

namespace wrenfield::api {
namespace {

using json::Json;

// The members are set in the order the answer text shows them, and the tests compare that text
// exactly.
Json encodeHlc(const data::Hlc& hlc) {
  Json out = Json::object();
  out.set("ms", hlc.ms);
  out.set("counter", hlc.counter);
  out.set("nodeId", hlc.nodeId);
  return out;
}

// Reads the raw value rather than a string, so a value of the wrong type gets parseHlc's own
// error: [1,2] answers "Invalid HLC: 1,2" and not "must be a string".
Result<Json> callParseHlc(Session&, const Json& args) {
  Result<const Json*> value = argument(args, "value");
  if (!value.ok()) return value.error();
  Result<data::Hlc> hlc = data::parseHlc(**value);
  if (!hlc.ok()) return hlc.error();
  return encodeHlc(hlc.value());
}

// The arguments are read in order and the first bad one is reported. The ranges keep the numbers
// within the fixed widths of the text, 13 digits for ms and 4 for counter: 5 and 7 give
// 0000000000005-0007. They also make the narrowing of counter to int lossless.
Result<Json> callFormatHlc(Session&, const Json& args) {
  Result<int64_t> ms = integerArgument(args, "ms", 0, data::kMaxHlcMs);
  if (!ms.ok()) return ms.error();
  Result<int64_t> counter = integerArgument(args, "counter", 0, data::kMaxHlcCounter);
  if (!counter.ok()) return counter.error();
  Result<std::string_view> nodeId = stringArgument(args, "nodeId");
  if (!nodeId.ok()) return nodeId.error();
  return Json(data::formatHlc(*ms, static_cast<int>(*counter), *nodeId));
}

// Only a missing argument is an error. A value of another type, such as 12, is simply not valid
// and answers false.
Result<Json> callIsValidHlc(Session&, const Json& args) {
  Result<const Json*> value = argument(args, "value");
  if (!value.ok()) return value.error();
  return Json(data::isValidHlc(**value));
}

// Both arguments are fetched before either is parsed, so a missing "b" is reported even when "a"
// is malformed.
Result<Json> callCompareHlc(Session&, const Json& args) {
  Result<const Json*> a = argument(args, "a");
  if (!a.ok()) return a.error();
  Result<const Json*> b = argument(args, "b");
  if (!b.ok()) return b.error();
  Result<data::Hlc> left = data::parseHlc(**a);
  if (!left.ok()) return left.error();
  Result<data::Hlc> right = data::parseHlc(**b);
  if (!right.ok()) return right.error();
  return Json(data::compareHlc(left.value(), right.value()));
}

// A tick can fail: once the clock stands at the largest ms and counter, no later HLC can be
// written.
Result<Json> callTick(Session& session, const Json&) {
  Result<std::string> hlc = session.clock().tick();
  if (!hlc.ok()) return hlc.error();
  return Json(std::move(hlc.value()));
}

// The text is parsed before the clock is touched, so a malformed HLC leaves the clock as it was.
// Success answers null.
Result<Json> callReceive(Session& session, const Json& args) {
  Result<const Json*> value = argument(args, "hlc");
  if (!value.ok()) return value.error();
  Result<data::Hlc> hlc = data::parseHlc(**value);
  if (!hlc.ok()) return hlc.error();
  session.clock().receive(hlc.value());
  return Json();
}

// The counter shown is the clock's raw one and can be -1, when the clock has moved to a new ms for
// which no HLC has been issued or received.
Result<Json> callState(Session& session, const Json&) {
  const data::HybridClock& clock = session.clock();
  Json out = Json::object();
  out.set("nodeId", clock.nodeId());
  out.set("lastMs", clock.lastMs());
  out.set("counter", clock.counter());
  return out;
}

// The specs hold spans over these arrays and do not own the names, so the arrays need static
// storage.
constexpr std::string_view kValue[] = {"value"};
constexpr std::string_view kFormatArgs[] = {"ms", "counter", "nodeId"};
constexpr std::string_view kCompareArgs[] = {"a", "b"};
constexpr std::string_view kReceiveArgs[] = {"hlc"};

constexpr CallSpec kClockCalls[] = {
    {"parseHlc", kValue, callParseHlc},
    {"formatHlc", kFormatArgs, callFormatHlc},
    {"isValidHlc", kValue, callIsValidHlc},
    {"compareHlc", kCompareArgs, callCompareHlc},
    {"clock.tick", {}, callTick},
    {"clock.receive", kReceiveArgs, callReceive},
    {"clock.state", {}, callState},
};

}  // namespace

std::span<const CallSpec> clockCalls() { return kClockCalls; }

}  // namespace wrenfield::api
