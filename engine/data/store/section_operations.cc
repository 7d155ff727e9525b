// engine/data/store/section_operations.cc
#include "engine/data/store/section_operations.h"

#include <utility>

#include "engine/data/store/change_builder.h"
#include "engine/data/store/checks.h"
#include "engine/data/store/iso_timestamp.h"
#include "engine/data/store/text_rules.h"

namespace wrenfield::store {
namespace {

constexpr data::EntityKind kSection = data::EntityKind::kSection;

}  // namespace

Result<OperationOutcome> addSection(const data::State& state, const OperationContext& context,
                                    std::string_view projectId, std::string_view name) {
  // The name is checked before the project, so a call with both wrong reports the name. The
  // checked text is what gets written, not the argument: " Later " is stored as "Later".
  Result<std::string> text = sectionName(name);
  if (!text.ok()) return text.error();
  if (Result<RecordRef> project = requireLiveProject(state, projectId); !project.ok()) return project.error();

  // The id is drawn only once both checks have passed, so a refused call uses none up.
  std::string id = context.platform.newUuid();
  ChangeBuilder changes;
  changes.add(kSection, id, "name", std::move(text.value()))
      .add(kSection, id, "projectId", projectId)
      .add(kSection, id, "createdAt", isoTimestamp(context.platform.nowMs()))
      .add(kSection, id, "deleted", false);
  // The new id goes back as the outcome's result; renaming and deleting return no result of their
  // own.
  return std::move(changes).build(context.clock, std::move(id));
}

Result<OperationOutcome> renameSection(const data::State& state, const OperationContext& context,
                                       std::string_view sectionId, std::string_view name) {
  Result<std::string> text = sectionName(name);
  if (!text.ok()) return text.error();
  // This asks only that the section exists, so one marked deleted can still be renamed.
  if (Result<RecordRef> section = requireSection(state, sectionId); !section.ok()) return section.error();
  ChangeBuilder changes;
  changes.add(kSection, sectionId, "name", std::move(text.value()));
  return std::move(changes).build(context.clock);
}

Result<OperationOutcome> deleteSection(const data::State& state, const OperationContext& context,
                                       std::string_view sectionId) {
  if (Result<RecordRef> section = requireSection(state, sectionId); !section.ok()) return section.error();
  ChangeBuilder changes;
  // Deleting is a single field write. The record stays, so a second delete or a rename still finds
  // it.
  changes.add(kSection, sectionId, "deleted", true);
  return std::move(changes).build(context.clock);
}

}  // namespace wrenfield::store
