/*
 * Checks the new-event movement. ValidateNewMovement reads the sessions and sections grid of a
 * DetailsForm, shows at most one refusal through the prompter, and otherwise returns a plan of
 * sessions, sections and totals. MovementConfirmation turns the form and plan into the question
 * asked before the movement is created. RoundRobinPair gives the pairing at each table in each
 * round. FormFor builds a form from a compact case, so each rule can be tried on its own.
 */
#include <gtest/gtest.h>

#include "details/new_movement.h"

namespace swisspairs {
namespace {

// One grid to validate, together with the single message it must produce.
struct GridCase {
  const char* what;
  int boards_per_round;
  std::vector<SessionCells> sessions;
  std::vector<SectionCells> sections;
  bool round_robin;
  const char* message;  // nullptr: accepted
};

DetailsForm FormFor(const GridCase& c) {
  DetailsForm form;
  form.boards_per_round = c.boards_per_round;
  form.round_robin = c.round_robin;
  // Only the case's sessions are copied over the form's own. The sections are first reset to
  // kSectionRows blank rows, so only the case's rows are filled.
  for (std::size_t i = 0; i < c.sessions.size(); ++i) form.sessions[i] = c.sessions[i];
  form.sections.assign(kSectionRows, {});
  for (std::size_t i = 0; i < c.sections.size(); ++i) form.sections[i] = c.sections[i];
  return form;
}

const std::vector<SectionCells> kAB = {{"A", "10"}, {"B", "6"}};

// Other rules shown: at most 40 rounds over all sessions and at most 500 tables. There is one
// record per session per section, capped at 72: 12 sessions by 7 sections is 84, but by 6 it is
// 72. A round robin must be one session and one section with at least pairs minus one rounds, so
// 10 pairs need 9. A blank or non-numeric table count names 4 as the lower limit, while an
// out-of-range number names 3.
TEST(ValidateNewMovement, EveryRefusalShowsItsMessage) {
  const std::vector<SectionCells> seven(7, {"S", "3"});
  const std::vector<SessionCells> twelve(12, {"1", ""});
  // Each refusal carries exactly one message, so validation stops at its first failing check. A
  // session's boards run from its low board up to low board plus rounds times boards per round
  // minus one, and must end within 64. For example, 8 rounds of 8 from board 1 ends at 64, but
  // starting at board 2 ends at 65. The low-board limit is 64 minus boards per round plus 1, which
  // gives 58 for 7 boards and 61 for 4.
  const std::vector<GridCase> cases = {
      {"nothing", 7, {}, kAB, false, "Please set Rounds in Session 1"},
      {"blank rounds", 7, {{"  ", ""}}, kAB, false, "Please set Rounds in Session 1"},
      {"rounds not numeric", 7, {{"x", ""}}, kAB, false, "Pls set Rounds (Max 15) in Session 1"},
      {"rounds 0", 7, {{"0", ""}}, kAB, false, "Pls set Rounds (Max 15) in Session 1"},
      {"rounds 41", 1, {{"41", ""}}, kAB, false, "Pls set Rounds (Max 15) in Session 1"},
      {"rounds decimal", 7, {{"4", ""}, {"2.5", ""}}, kAB, false,
       "Pls set Rounds (Max 15) in Session 2"},
      {"64 boards", 8, {{"8", ""}}, kAB, false, nullptr},
      {"65 boards", 8, {{"8", ""}, {"9", ""}}, kAB, false, "Session 2 exceeded Max Boards 64"},
      {"low board 2 with 64 boards", 8, {{"8", "2"}}, kAB, false,
       "Session 1 exceeded Max Boards 64"},
      {"too many rounds", 1, {{"20", ""}, {"21", ""}}, kAB, false, "Exceeded Max Rounds 40"},
      {"40 rounds", 1, {{"20", ""}, {"20", ""}}, kAB, false, nullptr},
      {"low board 0", 7, {{"4", "0"}}, kAB, false, "Pls set LowBoard between 1 and 58 in Session 1"},
      {"low board 65", 4, {{"1", "65"}}, kAB, false,
       "Pls set LowBoard between 1 and 61 in Session 1"},
      {"low board text becomes 1", 8, {{"8", "abc"}}, kAB, false, nullptr},
      {"no section", 7, {{"4", ""}}, {}, false, "Please set at least one Section Name"},
      {"tables not numeric", 7, {{"4", ""}}, {{"A", "ten"}}, false,
       "Pls set Tables between 4 and 100 for Section A"},
      {"tables empty", 7, {{"4", ""}}, {{"A", ""}}, false,
       "Pls set Tables between 4 and 100 for Section A"},
      {"two tables", 7, {{"4", ""}}, {{"A", "10"}, {"Blue", "2"}}, false,
       "Pls set Tables between 3 and 100 for Section Blue"},
      {"101 tables", 7, {{"4", ""}}, {{"A", "101"}}, false,
       "Pls set Tables between 3 and 100 for Section A"},
      {"501 tables", 7, {{"4", ""}},
       {{"A", "100"}, {"B", "100"}, {"C", "100"}, {"D", "100"}, {"E", "100"}, {"F", "1"}}, false,
       "Pls set Tables between 3 and 100 for Section F"},
      {"over 500 tables", 7, {{"4", ""}},
       {{"A", "100"}, {"B", "100"}, {"C", "100"}, {"D", "100"}, {"E", "98"}, {"F", "3"}}, false,
       "Exceeded Max Tables 500"},
      {"too many records", 7, twelve, seven, false, "Max 72 Combined EventNos"},
      {"72 records", 7, twelve, std::vector<SectionCells>(6, {"S", "3"}), false, nullptr},
      {"round robin too short", 7, {{"8", ""}}, {{"A", "5"}}, true,
       "10 Pairs Round Robin must have at least 9 Rounds"},
      {"round robin two sessions", 4, {{"5", ""}, {"5", ""}}, {{"A", "5"}}, true,
       "Round Robin can only be run as a one session event"},
      {"round robin two sections", 2, {{"20", ""}}, {{"A", "3"}, {"B", "3"}}, true,
       "Round Robin can only be run in a single section event"},
      {"round robin of 5 tables", 4, {{"9", ""}}, {{"A", "5"}}, true, nullptr},
  };
  // A fresh prompter per case keeps each case's messages apart. An accepted grid must show nothing
  // at all.
  for (const auto& c : cases) {
    ScriptedPrompter prompter;
    auto plan = ValidateNewMovement(FormFor(c), prompter);
    if (c.message == nullptr) {
      EXPECT_TRUE(plan.has_value()) << c.what << ": " << prompter.LastText();
      EXPECT_TRUE(prompter.entries().empty()) << c.what;
    } else {
      EXPECT_FALSE(plan.has_value()) << c.what;
      EXPECT_EQ(prompter.Texts(), std::vector<std::string>{c.message}) << c.what;
    }
  }
}

TEST(ValidateNewMovement, PlansRoundsTablesAndBoardsOfEachSession) {
  // Section names are trimmed, and the empty name in the third row ends the list, so C is never
  // read.
  GridCase c{"two sessions", 7, {{"4", ""}, {"3", "29"}}, {{" A ", "10"}, {"B", "6"}, {"", "9"}, {"C", "4"}},
             false, nullptr};
  ScriptedPrompter prompter;
  auto plan = ValidateNewMovement(FormFor(c), prompter);
  ASSERT_TRUE(plan);
  ASSERT_EQ(plan->sessions.size(), 2u);
  EXPECT_EQ(plan->sessions[0].first_round, 1);
  EXPECT_EQ(plan->sessions[0].low_board, 1);
  // Session 2 starts after session 1's 4 rounds, at round 5, and keeps its own low board of 29.
  EXPECT_EQ(plan->sessions[1].first_round, 5);
  EXPECT_EQ(plan->sessions[1].low_board, 29);
  ASSERT_EQ(plan->sections.size(), 2u);  // the empty name ends the sections
  EXPECT_EQ(plan->sections[0].name, "A");
  // Tables are numbered across sections: A holds tables 1 to 10, so B starts at 11, for 16 in all.
  EXPECT_EQ(plan->sections[1].first_table, 11);
  EXPECT_EQ(plan->total_tables, 16);
  EXPECT_EQ(plan->total_rounds, 7);
  EXPECT_EQ(plan->RecordCount(), 4);
  // Session 1 has the most boards, 4 rounds of 7 giving 28, against 21 for session 2.
  EXPECT_EQ(plan->LargestBoards(), 28);
}

TEST(MovementConfirmation, BuildsTheQuestionLineByLine) {
  GridCase c{"two sessions", 7, {{"4", ""}, {"3", "29"}}, kAB, false, nullptr};
  DetailsForm form = FormFor(c);
  ScriptedPrompter prompter;
  auto plan = ValidateNewMovement(form, prompter);
  ASSERT_TRUE(plan);
  // Session 2's last board is 29 plus 3 times 7 minus 1, which is 49. The pair count is twice the
  // 16 tables.
  EXPECT_EQ(MovementConfirmation(form, *plan),
            "Pls confirm the movement:\n\n"
            "- Swiss Pairs - Matchpoint ->VPs within Sections\n"
            "- Total Number of Tables = 16 (32 Pairs)\n"
            "\n"
            "- 7 Board Matches\n"
            "- Session 1:  4 Rounds,  Boards 1 - 28\n"
            "- Session 2:  3 Rounds,  Boards 29 - 49\n"
            "\n"
            "(You may adjust for Missing Pairs on the Assignments Screen later)");

  struct MethodCase {
    int scoring;
    bool convert;
    bool in_sections;
    int vp_position;
    const char* line;
  };
  // Each row sets four form values and expects its method line right after the blank line that
  // follows the heading. With conversion, the VP scale position picks the scale named after the
  // arrow; without it, only the method is named.
  const MethodCase methods[] = {
      {0, false, false, 0, "- Swiss Pairs - Matchpoint  MPs across the Field\n"},
      {1, true, true, 0, "- Swiss Percents\n"},
      {2, true, true, 0, "- Butler Imps-> WBF-D VPs\n"},
      {3, true, true, 5, "- XImpsC-> RVO VPs\n"},
      {4, true, true, 3, "- XImpsQ-> IRL VPs\n"},
      {5, true, true, 4, "- XImpsN-> Warwick VPs\n"},
      {2, true, true, 1, "- Butler Imps-> WBF-C VPs\n"},
      {2, true, true, 2, "- Butler Imps-> SBU VPs\n"},
      {2, true, true, 6, "- Butler Imps-> WBF VPs\n"},
      {5, false, true, 6, "- XImpsN\n"},
  };
  for (const auto& m : methods) {
    form.scoring_position = m.scoring;
    form.convert_to_vps = m.convert;
    form.in_sections = m.in_sections;
    form.vp_scale_position = m.vp_position;
    EXPECT_NE(MovementConfirmation(form, *plan).find("\n\n" + std::string(m.line)),
              std::string::npos)
        << m.line;
  }
  // Split fields add a line after the method line. The round-robin flag is set on both form and
  // plan, and its line follows the last session.
  form.split_field = true;
  form.round_robin = true;
  plan->round_robin = true;
  std::string text = MovementConfirmation(form, *plan);
  EXPECT_NE(text.find("- XImpsN\n- Separate NS/EW Fields\n- Total"), std::string::npos);
  EXPECT_NE(text.find("Boards 29 - 49\n- Round Robin Assigned\n\n(You"), std::string::npos);
}

TEST(RoundRobinPair, FourPairsPlayThreeRounds) {
  // Pair 4 sits at table 1 in every round, while pairs 1 to 3 rotate through the other places.
  const RoundRobinPairing expected[3][2] = {
      {{4, 1}, {3, 2}}, {{4, 2}, {1, 3}}, {{4, 3}, {2, 1}}};
  for (int round = 1; round <= 3; ++round) {
    for (int table = 1; table <= 2; ++table) {
      EXPECT_EQ(RoundRobinPair(4, round, table), expected[round - 1][table - 1])
          << "round " << round << " table " << table;
    }
  }
}

TEST(RoundRobinPair, EveryPairMeetsEveryOtherOnce) {
  for (int pairs : {4, 6, 10, 20}) {
    // met counts each meeting in both directions. After pairs minus 1 rounds, the diagonal must
    // still be 0 and every other cell must be exactly 1.
    std::vector<std::vector<int>> met(static_cast<std::size_t>(pairs + 1),
                                      std::vector<int>(static_cast<std::size_t>(pairs + 1), 0));
    for (int round = 1; round < pairs; ++round) {
      // Within one round, every pair must be seated exactly once across the pairs/2 tables.
      std::vector<int> seen(static_cast<std::size_t>(pairs + 1), 0);
      for (int table = 1; table <= pairs / 2; ++table) {
        auto p = RoundRobinPair(pairs, round, table);
        ASSERT_GE(p.ns, 1);
        ASSERT_LE(p.ew, pairs);
        ASSERT_GE(p.ew, 1);
        ++seen[static_cast<std::size_t>(p.ns)];
        ++seen[static_cast<std::size_t>(p.ew)];
        ++met[static_cast<std::size_t>(p.ns)][static_cast<std::size_t>(p.ew)];
        ++met[static_cast<std::size_t>(p.ew)][static_cast<std::size_t>(p.ns)];
      }
      for (int p = 1; p <= pairs; ++p) EXPECT_EQ(seen[static_cast<std::size_t>(p)], 1);
    }
    for (int a = 1; a <= pairs; ++a) {
      for (int b = 1; b <= pairs; ++b) {
        EXPECT_EQ(met[static_cast<std::size_t>(a)][static_cast<std::size_t>(b)], a == b ? 0 : 1)
            << pairs << " pairs: " << a << " v " << b;
      }
    }
  }
}

}  // namespace
}  // namespace swisspairs
