#include "store/event_record.h"

#include "store/record_fields.h"

namespace swisspairs {
namespace {

using record_fields::Decoder;
using record_fields::Encoder;

// Every field of the Event record at its offset, in file order.
template <typename Rec, typename V>
void VisitEventFields(Rec& r, V& v) {
  for (std::size_t i = 0; i < 200; ++i) v.F32(0 + 4 * i, r.PairAdjust[i]);
  for (std::size_t i = 0; i < 40; ++i) v.U8(800 + i, r.RoundMethod[i]);
  v.U8(840, r.ScorerUpdateRound);
  v.U8(841, r.BoardsPerRound);
  v.Txt(842, 30, r.BridgeWebsClub);
  v.Txt(872, 20, r.BridgeWebsCode);
  v.U8(892, r.ButlerDrops);
  for (std::size_t i = 0; i < 200; ++i) v.F32(893 + 4 * i, r.CarryForward[i]);
  for (std::size_t i = 0; i < 200; ++i) v.Txt(1693 + 4 * i, 4, r.Category[i]);
  v.Txt(2493, 6, r.ClubNumber);
  v.Txt(2499, 30, r.ClubName);
  for (std::size_t i = 0; i < 72; ++i) v.U8(2529 + i, r.Components[i]);
  v.Txt(2601, 60, r.ContactEmail);
  v.Txt(2661, 30, r.ContactName);
  v.Txt(2691, 30, r.ContactPhone);
  v.Txt(2721, 30, r.Country);
  v.I16(2751, r.DrawTiming);
  for (std::size_t i = 0; i < 64; ++i) v.I16(2753 + 2 * i, r.DatumNS[i]);
  for (std::size_t i = 0; i < 64; ++i) v.I16(2881 + 2 * i, r.DatumEW[i]);
  v.Txt(3009, 50, r.DealFile);
  v.Txt(3059, 30, r.Director);
  for (std::size_t i = 0; i < 4; ++i) v.F32(3089 + 4 * i, r.StratLowestAward[i]);
  for (std::size_t i = 0; i < 4; ++i) v.F32(3105 + 4 * i, r.StratTopAward[i]);
  for (std::size_t i = 0; i < 4; ++i) v.F32(3121 + 4 * i, r.StratFieldPercent[i]);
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
  for (std::size_t i = 0; i < 20; ++i) {
    std::size_t o = 3422 + 13 * i;
    v.I16(o, r.MatchAdjusts[i].InUse);
    v.I16(o + 2, r.MatchAdjusts[i].Table);
    v.U8(o + 4, r.MatchAdjusts[i].Round);
    v.F32(o + 5, r.MatchAdjusts[i].NSAdjust);
    v.F32(o + 9, r.MatchAdjusts[i].EWAdjust);
  }
  for (std::size_t i = 0; i < 64; ++i) v.I16(3682 + 2 * i, r.ReceivedCounts[i]);
  for (std::size_t i = 0; i < kMovementEntries; ++i) v.I16(3810 + 2 * i, r.Movement[i]);
  for (std::size_t i = 0; i < 200; ++i) v.I16(27810 + 2 * i, r.MissingPairs[i]);
  v.U8(28210, r.EventKind);
  v.B16(28211, r.BluePointed);
  v.U8(28213, r.ChangeToGreen);
  v.U8(28214, r.ClubFactor);
  v.U8(28215, r.MPEventType);
  v.U8(28216, r.reserved_28216);
  v.I16(28217, r.MPTables);
  v.Txt(28219, 2, r.MPScale);
  v.U8(28221, r.MPMultiplier);
  for (std::size_t i = 0; i < 1000; ++i) v.U8(28222 + i, r.GradingExempt[i]);
  v.Txt(29222, 100, r.ReportNote);
  v.U8(29322, r.Boards);
  for (std::size_t i = 0; i < 64; ++i) v.I16(29323 + 2 * i, r.BoardResults[i]);
  v.I16(29451, r.Pairs);
  v.I16(29453, r.AwardCount);
  v.U8(29455, r.Rounds);
  v.U8(29456, r.ComponentCount);
  v.U8(29457, r.Sessions);
  v.I16(29458, r.Tables);
  for (std::size_t i = 0; i < 20; ++i) {
    v.Txt(29460 + 2 * i, 1, r.Prizes[i].PrizeCategory);
    v.U8(29461 + 2 * i, r.Prizes[i].PrizeCount);
  }
  v.Txt(29500, 30, r.Scorer);
  v.U8(29530, r.ScoringMethod);
  v.Txt(29531, 30, r.SectionName);
  v.I16(29561, r.Session);
  for (std::size_t i = 0; i < 60; ++i) v.I16(29563 + 2 * i, r.Sitters[i]);
  for (std::size_t i = 0; i < 60; ++i) v.I16(29683 + 2 * i, r.SitterTables[i]);
  v.B16(29803, r.SplitField);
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
  for (std::size_t i = 0; i < 200; ++i) v.Txt(30000 + i, 1, r.StratLevel[i]);
  v.B16(30200, r.StratLevelsSet);
  v.B16(30202, r.Stratified);
  for (std::size_t i = 0; i < 40; ++i) v.I16(30204 + 2 * i, r.TripleTable1[i]);
  for (std::size_t i = 0; i < 40; ++i) v.I16(30284 + 2 * i, r.TripleTable2[i]);
  v.B16(30364, r.SentToWeb);
  v.Raw(30366, r.reserved_30366);
  v.B16(30368, r.ResultsFileMade);
  v.I16(30370, r.TablesOverride);
  v.B16(30372, r.ConvertToVPs);
  v.U8(30374, r.VPScale);
  v.Raw(30375, r.reserved_30375);
  v.Raw(32575, r.reserved_32575);
}

}  // namespace

EventRecord DecodeEventRecord(Bytes buf) {
  record_fields::CheckLength(buf.size(), kRecordSize, "Event");
  EventRecord rec;
  Decoder d(buf);
  VisitEventFields(rec, d);
  rec.as_read.assign(buf.begin(), buf.end());
  return rec;
}

void EncodeEventRecord(const EventRecord& rec, MutableBytes out) {
  record_fields::CheckLength(out.size(), kRecordSize, "Event");
  Encoder e(out, rec.as_read);
  VisitEventFields(rec, e);
}

std::vector<std::uint8_t> EncodeEventRecord(const EventRecord& rec) {
  std::vector<std::uint8_t> out(kRecordSize);
  EncodeEventRecord(rec, out);
  return out;
}

}  // namespace swisspairs
