/*
 * Checks how print settings are read and edited. Each report kind reads its font, size and
 * orientation from the "SP" Printer keys, and general values such as margin, HTM colours and
 * scrolling come from "KVD". Missing or unusable stored values fall back to each report's own
 * default. ApplyDefaultSet overwrites the report fonts, per-page counts and margin with the A4, A3
 * or FanFold set. PrinterSettingsController loads with A4 values for missing keys, validates
 * edits, writes every key on Save, and asks yes/no questions through the prompter, which defaults
 * to No.
 */
#include "reports/printer_settings.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/temp_folder.h"

namespace swisspairs {
namespace {

TEST(PrinterSettings, ReportsUseTheirOwnDefaultsForMissingKeys) {
  test::TempFolder tmp;
  SettingsStore store(tmp.path());
  struct Case { ReportKind kind; int size; int orientation; };
  // The defaults differ by kind: 9 points for Check and Table, 10 for Seating, 13 for Move, and
  // portrait only for Match and Boards.
  const std::vector<Case> cases = {
      {ReportKind::Ranks, 11, 1}, {ReportKind::Match, 11, 0},   {ReportKind::Check, 9, 1},
      {ReportKind::Table, 9, 1},  {ReportKind::Boards, 11, 0},  {ReportKind::Freqs, 11, 1},
      {ReportKind::Seating, 10, 1}, {ReportKind::Assigns, 11, 1}, {ReportKind::Move, 13, 1},
      {ReportKind::History, 11, 1},
  };
  for (const auto& c : cases) {
    // The font is Courier New whenever no font key is stored.
    EXPECT_EQ(ReportKindSettings(store, c.kind), (KindSettings{"Courier New", c.size, c.orientation}))
        << KindInfo(c.kind).name;
  }
  // These are the fallbacks with nothing stored: 5 check sheets and 50 assignments a page, and a
  // 0.1 margin.
  EXPECT_EQ(CheckPerPage(store), 5);
  EXPECT_EQ(AssignsPerPage(store), 50);
  EXPECT_DOUBLE_EQ(LeftMargin(store), 0.1);
  EXPECT_EQ(NotePadFont(store), (KindSettings{"Courier New", 10, 0}));
}

TEST(PrinterSettings, StoredValuesAndHostileOnes) {
  test::TempFolder tmp;
  SettingsStore store(tmp.path());
  // The screen once wrote the size key with a lower-case s; keys match regardless of case.
  store.Save("SP", "Printer", "MatchFontsize", "14");
  store.Save("SP", "Printer", "MatchOrt", "1");
  store.Save("SP", "Printer", "MatchFont", "Lucida Console");
  // A negative size and an orientation of 7 are each refused on their own, so Ranks keeps 11 and
  // 1.
  store.Save("SP", "Printer", "RanksFontSize", "-3");
  store.Save("SP", "Printer", "RanksOrt", "7");
  // A stored 21 is refused and the default 5 is used, while the 0 below is kept as stored.
  store.Save("SP", "Printer", "CheckPerPage", "21");
  store.Save("SP", "Printer", "AssignsPerPage", "0");
  // A margin that is not a number falls back to 0.1.
  store.Save("KVD", "Printer", "LeftMargin", "abc");
  // G is not a hex digit, so the background reverts to #FFFFFF while the valid row colour is kept.
  store.Save("KVD", "Printer", "HTMBgd", "#12345G");
  store.Save("KVD", "Printer", "HTMRow", "#A0B0C0");
  EXPECT_EQ(ReportKindSettings(store, ReportKind::Match), (KindSettings{"Lucida Console", 14, 1}));
  EXPECT_EQ(ReportKindSettings(store, ReportKind::Ranks), (KindSettings{"Courier New", 11, 1}));
  EXPECT_EQ(CheckPerPage(store), 5);
  EXPECT_EQ(AssignsPerPage(store), 0);
  EXPECT_DOUBLE_EQ(LeftMargin(store), 0.1);
  const HtmlStyle h = LoadHtmlStyle(store);
  EXPECT_EQ(h.background_colour, "#FFFFFF");
  EXPECT_EQ(h.row_colour, "#A0B0C0");
}

TEST(PrinterSettings, DefaultSets) {
  // kinds holds a {size, orientation} pair for each index of s.kinds in turn, and check and
  // assigns are the set's per-page counts.
  struct Case { DefaultSet set; std::vector<std::pair<int, int>> kinds; int check; int assigns; };
  const std::vector<Case> cases = {
      {DefaultSet::A4, {{11, 0}, {10, 1}, {9, 1}, {11, 1}, {10, 1}, {11, 1}, {11, 1}, {12, 1}, {11, 0}, {10, 0}}, 5, 17},
      {DefaultSet::A3, {{11, 0}, {11, 0}, {10, 0}, {11, 0}, {11, 1}, {11, 0}, {10, 1}, {12, 0}, {13, 1}, {11, 0}}, 6, 25},
      {DefaultSet::FanFold, {{14, 0}, {14, 1}, {10, 0}, {14, 0}, {11, 1}, {14, 0}, {10, 0}, {13, 0}, {13, 0}, {11, 0}}, 6, 20},
  };
  for (const auto& c : cases) {
    PrinterSettings s;
    // These non-default values are set first, to show that the set resets the font and the margin
    // but leaves scroll_speed.
    s.kinds[3].font = "Arial";
    s.left_margin = "0.7";
    s.scroll_speed = 33;
    ApplyDefaultSet(s, c.set);
    for (std::size_t k = 0; k < c.kinds.size(); ++k) {
      EXPECT_EQ(s.kinds[k], (KindSettings{"Courier New", c.kinds[k].first, c.kinds[k].second})) << k;
    }
    EXPECT_EQ(s.check_per_page, c.check);
    EXPECT_EQ(s.assigns_per_page, c.assigns);
    EXPECT_EQ(s.left_margin, "0.1");
    EXPECT_EQ(s.scroll_speed, 33);  // not part of a set
  }
}

TEST(PrinterSettings, ScreenShowsA4ForMissingKeysAndSavesEveryKey) {
  test::TempFolder tmp;
  SettingsStore store(tmp.path());
  // Scroll values are corrected on load, so a wait of 7 becomes 20, a time of 65 stays and 9 lines
  // become 2.
  store.Save("KVD", "Printer", "ScrollWaitS", "7");   // not in 5..100 in fives
  store.Save("KVD", "Printer", "ScrollTimeS", "65");
  store.Save("KVD", "Printer", "ScrollLines", "9");
  ScriptedPrompter prompter;
  PrinterSettingsController c(store, prompter);
  ASSERT_TRUE(c.Load());
  // The screen fills missing keys from the A4 set, so index 1 shows 10/1 where ReportKindSettings
  // would give 11/0.
  EXPECT_EQ(c.settings().kinds[1], (KindSettings{"Courier New", 10, 1}));  // A4, not the report's 11/0
  EXPECT_EQ(c.settings().check_per_page, 5);
  EXPECT_EQ(c.settings().assigns_per_page, 17);
  EXPECT_EQ(c.settings().scroll_wait, 20);
  EXPECT_EQ(c.settings().scroll_time, 65);
  EXPECT_EQ(c.settings().scroll_lines, 2);

  // After A3 and Save, the stored values must be A3's: Match 11/0, Move 13/1, 6 check sheets and
  // 25 assignments.
  c.SetDefaults(DefaultSet::A3);
  // A margin of 0.25 is accepted though it is not among LeftMarginItems; negative values and units
  // are refused.
  EXPECT_TRUE(c.SetLeftMargin("0.25"));
  EXPECT_FALSE(c.SetLeftMargin("-1"));
  EXPECT_FALSE(c.SetLeftMargin("1in"));
  EXPECT_TRUE(c.SetColour(c.edit().row_colour, "#00FF80"));
  EXPECT_FALSE(c.SetColour(c.edit().row_colour, "green"));
  ASSERT_TRUE(c.Save());
  EXPECT_EQ(ReportKindSettings(store, ReportKind::Match), (KindSettings{"Courier New", 11, 0}));
  EXPECT_EQ(ReportKindSettings(store, ReportKind::Move), (KindSettings{"Courier New", 13, 1}));
  EXPECT_EQ(CheckPerPage(store), 6);
  EXPECT_EQ(AssignsPerPage(store), 25);
  EXPECT_DOUBLE_EQ(LeftMargin(store), 0.25);
  EXPECT_EQ(LoadHtmlStyle(store).row_colour, "#00FF80");
  // Save writes every key, including the corrected scroll wait and the untouched move-card colour
  // default.
  EXPECT_EQ(store.Get("KVD", "Printer", "ScrollWaitS"), "20");
  EXPECT_EQ(store.Get("KVD", "Printer", "MoveCardColor"), "#96F5FF");
  // Load and Save ask nothing, even with corrected values.
  EXPECT_TRUE(prompter.entries().empty());
}

TEST(PrinterSettings, RestoreQuestionsDefaultToNo) {
  test::TempFolder tmp;
  SettingsStore store(tmp.path());
  struct Case { std::vector<Answer> answers; bool restored; };
  // With no scripted answers the prompter gives each question's default, No, so nothing is
  // restored.
  for (const Case& k : std::vector<Case>{{{}, false}, {{Answer::No, Answer::No}, false}, {{Answer::Yes, Answer::Yes}, true}}) {
    ScriptedPrompter prompter(k.answers);
    PrinterSettingsController c(store, prompter);
    c.Load();
    c.edit().table_colour = "#010101";
    c.edit().move_card_colour = "#020202";
    c.edit().ranks_font = "Times";
    c.edit().normal_font_size = 15;
    EXPECT_EQ(c.RestoreHtmColours(), k.restored);
    EXPECT_EQ(c.RestoreFonts(), k.restored);
    // Each call asks exactly one question, whatever the answer.
    ASSERT_EQ(prompter.entries().size(), 2u);
    EXPECT_EQ(prompter.entries()[0].text, "Restore the default HTM Color values?");
    EXPECT_EQ(prompter.entries()[0].default_answer, Answer::No);
    EXPECT_EQ(prompter.entries()[1].text, "Restore the default Font values?");
    EXPECT_EQ(prompter.entries()[1].default_answer, Answer::No);
    // A Yes restores the HTM colours and font values; any other answer keeps the edits.
    EXPECT_EQ(c.settings().table_colour, k.restored ? "#FFFFFF" : "#010101");
    EXPECT_EQ(c.settings().move_card_colour, k.restored ? "#96F5FF" : "#020202");
    EXPECT_EQ(c.settings().ranks_font, k.restored ? "Arial" : "Times");
    EXPECT_EQ(c.settings().normal_font_size, k.restored ? 10 : 15);
  }
}

TEST(PrinterSettings, Lists) {
  // The check list has 21 entries, the first being "Auto".
  EXPECT_EQ(CheckPerPageItems().size(), 21u);
  EXPECT_EQ(CheckPerPageItems().front(), "Auto");
  EXPECT_EQ(AssignsPerPageItems().back(), "60");
  EXPECT_EQ(LeftMarginItems(), (std::vector<std::string>{"0", "0.1", "0.2", "0.3", "0.4", "0.5", "0.6", "0.7",
                                                          "0.8", "0.9", "1.0"}));
  EXPECT_EQ(ScrollWaitItems().size(), 20u);
  EXPECT_EQ(ScrollTimeItems().back(), 65);
  EXPECT_EQ(ScrollSpeedItems().back(), 40);
}

}  // namespace
}  // namespace swisspairs
