/*
 * Writes a whole file through a temporary sibling named with the process id. The bytes are
 * written, flushed with fsync, renamed over the target, and then the folder is synced so that the
 * rename itself lasts. Each failure removes the temporary file and throws SpError carrying the
 * system error text.
 */
#include "common/atomic_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "common/error_report.h"

namespace swisspairs {
namespace {

[[noreturn]] void Fail(const std::string& what, const std::filesystem::path& path) {
  throw SpError(kErrDeviceIo, what + " " + path.string() + ": " + std::strerror(errno));
}

}  // namespace

void SyncFolder(const std::filesystem::path& folder) {
  // An empty folder, the parent of a bare file name, means the current directory; a folder that
  // cannot be opened is skipped silently.
  int fd = ::open(folder.empty() ? "." : folder.c_str(), O_RDONLY | O_DIRECTORY);
  if (fd >= 0) {
    ::fsync(fd);
    ::close(fd);
  }
}

void WriteFileAtomically(const std::filesystem::path& path, std::span<const std::uint8_t> data) {
  std::filesystem::path tmp = path;
  tmp += ".tmp-" + std::to_string(::getpid());
  int fd = ::open(tmp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) Fail("Cannot create", tmp);
  std::size_t done = 0;
  while (done < data.size()) {
    ssize_t n = ::write(fd, data.data() + done, data.size() - done);
    if (n < 0) {
      // An interrupted write is retried; a short write only advances done.
      if (errno == EINTR) continue;
      ::close(fd);
      ::unlink(tmp.c_str());
      Fail("Cannot write", tmp);
    }
    done += static_cast<std::size_t>(n);
  }
  if (::fsync(fd) != 0 || ::close(fd) != 0) {
    ::unlink(tmp.c_str());
    Fail("Cannot flush", tmp);
  }
  if (::rename(tmp.c_str(), path.c_str()) != 0) {
    ::unlink(tmp.c_str());
    Fail("Cannot replace", path);
  }
  SyncFolder(path.parent_path());
}

void WriteFileAtomically(const std::filesystem::path& path, std::string_view text) {
  WriteFileAtomically(path, std::span<const std::uint8_t>(
                                reinterpret_cast<const std::uint8_t*>(text.data()), text.size()));
}

}  // namespace swisspairs
