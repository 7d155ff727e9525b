// tools/embed_assets/write_if_changed.h
//
// Writes a generated file only when its content differs from what is
// there, so an unchanged bundle leaves the table's timestamp alone and the
// build recompiles nothing. The new content goes to "<path>.tmp" first and
// is renamed over the old file, so an interrupted run never leaves a
// half-written source that looks up to date.
#pragma once

#include <filesystem>
#include <string_view>

#include "engine/base/result.h"

namespace wrenfield::embed {

// true when the file was written, false when it already held `content`;
// an error naming the path when it cannot be written.
Result<bool> writeIfChanged(const std::filesystem::path& path, std::string_view content);

}  // namespace wrenfield::embed
