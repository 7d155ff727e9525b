// host/db/db_test_support.h
//
// For the host/db tests: a fresh folder for real database files, removed
// with its contents afterwards, and a one-line view of a command's answer.
#pragma once

#include <stdlib.h>

#include <cerrno>
#include <filesystem>
#include <string>
#include <string_view>
#include <system_error>

#include "host/bridge/command.h"

namespace wrenfield::host {

class TempFolder {
 public:
  TempFolder() {
    std::string pattern = (std::filesystem::temp_directory_path() / "wrenfield-db-XXXXXX").string();
    if (mkdtemp(pattern.data()) == nullptr) throw std::system_error(errno, std::generic_category(), "mkdtemp");
    path_ = pattern;
  }
  ~TempFolder() {
    std::error_code ignored;
    std::filesystem::remove_all(path_, ignored);
  }
  TempFolder(const TempFolder&) = delete;
  TempFolder& operator=(const TempFolder&) = delete;

  std::string file(std::string_view name) const { return (path_ / name).string(); }

 private:
  std::filesystem::path path_;
};

// The answer's JSON text, or "error: " and the error string.
inline std::string show(const CommandResult& result) {
  return result.ok() ? result.value() : "error: " + result.message();
}

}  // namespace wrenfield::host
