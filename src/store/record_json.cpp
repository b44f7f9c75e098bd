/*
 * Turns an Event record into an ordered JSON object whose keys are the record's member names as
 * they stand. Key order is the order of the assignments below, not alphabetical. Scalar members go
 * in directly and fixed arrays go through List. Arrays of small structs are written out as one
 * object per element, with that struct's members as keys. The record is only read.
 */
#include "store/record_json.h"

namespace swisspairs {
namespace {

// Copies any iterable range into a JSON array in iteration order, so element 1 of a record array
// lands at JSON index 0. An empty range gives an empty array, not null.
template <typename Array>
nlohmann::ordered_json List(const Array& a) {
  auto j = nlohmann::ordered_json::array();
  for (const auto& v : a) j.push_back(v);
  return j;
}

}  // namespace

nlohmann::ordered_json EventRecordToJson(const EventRecord& r) {
  // Starts as null; the first key assignment turns it into an object.
  nlohmann::ordered_json j;
  j["PairAdjust"] = List(r.PairAdjust);
  j["RoundMethod"] = List(r.RoundMethod);
  j["ScorerUpdateRound"] = r.ScorerUpdateRound;
  j["BoardsPerRound"] = r.BoardsPerRound;
  j["BridgeWebsClub"] = r.BridgeWebsClub;
  j["BridgeWebsCode"] = r.BridgeWebsCode;
  j["ButlerDrops"] = r.ButlerDrops;
  j["CarryForward"] = List(r.CarryForward);
  j["Category"] = List(r.Category);
  j["ClubNumber"] = r.ClubNumber;
  j["ClubName"] = r.ClubName;
  j["Components"] = List(r.Components);
  j["ContactEmail"] = r.ContactEmail;
  j["ContactName"] = r.ContactName;
  j["ContactPhone"] = r.ContactPhone;
  j["Country"] = r.Country;
  j["DrawTiming"] = r.DrawTiming;
  j["DatumNS"] = List(r.DatumNS);
  j["DatumEW"] = List(r.DatumEW);
  j["DealFile"] = r.DealFile;
  j["Director"] = r.Director;
  j["StratLowestAward"] = List(r.StratLowestAward);
  j["StratTopAward"] = List(r.StratTopAward);
  j["StratFieldPercent"] = List(r.StratFieldPercent);
  j["EventCode"] = r.EventCode;
  j["EventDate"] = r.EventDate;
  j["EventName"] = r.EventName;
  j["EventCodeText"] = r.EventCodeText;
  j["EventNumber"] = r.EventNumber;
  j["FixedDatums"] = r.FixedDatums;
  j["DeductGreen"] = r.DeductGreen;
  j["MatchDrawnGreen"] = r.MatchDrawnGreen;
  j["RoundUpQuarter"] = r.RoundUpQuarter;
  j["MatchWonGreen"] = r.MatchWonGreen;
  // Every SpecialScale element becomes one object with LowPlace, Top and Decrement in that key
  // order; no element is skipped.
  auto scale = nlohmann::ordered_json::array();
  for (const auto& s : r.SpecialScale) {
    scale.push_back({{"LowPlace", s.LowPlace}, {"Top", s.Top}, {"Decrement", s.Decrement}});
  }
  j["SpecialScale"] = scale;
  j["LastRound"] = r.LastRound;
  j["InSections"] = r.InSections;
  j["LastAssignedRound"] = r.LastAssignedRound;
  j["LeadersButler"] = r.LeadersButler;
  j["MatchDrawnLocal"] = r.MatchDrawnLocal;
  j["LowestLocal"] = r.LowestLocal;
  j["TopLocal"] = r.TopLocal;
  j["MatchWonLocal"] = r.MatchWonLocal;
  j["LowBoard"] = r.LowBoard;
  j["FirstPair"] = r.FirstPair;
  j["FirstRound"] = r.FirstRound;
  j["FirstTable"] = r.FirstTable;
  // MatchAdjusts elements carry their InUse flag beside the values, so elements not in use are
  // still written and a reader must test InUse itself.
  auto adjusts = nlohmann::ordered_json::array();
  for (const auto& m : r.MatchAdjusts) {
    adjusts.push_back({{"InUse", m.InUse}, {"Table", m.Table}, {"Round", m.Round},
                       {"NSAdjust", m.NSAdjust}, {"EWAdjust", m.EWAdjust}});
  }
  j["MatchAdjusts"] = adjusts;
  j["ReceivedCounts"] = List(r.ReceivedCounts);
  j["Movement"] = List(r.Movement);
  j["MissingPairs"] = List(r.MissingPairs);
  j["EventKind"] = r.EventKind;
  j["BluePointed"] = r.BluePointed;
  j["ChangeToGreen"] = r.ChangeToGreen;
  j["ClubFactor"] = r.ClubFactor;
  j["MPEventType"] = r.MPEventType;
  j["MPTables"] = r.MPTables;
  j["MPScale"] = r.MPScale;
  j["MPMultiplier"] = r.MPMultiplier;
  j["GradingExempt"] = List(r.GradingExempt);
  j["ReportNote"] = r.ReportNote;
  j["Boards"] = r.Boards;
  j["BoardResults"] = List(r.BoardResults);
  j["Pairs"] = r.Pairs;
  j["AwardCount"] = r.AwardCount;
  j["Rounds"] = r.Rounds;
  j["ComponentCount"] = r.ComponentCount;
  j["Sessions"] = r.Sessions;
  j["Tables"] = r.Tables;
  // Each prize slot becomes a two-key object, written whatever its count.
  auto prizes = nlohmann::ordered_json::array();
  for (const auto& p : r.Prizes) {
    prizes.push_back({{"PrizeCategory", p.PrizeCategory}, {"PrizeCount", p.PrizeCount}});
  }
  j["Prizes"] = prizes;
  j["Scorer"] = r.Scorer;
  j["ScoringMethod"] = r.ScoringMethod;
  j["SectionName"] = r.SectionName;
  j["Session"] = r.Session;
  j["Sitters"] = List(r.Sitters);
  j["SitterTables"] = List(r.SitterTables);
  j["SplitField"] = r.SplitField;
  // ArtificialScores nest two levels. Each score is an object whose Entries member is its own
  // array of Percent, Score and Side objects. This inner array is built fresh for each score
  // before the outer object is pushed.
  auto artificial = nlohmann::ordered_json::array();
  for (const auto& a : r.ArtificialScores) {
    auto entries = nlohmann::ordered_json::array();
    for (const auto& e : a.Entries) {
      entries.push_back({{"Percent", e.Percent}, {"Score", e.Score}, {"Side", e.Side}});
    }
    artificial.push_back(
        {{"InUse", a.InUse}, {"Board", a.Board}, {"Table", a.Table}, {"Entries", entries}});
  }
  j["ArtificialScores"] = artificial;
  j["StratLevel"] = List(r.StratLevel);
  j["StratLevelsSet"] = r.StratLevelsSet;
  j["Stratified"] = r.Stratified;
  j["TripleTable1"] = List(r.TripleTable1);
  j["TripleTable2"] = List(r.TripleTable2);
  j["SentToWeb"] = r.SentToWeb;
  j["ResultsFileMade"] = r.ResultsFileMade;
  j["TablesOverride"] = r.TablesOverride;
  j["ConvertToVPs"] = r.ConvertToVPs;
  j["VPScale"] = r.VPScale;
  return j;
}

}  // namespace swisspairs
