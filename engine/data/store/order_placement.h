// engine/data/store/order_placement.h
//
// Where a project or page lands among its new siblings, as the `order`
// values to write. The moving item goes between its neighbours with one
// change when their orders leave room (the mean of both, 1000 past the last,
// 1000 before the first, 0 alone); otherwise the whole group is renumbered
// 0, 1000, 2000, … and only the items whose order changes are written (the
// moving item always, as if it had none). Moving an item to where it
// already stands writes nothing. Stateless.
#pragma once

#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/result.h"
#include "engine/data/store/sibling_tree.h"

namespace wrenfield::store {

enum class SiblingKind { kProject, kPage };

struct OrderChange {
  std::string id;
  double order;
};

// `siblings`: the destination group in sibling order, which may hold the
// moving item. `beforeId`: the sibling the item goes before, or none for
// the end. Answers the orders to write, the moving item first when only it
// moves, else in the group's new order. Fails with "Unknown project: " or
// "Unknown page: " and beforeId when it is not among the siblings (the
// moving item itself is not: it was taken out first).
Result<std::vector<OrderChange>> orderPlacement(std::span<const Sibling> siblings, std::string_view movingId,
                                                std::optional<std::string_view> beforeId, SiblingKind kind);

}  // namespace wrenfield::store
