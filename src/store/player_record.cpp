/*
 * Lays out the 297-byte player record. One visitor function states each field's offset, width and
 * kind. A single codec built from that visitor serves the decoder and both encoders, so the byte
 * layout is written down in only one place.
 */
#include "store/player_record.h"

#include "store/record_fields.h"

namespace swisspairs {
namespace {

template <typename Rec, typename V>
void VisitPlayerFields(Rec& r, V& v) {
  // Fields run back to back from offset 0 to 282, numbers included (float and int32 take 4 bytes,
  // int16 takes 2), which leaves offsets 282..296 for the reserved bytes.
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

constexpr auto kPlayerCodec = record_fields::MakeCodec<PlayerRecord>(
    kPlayerRecordSize, "Player", [](auto& record, auto& visitor) { VisitPlayerFields(record, visitor); });

}  // namespace

PlayerRecord DecodePlayerRecord(Bytes buf) { return kPlayerCodec.Decode(buf); }
void EncodePlayerRecord(const PlayerRecord& rec, MutableBytes out) { kPlayerCodec.Encode(rec, out); }
std::vector<std::uint8_t> EncodePlayerRecord(const PlayerRecord& rec) { return kPlayerCodec.Encode(rec); }

}  // namespace swisspairs
