// host/shell/page_scripts.h
//
// Scripts the window shell injects into the UI document before the page's
// own scripts run. They post to the same command bridge as the page, so they
// are bound by the same capability.
#pragma once

#include <string_view>

namespace wrenfield::host {

// Document-wide link handling (external links open in the system's handler)
// and window dragging on elements marked data-drag-region.
std::string_view pageHooksScript();

}  // namespace wrenfield::host
