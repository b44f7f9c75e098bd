#include "startup/instance_lock.h"

#include <fcntl.h>
#include <sys/file.h>
#include <unistd.h>

#include <cerrno>
#include <string>
#include <system_error>
#include <utility>

namespace swisspairs {

std::optional<InstanceLock> InstanceLock::TryAcquire(const std::filesystem::path& data_folder) {
  std::filesystem::create_directories(data_folder);
  const std::filesystem::path file = data_folder / std::string(kFileName);
  int fd = ::open(file.c_str(), O_RDWR | O_CREAT | O_CLOEXEC, 0644);
  if (fd < 0) throw std::system_error(errno, std::generic_category(), "open " + file.string());
  if (::flock(fd, LOCK_EX | LOCK_NB) != 0) {
    int error = errno;
    ::close(fd);
    if (error == EWOULDBLOCK) return std::nullopt;
    throw std::system_error(error, std::generic_category(), "flock " + file.string());
  }
  return InstanceLock(fd);
}

InstanceLock::InstanceLock(InstanceLock&& other) noexcept : fd_(std::exchange(other.fd_, -1)) {}

InstanceLock& InstanceLock::operator=(InstanceLock&& other) noexcept {
  if (this != &other) {
    if (fd_ >= 0) ::close(fd_);
    fd_ = std::exchange(other.fd_, -1);
  }
  return *this;
}

InstanceLock::~InstanceLock() {
  if (fd_ >= 0) ::close(fd_);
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
