#pragma once
// Whole-record reads of the fixed-record data files.  Each call opens the
// file, reads and closes it again.  Every length is checked before it is
// used: a file that is not a whole number of records is reported, never
// trusted.

#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <vector>

#include "common/error_report.h"

namespace swisspairs {

// A data file whose length is not a whole number of records: its last record
// was cut short (a copy that stopped, a full disk).  Its whole records are
// still good; writing to it would build on a guess.
struct PartialRecordFile {
  std::filesystem::path path;
  std::uintmax_t size = 0;
  std::size_t record_size = 0;
};

// The one message for damaged files: each file with its size and record
// size, and the way out ("Restore Data").  Empty for no files.
std::string PartialRecordMessage(const std::vector<PartialRecordFile>& files);

// Thrown where a damaged file stops an operation; GuardOperation shows its
// message as it stands.
class PartialRecordError : public SpNotice {
 public:
  explicit PartialRecordError(PartialRecordFile file)
      : SpNotice(kErrBadRecordLength, PartialRecordMessage({file})), file_(std::move(file)) {}
  const PartialRecordFile& file() const { return file_; }

 private:
  PartialRecordFile file_;
};

// The file's damage, if any; nothing for a missing or whole file.  Throws
// SpError (kErrDeviceIo, kErrPathAccess) when it cannot be examined.
std::optional<PartialRecordFile> FindPartialRecord(const std::filesystem::path& path,
                                                   std::size_t record_size);

// Number of `record_size` records in the file; 0 when it does not exist.
// Throws PartialRecordError when its length is not a whole number of
// records, or SpError kErrDeviceIo when it cannot be examined.
std::size_t RecordCount(const std::filesystem::path& path, std::size_t record_size);

// Record n (1-based).  A record past the end of the file, or a missing file,
// reads as zero bytes (a free slot).  Throws as RecordCount, or SpError
// kErrDeviceIo on a read error.
std::vector<std::uint8_t> ReadRecordBytes(const std::filesystem::path& path, std::size_t n,
                                          std::size_t record_size);

// Records 1..min(count, limit) in one read.  Throws as RecordCount.
std::vector<std::vector<std::uint8_t>> ReadAllRecords(const std::filesystem::path& path,
                                                      std::size_t record_size, std::size_t limit);

// The whole records 1..min(whole records, limit), reading past a cut-short
// last record instead of refusing the file; `damage` receives the file's
// damage (or nothing).  For lists that show what is readable.
std::vector<std::vector<std::uint8_t>> ReadWholeRecords(const std::filesystem::path& path,
                                                        std::size_t record_size, std::size_t limit,
                                                        std::optional<PartialRecordFile>& damage);

}  // namespace swisspairs
