#pragma once
// One copy of the program per data folder: a lock file in the data folder,
// held with flock(2) for as long as the program runs.  The lock goes with
// the process, so a crashed copy never blocks the next start.  The holder
// removes the file when it lets go, so a data folder nobody uses holds only
// its data files.

#include <filesystem>
#include <optional>
#include <string_view>
#include <utility>

#include "common/prompter.h"

namespace swisspairs {

class InstanceLock {
 public:
  // Takes the lock of `data_folder` (created when missing).  nullopt when
  // another process holds it.  Throws std::filesystem::filesystem_error or
  // std::system_error when the lock file cannot be opened.
  //
  // A holder removes the file before it lets go, so a lock taken on a file
  // that has meanwhile left the folder (or been replaced) guards nothing: the
  // lock is taken again on the file that the folder now names.
  static std::optional<InstanceLock> TryAcquire(const std::filesystem::path& data_folder);

  InstanceLock(InstanceLock&& other) noexcept;
  InstanceLock& operator=(InstanceLock&& other) noexcept;
  InstanceLock(const InstanceLock&) = delete;
  InstanceLock& operator=(const InstanceLock&) = delete;
  ~InstanceLock();

  static constexpr std::string_view kFileName = "swisspairs.lock";

 private:
  InstanceLock(int fd, std::filesystem::path file) : fd_(fd), file_(std::move(file)) {}
  // Removes the lock file, then lets go of the lock.
  void Release() noexcept;

  int fd_ = -1;
  std::filesystem::path file_;
};

// The program entry's check: when another copy holds the data folder, asks
// `executable_name` + " is already running on this PC - Do you wish to
// continue?".  Returns false when the program must end; `lock` receives the
// lock when it was free.
bool CheckSingleInstance(const std::filesystem::path& data_folder,
                         std::string_view executable_name, Prompter& prompter,
                         std::optional<InstanceLock>& lock);

}  // namespace swisspairs
