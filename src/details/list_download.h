#pragma once
// Fetching the national list files (club lists, Scottish event codes) into
// the shared data folder.  The addresses are settings with empty defaults:
// with no address the file already in the folder is used as found.

#include <filesystem>
#include <string>
#include <string_view>

#include "common/settings_store.h"

namespace swisspairs {

// Settings ("KVD", "Downloads", key) holding the address of each list.
inline constexpr const char* kDownloadsSection = "Downloads";
inline constexpr const char* kClubsRvoAddressKey = "ClubsRVOAddress";
inline constexpr const char* kClubsSbuAddressKey = "ClubsSBUAddress";
inline constexpr const char* kEventsSbuAddressKey = "EventsSBUAddress";

// Largest file accepted from a download.
inline constexpr std::size_t kMaxDownloadBytes = 8 * 1024 * 1024;

class ListDownloader {
 public:
  virtual ~ListDownloader() = default;
  // Fetches address into target, replacing it only when the whole file
  // arrived.  Returns false with a readable reason in error.
  virtual bool Download(std::string_view address, const std::filesystem::path& target,
                        std::string& error) = 0;
};

// HTTPS through libcurl with certificate and host checks; other schemes are
// refused.  Times out after 60 seconds.
class CurlListDownloader : public ListDownloader {
 public:
  bool Download(std::string_view address, const std::filesystem::path& target,
                std::string& error) override;
};

// Downloads the list named by the settings key when an address is set.
// Returns false (with error) only when a download was tried and failed.
bool RefreshListFile(const SettingsStore& settings, std::string_view address_key,
                     const std::filesystem::path& target, ListDownloader& downloader,
                     std::string& error);

}  // namespace swisspairs
