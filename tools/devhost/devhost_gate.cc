/*
 * Decides from its headers whether a request to the local development server may go on. newKey
 * makes a key and entryUrl puts the gate's key into the entry address; the requests checked here
 * must carry it in a header. Both public refusals go through refuseStranger and return the reason
 * as text, where an empty string means accepted.
 */
#include "tools/devhost/devhost_gate.h"

#include <cctype>

#include "engine/platform/native_platform.h"

namespace wrenfield::devhost {
namespace {

// Compares without an early exit, so timing does not reveal the key.
bool sameSecret(std::string_view a, std::string_view b) {
  if (a.size() != b.size()) return false;
  unsigned char difference = 0;
  for (size_t i = 0; i < a.size(); ++i) difference |= static_cast<unsigned char>(a[i] ^ b[i]);
  return difference == 0;
}

// Only text is lowered, so prefix must be given in lower case. Matching just the start lets
// Application/JSON; charset=utf-8 pass.
bool startsWithIgnoringCase(std::string_view text, std::string_view prefix) {
  if (text.size() < prefix.size()) return false;
  for (size_t i = 0; i < prefix.size(); ++i) {
    if (std::tolower(static_cast<unsigned char>(text[i])) != prefix[i]) return false;
  }
  return true;
}

}  // namespace

DevhostGate::DevhostGate(uint16_t port, std::string key) : port_(port), key_(std::move(key)) {}

std::string DevhostGate::newKey() {
  unsigned char bytes[32];
  fillRandomBytes(bytes, sizeof bytes);
  static constexpr char kHex[] = "0123456789abcdef";
  std::string key;
  // Two digits for each byte, high half first: 0xAF gives af, and 32 bytes give 64 characters.
  for (unsigned char b : bytes) {
    key.push_back(kHex[b >> 4]);
    key.push_back(kHex[b & 0x0F]);
  }
  return key;
}

std::string DevhostGate::entryUrl() const {
  return "http://127.0.0.1:" + std::to_string(port_) + "/?key=" + key_;
}

bool DevhostGate::hostIsOurs(const http_server::Request& request) const {
  auto host = request.header("Host");
  if (!host) return false;
  const std::string port = ":" + std::to_string(port_);
  // The port is part of the match: on port 8080, localhost:8080 passes and a bare localhost does
  // not.
  return *host == "127.0.0.1" + port || *host == "localhost" + port;
}

bool DevhostGate::originIsOurs(std::string_view origin) const {
  const std::string port = ":" + std::to_string(port_);
  return origin == "http://127.0.0.1" + port || origin == "http://localhost" + port;
}

std::string DevhostGate::refuseStranger(const http_server::Request& request) const {
  if (!hostIsOurs(request)) return "unknown Host";
  // Browsers do not send Origin with every request, so its absence is no refusal; the key is still
  // required.
  if (auto origin = request.header("Origin"); origin && !originIsOurs(*origin)) return "foreign Origin";
  auto key = request.header("X-Wrenfield-Key");
  if (!key || !sameSecret(*key, key_)) return "missing or wrong key";
  return {};
}

std::string DevhostGate::refuseBridgeCall(const http_server::Request& request) const {
  if (std::string refusal = refuseStranger(request); !refusal.empty()) return refusal;
  auto type = request.header("Content-Type");
  if (!type || !startsWithIgnoringCase(*type, "application/json")) return "the body must be application/json";
  return {};
}

std::string DevhostGate::refuseLogRead(const http_server::Request& request) const { return refuseStranger(request); }

}  // namespace wrenfield::devhost
