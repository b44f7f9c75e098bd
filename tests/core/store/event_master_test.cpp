// The Event record of a new master, checked on the encoded bytes.

#include <gtest/gtest.h>

#include "common/byte_fields.h"
#include "store/event_master.h"

namespace swisspairs {
namespace {

// First component whose stored bytes are all 0xAB, so any reserved byte that encodes as zero in
// the master was cleared rather than carried over; fields get distinct non-default values so a
// test can tell copied fields from reset ones.
EventRecord FirstComponent() {
  EventRecord f;
  f.as_read.assign(kRecordSize, 0xAB);  // every reserved byte of the component is non-zero
  f.EventNumber = 3;
  f.EventKind = kKindSection;
  f.EventName = "Spring Swiss";
  f.EventDate = "05/03/2015";
  f.ClubName = "Tavolark BC";
  f.Director = "J. Director";
  f.Country = "England";
  f.EventCodeText = "FFFF";
  f.MPScale = "A";
  f.ScoringMethod = 2;
  f.VPScale = 5;
  f.ConvertToVPs = true;
  f.InSections = true;
  f.RoundUpQuarter = true;
  f.DrawTiming = -1;
  f.LastAssignedRound = 4;
  f.BoardsPerRound = 8;
  f.RoundMethod[0] = 1;
  f.StratTopAward[2] = 1.5f;
  f.Session = 2;
  f.SectionName = "A";
  f.Tables = 6;
  f.Pairs = 12;
  f.Rounds = 7;
  f.Boards = 56;
  f.LowBoard = 9;
  f.FirstTable = 4;
  f.FirstPair = 7;
  f.PairAdjust[0] = 2.5f;
  f.CarryForward[1] = 3.0f;
  f.SplitField = true;
  f.LeadersButler = true;
  f.ResultsFileMade = true;
  f.SentToWeb = true;
  f.FixedDatums = true;
  f.DealFile = "deals.pbn";
  f.ReportNote = "note";
  f.MatchAdjusts[0].InUse = -1;
  f.ArtificialScores[0].InUse = -1;
  f.DatumNS[0] = 120;
  f.Movement[0] = 5;
  f.Category.fill("B");
  f.StratLevel.fill("C");
  f.MissingPairs[0] = 5;
  f.MissingPairs[1] = 9;
  f.Sitters[0] = 11;
  f.SitterTables[0] = 2;
  return f;
}

// The plan's count always matches its component list; tables 15, boards 56 and rounds 14 are fixed
// so the master's totals can be checked against them.
CombinePlan Plan(int kind, int sessions, std::vector<int> comps) {
  CombinePlan p;
  p.kind = kind;
  p.sessions = sessions;
  p.components = std::move(comps);
  p.count = int(p.components.size());
  p.tables = 15;
  p.boards = 56;
  p.rounds = 14;
  return p;
}

// Master number 12 becomes the EventNumber; components follow in order with a zero after the last,
// pairs come out as 30 for the plan's 15 tables, and LastRound follows the plan's 14 rounds. The
// session, 2, is the first component's, and the 30-byte SectionName holds Multi followed by
// blanks.
TEST(BuildMasterRecord, MultiSectionBytes) {
  const EventRecord m = BuildMasterRecord(FirstComponent(), Plan(9, 1, {3, 5, 7}), 12);
  const std::vector<std::uint8_t> b = EncodeEventRecord(m);
  ASSERT_EQ(b.size(), kRecordSize);
  EXPECT_EQ(ReadInt16(b, 3186), 12);           // EventNumber
  EXPECT_EQ(ReadByte(b, 28210), 9);            // EventKind
  EXPECT_EQ(ReadByte(b, 29457), 1);            // Sessions
  EXPECT_EQ(ReadByte(b, 29456), 3);            // ComponentCount
  EXPECT_EQ(ReadByte(b, 2529), 3);             // Components
  EXPECT_EQ(ReadByte(b, 2530), 5);
  EXPECT_EQ(ReadByte(b, 2531), 7);
  EXPECT_EQ(ReadByte(b, 2532), 0);
  EXPECT_EQ(ReadInt16(b, 29458), 15);          // Tables
  EXPECT_EQ(ReadInt16(b, 29451), 30);          // Pairs
  EXPECT_EQ(ReadByte(b, 29322), 56);           // Boards
  EXPECT_EQ(ReadByte(b, 29455), 14);           // Rounds
  EXPECT_EQ(ReadByte(b, 3402), 14);            // LastRound
  EXPECT_EQ(ReadInt16(b, 29561), 2);           // Session of the first component
  EXPECT_EQ(ReadText(b, 29531, 30), "Multi");  // SectionName
  EXPECT_EQ(b[29531 + 5], ' ');
  // Copied from the first component.
  EXPECT_EQ(ReadText(b, 3150, 30), "Spring Swiss");
  EXPECT_EQ(ReadText(b, 3140, 10), "05/03/2015");
  EXPECT_EQ(ReadText(b, 2499, 30), "Tavolark BC");
  EXPECT_EQ(ReadByte(b, 29530), 2);            // ScoringMethod
  EXPECT_EQ(ReadByte(b, 30374), 5);            // VPScale
  EXPECT_EQ(ReadInt16(b, 30372), -1);          // ConvertToVPs
  EXPECT_EQ(ReadByte(b, 3405), 4);             // LastAssignedRound
  EXPECT_EQ(ReadByte(b, 841), 8);              // BoardsPerRound
  EXPECT_EQ(ReadByte(b, 800), 1);              // RoundMethod[1]
  // StratTopAward holds four-byte floats from offset 3105, so index 2 sits at 3105 + 8.
  EXPECT_EQ(ReadFloat32(b, 3105 + 8), 1.5f);   // StratTopAward[3]
  EXPECT_EQ(ReadInt16(b, 27810), 5);           // MissingPairs
  EXPECT_EQ(ReadInt16(b, 27812), 9);
  EXPECT_EQ(ReadInt16(b, 29563), 11);          // Sitters
  EXPECT_EQ(ReadInt16(b, 29683), 2);           // SitterTables
  // Fixed values.
  EXPECT_EQ(ReadFloat32(b, 0), 0.0f);          // PairAdjust
  EXPECT_EQ(ReadFloat32(b, 897), 0.0f);        // CarryForward
  // Category is 200 entries of four bytes from 1693 to 2492, all blank although the component had
  // B, and StratLevel is 200 bytes of A although the component had C.
  for (std::size_t i = 1693; i < 2493; ++i) ASSERT_EQ(b[i], ' ') << i;  // Category: four blanks each
  for (std::size_t i = 30000; i < 30200; ++i) ASSERT_EQ(b[i], 'A') << i;  // StratLevel
  // Flags are two-byte values, -1 for true and 0 for false: DeductGreen is set on, RoundUpQuarter
  // keeps the component's true, and the upload and field flags are cleared.
  EXPECT_EQ(ReadInt16(b, 3190), -1);           // DeductGreen
  EXPECT_EQ(ReadInt16(b, 3196), -1);           // RoundUpQuarter (copied)
  EXPECT_EQ(ReadInt16(b, 3188), 0);            // FixedDatums
  EXPECT_EQ(ReadInt16(b, 30364), 0);           // SentToWeb
  EXPECT_EQ(ReadInt16(b, 30368), 0);           // ResultsFileMade
  EXPECT_EQ(ReadInt16(b, 29803), 0);           // SplitField starts false
  EXPECT_EQ(ReadInt16(b, 3406), 0);            // LeadersButler starts false
  // These start values go back to 1 even though the component had low board 9, first pair 7 and
  // first table 4.
  EXPECT_EQ(ReadByte(b, 3416), 1);             // LowBoard
  EXPECT_EQ(ReadInt16(b, 3417), 1);            // FirstPair
  EXPECT_EQ(ReadByte(b, 3419), 1);             // FirstRound
  EXPECT_EQ(ReadInt16(b, 3420), 1);            // FirstTable
  // DealFile encodes with a zero first byte, not blanks.
  EXPECT_EQ(ReadText(b, 3009, 50), "");        // DealFile
  EXPECT_EQ(b[3009], 0);
  EXPECT_EQ(ReadText(b, 29222, 100), "");      // ReportNote
  EXPECT_EQ(ReadInt16(b, 3422), 0);            // MatchAdjusts free
  EXPECT_EQ(ReadInt16(b, 29805), 0);           // ArtificialScores free
  EXPECT_EQ(ReadInt16(b, 2753), 0);            // DatumNS
  EXPECT_EQ(ReadInt16(b, 3810), 0);            // Movement
  // Each of these offsets was 0xAB in the component's bytes and must read zero.
  for (std::size_t i : {3138u, 3139u, 28216u, 30366u, 30367u, 30375u, 32574u, 32575u, 32766u})
    EXPECT_EQ(b[i], 0) << i;  // reserved areas
}

// Four components over two sessions gives session 0 and section name Multi; two components over
// two sessions, one a session, keeps the first component's A.
TEST(BuildMasterRecord, MultiSessionSessionAndSectionName) {
  const EventRecord f = FirstComponent();
  // More components than sessions: several sections a session.
  EventRecord m = BuildMasterRecord(f, Plan(10, 2, {3, 4, 5, 6}), 1);
  EXPECT_EQ(m.Session, 0);
  EXPECT_EQ(m.SectionName, "Multi");
  EXPECT_EQ(m.Sessions, 2);
  // One section a session keeps the first component's section name.
  m = BuildMasterRecord(f, Plan(10, 2, {3, 4}), 1);
  EXPECT_EQ(m.SectionName, "A");
  EXPECT_EQ(EncodeEventRecord(m)[28210], 10);
}

// A zero entry ends the missing-pair and sitter lists, so values placed after it in the component
// stay behind and read zero in the master.
TEST(BuildMasterRecord, EmptyMissingPairsAndSittersAreNotCopied) {
  EventRecord f = FirstComponent();
  f.MissingPairs[0] = 0;
  f.MissingPairs[1] = 7;  // past the end of the list
  f.Sitters[0] = 0;
  f.Sitters[1] = 4;
  f.SitterTables[1] = 3;
  const EventRecord m = BuildMasterRecord(f, Plan(9, 1, {3, 5}), 2);
  EXPECT_EQ(m.MissingPairs[1], 0);
  EXPECT_EQ(m.Sitters[1], 0);
  EXPECT_EQ(m.SitterTables[1], 0);
  // The record round-trips through its bytes.
  const EventRecord again = DecodeEventRecord(EncodeEventRecord(m));
  EXPECT_EQ(again.Components[1], 5);
  EXPECT_EQ(again.SectionName, "Multi");
}

}  // namespace
}  // namespace swisspairs

namespace swisspairs {
namespace {

// Slots 1, 2, 3 and 5 are taken, so the first free slot is 4: the master gets number 4, its name
// from the first component and its tables from the plan.
TEST(CombineEvents, WritesTheMasterInTheFirstFreeSlot) {
  std::vector<CombineSlot> index(250);
  for (int n : {1, 2, 3, 5}) index[std::size_t(n - 1)].event_number = n;
  EventRecord first;
  first.EventName = "Spring Swiss";
  first.Session = 1;
  std::vector<int> loaded;
  std::vector<std::pair<int, EventRecord>> written;
  // The loader logs each number asked for and always returns the same first record; the writer
  // logs each slot and record, so the test sees exactly which calls CombineEvents makes.
  CombineStore store{[&](int n) -> const EventRecord& {
                       loaded.push_back(n);
                       return first;
                     },
                     [&](int n, const EventRecord& r) { written.emplace_back(n, r); }};
  CombinePlan plan;
  plan.kind = 9;
  plan.components = {3, 5};
  plan.count = 2;
  plan.tables = 9;
  EXPECT_EQ(CombineEvents(index, plan, store), 4);
  // Only the first listed component, 3, is read.
  EXPECT_EQ(loaded, (std::vector<int>{3}));
  ASSERT_EQ(written.size(), 1u);
  EXPECT_EQ(written[0].first, 4);
  EXPECT_EQ(written[0].second.EventNumber, 4);
  EXPECT_EQ(written[0].second.EventName, "Spring Swiss");
  EXPECT_EQ(written[0].second.Tables, 9);
  // No free slot: nothing is loaded or written.
  for (int n = 1; n <= 250; ++n) index[std::size_t(n - 1)].event_number = n;
  EXPECT_EQ(CombineEvents(index, plan, store), std::nullopt);
  EXPECT_EQ(written.size(), 1u);
  EXPECT_EQ(loaded.size(), 1u);
}

}  // namespace
}  // namespace swisspairs
