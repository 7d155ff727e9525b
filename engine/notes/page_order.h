// engine/notes/page_order.h
//
// The order of sibling pages: a page with an `order` before one without;
// different orders ascending; otherwise (both without, or equal orders) by
// `createdAt`, then by `id`, both compared as JavaScript compares strings.
// Stateless.
#pragma once

#include <vector>

#include "engine/json/json.h"

namespace wrenfield::notes {

// Negative, zero or positive.
int comparePages(const json::Json& a, const json::Json& b);
void sortPages(std::vector<const json::Json*>& pages);

}  // namespace wrenfield::notes
