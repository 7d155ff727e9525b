// engine/data/store/order_placement.cc
#include "engine/data/store/order_placement.h"

#include <algorithm>

namespace wrenfield::store {
namespace {

// A wide step lets later moves fit in by halving: between 0 and 1000 there is 500, then 250.
constexpr double kOrderStep = 1000;

// The single order that puts the moving item between `previous` and `next`
// (none for a missing neighbour), when there is one: both neighbours must
// be missing or have an order, and the candidate must lie strictly between
// those that exist.
std::optional<double> orderBetween(const Sibling* previous, const Sibling* next) {
  // A neighbour that exists but has no order gives no number to measure from, so the caller has to
  // renumber.
  if ((previous && !previous->order) || (next && !next->order)) return std::nullopt;
  const std::optional<double> low = previous ? previous->order : std::nullopt;
  const std::optional<double> high = next ? next->order : std::nullopt;
  const double candidate = low && high ? (*low + *high) / 2 : low ? *low + kOrderStep : high ? *high - kOrderStep : 0;
  // Rounding can land the candidate on a neighbour. Between 1 and 1.0000000000000002 there is no
  // other double, so the mean equals one of them and is refused. Equal or reversed neighbours fail
  // here too.
  if ((low && !(candidate > *low)) || (high && !(candidate < *high))) return std::nullopt;
  return candidate;
}

}  // namespace

Result<std::vector<OrderChange>> orderPlacement(std::span<const Sibling> siblings, std::string_view movingId,
                                                std::optional<std::string_view> beforeId, SiblingKind kind) {
  std::vector<Sibling> others;
  others.reserve(siblings.size());
  std::optional<std::size_t> movingAt;
  for (std::size_t i = 0; i < siblings.size(); ++i) {
    if (siblings[i].id == movingId) {
      // The index in the full list equals the number of siblings before the moving item, so it can
      // be compared with insertAt, an index into the list without it.
      movingAt = i;
    } else {
      others.push_back(siblings[i]);
    }
  }
  std::size_t insertAt = others.size();
  if (beforeId) {
    const auto before = std::find_if(others.begin(), others.end(), [&](const Sibling& s) { return s.id == *beforeId; });
    if (before == others.end()) {
      return fail(std::string(kind == SiblingKind::kProject ? "Unknown project: " : "Unknown page: ") +
                  std::string(*beforeId));
    }
    insertAt = static_cast<std::size_t>(before - others.begin());
  }
  // In a, m, b, moving m before b gives movingAt 1 and insertAt 1: nothing to write, even if m has
  // no order. For an item new to the group movingAt is empty, which equals no index.
  if (movingAt == insertAt) return std::vector<OrderChange>();

  // These pointers into others hold until the insert below, which may move its elements.
  const Sibling* previous = insertAt > 0 ? &others[insertAt - 1] : nullptr;
  const Sibling* next = insertAt < others.size() ? &others[insertAt] : nullptr;
  if (const std::optional<double> order = orderBetween(previous, next)) {
    return std::vector<OrderChange>{OrderChange{std::string(movingId), *order}};
  }

  // The moving item goes in without an order, whatever it had before, so the comparison below
  // differs for it at every position.
  others.insert(others.begin() + static_cast<std::ptrdiff_t>(insertAt), Sibling{movingId, std::nullopt});
  std::vector<OrderChange> renumbered;
  for (std::size_t position = 0; position < others.size(); ++position) {
    const double order = static_cast<double>(position) * kOrderStep;
    // An empty order differs from any number, so unordered siblings get one here. With a=0 and b
    // unordered, placing m before b keeps a and writes m=1000, b=2000.
    if (others[position].order != order) renumbered.push_back(OrderChange{std::string(others[position].id), order});
  }
  return renumbered;
}

}  // namespace wrenfield::store
