// engine/json/number_text_test.cc
#include "engine/json/number_text.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstring>
#include <limits>
#include <random>

namespace wrenfield::json {
namespace {

// The expected text is spelled out literally, so the table fixes the exact output and not only its
// numeric value.
struct WriteCase {
  double value;
  const char* javascript;  // String(value) in JavaScript
};

// The rows straddle the points where the notation changes: 1e20 is written in full but 1e21 with
// an exponent, and 0.000001 in full but 1e-7 with one. Digits stop once they identify the double
// and zeros fill the rest, so 2^64 ends in 2000, not 1616.
constexpr WriteCase kWriteCases[] = {
    {0.1, "0.1"},
    {1e21, "1e+21"},
    {1e20, "100000000000000000000"},
    {1.2e21, "1.2e+21"},
    {1e-7, "1e-7"},
    {1.5e-7, "1.5e-7"},
    {-1e-7, "-1e-7"},
    {0.000001, "0.000001"},
    {0.0000015, "0.0000015"},
    {123456789012345680000.0, "123456789012345680000"},
    {5e-324, "5e-324"},
    {1.7976931348623157e308, "1.7976931348623157e+308"},
    {-0.0, "0"},
    {0.0, "0"},
    {100, "100"},
    {-1.5, "-1.5"},
    {123.456, "123.456"},
    {0.1 + 0.2, "0.30000000000000004"},
    {1.23e-18, "1.23e-18"},
    {9007199254740992.0, "9007199254740992"},
    {9007199254740994.0, "9007199254740994"},
    {18446744073709551616.0, "18446744073709552000"},
    {1735689600000.0, "1735689600000"},
    {std::numeric_limits<double>::quiet_NaN(), "NaN"},
    {std::numeric_limits<double>::infinity(), "Infinity"},
    {-std::numeric_limits<double>::infinity(), "-Infinity"},
};

TEST(NumberText, WritesAsJavaScriptDoes) {
  for (const WriteCase& c : kWriteCases) {
    SCOPED_TRACE(c.javascript);
    EXPECT_EQ(numberToString(c.value), c.javascript);
  }
}

TEST(NumberText, WrittenDigitsReadBackAsTheSameDouble) {
  // The fixed seed gives the same bit patterns on each run, so a failure can be reproduced.
  std::mt19937_64 random(20250312);
  for (int i = 0; i < 100000; ++i) {
    const std::uint64_t bits = random();
    double value;
    // Copying raw bits spreads the values over the whole exponent range, subnormals included.
    std::memcpy(&value, &bits, sizeof value);
    // NaN and the infinities are written as words, which are not JSON numbers.
    if (!std::isfinite(value)) continue;
    const std::string text = numberToString(value);
    SCOPED_TRACE(text);
    const std::optional<double> back = readJsonNumber(text);
    ASSERT_TRUE(back.has_value());
    EXPECT_EQ(*back, value);
  }
}

struct ReadCase {
  const char* text;
  std::optional<double> value;  // std::nullopt: too large for a double
};

// The rounding rows sit close to halfway points. Half the smallest subnormal is just under
// 2.4703282292062328e-324, so that text rounds away from zero. At the top, ...158e308 still rounds
// down to the largest double while ...159e308 is out of range. Range is judged on the whole
// number, not the exponent alone: 0.0000001e310 is 1e303 and fits.
constexpr ReadCase kReadCases[] = {
    {"0", 0},
    {"-12", -12},
    {"123456789012345", 123456789012345.0},
    {"1234567890123456789", 1234567890123456789.0},
    {"0.1e1", 1},
    {"12.5E+3", 12500},
    {"0.30000000000000004441", 0.30000000000000004},
    {"2.5e-324", 5e-324},
    {"-2.4703282292062328e-324", -5e-324},
    {"1.7976931348623158e308", 1.7976931348623157e308},
    {"0.0000001e310", 1e303},
    {"1e99999999999999999999999", std::nullopt},
    {"1.7976931348623159e308", std::nullopt},
    {"0.1e310", std::nullopt},
    {"-1e400", std::nullopt},
};

TEST(NumberText, ReadsTheNearestDouble) {
  for (const ReadCase& c : kReadCases) {
    SCOPED_TRACE(c.text);
    EXPECT_EQ(readJsonNumber(c.text), c.value);
  }
}

TEST(NumberText, NumbersTooSmallForADoubleReadAsSignedZero) {
  // The digits and the exponent count together: 100000e-329 is 1e-324, less than half the smallest
  // subnormal, so it rounds to zero.
  for (const char* text : {"1e-400", "100000e-329", "0.001e-322", "1e-99999999999999999999"}) {
    SCOPED_TRACE(text);
    const std::optional<double> value = readJsonNumber(text);
    ASSERT_TRUE(value.has_value());
    EXPECT_EQ(*value, 0);
    // Negative zero compares equal to 0, so the sign needs its own check.
    EXPECT_FALSE(std::signbit(*value));
  }
  const std::optional<double> negative = readJsonNumber("-1e-400");
  ASSERT_TRUE(negative.has_value());
  EXPECT_TRUE(std::signbit(*negative));
  EXPECT_TRUE(std::signbit(*readJsonNumber("-0")));
}

}  // namespace
}  // namespace wrenfield::json
