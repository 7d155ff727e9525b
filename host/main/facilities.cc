#include "host/main/facilities.h"

#include "host/credentials/credential_commands.h"
#include "host/credentials/secret_service_store.h"
#include "host/fetch/fetch_commands.h"
#include "host/fetch/http_fetch.h"
#include "host/main/app_commands.h"
#include "host/notify/libnotify_notifier.h"
#include "host/notify/notify_commands.h"
#include "host/opener/gio_url_opener.h"
#include "host/opener/opener_commands.h"

namespace wrenfield::host {

void addFacilities(CommandBridge& bridge) {
  bridge.add(fetchCommands(std::make_shared<HttpFetch>(UrlScope::deployment())));
  bridge.add(notifyCommands(std::make_shared<LibnotifyNotifier>()));
  bridge.add(openerCommands(std::make_shared<GioUrlOpener>()));
  bridge.add(credentialCommands(std::make_shared<SecretServiceStore>()));
  bridge.add(appCommands());
}

}  // namespace wrenfield::host
