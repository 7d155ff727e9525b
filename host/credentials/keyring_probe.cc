// host/credentials/keyring_probe.cc
#include "host/credentials/keyring_probe.h"

#include <libsecret/secret.h>

#include "host/credentials/credential_store.h"
#include "host/credentials/token_attributes.h"

namespace wrenfield::host::testing {
namespace {

// The token's attributes under a schema name the store does not use.
const SecretSchema* otherProgramsSchema() {
  // Static, so the returned pointer stays valid after the call. The value-initialised struct
  // leaves the attribute slots after the second one zeroed, which is how libsecret finds the end
  // of the list.
  static const SecretSchema schema = [] {
    SecretSchema s{};
    s.name = "org.example.OtherProgram";
    s.flags = SECRET_SCHEMA_NONE;
    s.attributes[0] = {"service", SECRET_SCHEMA_ATTRIBUTE_STRING};
    s.attributes[1] = {"account", SECRET_SCHEMA_ATTRIBUTE_STRING};
    return s;
  }();
  return &schema;
}

SecretService* openService() {
  return secret_service_open_sync(SECRET_TYPE_SERVICE, nullptr, SECRET_SERVICE_OPEN_SESSION, nullptr, nullptr);
}

SecretCollection* defaultCollection(SecretService* service) {
  return secret_collection_for_alias_sync(service, SECRET_COLLECTION_DEFAULT, SECRET_COLLECTION_NONE, nullptr,
                                          nullptr);
}

}  // namespace

std::optional<int> countTokenEntries() {
  g_autoptr(SecretService) service = openService();
  if (!service) return std::nullopt;
  g_autoptr(GHashTable) attributes = newTokenAttributes();
  g_autoptr(GError) error = nullptr;
  // The null schema matches on the attributes alone, so entries written under any schema name are
  // counted. Without SECRET_SEARCH_ALL at most one would come back and duplicates would go unseen.
  GList* items = secret_service_search_sync(service, nullptr, attributes, SECRET_SEARCH_ALL, nullptr, &error);
  // An empty result is a null list too, so only the error tells a failed search from zero entries.
  if (error) return std::nullopt;
  int count = static_cast<int>(g_list_length(items));
  g_list_free_full(items, g_object_unref);
  return count;
}

bool writeEntryFromElsewhere(std::string_view secret) {
  g_autoptr(SecretService) service = openService();
  if (!service) return false;
  g_autoptr(SecretCollection) collection = defaultCollection(service);
  if (!collection) return false;
  g_autoptr(GHashTable) attributes = newTokenAttributes();
  g_autoptr(SecretValue) value = secret_value_new(secret.data(), static_cast<gssize>(secret.size()), "text/plain");
  // Without the REPLACE flag an existing entry with the same attributes is not overwritten.
  g_autoptr(SecretItem) item = secret_item_create_sync(collection, otherProgramsSchema(), attributes,
                                                       "another program's copy", value, SECRET_ITEM_CREATE_NONE,
                                                       nullptr, nullptr);
  return item != nullptr;
}

bool lockDefaultCollection() {
  g_autoptr(SecretService) service = openService();
  if (!service) return false;
  g_autoptr(SecretCollection) collection = defaultCollection(service);
  if (!collection) return false;
  // A one-node list built on the stack, as data, next and prev; it must not be passed to
  // g_list_free.
  GList objects = {collection, nullptr, nullptr};
  // The call returns how many objects were locked, so 1 means that the one collection was.
  return secret_service_lock_sync(service, &objects, nullptr, nullptr, nullptr) == 1;
}

}  // namespace wrenfield::host::testing
