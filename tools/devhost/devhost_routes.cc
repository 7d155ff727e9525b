/*
 * Sorts each request by its path and runs it to a finished response on the calling thread. The
 * Host check comes first for all paths; /bridge and /log then check the method and the key before
 * they reach the command bridge or the database, and other paths go to the embedded files. Nothing
 * is kept between requests.
 */
#include "tools/devhost/devhost_routes.h"

#include <future>

#include "host/assets/asset_server.h"
#include "host/assets/embedded_asset.h"
#include "host/db/log_rows.h"

namespace wrenfield::devhost {
namespace {

using http_server::Request;
using http_server::Response;
using host::CommandResult;

Response text(int status, std::string body) {
  return Response{status, {{"Content-Type", "text/plain; charset=utf-8"}}, std::move(body)};
}

// The result value is spliced in as it stands, so it must already be JSON text. An error message
// is plain text and is quoted by the JSON library; the replace handler swaps invalid UTF-8 for
// U+FFFD where the default would throw.
std::string bridgeAnswer(const CommandResult& result) {
  if (result.ok()) return "{\"ok\":" + result.value() + "}";
  return "{\"error\":" + host::Json(result.message()).dump(-1, ' ', false, host::Json::error_handler_t::replace) + "}";
}

Response callBridge(host::CommandBridge& bridge, const Request& request) {
  std::promise<CommandResult> answer;
  auto future = answer.get_future();
  // The callback holds a reference to the local promise, so this function must not return before
  // the answer arrives; future.get() below waits for it. A command that fails still gets status
  // 200, with the error in the body.
  bridge.invokeMessage(request.body, [&answer](CommandResult result) { answer.set_value(std::move(result)); });
  return Response{200,
                  {{"Content-Type", "application/json; charset=utf-8"}, {"Cache-Control", "no-store"}},
                  bridgeAnswer(future.get())};
}

// The loopback server sends a whole body, so the pieces are gathered here.
Response readLog(host::SqlBridge& database) {
  std::string rows;
  CommandResult written = host::writeLogRows(database, [&rows](std::string_view piece) {
    rows += piece;
    return true;
  });
  // The status is chosen only after all rows are gathered, so a failure midway drops the partial
  // rows and can still answer 500.
  if (!written.ok()) return text(500, written.message());
  return Response{200, {{"Content-Type", "application/json; charset=utf-8"}, {"Cache-Control", "no-store"}},
                  std::move(rows)};
}

Response serveFile(const Request& request) {
  host::AssetResponse asset = host::serveAsset(host::embeddedAssets(), request.target);
  Response response{asset.status, {{"Content-Type", asset.mimeType}}, std::move(asset.body)};
  for (auto& header : asset.headers) response.headers.emplace_back(header.first, header.second);
  return response;
}

}  // namespace

Response route(const DevhostGate& gate, host::CommandBridge& bridge, host::SqlBridge& database,
               const Request& request) {
  if (!gate.hostIsOurs(request)) return text(421, "Unknown Host");
  // Without a '?' find gives npos and substr keeps the whole target; "/log?x=1" becomes "/log".
  // The match is exact, so "/log/" is treated as a file.
  const std::string_view path = std::string_view(request.target).substr(0, request.target.find('?'));
  if (path == "/bridge") {
    if (request.method != "POST") return text(405, "Use POST");
    if (std::string refusal = gate.refuseBridgeCall(request); !refusal.empty()) return text(403, refusal);
    return callBridge(bridge, request);
  }
  if (path == "/log") {
    if (request.method != "GET") return text(405, "Use GET");
    if (std::string refusal = gate.refuseLogRead(request); !refusal.empty()) return text(403, refusal);
    return readLog(database);
  }
  if (request.method != "GET" && request.method != "HEAD") return text(405, "Method Not Allowed");
  return serveFile(request);
}

}  // namespace wrenfield::devhost
