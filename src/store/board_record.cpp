#include "store/board_record.h"

#include <stdexcept>
#include <string>

#include "store/record_fields.h"

namespace swisspairs {
namespace {

using record_fields::Decoder;
using record_fields::Encoder;

template <typename Rec, typename V>
void VisitBoardFields(Rec& r, V& v) {
  for (std::size_t i = 0; i < kResultSlots; ++i) {
    std::size_t o = 5 * i;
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
    v.U8(o, r.entries[i].ContractCode);
    v.Txt(o + 1, 1, r.entries[i].Declarer);
    v.U8(o + 2, r.entries[i].LeadCode);
    v.I16(o + 3, r.entries[i].ScoreCode);
  }
  v.Raw(kResultReservedOffset, r.reserved);
}

}  // namespace

std::size_t ResultSlotIndex(int board, int table) {
  if (board < 1 || board > kMaxBoards || table < 1 || table > kMaxSectionTables) {
    throw std::out_of_range("result slot of board " + std::to_string(board) + " table " +
                            std::to_string(table));
  }
  return static_cast<std::size_t>((board - 1) * kMaxSectionTables + (table - 1));
}

BoardRecord DecodeBoardRecord(Bytes buf) {
  record_fields::CheckLength(buf.size(), kRecordSize, "Board");
  BoardRecord rec;
  Decoder d(buf);
  VisitBoardFields(rec, d);
  return rec;
}

void EncodeBoardRecord(const BoardRecord& rec, MutableBytes out) {
  record_fields::CheckLength(out.size(), kRecordSize, "Board");
  // Every byte is a number or reserved, so nothing needs the bytes as read.
  Encoder e(out, {});
  VisitBoardFields(rec, e);
}

std::vector<std::uint8_t> EncodeBoardRecord(const BoardRecord& rec) {
  std::vector<std::uint8_t> out(kRecordSize);
  EncodeBoardRecord(rec, out);
  return out;
}

ContractRecord DecodeContractRecord(Bytes buf) {
  record_fields::CheckLength(buf.size(), kRecordSize, "Contract");
  ContractRecord rec;
  Decoder d(buf);
  VisitContractFields(rec, d);
  rec.as_read.assign(buf.begin(), buf.end());
  return rec;
}

void EncodeContractRecord(const ContractRecord& rec, MutableBytes out) {
  record_fields::CheckLength(out.size(), kRecordSize, "Contract");
  Encoder e(out, rec.as_read);
  VisitContractFields(rec, e);
}

std::vector<std::uint8_t> EncodeContractRecord(const ContractRecord& rec) {
  std::vector<std::uint8_t> out(kRecordSize);
  EncodeContractRecord(rec, out);
  return out;
}

}  // namespace swisspairs
