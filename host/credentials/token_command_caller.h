// host/credentials/token_command_caller.h
//
// Test helper: the credential commands behind a real CommandBridge (with its
// argument checks and worker threads), called with a message text as the
// page sends it and answered with the text the page receives.
#pragma once

#include <memory>
#include <ostream>
#include <string>
#include <string_view>

#include "host/bridge/command_bridge.h"
#include "host/credentials/credential_store.h"

namespace wrenfield::host::testing {

struct Answer {
  bool ok;           // a result, or else an error
  std::string text;  // the result's JSON text or the error string

  bool operator==(const Answer&) const = default;
  friend std::ostream& operator<<(std::ostream& out, const Answer& a) {
    return out << (a.ok ? "result " : "error ") << a.text;
  }
};

inline Answer result(std::string json) { return {true, std::move(json)}; }
inline Answer error(std::string message) { return {false, std::move(message)}; }

class TokenCommandCaller {
 public:
  explicit TokenCommandCaller(std::shared_ptr<CredentialStore> store);

  // Blocks until the bridge answers.
  Answer call(std::string_view command, const Json& args = Json::object());
  Answer getToken() { return call("get_token"); }
  Answer setToken(std::string_view token) { return call("set_token", {{"token", token}}); }
  Answer clearToken() { return call("clear_token"); }

 private:
  CommandBridge bridge_;
};

}  // namespace wrenfield::host::testing
