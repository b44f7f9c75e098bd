/*
 * Describes the on-disk layout of the Event record once and derives its decoder and both encoders
 * from it. VisitEventFields walks every field with its byte offset and width. The same walk is
 * given to a record_fields codec, so decoding and encoding use identical positions. The three
 * public functions only forward to that codec.
 */
#include "store/event_record.h"

#include "store/record_fields.h"

namespace swisspairs {
namespace {

// Every field of the Event record at its offset, in file order.
template <typename Rec, typename V>
void VisitEventFields(Rec& r, V& v) {
  // Offsets are bytes from the record start, and each block ends where the next begins. For
  // example, 200 four-byte floats at 0 end at 800, where RoundMethod starts.
  v.F32s(0, r.PairAdjust);
  v.U8s(800, r.RoundMethod);
  v.U8(840, r.ScorerUpdateRound);
  v.U8(841, r.BoardsPerRound);
  v.Txt(842, 30, r.BridgeWebsClub);
  v.Txt(872, 20, r.BridgeWebsCode);
  v.U8(892, r.ButlerDrops);
  v.F32s(893, r.CarryForward);
  // 200 texts of 4 bytes fill 1693..2492, so ClubNumber starts at 2493.
  v.Txts(1693, 4, r.Category);
  v.Txt(2493, 6, r.ClubNumber);
  v.Txt(2499, 30, r.ClubName);
  // 72 component bytes run from kComponentsOffset (2529) to 2600, the bytes that slot scans read
  // directly.
  v.U8s(2529, r.Components);
  v.Txt(2601, 60, r.ContactEmail);
  v.Txt(2661, 30, r.ContactName);
  v.Txt(2691, 30, r.ContactPhone);
  v.Txt(2721, 30, r.Country);
  v.I16(2751, r.DrawTiming);
  v.I16s(2753, r.DatumNS);
  v.I16s(2881, r.DatumEW);
  v.Txt(3009, 50, r.DealFile);
  v.Txt(3059, 30, r.Director);
  v.F32s(3089, r.StratLowestAward);
  v.F32s(3105, r.StratTopAward);
  v.F32s(3121, r.StratFieldPercent);
  v.U8(3137, r.EventCode);
  v.Raw(3138, r.reserved_3138);
  v.Txt(3140, 10, r.EventDate);
  v.Txt(3150, 30, r.EventName);
  v.Txt(3180, 6, r.EventCodeText);
  v.I16(3186, r.EventNumber);
  v.B16(3188, r.FixedDatums);
  v.B16(3190, r.DeductGreen);
  v.F32(3192, r.MatchDrawnGreen);
  v.B16(3196, r.RoundUpQuarter);
  v.F32(3198, r.MatchWonGreen);
  // Each special-scale line takes 10 bytes (2 + 4 + 4), so 20 lines run from 3202 to 3401.
  for (std::size_t i = 0; i < 20; ++i) {
    std::size_t o = 3202 + 10 * i;
    v.I16(o, r.SpecialScale[i].LowPlace);
    v.F32(o + 2, r.SpecialScale[i].Top);
    v.F32(o + 6, r.SpecialScale[i].Decrement);
  }
  v.U8(3402, r.LastRound);
  v.B16(3403, r.InSections);
  v.U8(3405, r.LastAssignedRound);
  v.B16(3406, r.LeadersButler);
  v.I16(3408, r.MatchDrawnLocal);
  v.I16(3410, r.LowestLocal);
  v.I16(3412, r.TopLocal);
  v.I16(3414, r.MatchWonLocal);
  v.U8(3416, r.LowBoard);
  v.I16(3417, r.FirstPair);
  v.U8(3419, r.FirstRound);
  v.I16(3420, r.FirstTable);
  // Each match adjustment takes 13 bytes (2 + 2 + 1 + 4 + 4); 20 of them end at 3682, where
  // ReceivedCounts starts.
  for (std::size_t i = 0; i < 20; ++i) {
    std::size_t o = 3422 + 13 * i;
    v.I16(o, r.MatchAdjusts[i].InUse);
    v.I16(o + 2, r.MatchAdjusts[i].Table);
    v.U8(o + 4, r.MatchAdjusts[i].Round);
    v.F32(o + 5, r.MatchAdjusts[i].NSAdjust);
    v.F32(o + 9, r.MatchAdjusts[i].EWAdjust);
  }
  v.I16s(3682, r.ReceivedCounts);
  // 12,000 two-byte movement entries take 24,000 bytes: 3810 + 24000 = 27810, the offset of
  // MissingPairs.
  v.I16s(3810, r.Movement);
  v.I16s(27810, r.MissingPairs);
  v.U8(28210, r.EventKind);
  v.B16(28211, r.BluePointed);
  v.U8(28213, r.ChangeToGreen);
  v.U8(28214, r.ClubFactor);
  v.U8(28215, r.MPEventType);
  v.U8(28216, r.reserved_28216);
  v.I16(28217, r.MPTables);
  v.Txt(28219, 2, r.MPScale);
  v.U8(28221, r.MPMultiplier);
  v.U8s(28222, r.GradingExempt);
  v.Txt(29222, 100, r.ReportNote);
  v.U8(29322, r.Boards);
  v.I16s(29323, r.BoardResults);
  v.I16(29451, r.Pairs);
  v.I16(29453, r.AwardCount);
  v.U8(29455, r.Rounds);
  v.U8(29456, r.ComponentCount);
  v.U8(29457, r.Sessions);
  v.I16(29458, r.Tables);
  // Each prize line is 2 bytes, a one-character category then a count, so the 20 lines fill
  // 29460..29499.
  for (std::size_t i = 0; i < 20; ++i) {
    v.Txt(29460 + 2 * i, 1, r.Prizes[i].PrizeCategory);
    v.U8(29461 + 2 * i, r.Prizes[i].PrizeCount);
  }
  v.Txt(29500, 30, r.Scorer);
  v.U8(29530, r.ScoringMethod);
  v.Txt(29531, 30, r.SectionName);
  v.I16(29561, r.Session);
  v.I16s(29563, r.Sitters);
  v.I16s(29683, r.SitterTables);
  v.B16(29803, r.SplitField);
  // Each artificial score slot is 39 bytes: a 4-byte head (InUse, Board, Table) plus 5 entries of
  // 7 bytes. The 5 slots from 29805 end at 30000.
  for (std::size_t i = 0; i < 5; ++i) {
    std::size_t o = 29805 + 39 * i;
    v.I16(o, r.ArtificialScores[i].InUse);
    v.U8(o + 2, r.ArtificialScores[i].Board);
    v.U8(o + 3, r.ArtificialScores[i].Table);
    for (std::size_t k = 0; k < 5; ++k) {
      std::size_t e = o + 4 + 7 * k;
      v.U8(e, r.ArtificialScores[i].Entries[k].Percent);
      v.I16(e + 1, r.ArtificialScores[i].Entries[k].Score);
      v.Txt(e + 3, 4, r.ArtificialScores[i].Entries[k].Side);
    }
  }
  // 200 one-byte strat levels fill 30000..30199.
  v.Txts(30000, 1, r.StratLevel);
  v.B16(30200, r.StratLevelsSet);
  v.B16(30202, r.Stratified);
  v.I16s(30204, r.TripleTable1);
  v.I16s(30284, r.TripleTable2);
  v.B16(30364, r.SentToWeb);
  v.Raw(30366, r.reserved_30366);
  v.B16(30368, r.ResultsFileMade);
  v.I16(30370, r.TablesOverride);
  v.B16(30372, r.ConvertToVPs);
  v.U8(30374, r.VPScale);
  v.Raw(30375, r.reserved_30375);
  // The reserved tail runs 192 bytes from 32575, ending the record at exactly kRecordSize (32767).
  v.Raw(32575, r.reserved_32575);
}

constexpr auto kEventCodec = record_fields::MakeCodec<EventRecord>(
    kRecordSize, "Event", [](auto& record, auto& visitor) { VisitEventFields(record, visitor); });

}  // namespace

EventRecord DecodeEventRecord(Bytes buf) { return kEventCodec.Decode(buf); }
void EncodeEventRecord(const EventRecord& rec, MutableBytes out) { kEventCodec.Encode(rec, out); }
std::vector<std::uint8_t> EncodeEventRecord(const EventRecord& rec) { return kEventCodec.Encode(rec); }

}  // namespace swisspairs
