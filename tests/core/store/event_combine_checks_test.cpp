// The checks of "Merge Sections" / "Combine Sessions" and of a master's
// component list, with every refusal and question.

#include <gtest/gtest.h>

#include <vector>

#include "store/event_combine.h"

namespace swisspairs {
namespace {

// Holds 250 slots, with event n at index n-1, plus a scripted prompter whose planned answers are
// used up by the questions asked.
class CombineChecks : public ::testing::Test {
 protected:
  CombineChecks() : slots_(250) {}

  // Fills event n's slot as a kind-55 section with the given session, tables, rounds and boards.
  void Section(int n, int session, int tables, int rounds, int boards) {
    CombineSlot& s = slots_[std::size_t(n - 1)];
    s.event_number = n;
    s.event_kind = 55;
    s.session = session;
    s.tables = tables;
    s.rounds = rounds;
    s.boards = boards;
  }
  // Multi-session masters get session 0 and others session 1. The component list is copied into
  // the slot's array from index 0.
  void Master(int n, int kind, std::vector<int> comps) {
    CombineSlot& s = slots_[std::size_t(n - 1)];
    s.event_number = n;
    s.event_kind = kind;
    s.session = kind == kMultiSessionKind ? 0 : 1;
    for (std::size_t i = 0; i < comps.size(); ++i) s.components[i] = comps[i];
  }
  // Plans the answers and then runs MultiValid. nullopt means a refusal, or No to a question.
  std::optional<CombinePlan> Run(std::vector<int> selected, int kind, std::vector<Answer> answers = {}) {
    prompter_.PlanAnswers(std::move(answers));
    return MultiValid(slots_, selected, kind, prompter_);
  }

  std::vector<CombineSlot> slots_;
  ScriptedPrompter prompter_;
};

TEST_F(CombineChecks, MergeThreeSectionsOfOneSession) {
  Section(3, 1, 6, 7, 56);
  Section(5, 1, 5, 7, 56);
  Section(7, 1, 4, 7, 56);
  // Only the final confirmation is asked, and it is answered Yes.
  auto plan = Run({3, 5, 7}, kMultiSectionKind, {Answer::Yes});
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->components, (std::vector<int>{3, 5, 7}));
  EXPECT_EQ(plan->sessions, 1);
  EXPECT_EQ(plan->count, 3);
  // Tables are summed, 6+5+4 = 15, while boards and rounds take the shared values 56 and 7.
  EXPECT_EQ(plan->tables, 15);
  EXPECT_EQ(plan->boards, 56);
  EXPECT_EQ(plan->rounds, 7);
  ASSERT_EQ(prompter_.entries().size(), 1u);
  EXPECT_EQ(prompter_.entries()[0].text, "Combine Events 3 5 7 ?");
  EXPECT_TRUE(prompter_.entries()[0].question);
}

TEST_F(CombineChecks, CombineTwoSessionsAddsRoundsAndCountsSessionOneTables) {
  Section(1, 1, 6, 7, 56);
  Section(2, 1, 4, 7, 56);
  Section(3, 2, 5, 6, 48);
  Section(4, 2, 5, 6, 48);
  auto plan = Run({1, 2, 3, 4}, kMultiSessionKind, {Answer::Yes});
  ASSERT_TRUE(plan) << prompter_.LastText();
  EXPECT_EQ(plan->sessions, 2);
  // Only session 1's tables count, 6+4 = 10. Rounds add across sessions, 7+6 = 13.
  EXPECT_EQ(plan->tables, 10);
  EXPECT_EQ(plan->boards, 56);
  EXPECT_EQ(plan->rounds, 13);
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Combine Events 1 2 3 4 ?"}));
}

TEST_F(CombineChecks, MergeOfSecondSessionSectionsKeepsTheirRounds) {
  Section(8, 2, 3, 6, 24);
  Section(9, 2, 3, 6, 24);
  auto plan = Run({8, 9}, kMultiSectionKind, {Answer::Yes});
  ASSERT_TRUE(plan);
  // Merging sections keeps their own 6 rounds even in session 2, with nothing added.
  EXPECT_EQ(plan->rounds, 6);
}

TEST_F(CombineChecks, AnsweringNoCombinesNothing) {
  Section(3, 1, 6, 7, 56);
  Section(5, 1, 5, 7, 56);
  // No at the confirmation gives nullopt, and the question is the only text shown.
  EXPECT_FALSE(Run({3, 5}, kMultiSectionKind, {Answer::No}));
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Combine Events 3 5 ?"}));
}

// One refusal per case: the set-up, the selection, the kind and the message.
TEST_F(CombineChecks, Refusals) {
  struct Case {
    const char* name;
    std::vector<std::array<int, 5>> sections;  // number, session, tables, rounds, boards
    std::vector<int> selected;
    int kind;
    const char* message;
  };
  // The cases pass 9 and 10 directly. The messages they draw show that 9 asks for a merge of
  // sections and 10 for a combination of sessions.
  const std::vector<Case> cases = {
      {"one row", {{3, 1, 6, 7, 56}}, {3}, 9, "Please select more than one Event Record"},
      {"nothing", {}, {}, 10, "Please select more than one Event Record"},
      {"all session 1", {{1, 1, 6, 7, 56}, {2, 1, 6, 7, 56}}, {1, 2}, 10,
       "Multisession must have more than 1 Session"},
      {"session 13", {{1, 1, 6, 7, 56}, {2, 13, 6, 7, 56}}, {1, 2}, 10, "Error - Session > 12"},
      {"gap", {{1, 1, 6, 7, 56}, {2, 3, 6, 7, 56}}, {1, 2}, 10, "Error - Multisession must have Sessions 1,2... "},
      {"sections", {{1, 1, 3, 7, 56}, {2, 1, 3, 7, 56}, {3, 2, 6, 7, 56}}, {1, 2, 3}, 10,
       "Error - Different number of Sections in each Session"},
      {"tables", {{1, 1, 6, 7, 56}, {2, 2, 5, 7, 56}}, {1, 2}, 10,
       "Error - Sessions must have equal numbers of tables"},
      {"merge sessions", {{1, 1, 6, 7, 56}, {2, 2, 6, 7, 56}}, {1, 2}, 9, "Error - Different Session numbers"},
      {"merge rounds", {{1, 1, 6, 7, 56}, {2, 1, 6, 8, 56}}, {1, 2}, 9, "Error - Different numbers of Rounds"},
      {"merge boards", {{1, 1, 6, 7, 56}, {2, 1, 6, 7, 49}}, {1, 2}, 9, "Error - Different BoardSets"},
      {"rounds 41", {{1, 1, 6, 21, 42}, {2, 2, 6, 20, 40}}, {1, 2}, 10, "Error - Number of Rounds > 40"},
      {"tables 501", {{1, 1, 100, 7, 56}, {2, 1, 100, 7, 56}, {3, 1, 100, 7, 56}, {4, 1, 100, 7, 56},
                      {5, 1, 100, 7, 56}, {6, 1, 1, 7, 56}}, {1, 2, 3, 4, 5, 6}, 9,
       "Error - Number of Tables > 500"},
  };
  // Each case starts from 250 empty slots and a cleared prompter so earlier cases leave nothing
  // behind. No answers are planned, since each case must be refused before any question.
  for (const Case& c : cases) {
    slots_.assign(250, CombineSlot{});
    prompter_.Clear();
    for (const auto& s : c.sections) Section(s[0], s[1], s[2], s[3], s[4]);
    EXPECT_FALSE(Run(c.selected, c.kind)) << c.name;
    EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{c.message})) << c.name;
  }
}

TEST_F(CombineChecks, MastersAreRefusedWithTheRequestedKindsWording) {
  Section(1, 1, 6, 7, 56);
  Section(2, 1, 6, 7, 56);
  Master(3, kMultiSectionKind, {1, 2});
  Section(4, 1, 6, 7, 56);
  // Master 3 is a MultiSection event, yet the refusal wording follows the kind being requested.
  EXPECT_FALSE(Run({4, 3}, kMultiSessionKind));
  EXPECT_EQ(prompter_.LastText(), "MultiSession Events may not be combined");
  EXPECT_FALSE(Run({4, 3}, kMultiSectionKind));
  EXPECT_EQ(prompter_.LastText(), "MultiSection Events may not be combined");
}

TEST_F(CombineChecks, AnEventAlreadyInAMasterIsRefused) {
  Section(1, 1, 6, 7, 56);
  Section(2, 1, 6, 7, 56);
  Section(4, 1, 6, 7, 56);
  Master(3, kMultiSectionKind, {1, 2});
  // Event 2 is found in master 3's component list, so the merge stops with that one message.
  EXPECT_FALSE(Run({4, 2}, kMultiSectionKind));
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Error - Event 2 already part of Multi Event 3"}));
}

TEST_F(CombineChecks, MoreThanSeventyTwoEvents) {
  std::vector<int> selected;
  // 73 one-table sections are one over the limit and are refused before any question. Dropping the
  // last leaves 72, which passes with Yes.
  for (int n = 1; n <= 73; ++n) {
    Section(n, 1, 1, 7, 56);
    selected.push_back(n);
  }
  EXPECT_FALSE(Run(selected, kMultiSectionKind));
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{"Max 72 Combined EventNos"}));
  selected.pop_back();
  EXPECT_TRUE(Run(selected, kMultiSectionKind, {Answer::Yes}));
}

TEST_F(CombineChecks, RoundsWithinASessionAndBoardsetsAskToContinue) {
  // Session 1: sections of 7 and 6 rounds (8 boards a round each); session 2
  // one section of 7 rounds with 7 boards a round.
  Section(1, 1, 6, 7, 56);
  Section(2, 1, 6, 6, 48);
  // Session 2's two sections run 7 rounds of 7 boards, 49 each, against session 1's 56 and 48.
  Section(3, 2, 12, 7, 49);
  Section(4, 2, 0, 7, 49);
  const std::string rounds_q = "Error - Sections within a Session must have same number of Rounds. Continue?";
  const std::string boards_q = "Error - Boardsets must be identical throughout. Continue";
  // Four Yes answers cover the rounds question, the boardset question asked twice, and the final
  // confirmation.
  auto plan = Run({1, 2, 3, 4}, kMultiSessionKind, {Answer::Yes, Answer::Yes, Answer::Yes, Answer::Yes});
  ASSERT_TRUE(plan);
  EXPECT_EQ(plan->rounds, 13);  // the last-listed section of each session: 6 + 7
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{rounds_q, boards_q, boards_q, "Combine Events 1 2 3 4 ?"}));
  // Every warning question defaults to No; the confirmation is left out of that check.
  for (const auto& e : prompter_.entries())
    if (e.text != "Combine Events 1 2 3 4 ?") {
      EXPECT_EQ(e.default_answer, Answer::No);
    }

  prompter_.Clear();
  // No at the rounds question stops at once.
  EXPECT_FALSE(Run({1, 2, 3, 4}, kMultiSessionKind, {Answer::No}));
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{rounds_q}));
  prompter_.Clear();
  // No at the second boardset question stops before the confirmation.
  EXPECT_FALSE(Run({1, 2, 3, 4}, kMultiSessionKind, {Answer::Yes, Answer::Yes, Answer::No}));
  EXPECT_EQ(prompter_.Texts(), (std::vector<std::string>{rounds_q, boards_q, boards_q}));
}

TEST_F(CombineChecks, SectionWithoutRoundsFailsTheBoardsetCheckWithTheErrorBox) {
  // With zero rounds and boards, the boardset check ends in error 11, shown in the numbered
  // error-box format naming ValidComponents.
  Section(1, 1, 6, 0, 0);
  Section(2, 2, 6, 0, 0);
  EXPECT_FALSE(Run({1, 2}, kMultiSessionKind));
  EXPECT_EQ(prompter_.LastText(),
            "Error 11 (Division by zero) in procedure ValidComponents of Module modEventList");
}

TEST(ValidComponents, RetrievalChecksWithoutOtherMastersAndMissingComponents) {
  std::vector<CombineSlot> slots(250);
  auto set = [&](int n, int session) {
    // The aggregate order is number, kind, session, tables, rounds, boards, components, as Section
    // fills them.
    slots[std::size_t(n - 1)] = CombineSlot{n, 55, session, 6, 7, 56, {}};
  };
  set(1, 1);
  set(2, 2);
  // Slot 3 becomes a kind-10 master holding events 1 and 2.
  slots[2].event_number = 3;
  slots[2].event_kind = 10;
  slots[2].components[0] = 1;
  slots[2].components[1] = 2;
  ScriptedPrompter prompter;
  const std::vector<int> comps = {1, 2, 0, 0};
  // The master's own components are fine when other masters are not looked at.
  EXPECT_TRUE(ValidComponents(slots, false, comps, 10, 2, 2, 6, 14, prompter));
  EXPECT_TRUE(prompter.Texts().empty());
  // With other masters looked at, master 3 is found holding event 1.
  EXPECT_FALSE(ValidComponents(slots, true, comps, 10, 2, 2, 6, 14, prompter));
  EXPECT_EQ(prompter.LastText(), "Error - Event 1 already part of Multi Event 3");
  // A deleted component, or one out of range, no longer exists.
  for (int missing : {4, 0, 251, -3}) {
    prompter.Clear();
    const std::vector<int> bad = {1, missing};
    EXPECT_FALSE(ValidComponents(slots, false, bad, 10, 2, 2, 6, 14, prompter));
    EXPECT_EQ(prompter.Texts(), (std::vector<std::string>{"Component Event no longer exists"}));
  }
  // A count beyond the list is held to the list.
  prompter.Clear();
  // A count of 200 with a two-entry list still passes.
  EXPECT_TRUE(ValidComponents(slots, false, std::vector<int>{1, 2}, 10, 2, 200, 6, 14, prompter));
}

}  // namespace
}  // namespace swisspairs
