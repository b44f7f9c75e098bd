#pragma once
// Secrets the program remembers between events (the results-site password)
// are kept out of the settings files: in the desktop's secret service, or in
// memory for tests.  A store that cannot be reached says so; nothing ever
// falls back to writing a secret in clear text.

#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "common/error_report.h"

namespace swisspairs {

// The secret service cannot be reached (none running, no session bus) or
// refused the request.  Its text says so in words for the user.
class SecretStoreUnavailable : public SpNotice {
 public:
  explicit SecretStoreUnavailable(const std::string& text) : SpNotice(kErrGeneric, text) {}
};

class SecretStore {
 public:
  virtual ~SecretStore() = default;
  // The secret kept under `key`; empty when there is none.  Throws
  // SecretStoreUnavailable.
  virtual std::string Lookup(std::string_view key) = 0;
  // Keeps `secret` under `key`; an empty secret removes it.  Throws
  // SecretStoreUnavailable.
  virtual void Store(std::string_view key, std::string_view secret) = 0;
};

// Secrets in memory, for tests and runs that must not touch the desktop.
class MemorySecretStore : public SecretStore {
 public:
  std::string Lookup(std::string_view key) override;
  void Store(std::string_view key, std::string_view secret) override;
  // Makes every call fail as an absent secret service does.
  void set_unavailable(bool unavailable) { unavailable_ = unavailable; }

 private:
  std::map<std::string, std::string, std::less<>> secrets_;
  bool unavailable_ = false;
};

// The desktop's secret service (libsecret), reached over the session bus.
std::unique_ptr<SecretStore> DesktopSecretStore();

// The key of a setting kept as a secret: its application, section and key.
std::string SecretKey(std::string_view app, std::string_view section, std::string_view key);

}  // namespace swisspairs
