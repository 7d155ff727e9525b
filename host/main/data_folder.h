// host/main/data_folder.h
//
// Where the database and the web view's storage live: the user's data folder
// joined with the application identifier. On Linux that is
// $XDG_DATA_HOME/dev.wrenfield.desktop (default ~/.local/share/...), the
// counterpart of the roaming application-data folder on Windows.
#pragma once

#include <filesystem>

#include "engine/base/result.h"

namespace wrenfield::host {

// The folder's path; it may not exist yet.
std::filesystem::path dataFolderPath();

// Creates `folder` and any missing parents. The error text names the folder
// and the system's reason.
Result<void> createDataFolder(const std::filesystem::path& folder);

}  // namespace wrenfield::host
