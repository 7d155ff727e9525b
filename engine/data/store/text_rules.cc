// engine/data/store/text_rules.cc
#include "engine/data/store/text_rules.h"

#include "engine/data/field_rules.h"
#include "engine/data/store/written_values.h"
#include "engine/json/utf.h"
#include "engine/schedule/phrase_scanner.h"

namespace wrenfield::store {
namespace {

using data::EntityKind;

std::string trimmed(std::string_view text) { return std::string(schedule::trimWhitespace(text)); }

// Wraps the text as a JSON string first, so the field rules judge the same kind of value they
// would be given for the field itself.
bool fieldTakes(EntityKind kind, std::string_view field, const std::string& text) {
  return data::isValidFieldValue(kind, field, json::Json(text));
}

}  // namespace

Result<std::string> taskTitle(std::string_view title) {
  std::string text = trimmed(title);
  if (text.empty()) return fail("Task title is required");
  return text;
}

Result<std::string> taskDescription(const json::Json& description) {
  // This test has to come first: asString() requires a string, and the caller may pass any kind of
  // value.
  if (!description.isString()) return fail("Description must be text");
  std::string text = trimmed(description.asString());
  // The trimmed text is measured, so surrounding white space does not count towards the limit.
  if (!fieldTakes(EntityKind::kTask, "description", text)) return fail("Description is at most 5000 characters");
  return text;
}

Result<std::string> projectName(std::string_view name) {
  std::string text = trimmed(name);
  if (text.empty()) return fail("Project name is required");
  // A character outside the basic plane counts as two units: 60 emoji of that sort make 120 and
  // pass, 61 make 122 and fail.
  if (json::utf16Length(text) > kMaxProjectName) return fail("Project name is at most 120 characters");
  return text;
}

Result<std::string> projectDescription(std::string_view description) {
  std::string text = trimmed(description);
  if (!fieldTakes(EntityKind::kProject, "description", text)) return fail("Description is at most 500 characters");
  return text;
}

Result<json::Json> projectColour(const json::Json& colour) {
  // The kind is tested before asString() is called, so a number or an object falls through to the
  // message instead of breaking its precondition.
  if (colour.isNull() || (colour.isString() && data::paletteColour(colour.asString()))) return colour;
  return fail("Unknown colour: " + describeValue(colour));
}

Result<std::string> sectionName(std::string_view name) {
  std::string text = trimmed(name);
  if (text.empty()) return fail("Section name is required");
  return text;
}

Result<std::string> pageTitle(std::string_view title) {
  std::string text(title);
  if (!fieldTakes(EntityKind::kPage, "title", text)) return fail("Page title is at most 200 characters");
  return text;
}

Result<std::string> newPageTitle(std::string_view title) {
  const std::string text = trimmed(title);
  // The conditional makes a temporary string that lives until pageTitle() returns, and pageTitle()
  // copies it, so no view outlasts its text.
  return pageTitle(text.empty() ? "Untitled" : text);
}

Result<void> checkPageIcon(const std::optional<std::string>& icon) {
  // No icon at all passes unchecked; an icon that is present, even an empty one, is left to the
  // field rule.
  if (icon && !fieldTakes(EntityKind::kPage, "icon", *icon)) return fail("Page icon is at most 16 characters");
  return {};
}

Result<void> checkPageContent(std::string_view content) {
  if (!fieldTakes(EntityKind::kPage, "content", std::string(content))) {
    return fail("Page is too large to save: content is at most 1000000 characters. Split it into sub-pages.");
  }
  return {};
}

}  // namespace wrenfield::store
