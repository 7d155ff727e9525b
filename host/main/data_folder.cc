#include "host/main/data_folder.h"

#include <glib.h>

#include <system_error>

#include "host/main/app_identity.h"

namespace wrenfield::host {

std::filesystem::path dataFolderPath() {
  // GLib resolves XDG_DATA_HOME with its documented default.
  return std::filesystem::path(g_get_user_data_dir()) / kIdentifier;
}

Result<void> createDataFolder(const std::filesystem::path& folder) {
  std::error_code error;
  std::filesystem::create_directories(folder, error);
  if (error) return fail("could not create the data folder " + folder.string() + ": " + error.message());
  if (!std::filesystem::is_directory(folder, error)) {
    return fail("the data folder " + folder.string() + " is not a directory");
  }
  return {};
}

}  // namespace wrenfield::host
