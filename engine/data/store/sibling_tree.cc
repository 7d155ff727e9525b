// engine/data/store/sibling_tree.cc
#include "engine/data/store/sibling_tree.h"

#include <algorithm>
#include <string>

#include "engine/data/derived_rules.h"
#include "engine/data/store/record_fields.h"
#include "engine/json/utf.h"
#include "engine/notes/page_order.h"

namespace wrenfield::store {
namespace {

using json::Json;

std::optional<double> orderOf(const Json& record) { return record.getNumber("order"); }

// Where getString finds no text this gives an empty view, so a project without a name still sorts,
// as "".
std::string_view textField(const Json& record, std::string_view field) {
  const std::string* text = record.getString(field);
  return text ? std::string_view(*text) : std::string_view();
}

// Negative, zero or positive: members with an order before those without,
// and among two with one, the smaller first.
int compareOrders(const std::optional<double>& a, const std::optional<double>& b) {
  // Equal orders give 0 and leave the tie to the caller's next key. For 1.5 and 2 the answer is
  // -1.
  if (a && b) return *a < *b ? -1 : *b < *a ? 1 : 0;
  if (a.has_value() != b.has_value()) return a ? -1 : 1;
  return 0;
}

// Drops the sort keys but keeps the sequence, which the SiblingTree constructor relies on.
template <typename Entry>
std::vector<SiblingTree::Member> membersOf(const std::vector<Entry>& entries) {
  std::vector<SiblingTree::Member> members;
  members.reserve(entries.size());
  for (const Entry& entry : entries) members.push_back(entry.member);
  return members;
}

}  // namespace

// Takes two passes because a child may come before its parent in the list: all ids must be known
// before contains() can judge a parent. Members arrive sorted, so appending each to its group
// leaves every group sorted. For a (under b), b, c (under b), the top level becomes b and the
// children of b become a, c.
SiblingTree::SiblingTree(std::span<const Member> members) {
  nodes_.reserve(members.size());
  for (const Member& member : members) nodes_.emplace(member.id, Node{});
  for (const Member& member : members) {
    const bool underMember = member.parent && contains(*member.parent);
    // A member whose parent is not one cannot occur (a parent that is not
    // live takes its children with it); if it did, it would sit at the top.
    nodes_[member.id].parent = underMember ? member.parent : std::nullopt;
    (underMember ? nodes_[*member.parent].children : topLevel_).push_back(Sibling{member.id, member.order});
  }
}

// The span points into the tree's own vectors, so it must not outlive the tree.
std::span<const Sibling> SiblingTree::childrenOf(std::optional<std::string_view> parentId) const {
  if (!parentId) return topLevel_;
  const auto node = nodes_.find(*parentId);
  return node == nodes_.end() ? std::span<const Sibling>() : std::span<const Sibling>(node->second.children);
}

int SiblingTree::depthOf(std::string_view id) const {
  int depth = 0;
  // Climbs from `id` and counts each member met: for c under b under a, that is 3. It ends only
  // because parents are acyclic.
  for (std::optional<std::string_view> at = id; at && contains(*at); at = nodes_.at(*at).parent) ++depth;
  return depth;
}

int SiblingTree::heightOf(std::string_view id) const {
  if (!contains(id)) return 0;
  std::vector<std::string_view> subtree = descendantsOf(id);
  subtree.insert(subtree.begin(), id);
  // Depth first lists every member before its children, so going backwards
  // meets the children first.
  std::unordered_map<std::string_view, int> heights;
  // For a with child b, whose child is c, the list is a, b, c. Read backwards, c gets 1, b gets 2
  // and a gets 3, each using heights already filled in.
  for (auto member = subtree.rbegin(); member != subtree.rend(); ++member) {
    int tallestChild = 0;
    for (const Sibling& child : nodes_.at(*member).children) tallestChild = std::max(tallestChild, heights[child.id]);
    heights[*member] = 1 + tallestChild;
  }
  return heights[id];
}

std::vector<std::string_view> SiblingTree::descendantsOf(std::string_view id) const {
  std::vector<std::string_view> found;
  std::vector<std::string_view> pending;
  const auto pushChildren = [&](std::string_view parent) {
    const std::span<const Sibling> children = childrenOf(parent);
    // Pushed last to first, so that the first child is popped first. For a with children b and c,
    // and d under b, the result is b, d, c.
    for (auto child = children.rbegin(); child != children.rend(); ++child) pending.push_back(child->id);
  };
  pushChildren(id);
  while (!pending.empty()) {
    const std::string_view next = pending.back();
    pending.pop_back();
    found.push_back(next);
    pushChildren(next);
  }
  return found;
}

SiblingTree projectTree(const data::State& state, Platform& platform) {
  struct Entry {
    SiblingTree::Member member;
    std::u16string name;  // only for the unordered, which sort by it
  };
  std::vector<Entry> entries;
  state.projects().forEach([&](std::string_view id, const Json& project) {
    if (data::isProjectDeleted(state, id)) return;
    const std::optional<double> order = orderOf(project);
    entries.push_back(Entry{{id, data::effectiveProjectParent(state, id), order},
                            order ? std::u16string() : json::toUtf16(textField(project, "name"))});
  });
  std::sort(entries.begin(), entries.end(), [&](const Entry& a, const Entry& b) {
    int order = compareOrders(a.member.order, b.member.order);
    // With a result of 0 and no order on a, b has none either, so names are compared only between
    // two unordered projects. Equal orders skip this and go straight to the id.
    if (order == 0 && !a.member.order) order = platform.collate(a.name, b.name);
    // Ids are distinct, so this last key settles every tie and the result does not depend on the
    // sequence forEach visits in.
    if (order == 0) order = json::compareUtf16(a.member.id, b.member.id);
    return order < 0;
  });
  return SiblingTree(membersOf(entries));
}

SiblingTree pageTree(const data::State& state, std::optional<std::string_view> projectId) {
  struct Entry {
    SiblingTree::Member member;
    const Json* page;
  };
  std::vector<Entry> entries;
  state.pages().forEach([&](std::string_view id, const Json& page) {
    // This compares optionals, so a call without a projectId selects the pages whose own projectId
    // is null.
    if (idField(page, "projectId") != projectId || data::isPageDeleted(state, id)) return;
    entries.push_back(Entry{{id, data::effectivePageParent(state, id), orderOf(page)}, &page});
  });
  std::sort(entries.begin(), entries.end(),
            [](const Entry& a, const Entry& b) { return notes::comparePages(*a.page, *b.page) < 0; });
  return SiblingTree(membersOf(entries));
}

}  // namespace wrenfield::store
