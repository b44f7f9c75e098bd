#pragma once
// Whole-record reads of the fixed-record data files.  Each call opens the
// file, reads and closes it again.  Every length is checked before it is
// used: a file that is not a whole number of records is reported, never
// trusted.

#include <cstdint>
#include <filesystem>
#include <vector>

namespace swisspairs {

// Number of `record_size` records in the file; 0 when it does not exist.
// Throws SpError (kErrBadRecordLength) when its length is not a whole number
// of records, or kErrDeviceIo when it cannot be examined.
std::size_t RecordCount(const std::filesystem::path& path, std::size_t record_size);

// Record n (1-based).  A record past the end of the file, or a missing file,
// reads as zero bytes (a free slot).  Throws as RecordCount, or SpError
// kErrDeviceIo on a read error.
std::vector<std::uint8_t> ReadRecordBytes(const std::filesystem::path& path, std::size_t n,
                                          std::size_t record_size);

// Records 1..min(count, limit) in one read.
std::vector<std::vector<std::uint8_t>> ReadAllRecords(const std::filesystem::path& path,
                                                      std::size_t record_size, std::size_t limit);

}  // namespace swisspairs
