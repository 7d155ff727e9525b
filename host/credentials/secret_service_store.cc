// host/credentials/secret_service_store.cc
//
// Every call makes its own proxy of the Secret Service with a fresh transfer
// session and closes both before returning, so nothing outlives a call and a
// restarted keyring daemon is simply found again. "Open" is that first step:
// reaching the service and negotiating the session. Its failure (no session
// bus, no service answering, no session) is the open error; every later
// failure is the operation's own error.
//
// Nothing is asked of a locked entry or collection: the search does not
// unlock, a locked entry is refused before it would be read, changed or
// deleted, and a new entry is only created in a default collection that
// exists and is unlocked. gnome-keyring refuses such requests by itself, but
// other services answer them with an unlock or creation prompt.
#include "host/credentials/secret_service_store.h"

#include <memory>

// For the session's object path, needed to close the session.
#define SECRET_API_SUBJECT_TO_CHANGE
#include <libsecret/secret.h>

#include "host/credentials/token_attributes.h"
#include "host/credentials/utf16_length.h"

namespace wrenfield::host {
namespace {

constexpr char kOpenFailed[] = "Could not open the system keyring";
constexpr char kReadFailed[] = "Could not read the token from the system keyring";
constexpr char kSaveFailed[] = "Could not save the token to the system keyring";
constexpr char kRemoveFailed[] = "Could not remove the token from the system keyring";

constexpr char kItemLabel[] = "Wrenfield sync token";
constexpr char kTextContentType[] = "text/plain";

// Matched by attributes alone (SECRET_SCHEMA_DONT_MATCH_NAME): an entry
// written under another schema name is still the token.
const SecretSchema* tokenSchema() {
  static const SecretSchema schema = [] {
    SecretSchema s{};
    s.name = "dev.wrenfield.desktop.Token";
    s.flags = SECRET_SCHEMA_DONT_MATCH_NAME;
    s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
  }();
  return &schema;
}

// One conversation with the Secret Service, from reaching it to closing the
// session. The proxies it makes deliver their signals to a context of its
// own, never to the window's event loop, and are gone when it ends.
class Conversation {
 public:
  Conversation() : context_(g_main_context_new()) {
    g_main_context_push_thread_default(context_);
    service_ = secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, nullptr);
  }
  ~Conversation() {
    if (service_) {
      closeSession();
      g_object_unref(service_);
    }
    g_main_context_pop_thread_default(context_);
    g_main_context_unref(context_);
  }
  Conversation(const Conversation&) = delete;
  Conversation& operator=(const Conversation&) = delete;

  // Null when the service could not be reached or refused a session.
  SecretService* service() const { return service_; }

 private:
  // The daemon would keep the session until this process leaves the bus.
  void closeSession() {
    const gchar* session = secret_service_get_session_dbus_path(service_);
    if (!session) return;
    GDBusProxy* proxy = G_DBUS_PROXY(service_);
    g_autoptr(GVariant) closed = g_dbus_connection_call_sync(
        g_dbus_proxy_get_connection(proxy), g_dbus_proxy_get_name(proxy), session, "org.freedesktop.Secret.Session",
        "Close", nullptr, nullptr, G_DBUS_CALL_FLAGS_NO_AUTO_START, -1, nullptr, nullptr);
  }

  GMainContext* context_;
  SecretService* service_ = nullptr;
};

struct FreeItems {
  void operator()(GList* items) const { g_list_free_full(items, g_object_unref); }
};
using ItemList = std::unique_ptr<GList, FreeItems>;

// The entries holding the token, unlocked ones first; without
// SECRET_SEARCH_ALL only the first. Nullopt when the search failed.
std::optional<ItemList> findTokenItems(SecretService* service, SecretSearchFlags flags) {
  g_autoptr(GHashTable) attributes = newTokenAttributes();
  g_autoptr(GError) error = nullptr;
  ItemList items(secret_service_search_sync(service, tokenSchema(), attributes, flags, nullptr, &error));
  if (error) return std::nullopt;
  return items;
}

SecretItem* itemAt(const GList* node) { return SECRET_ITEM(node->data); }

bool createTokenItem(SecretService* service, SecretValue* secret) {
  g_autoptr(SecretCollection) collection =
      secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr, nullptr);
  if (!collection || secret_collection_get_locked(collection)) return false;
  g_autoptr(GHashTable) attributes = newTokenAttributes();
  g_autoptr(SecretItem) item = secret_item_create_sync(collection, tokenSchema(), attributes, kItemLabel, secret,
                                                       SECRET_ITEM_CREATE_REPLACE, nullptr, nullptr);
  return item != nullptr;
}

bool fitsTokenLimit(std::string_view token) {
  std::optional<std::size_t> units = utf16Length(token);
  return units && *units <= kMaxTokenUtf16Units;
}

}  // namespace

Result<std::optional<std::string>> SecretServiceStore::getToken() {
  using Token = std::optional<std::string>;
  std::lock_guard lock(mutex_);
  Conversation keyring;
  SecretService* service = keyring.service();
  if (!service) return fail(kOpenFailed);
  std::optional<ItemList> found = findTokenItems(service, SECRET_SEARCH_LOAD_SECRETS);
  if (!found) return fail(kReadFailed);
  if (!*found) return Token();
  SecretItem* item = itemAt(found->get());
  if (secret_item_get_locked(item)) return fail(kReadFailed);
  g_autoptr(SecretValue) secret = secret_item_get_secret(item);
  if (!secret) return fail(kReadFailed);
  gsize size = 0;
  const gchar* bytes = secret_value_get(secret, &size);
  std::string_view text(bytes, size);
  if (!utf16Length(text)) return fail(kReadFailed);
  return Token(text);
}

Result<void> SecretServiceStore::setToken(std::string_view token) {
  std::lock_guard lock(mutex_);
  Conversation keyring;
  SecretService* service = keyring.service();
  if (!service) return fail(kOpenFailed);
  if (!fitsTokenLimit(token)) return fail(kSaveFailed);
  g_autoptr(SecretValue) secret = secret_value_new(token.data(), static_cast<gssize>(token.size()), kTextContentType);
  std::optional<ItemList> found = findTokenItems(service, SECRET_SEARCH_NONE);
  if (!found) return fail(kSaveFailed);
  if (!*found) return createTokenItem(service, secret) ? Result<void>() : fail(kSaveFailed);
  // Replace in place, so the entry that getToken reads is the one changed.
  SecretItem* item = itemAt(found->get());
  if (secret_item_get_locked(item) || !secret_item_set_secret_sync(item, secret, nullptr, nullptr)) {
    return fail(kSaveFailed);
  }
  return {};
}

Result<void> SecretServiceStore::clearToken() {
  std::lock_guard lock(mutex_);
  Conversation keyring;
  SecretService* service = keyring.service();
  if (!service) return fail(kOpenFailed);
  std::optional<ItemList> found = findTokenItems(service, SECRET_SEARCH_ALL);
  if (!found) return fail(kRemoveFailed);
  // All entries are checked first: a locked one leaves every entry in place.
  for (const GList* node = found->get(); node; node = node->next) {
    if (secret_item_get_locked(itemAt(node))) return fail(kRemoveFailed);
  }
  for (const GList* node = found->get(); node; node = node->next) {
    if (!secret_item_delete_sync(itemAt(node), nullptr, nullptr)) return fail(kRemoveFailed);
  }
  return {};
}

GHashTable* newTokenAttributes() {
  GHashTable* attributes = g_hash_table_new(g_str_hash, g_str_equal);
  g_hash_table_insert(attributes, const_cast<char*>("service"), const_cast<char*>(kCredentialService));
  g_hash_table_insert(attributes, const_cast<char*>("account"), const_cast<char*>(kCredentialAccount));
  return attributes;
}

}  // namespace wrenfield::host
