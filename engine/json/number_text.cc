// engine/json/number_text.cc
//
// Writing: std::to_chars in scientific form gives the shortest round-trip
// digits and the exponent (in both builds); the layout is ECMAScript's, done
// here. Integers below 2^53 take a shortcut through integer formatting.
//
// Reading: short numbers are computed exactly (see kExactDigits). Anything
// else goes to strtod (the wasm32 library has no floating-point
// std::from_chars), rewritten without a decimal point ("12.5e3" as "125e2")
// because strtod's decimal point follows the C locale.
#include "engine/json/number_text.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdint>
#include <cstdlib>

namespace wrenfield::json {
namespace {

constexpr double kTwoTo53 = 9007199254740992.0;
// Exponents beyond this are far outside any double; clamping keeps the
// arithmetic below from overflowing.
constexpr std::int64_t kExponentClamp = 100000000;
// Up to 15 digits are an exact integer in a double, and so are the powers
// of ten up to 10^22; one multiplication or division of the two is then
// correctly rounded, which skips strtod for most numbers.
constexpr std::size_t kExactDigits = 15;
constexpr std::int64_t kExactPowers = 22;
constexpr double kPowersOfTen[] = {1e0,  1e1,  1e2,  1e3,  1e4,  1e5,  1e6,  1e7,  1e8,  1e9,  1e10, 1e11,
                                   1e12, 1e13, 1e14, 1e15, 1e16, 1e17, 1e18, 1e19, 1e20, 1e21, 1e22};

bool isDigit(char c) { return c >= '0' && c <= '9'; }

void appendZeros(std::string& out, int count) { out.append(static_cast<std::size_t>(count), '0'); }

// REQUIRES: value is finite and positive.
void appendPositive(std::string& out, double value) {
  char buffer[32];
  if (value < kTwoTo53 && value == std::floor(value)) {
    auto done = std::to_chars(buffer, buffer + sizeof buffer, static_cast<std::int64_t>(value));
    out.append(buffer, done.ptr);
    return;
  }
  // "d.ddde+XX" or "de-XX": the digits, then the decimal exponent.
  auto done = std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::scientific);
  const std::string_view text(buffer, static_cast<std::size_t>(done.ptr - buffer));
  const std::size_t e = text.find('e');
  char digitBuffer[20];
  std::size_t digitCount = 0;
  for (std::size_t i = 0; i < e; ++i) {
    if (text[i] != '.') digitBuffer[digitCount++] = text[i];
  }
  const std::string_view digits(digitBuffer, digitCount);
  int exponent = 0;
  std::from_chars(text.data() + e + (text[e + 1] == '+' ? 2 : 1), text.data() + text.size(), exponent);
  // value = 0.digits x 10^n, with k significant digits.
  const int k = static_cast<int>(digits.size());
  const int n = exponent + 1;

  if (k <= n && n <= 21) {
    out += digits;
    appendZeros(out, n - k);
  } else if (0 < n && n <= 21) {
    out += digits.substr(0, static_cast<std::size_t>(n));
    out += '.';
    out += digits.substr(static_cast<std::size_t>(n));
  } else if (-6 < n && n <= 0) {
    out += "0.";
    appendZeros(out, -n);
    out += digits;
  } else {
    out += digits[0];
    if (k > 1) {
      out += '.';
      out += digits.substr(1);
    }
    out += n - 1 < 0 ? "e-" : "e+";
    out += std::to_string(n - 1 < 0 ? 1 - n : n - 1);
  }
}

}  // namespace

void appendNumber(std::string& out, double value) {
  if (std::isnan(value)) {
    out += "NaN";
  } else if (value == 0) {
    out += '0';
  } else if (value < 0) {
    out += '-';
    appendNumber(out, -value);
  } else if (std::isinf(value)) {
    out += "Infinity";
  } else {
    appendPositive(out, value);
  }
}

std::optional<double> readJsonNumber(std::string_view text) {
  const bool negative = text[0] == '-';
  std::size_t at = negative ? 1 : 0;
  const auto digitsFrom = [&](std::size_t start) {
    while (at < text.size() && isDigit(text[at])) ++at;
    return text.substr(start, at - start);
  };
  const std::string_view integer = digitsFrom(at);
  std::string_view fraction;
  if (at < text.size() && text[at] == '.') fraction = digitsFrom(++at);
  std::int64_t written = 0;
  bool negativeExponent = false;
  if (at < text.size()) {  // 'e' or 'E'
    ++at;
    negativeExponent = text[at] == '-';
    if (text[at] == '-' || text[at] == '+') ++at;
    for (; at < text.size(); ++at) written = std::min(written * 10 + (text[at] - '0'), kExponentClamp);
  }
  // value = digits x 10^exponent, digits being integer and fraction run together.
  const std::int64_t exponent = (negativeExponent ? -written : written) - static_cast<std::int64_t>(fraction.size());

  if (integer.size() + fraction.size() <= kExactDigits && exponent >= -kExactPowers && exponent <= kExactPowers) {
    std::int64_t digits = 0;
    for (char c : integer) digits = digits * 10 + (c - '0');
    for (char c : fraction) digits = digits * 10 + (c - '0');
    const double power = kPowersOfTen[exponent < 0 ? -exponent : exponent];
    const double magnitude = exponent < 0 ? static_cast<double>(digits) / power : static_cast<double>(digits) * power;
    return negative ? -magnitude : magnitude;
  }

  // The sign is applied afterwards: wasi-libc's strtod rounds some negative
  // subnormals (-2.4703282292062328e-324) to -0 where the magnitude rounds
  // correctly to 5e-324.
  std::string plain;
  plain.reserve(integer.size() + fraction.size() + 24);
  plain += integer;
  plain += fraction;
  plain += 'e';
  plain += std::to_string(exponent);
  const double magnitude = std::strtod(plain.c_str(), nullptr);
  if (std::isinf(magnitude)) return std::nullopt;
  return negative ? -magnitude : magnitude;
}

}  // namespace wrenfield::json
