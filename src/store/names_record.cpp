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

}  // namespace

NamesRecord NewNamesRecord() {
  // Without bytes as read every name is written out padded with blanks,
  // which is what a never-named pair holds on disk.
  return NamesRecord{};
}

NamesRecord DecodeNamesRecord(Bytes buf) {
  record_fields::CheckLength(buf.size(), kRecordSize, "Names");
  NamesRecord rec;
  record_fields::Decoder d(buf);
  VisitNamesFields(rec, d);
  rec.as_read.assign(buf.begin(), buf.end());
  return rec;
}

void EncodeNamesRecord(const NamesRecord& rec, MutableBytes out) {
  record_fields::CheckLength(out.size(), kRecordSize, "Names");
  record_fields::Encoder e(out, rec.as_read);
  VisitNamesFields(rec, e);
}

std::vector<std::uint8_t> EncodeNamesRecord(const NamesRecord& rec) {
  std::vector<std::uint8_t> out(kRecordSize);
  EncodeNamesRecord(rec, out);
  return out;
}

}  // namespace swisspairs
