/*
 * Drives DatumController through a fixture of two sessions with two sections each. A scripted
 * prompter answers its confirmations, and counters record calls to the save and reload callbacks.
 * The tests cover the grid rows of each session, how typed cells are checked, buttons that ask
 * before changing the grid, and how Ok, changing session and Cancel write back to or reload from
 * the section records.
 */
#include "scoring/datum_controller.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "common/prompter.h"

namespace swisspairs {
namespace {

// Two sessions of two sections; session 1 plays boards 1-4, session 2 5-7.
class DatumControllerTest : public ::testing::Test {
 protected:
  DatumControllerTest() {
    master_.EventName = "Spring Swiss";
    master_.Sessions = 2;
    // Sections 0-1 are session 1 (boards 1-4) and sections 2-3 are session 2 (boards 5-7). Only
    // section 0 starts with a datum, on board 2, and the grid for session 1 shows it.
    for (int s = 0; s < 4; ++s) {
      sections_[s].Session = s < 2 ? 1 : 2;
      sections_[s].LowBoard = s < 2 ? 1 : 5;
      sections_[s].Boards = s < 2 ? 4 : 3;
    }
    sections_[0].DatumNS[1] = 420;
    sections_[0].DatumEW[1] = -400;
  }
  DatumController Make() {
    std::vector<EventRecord*> list;
    for (auto& s : sections_) list.push_back(&s);
    return DatumController(master_, list, "Event 9   Club Spring Swiss 05/03/2026 MultiSession", prompter_,
                           [this] { ++saves_; }, [this] { ++reloads_; });
  }

  EventRecord master_;
  std::array<EventRecord, 4> sections_;
  ScriptedPrompter prompter_;
  int saves_ = 0;
  int reloads_ = 0;
};

TEST_F(DatumControllerTest, OpensOnSessionOneAndSaves) {
  DatumController c = Make();
  // Open calls the save callback once and starts on session 1.
  c.Open();
  EXPECT_EQ(saves_, 1);
  EXPECT_EQ(c.Caption(), "Event 9   Club Spring Swiss 05/03/2026 MultiSession");
  EXPECT_EQ(c.SessionNames(), (std::vector<std::string>{"Session 1", "Session 2"}));
  ASSERT_EQ(c.rows().size(), 4u);
  EXPECT_EQ(c.rows()[0].board, 1);
  EXPECT_EQ(c.rows()[1].ns, "420");
  EXPECT_EQ(c.rows()[1].ew, "-400");
  c.SelectSession(2);
  ASSERT_EQ(c.rows().size(), 3u);
  EXPECT_EQ(c.rows()[0].board, 5);
  EXPECT_EQ(c.rows()[2].board, 7);
}

TEST_F(DatumControllerTest, TypingChecks) {
  struct Case {
    std::string text;
    bool accepted;
    std::string cell;
    std::string message;
  };
  const std::vector<Case> cases = {
      {"420", true, "420", ""},
      {" -7600 ", true, "-7600", ""},
      {"", true, "", ""},
      {"abc", false, "0", "abc is a Non-Numeric Entry"},
      {"4x0", false, "0", "4x0 is a Non-Numeric Entry"},
      {"7610", false, "0", "Invalid Datum"},
      {"425", false, "0", "Invalid Datum"},
      {"42.5", false, "0", "Invalid Datum"},
  };
  // Each case uses a fresh controller. An accepted entry is stored trimmed and moves current_row
  // on to 3. A refused one leaves the cell 0, sets current_row to 0 and names the problem through
  // the prompter. 42.5 is refused as an invalid datum rather than as non-numeric.
  for (const auto& c : cases) {
    prompter_.Clear();
    DatumController ctl = Make();
    ctl.Open();
    EXPECT_EQ(ctl.EnterCell(2, DatumColumn::kNS, c.text), c.accepted) << c.text;
    EXPECT_EQ(ctl.rows()[2].ns, c.cell) << c.text;
    EXPECT_EQ(ctl.current_row(), c.accepted ? 3 : 0) << c.text;
    EXPECT_EQ(prompter_.LastText(), c.message) << c.text;
  }
}

TEST_F(DatumControllerTest, ButtonsAskFirst) {
  DatumController c = Make();
  c.Open();
  c.EnterCell(0, DatumColumn::kNS, "100");
  c.ClearCell(2, DatumColumn::kNS);
  c.EnterCell(2, DatumColumn::kEW, "");
  // Answers are used in order: the first call is refused and changes nothing, the second applies
  // to every row, and a blank NS cell yields an EW of 0.
  prompter_.PlanAnswers({Answer::No, Answer::Yes});
  c.SetEwToNegativeNs();  // refused
  EXPECT_EQ(c.rows()[0].ew, "0");
  c.SetEwToNegativeNs();
  EXPECT_EQ(c.rows()[0].ew, "-100");
  EXPECT_EQ(c.rows()[1].ew, "-420");
  EXPECT_EQ(c.rows()[2].ew, "0");  // blank NS gives 0
  EXPECT_EQ(prompter_.Texts().back(), "Set all EW Datums as the Negative of the NS Datum for this session?");

  prompter_.PlanAnswers({Answer::Yes});
  c.ClearGrid();
  EXPECT_EQ(prompter_.LastText(), "Clear all the grid entries for this Session?");
  for (const auto& row : c.rows()) {
    EXPECT_EQ(row.ns, "");
    EXPECT_EQ(row.ew, "");
  }
  GridTable print = c.PrintTable();
  EXPECT_EQ(print.title, "Session 1");
  EXPECT_EQ(print.headers[0], "Board");
  EXPECT_EQ(print.rows.size(), 4u);
}

TEST_F(DatumControllerTest, OkStoresNonBlankCellsIntoEverySectionOfTheSession) {
  DatumController c = Make();
  c.Open();
  c.EnterCell(0, DatumColumn::kNS, "300");
  c.EnterCell(0, DatumColumn::kEW, "-300");
  // Blank cells leave stored values alone: board 2 keeps 420 in section 0 and 0 in section 1. Its
  // EW cell, -400, is written to both sections.
  c.ClearCell(1, DatumColumn::kNS);  // blank: board 2 keeps 420
  c.Ok();
  EXPECT_EQ(saves_, 2);
  // Saved without "Preset Butler Datums": the details screen ticks it, and
  // its Cancel must be able to take it back.
  EXPECT_FALSE(master_.FixedDatums);
  for (int s : {0, 1}) {
    EXPECT_EQ(sections_[s].DatumNS[0], 300) << s;
    EXPECT_EQ(sections_[s].DatumEW[0], -300) << s;
    EXPECT_EQ(sections_[s].DatumEW[1], -400) << s;
  }
  EXPECT_EQ(sections_[0].DatumNS[1], 420);
  EXPECT_EQ(sections_[1].DatumNS[1], 0);
  EXPECT_EQ(sections_[2].DatumNS[0], 0);  // other session untouched
}

TEST_F(DatumControllerTest, ChangingSessionStoresTheOneShown) {
  DatumController c = Make();
  c.Open();
  c.EnterCell(3, DatumColumn::kNS, "50");
  // Switching session stores the grid shown into both sections of that session. Switching back
  // rebuilds the rows from the records, so board 4 shows 50 again.
  c.SelectSession(2);
  EXPECT_EQ(sections_[0].DatumNS[3], 50);
  EXPECT_EQ(sections_[1].DatumNS[3], 50);
  c.EnterCell(0, DatumColumn::kNS, "-20");
  c.SelectSession(1);
  EXPECT_EQ(sections_[2].DatumNS[4], -20);
  EXPECT_EQ(sections_[3].DatumNS[4], -20);
  EXPECT_EQ(c.rows()[3].ns, "50");
}

TEST_F(DatumControllerTest, CancelAsksAndReloads) {
  DatumController c = Make();
  c.Open();
  // A refused Cancel returns false without reloading. A confirmed one calls the reload callback
  // once.
  prompter_.PlanAnswers({Answer::No, Answer::Yes});
  EXPECT_FALSE(c.Cancel());
  EXPECT_EQ(reloads_, 0);
  EXPECT_TRUE(c.Cancel());
  EXPECT_EQ(reloads_, 1);
  EXPECT_EQ(prompter_.LastText(), "Confirm you wish to Cancel... All changes will be lost ?");
}

}  // namespace
}  // namespace swisspairs
