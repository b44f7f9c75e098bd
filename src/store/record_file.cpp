/*
 * Reads fixed-size records from data files with POSIX open and pread, after measuring each file
 * with std::filesystem. Every public call first gets the length from FileLength and checks whether
 * the length divided by the record size leaves a remainder, and only then reads. ReadRecords
 * fetches a run of whole records in one ReadAt and slices it, while ReadRecordBytes reads a single
 * record at its offset. Descriptors are held in Fd so they close on every exit, throws included,
 * and no state is kept between calls.
 */
#include "store/record_file.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <cstring>
#include <string>

#include "common/error_report.h"

namespace swisspairs {
namespace {

// Owns one descriptor and closes it when destroyed; copying is deleted so two owners can never
// close the same number. A negative value from a failed open is held but not closed.
class Fd {
 public:
  explicit Fd(int fd) : fd_(fd) {}
  ~Fd() {
    if (fd_ >= 0) ::close(fd_);
  }
  Fd(const Fd&) = delete;
  Fd& operator=(const Fd&) = delete;
  int get() const { return fd_; }

 private:
  int fd_;
};

[[noreturn]] void IoFail(const std::string& what, const std::filesystem::path& path) {
  throw SpError(kErrDeviceIo, what + " " + path.string() + ": " + std::strerror(errno));
}

// Loops until all size bytes have arrived, because pread may return fewer. EINTR retries the same
// call. A zero return means the file ended before the span did, for example when it shrank after
// being measured, and is reported as kErrInputPastEnd instead of returning short data.
void ReadAt(int fd, std::uint8_t* data, std::size_t size, off_t offset,
            const std::filesystem::path& path) {
  std::size_t done = 0;
  while (done < size) {
    ssize_t n = ::pread(fd, data + done, size - done, offset + static_cast<off_t>(done));
    if (n < 0) {
      if (errno == EINTR) continue;
      IoFail("Cannot read", path);
    }
    if (n == 0) throw SpError(kErrInputPastEnd, "Input past end of file " + path.string());
    done += static_cast<std::size_t>(n);
  }
}

// The file's length in bytes; 0 when it does not exist.
std::uintmax_t FileLength(const std::filesystem::path& path) {
  std::error_code ec;
  auto status = std::filesystem::status(path, ec);
  if (ec || !std::filesystem::exists(status)) return 0;
  if (!std::filesystem::is_regular_file(status)) {
    throw SpError(kErrPathAccess, path.string() + " is not a data file");
  }
  auto size = std::filesystem::file_size(path, ec);
  if (ec) throw SpError(kErrDeviceIo, "Cannot examine " + path.string() + ": " + ec.message());
  return size;
}

std::vector<std::vector<std::uint8_t>> ReadRecords(const std::filesystem::path& path,
                                                   std::size_t record_size, std::size_t count) {
  std::vector<std::vector<std::uint8_t>> records;
  // Returning here means the file is never opened when there is nothing to read, so a missing file
  // gives an empty list.
  if (count == 0) return records;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) IoFail("Cannot open", path);
  // One read of count times record_size bytes, then split: 3 records of 100 bytes read 300 bytes
  // from offset 0, cut at 0, 100 and 200.
  std::vector<std::uint8_t> all(count * record_size);
  ReadAt(fd.get(), all.data(), all.size(), 0, path);
  records.reserve(count);
  for (std::size_t i = 0; i < count; ++i) {
    auto first = all.begin() + static_cast<std::ptrdiff_t>(i * record_size);
    records.emplace_back(first, first + static_cast<std::ptrdiff_t>(record_size));
  }
  return records;
}

}  // namespace

std::string PartialRecordMessage(const std::vector<PartialRecordFile>& files) {
  if (files.empty()) return {};
  std::string text;
  for (const PartialRecordFile& f : files) {
    text += "The data file " + f.path.string() + " holds " + std::to_string(f.size) +
            " bytes, which is not a whole number of " + std::to_string(f.record_size) +
            "-byte records: its last record is incomplete.\n";
  }
  text += "Nothing has been changed. Use \"Restore Data\" (Administration) to put back the data "
          "files from a backup.";
  return text;
}

std::optional<PartialRecordFile> FindPartialRecord(const std::filesystem::path& path,
                                                   std::size_t record_size) {
  const std::uintmax_t size = FileLength(path);
  // A missing file has length 0, which divides evenly, so it reports no damage. A 250-byte file of
  // 100-byte records leaves 50 over and is reported.
  if (size % record_size == 0) return std::nullopt;
  return PartialRecordFile{path, size, record_size};
}

std::size_t RecordCount(const std::filesystem::path& path, std::size_t record_size) {
  if (auto damage = FindPartialRecord(path, record_size)) throw PartialRecordError(*damage);
  return static_cast<std::size_t>(FileLength(path) / record_size);
}

std::vector<std::uint8_t> ReadRecordBytes(const std::filesystem::path& path, std::size_t n,
                                          std::size_t record_size) {
  std::vector<std::uint8_t> bytes(record_size, 0);
  if (n == 0) throw SpError(kErrGeneric, "Bad record number 0 in " + path.string());
  std::size_t count = RecordCount(path, record_size);
  // Record 5 of a 3-record file is a free slot: it comes back as record_size zero bytes without
  // opening the file. Record 2 of 100-byte records is read from offset 100.
  if (n > count) return bytes;
  Fd fd(::open(path.c_str(), O_RDONLY | O_CLOEXEC));
  if (fd.get() < 0) IoFail("Cannot open", path);
  ReadAt(fd.get(), bytes.data(), record_size, static_cast<off_t>((n - 1) * record_size), path);
  return bytes;
}

std::vector<std::vector<std::uint8_t>> ReadAllRecords(const std::filesystem::path& path,
                                                      std::size_t record_size, std::size_t limit) {
  return ReadRecords(path, record_size, std::min(RecordCount(path, record_size), limit));
}

std::vector<std::vector<std::uint8_t>> ReadWholeRecords(const std::filesystem::path& path,
                                                        std::size_t record_size, std::size_t limit,
                                                        std::optional<PartialRecordFile>& damage) {
  const std::uintmax_t size = FileLength(path);
  // Cleared first so a value left from an earlier call never survives. With 250 bytes and 100-byte
  // records, damage is set and whole is 2, so 200 bytes are read and the fragment is skipped.
  damage.reset();
  if (size % record_size != 0) damage = PartialRecordFile{path, size, record_size};
  const auto whole = static_cast<std::size_t>(size / record_size);
  return ReadRecords(path, record_size, std::min(whole, limit));
}

}  // namespace swisspairs
