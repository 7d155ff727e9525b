// host/main/app_identity.h
//
// The application's identity, fixed at build time. The identifier also names
// the data folder and the credential service; changing it would orphan every
// user's data, so it never changes between versions.
#pragma once

#include <string_view>

namespace wrenfield::host {

inline constexpr std::string_view kProductName = "Wrenfield";
inline constexpr std::string_view kVersion = WRENFIELD_VERSION;
inline constexpr std::string_view kIdentifier = "dev.wrenfield.desktop";
inline constexpr std::string_view kDatabaseFileName = "wrenfield.db";

}  // namespace wrenfield::host
