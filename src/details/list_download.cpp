/*
 * Downloads a list file over HTTPS with libcurl into memory, capped at kMaxDownloadBytes, and
 * writes it to the target through WriteFileAtomically only after the whole body has arrived.
 * Collect is the write callback that fills a Sink. RefreshListFile looks up the address in the
 * settings and skips the download when the address is empty.
 */
#include "details/list_download.h"

#include <curl/curl.h>

#include <memory>

#include "common/atomic_file.h"
#include "common/error_report.h"

namespace swisspairs {
namespace {

// Shared between Download and Collect through CURLOPT_WRITEDATA. too_big tells an over-size abort
// apart from other transfer errors.
struct Sink {
  std::string data;
  bool too_big = false;
};

size_t Collect(char* ptr, size_t size, size_t count, void* user) {
  auto* sink = static_cast<Sink*>(user);
  size_t n = size * count;
  // The check comes before appending, so the buffer never grows past the cap, and a chunk that
  // would cross it is refused whole.
  if (sink->data.size() + n > kMaxDownloadBytes) {
    sink->too_big = true;
    return 0;  // aborts the transfer
  }
  sink->data.append(ptr, n);
  return n;
}

struct CurlDeleter {
  void operator()(CURL* c) const { curl_easy_cleanup(c); }
};

}  // namespace

bool CurlListDownloader::Download(std::string_view address, const std::filesystem::path& target,
                                  std::string& error) {
  std::string url(address);
  if (!url.starts_with("https://")) {
    error = "Only https addresses are used for downloads: " + url;
    return false;
  }
  std::unique_ptr<CURL, CurlDeleter> curl(curl_easy_init());
  if (!curl) {
    error = "Download could not start";
    return false;
  }
  Sink sink;
  curl_easy_setopt(curl.get(), CURLOPT_URL, url.c_str());
  // Limiting redirects to https as well keeps a followed Location header within the scheme checked
  // above.
  curl_easy_setopt(curl.get(), CURLOPT_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl.get(), CURLOPT_REDIR_PROTOCOLS_STR, "https");
  curl_easy_setopt(curl.get(), CURLOPT_FOLLOWLOCATION, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_MAXREDIRS, 5L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYPEER, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_SSL_VERIFYHOST, 2L);
  curl_easy_setopt(curl.get(), CURLOPT_TIMEOUT, 60L);
  curl_easy_setopt(curl.get(), CURLOPT_NOSIGNAL, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_FAILONERROR, 1L);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEFUNCTION, Collect);
  curl_easy_setopt(curl.get(), CURLOPT_WRITEDATA, &sink);
  CURLcode rc = curl_easy_perform(curl.get());
  // This is tested before rc because an over-size abort also ends as a curl write error, and the
  // size message is the clearer one.
  if (sink.too_big) {
    error = "Download of " + url + " is larger than allowed";
    return false;
  }
  if (rc != CURLE_OK) {
    error = "Download of " + url + " failed: " + curl_easy_strerror(rc);
    return false;
  }
  try {
    WriteFileAtomically(target, sink.data);
  } catch (const SpError& e) {
    error = std::string("Could not save ") + target.string() + ": " + e.what();
    return false;
  }
  return true;
}

bool RefreshListFile(const SettingsStore& settings, std::string_view address_key,
                     const std::filesystem::path& target, ListDownloader& downloader,
                     std::string& error) {
  std::string address = settings.Get("KVD", kDownloadsSection, address_key, "");
  if (address.empty()) return true;
  std::error_code ec;
  // Errors here are ignored; a folder that could not be made shows up later as Download's failure
  // to save.
  std::filesystem::create_directories(target.parent_path(), ec);
  return downloader.Download(address, target, error);
}

}  // namespace swisspairs
