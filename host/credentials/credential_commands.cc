// host/credentials/credential_commands.cc
//
// Decode, call the store, encode. The bridge has checked the arguments, so
// set_token's `token` is a string here.
#include "host/credentials/credential_commands.h"

#include <string>

namespace wrenfield::host {
namespace {

constexpr char kEmptyToken[] = "The token is empty";
constexpr char kNull[] = "null";

CommandResult getToken(CredentialStore& store) {
  Result<std::optional<std::string>> token = store.getToken();
  if (!token.ok()) return token.error();
  if (!token->has_value()) return std::string(kNull);
  // Stores hand out valid UTF-8 only; the replacing handler just keeps
  // dump() from ever throwing.
  return Json(**token).dump(-1, ' ', false, Json::error_handler_t::replace);
}

CommandResult setToken(CredentialStore& store, const Json& args) {
  const std::string& token = args.at("token").get_ref<const std::string&>();
  if (token.empty()) return fail(kEmptyToken);
  Result<void> saved = store.setToken(token);
  if (!saved.ok()) return saved.error();
  return std::string(kNull);
}

CommandResult clearToken(CredentialStore& store) {
  Result<void> cleared = store.clearToken();
  if (!cleared.ok()) return cleared.error();
  return std::string(kNull);
}

}  // namespace

std::vector<Command> credentialCommands(std::shared_ptr<CredentialStore> store) {
  return {
      Command{"get_token", {}, RunOn::kWorker, sync([store](const Json&) { return getToken(*store); })},
      Command{"set_token", {{"token", ArgType::kString}}, RunOn::kWorker,
              sync([store](const Json& args) { return setToken(*store, args); })},
      Command{"clear_token", {}, RunOn::kWorker, sync([store](const Json&) { return clearToken(*store); })},
  };
}

}  // namespace wrenfield::host
