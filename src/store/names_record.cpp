#include "store/names_record.h"

#include "store/record_fields.h"

namespace swisspairs {
namespace {

template <typename Rec, typename V>
void VisitNamesFields(Rec& r, V& v) {
  for (std::size_t i = 0; i < 200; ++i) v.Txt(kNameWidth * i, kNameWidth, r.FirstPlayer[i]);
  for (std::size_t i = 0; i < 200; ++i) v.Txt(6200 + kNameWidth * i, kNameWidth, r.SecondPlayer[i]);
  v.Raw(kNamesReservedOffset, r.reserved);
}

constexpr auto kNamesCodec = record_fields::MakeCodec<NamesRecord>(
    kRecordSize, "Names", [](auto& record, auto& visitor) { VisitNamesFields(record, visitor); });

}  // namespace

NamesRecord NewNamesRecord() {
  // Without bytes as read every name is written out padded with blanks,
  // which is what a never-named pair holds on disk.
  return NamesRecord{};
}

NamesRecord DecodeNamesRecord(Bytes buf) { return kNamesCodec.Decode(buf); }
void EncodeNamesRecord(const NamesRecord& rec, MutableBytes out) { kNamesCodec.Encode(rec, out); }
std::vector<std::uint8_t> EncodeNamesRecord(const NamesRecord& rec) { return kNamesCodec.Encode(rec); }

}  // namespace swisspairs
