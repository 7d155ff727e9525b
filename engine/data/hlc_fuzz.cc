// engine/data/hlc_fuzz.cc
//
// libFuzzer target for HLC parsing and ordering, which read text pulled from
// other devices. The scanner's verdict must match a plain reading of the
// text as UTF-16 code units (the form the page's strings have), a valid HLC
// must write back to the same text, and the order of two HLCs (the input
// split in two) must be antisymmetric and agree with comparing the fields.
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

#include "engine/data/hlc.h"
#include "engine/json/json_parse.h"
#include "engine/json/utf.h"

namespace {

using wrenfield::data::Hlc;

void check(bool ok) {
  if (!ok) __builtin_trap();
}

int sign(int n) { return (n > 0) - (n < 0); }

bool isDigitUnit(char16_t unit) { return unit >= u'0' && unit <= u'9'; }

bool isLineBreakUnit(char16_t unit) { return unit == u'\n' || unit == u'\r' || unit == 0x2028 || unit == 0x2029; }

// "^(\d{13})-(\d{4})-(.+)$" over UTF-16 code units, as a JavaScript regex reads it.
bool matchesByUnits(std::string_view text) {
  const std::u16string units = wrenfield::json::toUtf16(text);
  if (units.size() < 20) return false;
  for (std::size_t i = 0; i < 19; ++i) {
    const bool dash = i == 13 || i == 18;
    if (dash ? units[i] != u'-' : !isDigitUnit(units[i])) return false;
  }
  for (std::size_t i = 19; i < units.size(); ++i) {
    if (isLineBreakUnit(units[i])) return false;
  }
  return true;
}

bool isAscii(std::string_view text) {
  for (char c : text) {
    if (static_cast<unsigned char>(c) >= 0x80) return false;
  }
  return true;
}

void checkOne(std::string_view text) {
  const bool valid = matchesByUnits(text);
  check(wrenfield::data::isValidHlc(text) == valid);
  wrenfield::Result<Hlc> parsed = wrenfield::data::parseHlc(text);
  check(parsed.ok() == valid);
  if (!valid) {
    check(parsed.message() == "Invalid HLC: " + std::string(text));
    return;
  }
  check(wrenfield::data::formatHlc(parsed->ms, parsed->counter, parsed->nodeId) == text);
}

void checkPair(std::string_view a, std::string_view b) {
  wrenfield::Result<int> forward = wrenfield::data::compareHlc(a, b);
  wrenfield::Result<int> backward = wrenfield::data::compareHlc(b, a);
  const bool aValid = wrenfield::data::isValidHlc(a), bValid = wrenfield::data::isValidHlc(b);
  check(forward.ok() == (aValid && bValid) && backward.ok() == forward.ok());
  if (!forward.ok()) {
    check(forward.message() == "Invalid HLC: " + std::string(aValid ? b : a));
    return;
  }
  check(*forward == -*backward);
  const Hlc left = *wrenfield::data::parseHlc(a), right = *wrenfield::data::parseHlc(b);
  int expected = left.ms != right.ms ? (left.ms < right.ms ? -1 : 1)
                 : left.counter != right.counter
                     ? (left.counter < right.counter ? -1 : 1)
                     : sign(wrenfield::json::toUtf16(left.nodeId).compare(wrenfield::json::toUtf16(right.nodeId)));
  check(*forward == expected);
  if (isAscii(a) && isAscii(b)) check(*forward == sign(a.compare(b)));
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
  const std::string_view text(reinterpret_cast<const char*>(data), size);
  checkOne(text);
  // The first byte picks where to split, so that pairs of valid HLCs are
  // reachable from one valid-looking input.
  if (size > 0) {
    const std::string_view rest = text.substr(1);
    const std::size_t at = static_cast<unsigned char>(text[0]) % (rest.size() + 1);
    checkPair(rest.substr(0, at), rest.substr(at));
  }

  wrenfield::Result<wrenfield::json::Json> value = wrenfield::json::parseJson(text);
  if (value.ok()) {
    wrenfield::Result<Hlc> parsed = wrenfield::data::parseHlc(value.value());
    check(parsed.ok() == wrenfield::data::isValidHlc(value.value()));
    if (value->isString()) {
      check(parsed.ok() == wrenfield::data::isValidHlc(value->asString()));
    } else {
      check(!parsed.ok() && parsed.message().starts_with("Invalid HLC: "));
    }
  }
  return 0;
}
