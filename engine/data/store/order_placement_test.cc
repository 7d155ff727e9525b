/*
 * Checks orderPlacement on small sibling groups written out by hand. The helper turns each answer,
 * success or failure, into one line of text, so a case compares a single string that shows which
 * items are written, with what order and in what sequence. The first test runs a table over both
 * ways of placing, one change or a renumbered group, and the second covers the failures.
 */
#include "engine/data/store/order_placement.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace wrenfield::store {
namespace {

// The answer as "id=order …", or "error: <message>".
std::string placed(std::vector<Sibling> siblings, std::string_view movingId, std::optional<std::string_view> beforeId,
                   SiblingKind kind = SiblingKind::kProject) {
  Result<std::vector<OrderChange>> orders = orderPlacement(siblings, movingId, beforeId, kind);
  if (!orders.ok()) return "error: " + orders.message();
  std::string text;
  for (const OrderChange& order : orders.value()) {
    if (!text.empty()) text += " ";
    char number[32];
    // %g drops trailing zeros, so 1500.0 reads "1500". It keeps six significant digits, enough for
    // the orders expected here but not for telling close values apart.
    std::snprintf(number, sizeof number, "%g", order.order);
    text += order.id + "=" + number;
  }
  return text;
}

TEST(OrderPlacement, PlacesWithOneChangeWhereTheNeighboursLeaveRoom) {
  struct Case {
    std::string_view what;
    std::vector<Sibling> siblings;
    std::string_view movingId;
    std::optional<std::string_view> beforeId;
    std::string_view want;
  };
  // Stands for a sibling that was never given an order.
  const std::optional<double> none;
  // An empty want means success with nothing to write. In the case with three orders of 1000, the
  // mean of a and b is 1000 again, so the group is renumbered and b, now third, gets 2000.
  const Case cases[] = {
      {"alone", {}, "m", std::nullopt, "m=0"},
      {"between 1000 and 2000", {{"a", 1000}, {"b", 2000}}, "m", "b", "m=1500"},
      {"after the last", {{"a", 1000}, {"b", 2000}}, "m", std::nullopt, "m=3000"},
      {"before the first", {{"a", 1000}, {"b", 2000}}, "m", "a", "m=0"},
      {"moving within the group", {{"m", 500}, {"a", 1000}, {"b", 2000}}, "m", std::nullopt, "m=3000"},
      {"where it already is", {{"a", 1000}, {"m", 1500}, {"b", 2000}}, "m", "b", ""},
      {"already last", {{"a", 1000}, {"m", none}}, "m", std::nullopt, ""},
      {"between 1000 and 1000", {{"a", 1000}, {"b", 1000}, {"c", 1000}}, "m", "b", "a=0 m=1000 b=2000 c=3000"},
      {"next to an unordered sibling", {{"a", 0}, {"b", none}}, "m", "b", "m=1000 b=2000"},
      {"renumbering keeps orders that already fit",
       {{"a", 0}, {"b", 1000}, {"c", none}},
       "m",
       std::nullopt,
       "c=2000 m=3000"},
      {"no room between neighbours a step apart", {{"a", 1}, {"b", 1.0000000000000002}}, "m", "b", "a=0 m=1000 b=2000"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    EXPECT_EQ(placed(c.siblings, c.movingId, c.beforeId), c.want);
  }
}

TEST(OrderPlacement, RefusesABeforeIdThatIsNoSibling) {
  const std::vector<Sibling> siblings = {{"a", 1000}, {"m", 2000}};
  EXPECT_EQ(placed(siblings, "m", "zz"), "error: Unknown project: zz");
  EXPECT_EQ(placed(siblings, "m", "zz", SiblingKind::kPage), "error: Unknown page: zz");
  // m is in the group, yet it is taken out before beforeId is looked up, so it counts as unknown.
  EXPECT_EQ(placed(siblings, "m", "m", SiblingKind::kPage), "error: Unknown page: m");
}

}  // namespace
}  // namespace wrenfield::store
