#pragma once
// The Board and Contract records: 64 boards x 100 local tables of 5-byte
// entries each, then 767 reserved bytes.  Together the two entries of one
// board and table form a result slot.

#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "common/byte_fields.h"
#include "store/event_record.h"

namespace swisspairs {

inline constexpr int kResultSlots = kMaxBoards * kMaxSectionTables;  // 6400
inline constexpr std::size_t kResultReservedOffset = 32000;
inline constexpr std::size_t kResultReservedSize = 767;

// Index of the entry of `board` (1..64) at local `table` (1..100) in
// BoardRecord::entries and ContractRecord::entries.  Throws
// std::out_of_range when either is outside its range.
std::size_t ResultSlotIndex(int board, int table);

struct BoardEntry {
  std::int16_t NSPair = 0;  // 0 = not played
  std::int16_t EWPair = 0;
  std::uint8_t ResultCode = 0;
};

struct BoardRecord {
  // Board by board, and within a board table by table.
  std::array<BoardEntry, kResultSlots> entries{};
  std::array<std::uint8_t, kResultReservedSize> reserved{};

  // Board 1..64, local table 1..100; std::out_of_range otherwise.
  BoardEntry& At(int board, int table) { return entries[ResultSlotIndex(board, table)]; }
  const BoardEntry& At(int board, int table) const {
    return entries[ResultSlotIndex(board, table)];
  }
};

struct ContractEntry {
  std::uint8_t ContractCode = 0;
  std::string Declarer;  // "N", "E", "S", "W" or empty
  std::uint8_t LeadCode = 0;
  std::int16_t ScoreCode = 0;
};

struct ContractRecord {
  std::array<ContractEntry, kResultSlots> entries{};
  std::array<std::uint8_t, kResultReservedSize> reserved{};
  // See EventRecord::as_read: keeps Declarer bytes exactly as read.
  std::vector<std::uint8_t> as_read;

  ContractEntry& At(int board, int table) { return entries[ResultSlotIndex(board, table)]; }
  const ContractEntry& At(int board, int table) const {
    return entries[ResultSlotIndex(board, table)];
  }
};

// Decoders throw SpError (kErrBadRecordLength) unless the buffer holds
// exactly kRecordSize bytes; encoders likewise for `out`.
BoardRecord DecodeBoardRecord(Bytes buf);
void EncodeBoardRecord(const BoardRecord& rec, MutableBytes out);
std::vector<std::uint8_t> EncodeBoardRecord(const BoardRecord& rec);

ContractRecord DecodeContractRecord(Bytes buf);
void EncodeContractRecord(const ContractRecord& rec, MutableBytes out);
std::vector<std::uint8_t> EncodeContractRecord(const ContractRecord& rec);

}  // namespace swisspairs
