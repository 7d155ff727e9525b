/*
 * Checks the gate's answers from outside: a table of header sets runs through refuseBridgeCall,
 * and an empty refusal counts as allowed. The method, target and body stay the same in each call,
 * so the headers alone decide the outcome. A second test covers key creation and the printed URL.
 */
#include "tools/devhost/devhost_gate.h"

#include <gtest/gtest.h>

namespace wrenfield::devhost {
namespace {

using http_server::Request;

Request bridgeCall(http_server::Headers headers) {
  return Request{"POST", "/bridge", std::move(headers), R"({"cmd":"db_exec","args":{"sql":""}})"};
}

TEST(DevhostGate, LetsOnlyKeyedSameOriginJsonCallsThrough) {
  DevhostGate gate(4321, "k3y");
  struct Case {
    const char* what;
    http_server::Headers headers;
    bool allowed;
  };
  // Each refused row departs from an allowed call in a single point, so a failure names the check
  // that broke. The second row shows that a missing Origin is accepted and that lower-case header
  // names and a charset parameter are too. The "k3" row guards against comparing only as many
  // characters as the caller sent.
  const Case cases[] = {
      {"own page", {{"Host", "127.0.0.1:4321"}, {"Origin", "http://127.0.0.1:4321"}, {"Content-Type", "application/json"}, {"X-Wrenfield-Key", "k3y"}}, true},
      {"localhost, no Origin", {{"host", "localhost:4321"}, {"content-type", "application/json; charset=utf-8"}, {"x-wrenfield-key", "k3y"}}, true},
      {"no key", {{"Host", "127.0.0.1:4321"}, {"Content-Type", "application/json"}}, false},
      {"wrong key", {{"Host", "127.0.0.1:4321"}, {"Content-Type", "application/json"}, {"X-Wrenfield-Key", "k3x"}}, false},
      {"key prefix", {{"Host", "127.0.0.1:4321"}, {"Content-Type", "application/json"}, {"X-Wrenfield-Key", "k3"}}, false},
      {"foreign origin", {{"Host", "127.0.0.1:4321"}, {"Origin", "http://evil.example"}, {"Content-Type", "application/json"}, {"X-Wrenfield-Key", "k3y"}}, false},
      {"other port origin", {{"Host", "127.0.0.1:4321"}, {"Origin", "http://127.0.0.1:4322"}, {"Content-Type", "application/json"}, {"X-Wrenfield-Key", "k3y"}}, false},
      {"rebinding host", {{"Host", "evil.example:4321"}, {"Content-Type", "application/json"}, {"X-Wrenfield-Key", "k3y"}}, false},
      {"no host", {{"Content-Type", "application/json"}, {"X-Wrenfield-Key", "k3y"}}, false},
      {"form post", {{"Host", "127.0.0.1:4321"}, {"Content-Type", "text/plain"}, {"X-Wrenfield-Key", "k3y"}}, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(gate.refuseBridgeCall(bridgeCall(c.headers)).empty(), c.allowed);
  }
}

TEST(DevhostGate, KeysAreFreshAndInTheUrl) {
  const std::string a = DevhostGate::newKey(), b = DevhostGate::newKey();
  // Two hex digits for each of 32 bytes give 64 characters.
  EXPECT_EQ(a.size(), 64u);
  EXPECT_NE(a, b);
  EXPECT_EQ(DevhostGate(80, a).entryUrl(), "http://127.0.0.1:80/?key=" + a);
}

}  // namespace
}  // namespace wrenfield::devhost
