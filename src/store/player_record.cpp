#include "store/player_record.h"

#include "store/record_fields.h"

namespace swisspairs {
namespace {

template <typename Rec, typename V>
void VisitPlayerFields(Rec& r, V& v) {
  v.Txt(0, 24, r.County);
  v.Txt(24, 1, r.Status);
  v.Txt(25, 8, r.NBONumber);
  v.Txt(33, 60, r.Email);
  v.U8(93, r.EmailResults);
  v.Txt(94, 12, r.FirstName);
  v.U8(106, r.Grade);
  v.F32(107, r.Handicap);
  v.Txt(111, 40, r.House);
  v.Txt(151, 1, r.ClubMember);
  v.I16(152, r.MPRank);
  v.Txt(154, 30, r.Notes);
  v.Txt(184, 31, r.Partner);
  v.I32(215, r.PID);
  v.Txt(219, 8, r.PostCode);
  v.Txt(227, 1, r.PlayerStrat);
  v.Txt(228, 18, r.Surname);
  v.Txt(246, 4, r.Tag);
  v.Txt(250, 16, r.TelHome);
  v.Txt(266, 16, r.TelMobile);
  v.Raw(kPlayerReservedOffset, r.reserved);
}

}  // namespace

PlayerRecord DecodePlayerRecord(Bytes buf) {
  record_fields::CheckLength(buf.size(), kPlayerRecordSize, "Player");
  PlayerRecord rec;
  record_fields::Decoder d(buf);
  VisitPlayerFields(rec, d);
  rec.as_read.assign(buf.begin(), buf.end());
  return rec;
}

void EncodePlayerRecord(const PlayerRecord& rec, MutableBytes out) {
  record_fields::CheckLength(out.size(), kPlayerRecordSize, "Player");
  record_fields::Encoder e(out, rec.as_read);
  VisitPlayerFields(rec, e);
}

std::vector<std::uint8_t> EncodePlayerRecord(const PlayerRecord& rec) {
  std::vector<std::uint8_t> out(kPlayerRecordSize);
  EncodePlayerRecord(rec, out);
  return out;
}

}  // namespace swisspairs
