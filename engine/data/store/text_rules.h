// engine/data/store/text_rules.h
//
// The rules for the texts users type into tasks, projects, sections and
// pages, with the messages shown when one is broken. Each answers the text
// to write (trimmed where the rule trims: white space as JavaScript's trim()
// removes it) or the message. Lengths count UTF-16 code units, as the field
// rules do; where a rule's limit is the field's own, the field rule decides,
// so the two cannot disagree. Stateless.
#pragma once

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

#include "engine/base/result.h"
#include "engine/json/json.h"

namespace wrenfield::store {

// Project names are shown in one line of the sidebar; the field itself takes
// any non-empty text.
inline constexpr std::size_t kMaxProjectName = 120;

// The empty page document, {"v":1,"blocks":[]}.
inline constexpr std::string_view kEmptyPageContent = R"({"v":1,"blocks":[]})";

Result<std::string> taskTitle(std::string_view title);
// Any JSON value may arrive; only text is a description.
Result<std::string> taskDescription(const json::Json& description);
Result<std::string> projectName(std::string_view name);
Result<std::string> projectDescription(std::string_view description);
// Null or a palette key, answered as it came.
Result<json::Json> projectColour(const json::Json& colour);
Result<std::string> sectionName(std::string_view name);
// Not trimmed: a page title may be empty or end in a space while typed.
Result<std::string> pageTitle(std::string_view title);
// A new page's title: trimmed, "Untitled" when nothing is left, then as pageTitle.
Result<std::string> newPageTitle(std::string_view title);
Result<void> checkPageIcon(const std::optional<std::string>& icon);
Result<void> checkPageContent(std::string_view content);

}  // namespace wrenfield::store
