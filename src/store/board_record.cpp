/*
 * Encodes and decodes the Board and Contract records through record_fields codecs of kRecordSize
 * bytes. Each visitor function is a template, so one field walk serves both reading into a record
 * and writing from a const one. It visits kResultSlots entries of 5 bytes each at offset 5 times
 * the index, then the reserved block. ResultSlotIndex maps a board and local table to that entry
 * index.
 */
#include "store/board_record.h"

#include <stdexcept>
#include <string>

#include "store/record_fields.h"

namespace swisspairs {
namespace {

template <typename Rec, typename V>
void VisitBoardFields(Rec& r, V& v) {
  for (std::size_t i = 0; i < kResultSlots; ++i) {
    // 6400 entries of 5 bytes end at 32000, exactly where kResultReservedOffset begins.
    std::size_t o = 5 * i;
    // Board entry layout: NS pair at byte 0, EW pair at byte 2, result code at byte 4.
    v.I16(o, r.entries[i].NSPair);
    v.I16(o + 2, r.entries[i].EWPair);
    v.U8(o + 4, r.entries[i].ResultCode);
  }
  v.Raw(kResultReservedOffset, r.reserved);
}

template <typename Rec, typename V>
void VisitContractFields(Rec& r, V& v) {
  for (std::size_t i = 0; i < kResultSlots; ++i) {
    std::size_t o = 5 * i;
    // Contract entry layout: code at byte 0, a one-character declarer at byte 1, lead at byte 2
    // and a 16-bit score at bytes 3 and 4.
    v.U8(o, r.entries[i].ContractCode);
    v.Txt(o + 1, 1, r.entries[i].Declarer);
    v.U8(o + 2, r.entries[i].LeadCode);
    v.I16(o + 3, r.entries[i].ScoreCode);
  }
  v.Raw(kResultReservedOffset, r.reserved);
}

constexpr auto kBoardCodec = record_fields::MakeCodec<BoardRecord>(
    kRecordSize, "Board", [](auto& record, auto& visitor) { VisitBoardFields(record, visitor); });

constexpr auto kContractCodec = record_fields::MakeCodec<ContractRecord>(
    kRecordSize, "Contract", [](auto& record, auto& visitor) { VisitContractFields(record, visitor); });

}  // namespace

std::size_t ResultSlotIndex(int board, int table) {
  if (board < 1 || board > kMaxBoards || table < 1 || table > kMaxSectionTables) {
    throw std::out_of_range("result slot of board " + std::to_string(board) + " table " +
                            std::to_string(table));
  }
  // Boards run in blocks of tables: with 100 tables per board, board 2 at table 3 gives 1 * 100 +
  // 2 = 102.
  return static_cast<std::size_t>((board - 1) * kMaxSectionTables + (table - 1));
}

BoardRecord DecodeBoardRecord(Bytes buf) { return kBoardCodec.Decode(buf); }
void EncodeBoardRecord(const BoardRecord& rec, MutableBytes out) { kBoardCodec.Encode(rec, out); }
std::vector<std::uint8_t> EncodeBoardRecord(const BoardRecord& rec) { return kBoardCodec.Encode(rec); }

ContractRecord DecodeContractRecord(Bytes buf) { return kContractCodec.Decode(buf); }
void EncodeContractRecord(const ContractRecord& rec, MutableBytes out) { kContractCodec.Encode(rec, out); }
std::vector<std::uint8_t> EncodeContractRecord(const ContractRecord& rec) { return kContractCodec.Encode(rec); }

}  // namespace swisspairs
