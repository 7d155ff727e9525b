// engine/data/store/sibling_tree.h
//
// The live projects, or the live pages of one project, as the views show
// them: grouped under their effective parent, each group in sibling order.
// Where a project or page goes when placed, how deep a parent sits and how
// tall a subtree is are all read from here.
//
// Sibling order: projects with an `order` first, ascending, then by id;
// then those without, by name in the locale's order (Platform::collate),
// then by id. Pages with an `order` first, ascending; then those without;
// ties and unordered pages by `createdAt`, then by id. Ids and createdAt
// texts compare by UTF-16 code units.
//
// Project members are the projects that isProjectDeleted leaves (archived
// ones included); page members are the pages of the project that
// isPageDeleted leaves (none when the project is deleted or archived).
// Effective parents never form a loop, so the groups form a forest; every
// walk here is iterative, so a deep tree from another device cannot exhaust
// the stack. Views point into the State, which must outlive the tree and
// stay unchanged. Not thread-safe.
#pragma once

#include <cstddef>
#include <optional>
#include <span>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/data/state.h"
#include "engine/platform/platform.h"

namespace wrenfield::store {

struct Sibling {
  std::string_view id;
  std::optional<double> order;
};

class SiblingTree {
 public:
  // The children of `parentId` (the top level for none), in sibling order;
  // empty for an id that is not a member.
  std::span<const Sibling> childrenOf(std::optional<std::string_view> parentId) const;
  bool contains(std::string_view id) const { return nodes_.count(id) != 0; }
  // Members on the chain from the top down to `id`, itself included (1 for
  // a top-level member, 0 for a non-member).
  int depthOf(std::string_view id) const;
  // 1 for a member without children, else 1 plus its tallest child's height.
  int heightOf(std::string_view id) const;
  // The members below `id`, depth first, children in sibling order.
  std::vector<std::string_view> descendantsOf(std::string_view id) const;

  struct Member {
    std::string_view id;
    std::optional<std::string_view> parent;  // effective
    std::optional<double> order;
  };
  // REQUIRES: `members` in sibling order, ids distinct, parents acyclic.
  explicit SiblingTree(std::span<const Member> members);

 private:
  struct Node {
    std::optional<std::string_view> parent;
    std::vector<Sibling> children;
  };
  std::unordered_map<std::string_view, Node> nodes_;
  std::vector<Sibling> topLevel_;
};

SiblingTree projectTree(const data::State& state, Platform& platform);
SiblingTree pageTree(const data::State& state, std::optional<std::string_view> projectId);

}  // namespace wrenfield::store
