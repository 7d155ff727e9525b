/*
 * Exercises the default collationRanks through a small Platform whose collate ignores ASCII case,
 * so distinct texts can tie.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/platform/platform.h"

namespace wrenfield {
namespace {

// Collates ASCII letters without regard to case, as a locale might.
class CaseBlindPlatform : public Platform {
 public:
  int64_t nowMs() override { return 0; }
  std::string newUuid() override { return ""; }
  int collate(std::u16string_view a, std::u16string_view b) override {
    // Adding 32 maps 'A' (65) to 'a' (97); other characters pass unchanged.
    const auto fold = [](char16_t c) { return c >= u'A' && c <= u'Z' ? static_cast<char16_t>(c + 32) : c; };
    for (std::size_t i = 0; i < a.size() && i < b.size(); ++i) {
      if (fold(a[i]) != fold(b[i])) return fold(a[i]) < fold(b[i]) ? -1 : 1;
    }
    // With the shared length equal, the shorter text sorts first, which puts the empty text ahead
    // of the rest.
    return a.size() == b.size() ? 0 : (a.size() < b.size() ? -1 : 1);
  }
  int localOffsetMinutes(int64_t) override { return 0; }
};

TEST(CollationRanks, RankInCollationOrderAndShareARankWhenTheyCollateAlike) {
  CaseBlindPlatform platform;
  const std::vector<std::u16string_view> texts = {u"pear", u"Apple", u"apple", u"fig", u"", u"PEAR"};
  // Sorted, the groups are "", apple, fig and pear, ranked 0 to 3; both spellings of pear get 3.
  EXPECT_EQ(platform.collationRanks(texts), (std::vector<std::size_t>{3, 1, 1, 2, 0, 3}));
  EXPECT_TRUE(platform.collationRanks({}).empty());
}

}  // namespace
}  // namespace wrenfield
