#pragma once
// The Names record: the two players' names of each of the 200 local pairs
// (text(31) each), then 20,367 reserved bytes.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_fields.h"
#include "store/event_record.h"

namespace swisspairs {

inline constexpr std::size_t kNameWidth = 31;
inline constexpr std::size_t kNamesReservedOffset = 12400;
inline constexpr std::size_t kNamesReservedSize = 20367;

struct NamesRecord {
  // Index p - 1 holds local pair p.
  std::array<std::string, 200> FirstPlayer{};   // North or East
  std::array<std::string, 200> SecondPlayer{};  // South or West
  std::array<std::uint8_t, kNamesReservedSize> reserved{};
  // See EventRecord::as_read.
  std::vector<std::uint8_t> as_read;
};

// A new Names record: every name empty, so that it is written as 31 blanks.
NamesRecord NewNamesRecord();

// Throws SpError (kErrBadRecordLength) unless the buffer holds exactly
// kRecordSize bytes; the encoder likewise for `out`.
NamesRecord DecodeNamesRecord(Bytes buf);
void EncodeNamesRecord(const NamesRecord& rec, MutableBytes out);
std::vector<std::uint8_t> EncodeNamesRecord(const NamesRecord& rec);

}  // namespace swisspairs
