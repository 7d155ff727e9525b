// host/bridge/capability.h
//
// The capability "wrenfield-desktop": the exact list of host operations the
// UI may call. The command bridge refuses every other name before looking
// for a command body, so an operation exists for the page only when it is
// both granted here and registered by a facility.
//
// The grants are data: granting one more operation is one more row.
#pragma once

#include <span>
#include <string_view>

namespace wrenfield::host {

struct Grant {
  std::string_view facility;  // what the operation belongs to, for reading the table
  std::string_view command;   // the name the page invokes
};

struct Capability {
  std::string_view identifier;
  std::string_view description;
  std::span<const Grant> grants;

  bool allows(std::string_view command) const;
};

// The one capability applied to the main window.
const Capability& desktopCapability();

}  // namespace wrenfield::host
