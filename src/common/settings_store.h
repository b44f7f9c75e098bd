#pragma once
// The per-user settings store: texts addressed by application, section and
// key, always read with a default.  Each application name is one INI file in
// the settings folder; sections and keys compare without regard to case.

#include <filesystem>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace swisspairs {

class SettingsStore {
 public:
  // Settings live in `folder` (created on the first write).
  explicit SettingsStore(std::filesystem::path folder);

  // $XDG_CONFIG_HOME/tavolark-swisspairs (~/.config when unset), or
  // $SWISSPAIRS_CONFIG when that is set.
  static std::filesystem::path DefaultFolder();

  std::string Get(std::string_view app, std::string_view section, std::string_view key,
                  std::string_view default_value = "") const;
  // Convenience for numeric settings: the default when missing or not a number.
  long GetInt(std::string_view app, std::string_view section, std::string_view key,
              long default_value) const;
  // Each write replaces the application's file in one step; a failure
  // throws (std::system_error) and leaves the file as it was.
  void Save(std::string_view app, std::string_view section, std::string_view key,
            std::string_view value);
  // Several keys of one section in one write: all of them or none.
  void SaveAll(std::string_view app, std::string_view section,
               const std::vector<std::pair<std::string, std::string>>& values);
  void DeleteSection(std::string_view app, std::string_view section);
  void DeleteApplication(std::string_view app);

  // The INI file that holds an application's settings.  Application names
  // that are folder paths become a readable, collision-free file name.
  std::filesystem::path FileFor(std::string_view app) const;
  const std::filesystem::path& folder() const { return folder_; }

 private:
  std::filesystem::path folder_;
};

}  // namespace swisspairs
