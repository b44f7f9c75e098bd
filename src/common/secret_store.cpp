/*
 * Implements secret storage in two ways: through libsecret over the session bus, and in an
 * in-memory map. Both key each secret by one string, which callers build with SecretKey. libsecret
 * stores that string as the single attribute "setting". In both stores, an empty secret clears the
 * entry instead of storing it. Every failure surfaces as SecretStoreUnavailable, and its message
 * is meant for the user.
 */
#include "common/secret_store.h"

#include <libsecret/secret.h>

#include <cstdlib>

namespace swisspairs {
namespace {

constexpr const char* kUnavailable =
    "The desktop's secret service cannot be reached, so the results-site password is not "
    "remembered for new events (it is kept with the event only)";

// Built once on first use and shared by every lookup, store and clear, so all three address items
// by the same schema name and attribute.
const SecretSchema& Schema() {
  static const SecretSchema schema = [] {
    SecretSchema s{};
    s.name = "org.tavolark.SwissPairs.Setting";
    s.flags = SECRET_SCHEMA_NONE;
    s.attributes[0].name = "setting";
    s.attributes[0].type = SECRET_SCHEMA_ATTRIBUTE_STRING;
    return s;
  }();
  return schema;
}

// Takes ownership of the GError: its message is appended to the user text, and the error is freed
// before the throw.
[[noreturn]] void Fail(GError* error) {
  std::string text = kUnavailable;
  if (error != nullptr) {
    text += std::string(" (") + error->message + ")";
    g_error_free(error);
  }
  throw SecretStoreUnavailable(text);
}

// Without a session bus there is no secret service to ask; asking anyway
// could start a bus of its own.
void RequireSessionBus() {
  const char* bus = std::getenv("DBUS_SESSION_BUS_ADDRESS");
  // An unset variable and an empty one are treated alike.
  if (bus == nullptr || *bus == '\0') throw SecretStoreUnavailable(std::string(kUnavailable) + " (no session bus)");
}

class LibsecretStore : public SecretStore {
 public:
  std::string Lookup(std::string_view key) override {
    RequireSessionBus();
    const std::string k(key);
    GError* error = nullptr;
    gchar* found = secret_password_lookup_sync(&Schema(), nullptr, &error, "setting", k.c_str(),
                                               nullptr);
    if (error != nullptr) Fail(error);
    // No item and no error means nothing is stored, which returns an empty string, the same as a
    // cleared secret.
    if (found == nullptr) return {};
    std::string secret(found);
    // The text is copied into a std::string before libsecret's own free releases it.
    secret_password_free(found);
    return secret;
  }

  void Store(std::string_view key, std::string_view secret) override {
    RequireSessionBus();
    const std::string k(key);
    GError* error = nullptr;
    // An empty secret clears the item, as MemorySecretStore::Store erases it, so both stores treat
    // "" as removal.
    if (secret.empty()) {
      secret_password_clear_sync(&Schema(), nullptr, &error, "setting", k.c_str(), nullptr);
    } else {
      const std::string s(secret);
      const std::string label = "Tavolark SwissPairs: " + k;
      secret_password_store_sync(&Schema(), SECRET_COLLECTION_DEFAULT, label.c_str(), s.c_str(),
                                 nullptr, &error, "setting", k.c_str(), nullptr);
    }
    if (error != nullptr) Fail(error);
  }
};

}  // namespace

std::string MemorySecretStore::Lookup(std::string_view key) {
  if (unavailable_) throw SecretStoreUnavailable(kUnavailable);
  auto it = secrets_.find(key);
  return it == secrets_.end() ? std::string() : it->second;
}

void MemorySecretStore::Store(std::string_view key, std::string_view secret) {
  if (unavailable_) throw SecretStoreUnavailable(kUnavailable);
  if (secret.empty()) {
    // Removing a key that is not there does nothing and is not an error.
    if (auto it = secrets_.find(key); it != secrets_.end()) secrets_.erase(it);
  } else {
    secrets_[std::string(key)] = std::string(secret);
  }
}

std::unique_ptr<SecretStore> DesktopSecretStore() { return std::make_unique<LibsecretStore>(); }

// Parts are joined with '|': ("sp", "Web", "Pwd") gives "sp|Web|Pwd".
std::string SecretKey(std::string_view app, std::string_view section, std::string_view key) {
  return std::string(app) + "|" + std::string(section) + "|" + std::string(key);
}

}  // namespace swisspairs
