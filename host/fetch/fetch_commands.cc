// host/fetch/fetch_commands.cc
//
// JSON in, FetchRequest out; FetchResponse in, JSON text out. The bridge
// has already checked each argument's JSON type; what it cannot know (an
// integral id, string field values) is checked here.
#include "host/fetch/fetch_commands.h"

#include <algorithm>
#include <cmath>

namespace wrenfield::host {
namespace {

constexpr long kDefaultTimeoutMs = 30'000;
constexpr long kMaxTimeoutMs = 60L * 60 * 1000;
// Beyond this a double no longer holds every integer, so ids could collide.
constexpr double kMaxExactInteger = 9007199254740992.0;

// JSON numbers are read as double, so 5 and 5.0 give the same id, while 1.5 differs from its
// truncated value and is refused. The range check comes before the cast, which would be undefined
// for a double too large for FetchId.
Result<FetchId> requestId(const Json& args, const std::string& command) {
  double value = args.at("id").get<double>();
  if (std::trunc(value) != value || std::fabs(value) > kMaxExactInteger) {
    return fail("Argument \"id\" of " + command + " must be an integer");
  }
  return static_cast<FetchId>(value);
}

long timeoutOf(const Json& args) {
  auto timeout = args.find("timeoutMs");
  if (timeout == args.end()) return kDefaultTimeoutMs;
  // Rounds up, then clamps while still a double, so a huge value cannot overflow long. 0.2 and -5
  // both become 1, and 7200000 becomes 3600000. Zero must not get through, because curl reads a
  // zero time-out as no limit.
  double ms = std::ceil(timeout->get<double>());
  return static_cast<long>(std::clamp(ms, 1.0, static_cast<double>(kMaxTimeoutMs)));
}

Result<FetchRequest> requestOf(const Json& args) {
  FetchRequest request;
  request.method = args.at("method").get<std::string>();
  request.url = args.at("url").get<std::string>();
  for (const auto& [name, value] : args.at("headers").items()) {
    // The bridge vouches only for "headers" being an object; without this check a number or null
    // inside it would make get<std::string>() throw.
    if (!value.is_string()) return fail("Header \"" + name + "\" of http.fetch must be a string");
    request.headers.push_back({name, value.get<std::string>()});
  }
  // An absent or null body leaves the optional empty. That differs from "", which counts as a body
  // and makes HttpFetch refuse a GET or HEAD.
  if (auto body = args.find("body"); body != args.end() && body->is_string()) request.body = body->get<std::string>();
  request.timeoutMs = timeoutOf(args);
  return request;
}

std::string responseText(const FetchResponse& response) {
  Json headers = Json::object();
  for (const HttpField& field : response.headers) {
    // CurlTransfer has already put the names in lower case, so fields that differ only in case
    // meet under one key.
    auto seen = headers.find(field.name);
    if (seen == headers.end()) {
      headers[field.name] = field.value;
    } else {
      // get_ref throws on any other type, but each value stored here is a string. "a" followed by
      // "b" becomes "a, b".
      seen->get_ref<std::string&>() += ", " + field.value;
    }
  }
  Json result = {{"status", response.status}, {"headers", std::move(headers)}, {"body", response.body}};
  // With the default handler dump() throws on invalid UTF-8; the replacement also covers header
  // values.
  return result.dump(-1, ' ', false, Json::error_handler_t::replace);
}

CommandResult runFetch(HttpFetch& fetch, const Json& args) {
  Result<FetchId> id = requestId(args, "http.fetch");
  if (!id.ok()) return id.error();
  Result<FetchRequest> request = requestOf(args);
  if (!request.ok()) return request.error();
  Result<FetchResponse> response = fetch.fetch(*request, *id);
  if (!response.ok()) return response.error();
  return responseText(*response);
}

CommandResult runCancel(HttpFetch& fetch, const Json& args) {
  Result<FetchId> id = requestId(args, "http.fetch_cancel");
  if (!id.ok()) return id.error();
  fetch.cancel(*id);
  return std::string("null");
}

}  // namespace

// Both lambdas hold the same HttpFetch, which keeps it alive as long as either command and lets a
// cancel find the request that the other command started.
std::vector<Command> fetchCommands(std::shared_ptr<HttpFetch> fetch) {
  std::vector<Command> commands;
  commands.push_back(Command{
      "http.fetch",
      {{"id", ArgType::kNumber},
       {"method", ArgType::kString},
       {"url", ArgType::kString},
       {"headers", ArgType::kObject},
       {"body", ArgType::kStringOrNull, /*required=*/false},
       {"timeoutMs", ArgType::kNumber, /*required=*/false}},
      RunOn::kWorker,
      sync([fetch](const Json& args) { return runFetch(*fetch, args); }),
  });
  commands.push_back(Command{
      "http.fetch_cancel",
      {{"id", ArgType::kNumber}},
      RunOn::kCaller,
      sync([fetch](const Json& args) { return runCancel(*fetch, args); }),
  });
  return commands;
}

}  // namespace wrenfield::host
