// host/opener/gio_url_opener.h
//
// The Linux UrlOpener: GIO's default application for the URL's scheme
// (x-scheme-handler/<scheme> in the user's mimeapps.list), the same choice
// the desktop makes for any other program. The launch returns once the
// handler has been started; it does not wait for the handler to finish.
//
// Thread-safe: GIO does not promise that its launcher is, so launches are
// serialised on the instance's lock.
#pragma once

#include <mutex>

#include "host/opener/url_opener.h"

namespace wrenfield::host {

class GioUrlOpener final : public UrlOpener {
 private:
  Result<void> launch(std::string_view url) override;

  std::mutex launching_;
};

}  // namespace wrenfield::host
