#include "startup/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace swisspairs {

namespace {

// True when `fd` is the file that `file` names now.
bool StillNamed(int fd, const std::filesystem::path& file) {
  struct stat held {};
  struct stat named {};
  if (::fstat(fd, &held) != 0) return false;
  if (::stat(file.c_str(), &named) != 0) return false;
  return held.st_dev == named.st_dev && held.st_ino == named.st_ino;
}

}  // namespace

std::optional<InstanceLock> InstanceLock::TryAcquire(const std::filesystem::path& data_folder) {
  std::filesystem::create_directories(data_folder);
  const std::filesystem::path file = data_folder / std::string(kFileName);
  // Each retry follows a holder that let go; a folder where the file never
  // stays put is not a place to keep data in.
  for (int attempt = 0; attempt < 100; ++attempt) {
    int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
    if (fd < 0) throw std::system_error(errno, std::generic_category(), "open " + file.string());
    if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
      int error = errno;
      ::close(fd);
      if (error == EWOULDBLOCK) return std::nullopt;
      throw std::system_error(error, std::generic_category(), "flock " + file.string());
    }
    // The holder before us may have removed the file between our open and
    // our flock; then the lock is on a file no other copy will open.
    if (StillNamed(fd, file)) return InstanceLock(fd, file);
    ::close(fd);
  }
  throw std::system_error(EAGAIN, std::generic_category(), "lock " + file.string());
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept
    : fd_(std::exchange(other.fd_, -1)), file_(std::move(other.file_)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    Release();
    fd_ = std::exchange(other.fd_, -1);
    file_ = std::move(other.file_);
  }
  return *this;
}

InstanceLock::~InstanceLock() { Release(); }

void InstanceLock::Release() noexcept {
  if (fd_ < 0) return;
  // Removed while still held: a copy that opened the file meanwhile finds
  // it gone once it has the lock, and starts again on a new file.  A file
  // that is no longer ours (removed by hand and made again by another copy)
  // is that copy's to remove.
  if (StillNamed(fd_, file_)) ::unlink(file_.c_str());
  ::close(fd_);
  fd_ = -1;
}

bool CheckSingleInstance(const std::filesystem::path& data_folder,
                         std::string_view executable_name, Prompter& prompter,
                         std::optional<InstanceLock>& lock) {
  lock = InstanceLock::TryAcquire(data_folder);
  if (lock) return true;
  return prompter.Ask(std::string(executable_name) +
                          " is already running on this PC - Do you wish to continue?",
                      Buttons::YesNo, Answer::No) == Answer::Yes;
}

}  // namespace swisspairs
