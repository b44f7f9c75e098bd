/*
 * Tests DrawRound, the Swiss pairing draw, end to end on fixture events. Round 1 seats pairs in
 * number order, with a bye or a triple for an odd field; later rounds pair neighbours in the given
 * standings while avoiding repeats and second byes. Further suites cover arrears round 2, which
 * rotates pairs up a table, split fields, redraws that void later rounds, and multi-section events
 * drawn across the field or within sections. Each test answers prompts through ScriptedPrompter
 * and checks the DrawResult, the seating read back with StoredRound, the board records and the
 * master's round bookkeeping. Failing draws must leave the movement untouched.
 */
#include "draw/swiss_draw.h"

#include <gtest/gtest.h>

#include <algorithm>

#include "common/prompter.h"
#include "core/draw/draw_fixture.h"
#include "scoring/match_results.h"
#include "scoring/scoring_view.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

using test::MakeDrawEvent;
using test::SeatRound;
using test::SectionSpec;

// triple is 0 at an ordinary table and 1 or 2 at the two tables of a triple.
struct Seat {
  int ns;
  int ew;
  int triple = 0;
  bool operator==(const Seat&) const = default;
};

std::vector<Seat> Seats(const std::vector<DrawRow>& rows) {
  std::vector<Seat> out;
  for (const DrawRow& r : rows) out.push_back({r.ns, r.ew, r.triple});
  return out;
}

// Seatings are compared as text so a failure prints the whole round, e.g. {7, 8, 1} shows as
// "7-8/T1 ".
std::string Show(const std::vector<Seat>& seats) {
  std::string s;
  for (const Seat& t : seats) {
    s += std::to_string(t.ns) + "-" + std::to_string(t.ew) + (t.triple ? "/T" + std::to_string(t.triple) : "") + " ";
  }
  return s;
}

// Fills missing-pair slots from slot 0 and leaves later slots as they were.
void SetMissing(LoadedEvent& ev, std::vector<int> missing) {
  for (std::size_t i = 0; i < missing.size(); ++i) ev.Master().event.MissingPairs[i] = static_cast<std::int16_t>(missing[i]);
}

// ---- Round 1 ---------------------------------------------------------------

struct RoundOneCase {
  std::string name;
  int pairs;
  int tables;
  bool allow_triple;
  std::vector<int> missing;
  std::vector<Seat> expected;
};

class RoundOne : public ::testing::TestWithParam<RoundOneCase> {};

TEST_P(RoundOne, SeatsPairsInNumberOrder) {
  const RoundOneCase& c = GetParam();
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = c.pairs, .tables = c.tables}});
  SetMissing(ev, c.missing);
  GivenStandings none({});
  ScriptedPrompter prompter;
  DrawOptions options;
  options.allow_triple = c.allow_triple;
  const DrawResult r = DrawRound(ev, 1, options, none, prompter);
  ASSERT_TRUE(r.ok) << ::testing::PrintToString(prompter.Texts());
  EXPECT_EQ(Show(Seats(StoredRound(ev, 1))), Show(c.expected));
  EXPECT_EQ(Show(Seats(r.rows)), Show(c.expected));
  EXPECT_EQ(prompter.LastText(), "Round 1 Assignments complete (Over All Sections, Current Round)");
  EXPECT_EQ(ev.Master().event.LastAssignedRound, 1);
  // Method codes are indexed by round minus one; round 1 across all sections for the current round
  // stores 1.
  EXPECT_EQ(ev.Master().event.RoundMethod[0], 1);
}

// An even field never uses a triple, even when allowed. A nine-pair triple seats 7 at both triple
// tables, against 8 and then 9. An absent pair is skipped: missing pair 2 shifts everyone down, so
// 10 takes the bye.
INSTANTIATE_TEST_SUITE_P(
    Cases, RoundOne,
    ::testing::Values(
        RoundOneCase{"ten", 10, 5, false, {}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
        RoundOneCase{"ten_triple_allowed", 10, 5, true, {}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 10}}},
        RoundOneCase{"nine_bye", 9, 5, false, {}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 0}}},
        RoundOneCase{"nine_triple", 9, 5, true, {}, {{1, 2}, {3, 4}, {5, 6}, {7, 8, 1}, {7, 9, 2}}},
        RoundOneCase{"ten_with_ten_missing", 10, 5, false, {10}, {{1, 2}, {3, 4}, {5, 6}, {7, 8}, {9, 0}}},
        RoundOneCase{"missing_low_pair", 10, 5, false, {2}, {{1, 3}, {4, 5}, {6, 7}, {8, 9}, {10, 0}}},
        RoundOneCase{"five_triple", 5, 3, true, {}, {{1, 2}, {3, 4, 1}, {3, 5, 2}}},
        RoundOneCase{"two", 2, 1, false, {}, {{1, 2}}}),
    [](const auto& info) { return info.param.name; });

TEST(SwissDraw, ThreePairTripleIsRefused) {
  // Three pairs would need every pair in the triple.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 3, .tables = 2}});
  const auto before = ev.Master().event.Movement;
  GivenStandings none({});
  ScriptedPrompter prompter;
  DrawOptions options;
  options.allow_triple = true;
  EXPECT_FALSE(DrawRound(ev, 1, options, none, prompter).ok);
  EXPECT_EQ(prompter.LastText(), "Triple Assign failed - You need to allow pairs to play in Triples more than once");
  // Comparing the whole Movement shows a refusal writes nothing.
  EXPECT_EQ(ev.Master().event.Movement, before);
  EXPECT_EQ(ev.Master().event.LastAssignedRound, 0);
}

TEST(SwissDraw, OnePairIsRefused) {
  // With pair 2 absent only one pair remains to draw.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 2, .tables = 1}});
  SetMissing(ev, {2});
  GivenStandings none({});
  ScriptedPrompter prompter;
  EXPECT_FALSE(DrawRound(ev, 1, DrawOptions{}, none, prompter).ok);
  EXPECT_EQ(prompter.LastText(), "Error: Less than 2 pairs in section assignment");
}

// ---- Boards of the triple ----------------------------------------------------

struct TripleBoardsCase {
  int per_round;
  int round;
  std::vector<int> tri1, tri2, plain;
};

class TripleBoards : public ::testing::TestWithParam<TripleBoardsCase> {};

TEST_P(TripleBoards, SplitsTheRoundsBoards) {
  const TripleBoardsCase& c = GetParam();
  // Nine pairs at five tables put the triple at tables 4 and 5, as the record check below expects.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 9, .tables = 5}}, 10, c.per_round);
  GivenStandings order({1, 2, 3, 4, 5, 6, 7, 8, 9});
  ScriptedPrompter prompter({Answer::Yes, Answer::Yes, Answer::Yes});
  DrawOptions options;
  options.allow_triple = true;
  options.danish = true;  // the same field every round
  // Without this, the danish repeat of the same field would refuse the triple in later rounds.
  options.triples_again = true;
  for (int r = 1; r <= c.round; ++r) ASSERT_TRUE(DrawRound(ev, r, options, order, prompter).ok);
  const std::vector<DrawRow> rows = StoredRound(ev, c.round);
  EXPECT_EQ(rows[3].triple, 1);
  EXPECT_EQ(rows[3].boards, c.tri1);
  EXPECT_EQ(rows[4].triple, 2);
  EXPECT_EQ(rows[4].boards, c.tri2);
  EXPECT_EQ(rows[0].boards, c.plain);
  const EventRecord& rec = ev.Master().event;
  // Triple table numbers are stored per round, at index round minus one.
  EXPECT_EQ(rec.TripleTable1[c.round - 1], 4);
  EXPECT_EQ(rec.TripleTable2[c.round - 1], 5);
  // The middle board of an odd round is nobody's at the triple tables.
  for (int b = c.plain.front(); b <= c.plain.back(); ++b) {
    // Each board of the round must be seated at a triple table exactly when one of the two
    // expected lists contains it.
    const bool played = std::count(c.tri1.begin(), c.tri1.end(), b) + std::count(c.tri2.begin(), c.tri2.end(), b);
    EXPECT_EQ(ev.Master().board.At(b, 4).NSPair != 0 || ev.Master().board.At(b, 5).NSPair != 0, played) << b;
  }
}

// With 7 boards the halves are 1-3 and 5-7, and board 4 is skipped. With 3 boards in round 2
// (boards 4..6), 4 and 6 are played and 5 is not. An even count splits evenly.
INSTANTIATE_TEST_SUITE_P(Cases, TripleBoards,
                         ::testing::Values(TripleBoardsCase{7, 1, {1, 2, 3}, {5, 6, 7}, {1, 2, 3, 4, 5, 6, 7}},
                                           TripleBoardsCase{4, 1, {1, 2}, {3, 4}, {1, 2, 3, 4}},
                                           TripleBoardsCase{4, 2, {5, 6}, {7, 8}, {5, 6, 7, 8}},
                                           TripleBoardsCase{3, 2, {4}, {6}, {4, 5, 6}}));

// ---- Later rounds -------------------------------------------------------------

struct LaterCase {
  std::string name;
  int pairs;
  std::vector<std::vector<std::pair<int, int>>> history;  // rounds 1.. stored
  std::vector<int> order;
  DrawOptions options;
  bool ok;
  std::vector<Seat> expected;
  std::string last_text;
};

class LaterRound : public ::testing::TestWithParam<LaterCase> {};

TEST_P(LaterRound, Draws) {
  const LaterCase& c = GetParam();
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = c.pairs}});
  // All history is seated in section record 1, and LastAssignedRound then points the draw at the
  // round after it.
  for (std::size_t r = 0; r < c.history.size(); ++r) SeatRound(ev, 1, int(r) + 1, c.history[r]);
  ev.Master().event.LastAssignedRound = static_cast<std::uint8_t>(c.history.size());
  const int n = int(c.history.size()) + 1;
  GivenStandings order(c.order);
  ScriptedPrompter prompter({Answer::Yes, Answer::Yes});
  // Kept to show that a failed draw writes nothing.
  const auto before = ev.Master().event.Movement;
  const DrawResult r = DrawRound(ev, n, c.options, order, prompter);
  EXPECT_EQ(r.ok, c.ok) << ::testing::PrintToString(prompter.Texts());
  EXPECT_EQ(prompter.LastText(), c.last_text);
  if (c.ok) {
    EXPECT_EQ(Show(Seats(StoredRound(ev, n))), Show(c.expected));
  } else {
    EXPECT_EQ(ev.Master().event.Movement, before);
    EXPECT_EQ(ev.Master().event.LastAssignedRound, n - 1);
  }
}

// Shared text that each failing draw ends with.
const std::string kWorkround = kWorkroundMessage;

// "plain" pairs neighbours in the standings: 1-3, 5-7, 2-4, 6-8. In the top-four clash the
// neighbour pairing 7-8 repeats round 1; without unfix_top the draw fails, with it 7 swaps to give
// 4-7 and 6-8. In "no_second_bye", 5 cannot take the bye again, so 2-5 is drawn and 4 sits out.
INSTANTIATE_TEST_SUITE_P(
    Cases, LaterRound,
    ::testing::Values(
        LaterCase{"plain", 8, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}, {1, 3, 5, 7, 2, 4, 6, 8}, {}, true,
                  {{1, 3}, {5, 7}, {2, 4}, {6, 8}}, "Round 2 Assignments complete (Over All Sections, Current Round)"},
        // 7 and 8 met: the match above them changes (box ticked, 5 tables).
        LaterCase{"bottom_two_met_box",
                  10,
                  {{{1, 10}, {2, 9}, {3, 8}, {4, 5}, {7, 6}}, {{1, 2}, {3, 4}, {5, 6}, {9, 10}, {7, 8}}},
                  {1, 2, 3, 4, 5, 6, 9, 10, 7, 8},
                  {.unfix_top = true},
                  true,
                  {{1, 3}, {2, 4}, {5, 9}, {6, 8}, {10, 7}},
                  "Round 3 Assignments complete (Over All Sections, Current Round)"},
        LaterCase{"bottom_two_met_no_box_five_tables",
                  10,
                  {{{1, 10}, {2, 9}, {3, 8}, {4, 5}, {7, 6}}, {{1, 2}, {3, 4}, {5, 6}, {9, 10}, {7, 8}}},
                  {1, 2, 3, 4, 5, 6, 9, 10, 7, 8},
                  {},
                  true,
                  {{1, 3}, {2, 4}, {5, 9}, {6, 8}, {10, 7}},
                  "Round 3 Assignments complete (Over All Sections, Current Round)"},
        // Four tables: every table is within the fixed top, so no backtracking.
        LaterCase{"clash_in_top_four_fails", 8, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}, {1, 3, 5, 2, 4, 6, 7, 8}, {},
                  false, {}, kWorkround},
        LaterCase{"clash_in_top_four_box", 8, {{{1, 2}, {3, 4}, {5, 6}, {7, 8}}}, {1, 3, 5, 2, 4, 6, 7, 8},
                  {.unfix_top = true}, true, {{1, 3}, {5, 2}, {4, 7}, {6, 8}},
                  "Round 2 Assignments complete (Over All Sections, Current Round)"},
        LaterCase{"danish_repeats", 4, {{{1, 2}, {3, 4}}}, {1, 2, 3, 4}, {.danish = true}, true, {{1, 2}, {3, 4}},
                  "Round 2 Assignments complete (Over All Sections, Current Round)"},
        // 5 had the bye: the last table's pair changes instead.
        LaterCase{"no_second_bye", 5, {{{1, 2}, {3, 4}, {5, 0}}}, {1, 3, 2, 4, 5}, {.unfix_top = true}, true,
                  {{1, 3}, {2, 5}, {4, 0}}, "Round 2 Assignments complete (Over All Sections, Current Round)"},
        LaterCase{"no_second_bye_anywhere", 3, {{{1, 2}, {3, 0}}, {{1, 3}, {2, 0}}}, {1, 2, 3}, {.unfix_top = true},
                  false, {}, kWorkround}),
    [](const auto& info) { return info.param.name; });

TEST(SwissDraw, NoRepeatFreeDrawNamesTheRound) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 4}});
  // Each of the four pairs has met all three others by round 3.
  SeatRound(ev, 1, 1, {{1, 2}, {3, 4}});
  SeatRound(ev, 1, 2, {{1, 3}, {2, 4}});
  SeatRound(ev, 1, 3, {{1, 4}, {2, 3}});
  ev.Master().event.LastAssignedRound = 3;
  GivenStandings order({1, 2, 3, 4});
  ScriptedPrompter prompter;
  // The failure names the section and round before the shared message.
  EXPECT_FALSE(DrawRound(ev, 4, DrawOptions{.unfix_top = true}, order, prompter, DrawMode::kPreview).ok);
  EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"No Round 4 draw of Section A avoids a repeat match", kWorkround}));
}

TEST(SwissDraw, NoRepeatFreeDrawWithByeSaysSo) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 3}});
  // The same history as the failing three-pair later-round case, drawn here without unfix_top.
  SeatRound(ev, 1, 1, {{1, 2}, {3, 0}});
  SeatRound(ev, 1, 2, {{1, 3}, {2, 0}});
  ev.Master().event.LastAssignedRound = 2;
  GivenStandings order({1, 2, 3});
  ScriptedPrompter prompter;
  EXPECT_FALSE(DrawRound(ev, 3, DrawOptions{}, order, prompter, DrawMode::kPreview).ok);
  EXPECT_EQ(prompter.Texts().front(), "No Round 3 draw of Section A avoids a repeat match or a second bye");
}

// ---- Round 2 in arrears -------------------------------------------------------

struct ArrearsCase {
  int pairs;
  std::vector<int> missing;
  // rotation is the order RotationOrder gives after round 1; round 2 seats consecutive entries as
  // tables.
  std::vector<int> rotation;
  std::vector<Seat> expected;
};

class ArrearsRoundTwo : public ::testing::TestWithParam<ArrearsCase> {};

TEST_P(ArrearsRoundTwo, MovesEvenPairsUpOneTable) {
  const ArrearsCase& c = GetParam();
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = c.pairs}});
  SetMissing(ev, c.missing);
  GivenStandings none({});
  ScriptedPrompter prompter({Answer::Yes});
  DrawOptions options;
  options.arrears = true;
  ev.Master().event.DrawTiming = 0;
  ASSERT_TRUE(DrawRound(ev, 1, options, none, prompter).ok);
  // EW pairs move up one table and the last wraps to table 1: 8 pairs give 1, 8, 3, 2, 5, 4, 7, 6.
  // With 7 pairs, 6 ends up on the bye; an absent pair 8 leaves a 0 in its slot.
  EXPECT_EQ(RotationOrder(ev), c.rotation);
  options.within = true;
  const DrawResult r = DrawRound(ev, 2, options, none, prompter);
  ASSERT_TRUE(r.ok) << ::testing::PrintToString(prompter.Texts());
  EXPECT_EQ(Show(Seats(StoredRound(ev, 2))), Show(c.expected));
  EXPECT_EQ(r.message, "Round 2 Assignments complete (Within Sections, Round in Arrears)");
  // 2 is the method code for within sections in arrears, and the timing stays at arrears.
  EXPECT_EQ(ev.Master().event.RoundMethod[1], 2);
  EXPECT_EQ(ev.Master().event.DrawTiming, 0);
}

INSTANTIATE_TEST_SUITE_P(Cases, ArrearsRoundTwo,
                         ::testing::Values(ArrearsCase{8, {}, {1, 8, 3, 2, 5, 4, 7, 6}, {{1, 8}, {3, 2}, {5, 4}, {7, 6}}},
                                           ArrearsCase{7, {}, {1, 7, 3, 2, 5, 4, 6}, {{1, 7}, {3, 2}, {5, 4}, {6, 0}}},
                                           ArrearsCase{8, {8}, {1, 7, 3, 2, 5, 4, 6, 0},
                                                       {{1, 7}, {3, 2}, {5, 4}, {6, 0}}}));

TEST(SwissDraw, RotationLeavesAOnePairBlockAlone) {
  // Section B's only pair, 5, keeps its place, while A's four pairs rotate as 1, 4, 3, 2.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.name = "A", .pairs = 4}, SectionSpec{.name = "B", .pairs = 1, .tables = 1}});
  EXPECT_EQ(RotationOrder(ev), (std::vector<int>{1, 4, 3, 2, 5}));
}

// ---- Split field --------------------------------------------------------------

TEST(SwissDraw, SplitFieldPairsOddWithEvenOddNorthSouth) {
  // The standings mix parities, yet over four rounds every table must have odd NS and even EW.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 12}}, 10, 4, true);
  GivenStandings order({2, 4, 1, 3, 6, 5, 8, 7, 9, 10, 12, 11});
  ScriptedPrompter prompter({Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes});
  DrawOptions options{.unfix_top = true};
  for (int r = 1; r <= 4; ++r) {
    ASSERT_TRUE(DrawRound(ev, r, options, order, prompter).ok) << r << ::testing::PrintToString(prompter.Texts());
    for (const DrawRow& row : StoredRound(ev, r)) {
      EXPECT_EQ(row.ns % 2, 1) << r;
      EXPECT_EQ(row.ew % 2, 0) << r;
    }
  }
}

// ---- Redraw and voiding ---------------------------------------------------------

TEST(SwissDraw, RedrawVoidsTheNextRound) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 8}});
  GivenStandings order({1, 2, 3, 4, 5, 6, 7, 8});
  // Four Yes answers: two for the incomplete-results warnings before rounds 2 and 3, and two for
  // the redraw of round 2.
  ScriptedPrompter prompter({Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes});
  DrawOptions options{.unfix_top = true};
  ASSERT_TRUE(DrawRound(ev, 1, options, order, prompter).ok);
  ASSERT_TRUE(DrawRound(ev, 2, options, order, prompter).ok);
  ASSERT_TRUE(DrawRound(ev, 3, options, order, prompter).ok);
  prompter.Clear();
  ASSERT_TRUE(DrawRound(ev, 2, options, order, prompter).ok);
  EXPECT_EQ(prompter.Texts(),
            (std::vector<std::string>{
                "WARNING: Last Round results incomplete.\nAre you sure you wish to Assign (Current Round)?",
                "WARNING: Round 2 has already been assigned.\nAre you sure you wish to assign it again?",
                "Round 2 Assignments complete (Over All Sections, Current Round)"}));
  // Redrawing round 2 clears every table of round 3, board sets included, and LastAssignedRound
  // drops back to 2.
  for (const DrawRow& row : StoredRound(ev, 3)) {
    EXPECT_EQ(row.ns, 0);
    EXPECT_EQ(row.ew, 0);
    EXPECT_EQ(row.board_set, 0);
  }
  EXPECT_EQ(ev.Master().event.LastAssignedRound, 2);
}

TEST(SwissDraw, RefusedRedrawChangesNothing) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 8}});
  GivenStandings order({1, 2, 3, 4, 5, 6, 7, 8});
  // The first draw of round 1 asks nothing, so the No answers the already-assigned question.
  ScriptedPrompter prompter({Answer::No});
  ASSERT_TRUE(DrawRound(ev, 1, DrawOptions{}, order, prompter).ok);
  const auto before = ev.Master().event.Movement;
  EXPECT_FALSE(DrawRound(ev, 1, DrawOptions{}, order, prompter).ok);
  EXPECT_EQ(ev.Master().event.Movement, before);
}

TEST(SwissDraw, IncompleteLastRoundAsksFirst) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.pairs = 4}});
  GivenStandings order({1, 2, 3, 4});
  // An empty prompter suffices for round 1, which asks nothing.
  ScriptedPrompter prompter;
  ASSERT_TRUE(DrawRound(ev, 1, DrawOptions{}, order, prompter).ok);
  prompter.Clear();
  prompter.PlanAnswers({Answer::No});
  // The No to the first warning stops the draw, so no second prompt follows.
  EXPECT_FALSE(DrawRound(ev, 2, DrawOptions{}, order, prompter).ok);
  EXPECT_EQ(prompter.Texts(), std::vector<std::string>{
                                  "WARNING: Last Round results incomplete.\nAre you sure you wish to Assign (Current Round)?"});
  EXPECT_EQ(ev.Master().event.LastAssignedRound, 1);
}

// ---- Sections -------------------------------------------------------------------

TEST(SwissDraw, WithinSectionsRefusedAtSessionStart) {
  // Session 2's section B starts at event round 3, with boards from 9.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.name = "A", .pairs = 4, .last_round = 2},
                                  SectionSpec{.name = "B", .pairs = 4, .first_round = 3, .last_round = 4, .session = 2,
                                              .low_board = 9}},
                                 4);
  GivenStandings order({1, 2, 3, 4});
  ScriptedPrompter prompter({Answer::Yes});
  EXPECT_FALSE(DrawRound(ev, 3, DrawOptions{.within = true}, order, prompter).ok);
  EXPECT_EQ(prompter.LastText(), "Within Sections assign is not allowed at the start of a new session");
}

TEST(SwissDraw, SecondSessionRoundIsStoredAtItsEventRound) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.name = "A", .pairs = 4, .last_round = 2},
                                  SectionSpec{.name = "B", .pairs = 4, .first_round = 3, .last_round = 4, .session = 2,
                                              .low_board = 9}},
                                 4);
  ev.At(1).event.Pairs = 4;
  GivenStandings order({4, 3, 2, 1});
  ScriptedPrompter prompter({Answer::Yes, Answer::Yes, Answer::Yes});
  ASSERT_TRUE(DrawRound(ev, 3, DrawOptions{}, order, prompter).ok) << ::testing::PrintToString(prompter.Texts());
  const EventRecords& b = ev.At(3);
  // Section B's record holds the seating at event round 3, with order 4, 3, 2, 1 giving 4-3 and
  // 2-1.
  const MovementEntry m = GetMovement(b.event, 3, 1);
  EXPECT_EQ(m.ns_pair, 4);
  EXPECT_EQ(m.ew_pair, 3);
  EXPECT_EQ(m.board_set, 1);  // the first round of the session
  // Round 3's boards 9..12 are seated at table 1, and board 13 is not.
  EXPECT_EQ(b.board.At(9, 1).NSPair, 4);
  EXPECT_EQ(b.board.At(12, 1).EWPair, 3);
  EXPECT_EQ(b.board.At(13, 1).NSPair, 0);
  // The method code is kept on the master at index 2, while section A's record also advances to
  // round 3.
  EXPECT_EQ(ev.At(1).event.RoundMethod[2], 1);
  EXPECT_EQ(ev.At(2).event.LastAssignedRound, 3);
}

// Match scoring reads the movement at the event round: the second
// session's first round, drawn into event round 3, is scored there.
TEST(SwissDraw, SecondSessionDrawIsScoredAtItsEventRound) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.name = "A", .pairs = 4, .last_round = 2},
                                  SectionSpec{.name = "B", .pairs = 4, .first_round = 3, .last_round = 4, .session = 2,
                                              .low_board = 9}},
                                 4);
  GivenStandings order({4, 3, 2, 1});
  ScriptedPrompter prompter({Answer::Yes, Answer::Yes, Answer::Yes});
  ASSERT_TRUE(DrawRound(ev, 3, DrawOptions{}, order, prompter).ok) << ::testing::PrintToString(prompter.Texts());
  // Boards 9..12: NS +420 at table 1 (4 against 3), +100 at table 2 (2
  // against 1), so 4 and 1 take the tops.
  ContractRecord& contracts = ev.At(3).contract;
  for (int b = 9; b <= 12; ++b) {
    contracts.At(b, 1).ScoreCode = 420;
    contracts.At(b, 2).ScoreCode = 100;
  }
  // A scoring view of session 2 holds only section B.
  ScoringEvent view = MakeScoringEvent(ev, 2);
  ASSERT_EQ(view.sections.size(), 1u);
  BoardScores scores(1);
  for (int b = 9; b <= 12; ++b) scores.SetBoardMPs(view, b, 0, nullptr);
  MatchTables tables;
  for (int table : {1, 2}) SetMatchVPs(view, scores, 1, table, 3, MatchOptions{}, tables);
  EXPECT_EQ(GetMovement(ev.At(3).event, 3, 2).ns_pair, 2);
  for (int pair : {1, 2, 3, 4}) {
    SCOPED_TRACE("pair " + std::to_string(pair));
    // Each pair plays all four boards at event round 3.
    EXPECT_EQ(tables.boards_played(3, pair), 4);
  }
  EXPECT_GT(tables.match_score(3, 4), tables.match_score(3, 3));
  EXPECT_GT(tables.match_score(3, 1), tables.match_score(3, 2));
  // Nothing lands at the round within the session.
  EXPECT_EQ(tables.boards_played(1, 4), 0);
}

TEST(SwissDraw, AcrossTheFieldCutsSectionsByRank) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.name = "A", .pairs = 4}, SectionSpec{.name = "B", .pairs = 4}});
  // Section A (record 2) and section B (record 3) each drew round 1 within themselves.
  SeatRound(ev, 2, 1, {{1, 2}, {3, 4}});
  SeatRound(ev, 3, 1, {{5, 6}, {7, 8}});
  ev.Master().event.LastAssignedRound = 1;
  // Standings interleave the sections; across the field, neighbours in the ranking meet whatever
  // their old section.
  GivenStandings order({8, 1, 7, 2, 6, 3, 5, 4});
  ScriptedPrompter prompter({Answer::Yes});
  const DrawResult r = DrawRound(ev, 2, DrawOptions{}, order, prompter);
  ASSERT_TRUE(r.ok);
  EXPECT_EQ(Show(Seats(r.rows)), Show({{8, 1}, {7, 2}, {6, 3}, {5, 4}}));
  // Table labels restart per section: rows 2 and 3 fall in section B.
  EXPECT_EQ(r.rows[2].label, "B 1");
}

TEST(SwissDraw, WithinSectionsKeepsPairsAndNamesTheUnseated) {
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.name = "A", .pairs = 4}, SectionSpec{.name = "B", .pairs = 4}});
  // Pair 3 sat in both sections last round (a typing slip); it stays in A.
  SeatRound(ev, 2, 1, {{1, 2}, {3, 4}});
  SeatRound(ev, 3, 1, {{5, 6}, {3, 8}});
  ev.Master().event.LastAssignedRound = 1;
  GivenStandings order({1, 2, 3, 4, 5, 6, 7, 8});
  ScriptedPrompter prompter({Answer::Yes});
  const DrawResult r = DrawRound(ev, 2, DrawOptions{.within = true, .danish = true}, order, prompter);
  ASSERT_TRUE(r.ok) << ::testing::PrintToString(prompter.Texts());
  // Pair 7 sat nowhere last round, so a within-sections draw leaves it out and names it. B then
  // draws 5, 6 and 8, with 8 on the bye.
  EXPECT_EQ(r.not_drawn, std::vector<int>{7});
  EXPECT_EQ(prompter.Texts().front(), "Round 2: present pairs not drawn: 7");
  EXPECT_EQ(Show(Seats(r.rows)), Show({{1, 2}, {3, 4}, {5, 6}, {8, 0}}));
  EXPECT_EQ(r.message, "Round 2 Assignments complete (Within Sections, Current Round)");
}

TEST(SwissDraw, FailedLaterSectionLeavesEveryRecordUnchanged) {
  // Section B has met every opponent by round 3; A has only round 1.
  LoadedEvent ev = MakeDrawEvent({SectionSpec{.name = "A", .pairs = 4}, SectionSpec{.name = "B", .pairs = 4}});
  SeatRound(ev, 2, 1, {{1, 2}, {3, 4}});
  SeatRound(ev, 3, 1, {{5, 6}, {7, 8}});
  SeatRound(ev, 3, 2, {{5, 7}, {6, 8}});
  SeatRound(ev, 3, 3, {{5, 8}, {6, 7}});
  ev.Master().event.LastAssignedRound = 3;
  // A whole copy, so every record can be compared after the failed draw.
  const LoadedEvent before = ev;
  GivenStandings order({1, 2, 3, 4, 5, 6, 7, 8});
  ScriptedPrompter prompter({Answer::Yes});
  EXPECT_FALSE(DrawRound(ev, 4, DrawOptions{}, order, prompter).ok);
  EXPECT_EQ(prompter.Texts(),
            (std::vector<std::string>{"No Round 4 draw of Section B avoids a repeat match", kWorkround}));
  for (int n : {1, 2, 3}) {
    EXPECT_EQ(ev.At(n).event.Movement, before.At(n).event.Movement) << n;
    EXPECT_EQ(ev.At(n).event.LastAssignedRound, before.At(n).event.LastAssignedRound);
    // No record may have boards 13..16 of round 4 seated at table 1.
    for (int b = 13; b <= 16; ++b) EXPECT_EQ(ev.At(n).board.At(b, 1).NSPair, 0);
  }
}

}  // namespace
}  // namespace swisspairs
