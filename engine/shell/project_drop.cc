// engine/shell/project_drop.cc
#include "engine/shell/project_drop.h"

#include <algorithm>

#include "engine/shell/parent_choices.h"

namespace wrenfield::shell {
namespace {

// Turns a pointer position into a zone of a row, and a zone with its target into a verdict.
// dropVerdict settles a missing target and an inactive moving project first, then works out the
// parent choices once and passes them on: to besideProject for a row's edges, to underParent for
// its middle or the top level. Both reject a parent that is not allowed before they look for a
// noop.
constexpr double kEdgeShare = 0.25;  // of a row's height, at its top and at its bottom

using Kind = DropVerdict::Kind;

DropVerdict only(Kind kind) { return DropVerdict{kind, std::nullopt, std::nullopt}; }

bool isEnabledParent(const ParentChoices& choices, ParentId parent) {
  // The top level is not in the choices, so it is accepted before the lookup.
  if (!parent) return true;
  const ParentChoice* choice = findChoice(choices, *parent);
  return choice && !choice->disabled;
}

// The sibling after `id` other than `skipped`; none when `id` is last.
ParentId followerOf(const ProjectIds& siblings, std::string_view id, ParentId skipped = std::nullopt) {
  auto at = std::find(siblings.begin(), siblings.end(), id);
  if (at == siblings.end()) return std::nullopt;
  for (++at; at != siblings.end(); ++at) {
    if (*at != skipped) return *at;
  }
  return std::nullopt;
}

DropVerdict besideProject(const ProjectForest& forest, const ParentChoices& choices, std::string_view moving,
                          ParentId current, std::string_view target, DropZone zone) {
  // The moving project is not among its own choices, so it can never become beforeId below.
  if (!findChoice(choices, target)) return only(Kind::kInvalid);
  const ParentId parent = forest.chains().effectiveParent(target);
  if (!isEnabledParent(choices, parent)) return only(Kind::kInvalid);
  const ProjectIds siblings = forest.childrenOf(parent);
  const ParentId beforeId = zone == DropZone::kBefore ? ParentId(target) : followerOf(siblings, target, moving);
  // Compares what follows the project now with what would follow it. Among a, b, c, dropping b
  // after a skips b and finds c, which already follows b: a noop.
  if (parent == current && followerOf(siblings, moving) == beforeId) return only(Kind::kNoop);
  return {Kind::kMove, parent, beforeId};
}

DropVerdict underParent(const ParentChoices& choices, ParentId current, ParentId parent) {
  if (!isEnabledParent(choices, parent)) return only(Kind::kInvalid);
  // A noop wherever the project stands among its siblings; it is not moved to the end.
  if (parent == current) return only(Kind::kNoop);
  return {Kind::kMove, parent, std::nullopt};
}

}  // namespace

DropZone dropZone(double pointerY, double rowTop, double rowHeight) {
  // Also true for NaN, and keeps the division below from a zero height.
  if (!(rowHeight > 0)) return DropZone::kInside;
  const double fraction = (pointerY - rowTop) / rowHeight;
  // A pointer above the row gives a negative share and counts as before. Exactly a quarter is
  // inside: (105 - 100) / 20 = 0.25.
  if (fraction < kEdgeShare) return DropZone::kBefore;
  if (fraction > 1 - kEdgeShare) return DropZone::kAfter;
  return DropZone::kInside;
}

DropVerdict dropVerdict(const ProjectForest& forest, std::string_view moving,
                        const std::optional<DropTarget>& target) {
  if (!target) return only(Kind::kNone);
  if (!forest.isActive(moving)) return only(Kind::kInvalid);
  const ParentChoices choices = parentChoices(forest, moving);
  const ParentId current = forest.chains().effectiveParent(moving);
  // Without a project the zone is ignored, and the target is the top level.
  if (target->project && target->zone != DropZone::kInside) {
    return besideProject(forest, choices, moving, current, *target->project, target->zone);
  }
  return underParent(choices, current, target->project);
}

}  // namespace wrenfield::shell
