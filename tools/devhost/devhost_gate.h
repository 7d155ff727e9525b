// tools/devhost/devhost_gate.h
//
// Who may use the devhost's command bridge. Loopback HTTP is open to every
// browser tab and every local user, and the bridge reaches the database and
// the sync token, so each bridge call must
//   - carry the key made at start (only the URL printed to the developer
//     holds it),
//   - name this server in its Host header (no DNS-rebinding page gets in),
//   - come from this server's own origin when the browser says where it
//     comes from (Origin), and declare a JSON body (a cross-site form post
//     cannot).
// Reading the change log at load (GET /log) takes the same checks but the
// body's: a GET has none, and the key header alone keeps other pages out
// (a cross-site page cannot send it without a preflight we never grant).
// Thread-safe: immutable after construction.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

#include "tools/http_server/http_message.h"

namespace wrenfield::devhost {

class DevhostGate {
 public:
  DevhostGate(uint16_t port, std::string key);

  // A fresh random key: 32 bytes from the kernel, in hex.
  static std::string newKey();

  const std::string& key() const { return key_; }
  // The one URL to open; it carries the key.
  std::string entryUrl() const;

  // Empty when `request` may reach the bridge; otherwise why not.
  std::string refuseBridgeCall(const http_server::Request& request) const;
  // The same for a read of the change log.
  std::string refuseLogRead(const http_server::Request& request) const;
  // Whether the Host header names this server (checked for every request).
  bool hostIsOurs(const http_server::Request& request) const;

 private:
  bool originIsOurs(std::string_view origin) const;
  // The checks every keyed request takes apart from its body's type.
  std::string refuseStranger(const http_server::Request& request) const;

  uint16_t port_;
  std::string key_;
};

}  // namespace wrenfield::devhost
