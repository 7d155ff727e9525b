// engine/shell/project_drop.h
//
// Where a project row dragged in the sidebar tree would land, and whether
// it may: the zone of the row under the pointer, then the verdict.
//
// Zones: the top quarter of a row is "before", the bottom quarter "after",
// the rest (and a row of no height) "inside".
// Verdicts, with the choices = parentChoices(moving):
// - no target: none;
// - before or after a project: invalid when the target is not a choice (the
//   moving project or one of its descendants) or its tree parent is a
//   project that is not an enabled choice (too deep); the new siblings are
//   that parent's children without the moving project, and the project
//   goes before the target, or after it (before the next sibling, or at the
//   end); noop when that is where it already sits;
// - inside a project, or the top level: invalid when the new parent is a
//   project that is not an enabled choice; noop when it is the current
//   parent; else a move to the end of its children.
// A moving project that is not in the active tree (gone by sync during the
// drag) cannot land anywhere. Parents and siblings are those of the active
// tree; a move's parentId and beforeId are the arguments of placeProject.
// The views point into the forest's state. Stateless.
#pragma once

#include <optional>
#include <string_view>

#include "engine/shell/project_tree.h"

namespace wrenfield::shell {

enum class DropZone { kBefore, kAfter, kInside };

// `pointerY`, `rowTop` and `rowHeight` in the same units.
DropZone dropZone(double pointerY, double rowTop, double rowHeight);

struct DropTarget {
  ParentId project;  // none: the top level
  DropZone zone = DropZone::kInside;  // only for a project
};

struct DropVerdict {
  enum class Kind { kNone, kInvalid, kNoop, kMove };
  Kind kind = Kind::kNone;
  ParentId parentId;  // for kMove: the new parent, none for the top level
  ParentId beforeId;  // for kMove: the sibling to go before, none for the end
};

DropVerdict dropVerdict(const ProjectForest& forest, std::string_view moving,
                        const std::optional<DropTarget>& target);

}  // namespace wrenfield::shell
