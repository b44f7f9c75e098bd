/*
 * Builds and writes the Event record of a new combined master. BuildMasterRecord starts from a
 * zeroed image, copies the club, contact, scoring and draw settings of the first component, and
 * takes the sizes and the component list from the plan. CombineEvents picks the first free slot,
 * loads the first component through the store callbacks and writes the built record there.
 */
#include "store/event_master.h"

#include <algorithm>

namespace swisspairs {

EventRecord BuildMasterRecord(const EventRecord& f, const CombinePlan& plan, int master_number) {
  EventRecord m;
  // A zero image with blank categories, so that unset texts stay zero bytes
  // and reserved areas are written as zeros.
  m.as_read.assign(kRecordSize, 0);
  // Offset 1693 is where the 200 four-byte Category texts begin, so 800 bytes (200 × 4) of spaces
  // cover exactly that block.
  std::fill_n(m.as_read.begin() + 1693, 800, std::uint8_t{' '});

  m.BridgeWebsClub = f.BridgeWebsClub;
  m.BridgeWebsCode = f.BridgeWebsCode;
  m.ClubNumber = f.ClubNumber;
  m.ClubName = f.ClubName;
  m.ContactEmail = f.ContactEmail;
  m.ContactName = f.ContactName;
  m.ContactPhone = f.ContactPhone;
  m.Country = f.Country;
  m.Director = f.Director;
  m.StratLowestAward = f.StratLowestAward;
  m.StratTopAward = f.StratTopAward;
  m.StratFieldPercent = f.StratFieldPercent;
  m.EventCode = f.EventCode;
  m.EventDate = f.EventDate;
  m.EventName = f.EventName;
  m.EventCodeText = f.EventCodeText;
  m.RoundUpQuarter = f.RoundUpQuarter;
  m.BluePointed = f.BluePointed;
  m.ClubFactor = f.ClubFactor;
  m.MPScale = f.MPScale;
  m.Scorer = f.Scorer;
  m.ScoringMethod = f.ScoringMethod;
  m.Stratified = f.Stratified;
  m.RoundMethod = f.RoundMethod;
  m.BoardsPerRound = f.BoardsPerRound;
  m.ButlerDrops = f.ButlerDrops;
  m.DrawTiming = f.DrawTiming;
  m.InSections = f.InSections;
  m.LastAssignedRound = f.LastAssignedRound;
  m.TablesOverride = f.TablesOverride;
  m.ConvertToVPs = f.ConvertToVPs;
  m.VPScale = f.VPScale;
  // Missing pairs and sitters are copied only when their first entry is positive; otherwise the
  // master keeps zeros. SitterTables travels together with Sitters.
  if (f.MissingPairs[0] > 0) m.MissingPairs = f.MissingPairs;
  if (f.Sitters[0] > 0) {
    m.Sitters = f.Sitters;
    m.SitterTables = f.SitterTables;
  }

  m.EventKind = static_cast<std::uint8_t>(plan.kind);
  m.Sessions = static_cast<std::uint8_t>(plan.sessions);
  // The count is capped at kMaxComponents, so a plan of 80 components records 72, and the loop
  // below writes only that many bytes.
  m.ComponentCount = static_cast<std::uint8_t>(std::min<std::size_t>(plan.components.size(), kMaxComponents));
  for (std::size_t i = 0; i < m.ComponentCount; ++i)
    m.Components[i] = static_cast<std::uint8_t>(plan.components[i]);
  m.Tables = static_cast<std::int16_t>(plan.tables);
  // Two pairs per table: a plan of 7 tables gives Pairs 14.
  m.Pairs = static_cast<std::int16_t>(2 * plan.tables);
  m.Boards = static_cast<std::uint8_t>(plan.boards);
  m.Rounds = static_cast<std::uint8_t>(plan.rounds);
  m.LastRound = static_cast<std::uint8_t>(plan.rounds);
  // A multi-session master has Session 0. With plan.sessions 2 and plan.count 4 it is named
  // "Multi"; with 2 and 2 it keeps the first component's section name.
  if (plan.kind == kKindMultiSession) {
    m.Session = 0;
    m.SectionName = plan.sessions < plan.count ? std::string("Multi") : f.SectionName;
  } else {
    m.Session = f.Session;
    m.SectionName = "Multi";
  }

  m.StratLevel.fill("A");
  m.DeductGreen = true;
  m.LowBoard = 1;
  m.FirstPair = 1;
  m.FirstRound = 1;
  m.FirstTable = 1;
  m.EventNumber = static_cast<std::int16_t>(master_number);
  return m;
}

std::optional<int> CombineEvents(CombineIndex index, const CombinePlan& plan, const CombineStore& store) {
  if (plan.components.empty()) return std::nullopt;
  int master = 0;
  // A free slot has event_number 0, and slots are 1-based, so a free position 0 makes master 1.
  // The search never goes past kMaxEvents positions.
  for (std::size_t i = 0; i < index.size() && i < std::size_t(kMaxEvents); ++i) {
    if (index[i].event_number == 0) {
      master = int(i) + 1;
      break;
    }
  }
  if (master == 0) return std::nullopt;
  // The first component's record, returned by the load, is the one whose details the master
  // copies.
  const EventRecord& first = store.load_new_event(plan.components.front());
  store.write_event_record(master, BuildMasterRecord(first, plan, master));
  return master;
}

}  // namespace swisspairs
