/*
 * Tests a ReportRunController through fakes: a settable event, a runner that writes fixed blocks
 * of lines, an output that logs each call as a string, and a scripted prompter. Each test or case
 * builds a fresh Rig, changes the fakes or the settings store, calls Open, then the setters, and
 * checks FileName, FileTypeFor, Run or the screen accessors. Run's results are judged by the
 * runner's recorded requests, the prompter's texts, the output's call log and the lines of the
 * file written. The clock is injected, so every request carries the same local time.
 */
#include "reports/report_run.h"

#include <gtest/gtest.h>

#include <stdexcept>
#include <string>
#include <vector>

#include "reports/club_print.h"
#include "reports/paginate.h"
#include "support/temp_folder.h"

namespace swisspairs {
namespace {

// Defaults describe an eight-round event with round 4 assigned, round 3 complete and rounds up to
// 4 started; tests change fields before calling Rig::Controller.
struct FakeEvent : ReportEventInfo {
  // Event number 12 appears in every expected file name, and last_assigned 4 gives the round list
  // "All", "1" to "4".
  int number = 12, rounds = 8, last_assigned = 4, last_complete = 3, started_up_to = 4, sessions = 1;
  bool multi_session = false, stratified = false, blue = false;
  // The blanks around " Club " do not reach the masterpoint caption "Ranks +
  // Masterpoints(Club-St-Blue)". The date gives "ClubPrint2026-03-05" in the printed club print
  // test.
  std::string scale = " Club ", date = "05/03/2026", note = "Thanks to our sponsor";
  int EventNumber() const override { return number; }
  int Rounds() const override { return rounds; }
  int LastAssignedRound() const override { return last_assigned; }
  int LastCompleteRound() const override { return last_complete; }
  // Started goes by started_up_to, not last_assigned. With last_assigned 6, round 5 is still not
  // started, and ranks of round 5 are refused.
  bool RoundStarted(int r) const override { return r <= started_up_to; }
  bool RoundComplete(int r) const override { return r <= last_complete; }
  bool MultiSession() const override { return multi_session; }
  int Sessions() const override { return sessions; }
  bool Stratified() const override { return stratified; }
  bool BluePointed() const override { return blue; }
  std::string MPScale() const override { return scale; }
  std::string EventDate() const override { return date; }
  std::string ReportNote() const override { return note; }
  // With "All" prepended, these give SectionItems "All", "A", "B"; the two pairs come back from
  // PairItems as three items.
  std::vector<std::string> SectionNames() const override { return {"A", "B"}; }
  std::vector<std::string> PairItems() const override { return {"1  Ann & Bob", "2  Cy & Di"}; }
};

// Writes blocks of 5 lines with a break point after each.
struct FakeRunner : ReportRunner {
  // Each Run that reaches the runner is recorded, so a test can tell a refusal from a run and
  // inspect round, choice, for_printing and now.
  std::vector<ReportRequest> requests;
  bool throws = false;
  // 30 blocks of 5 lines give 150 report lines plus 30 marks, 180 lines in all when no mark is
  // removed.
  int blocks = 30;
  bool Run(const ReportRequest& r, ReportWriter& w) override {
    requests.push_back(r);
    // The request is recorded before the throw, and nothing is written to the writer.
    if (throws) throw std::runtime_error("disk on fire");
    for (int b = 0; b < blocks; ++b) {
      for (int i = 0; i < 5; ++i) w.Line("block " + std::to_string(b) + " line " + std::to_string(i));
      // In text mode each break point becomes a mark line; pagination later keeps only the marks
      // that end a page.
      w.BreakPoint();
    }
    return true;
  }
};

// Records the output calls in order; display enable changes go to a separate list so their order
// around a run can be checked.
struct FakeOutput : ReportOutput {
  std::vector<std::string> calls;
  std::vector<bool> display;
  // Returned whatever the kind settings, so pagination in these tests always works with 40 lines a
  // page.
  int lines_per_page = 40;
  void SetDisplayEnabled(bool e) override { display.push_back(e); }
  int LinesPerPage(const KindSettings& k) override {
    // The font, size and orientation show which kind settings the controller chose, e.g. "Courier
    // New 12 0" after MatchFontSize 12.
    calls.push_back("lines " + k.font + " " + std::to_string(k.size) + " " + std::to_string(k.orientation));
    return lines_per_page;
  }
  void Print(const std::filesystem::path& f, const KindSettings& k, double m) override {
    // std::to_string prints the margin with six decimals: a stored 0.3 reads "0.300000".
    calls.push_back("print " + f.filename().string() + " " + std::to_string(k.size) + " " + std::to_string(m));
  }
  void Preview(const std::filesystem::path& f, const KindSettings&) override {
    calls.push_back("preview " + f.filename().string());
  }
  void OpenTextViewer(const std::filesystem::path& f) override { calls.push_back("viewer " + f.filename().string()); }
  void OpenBrowser(const std::filesystem::path& f) override { calls.push_back("browser " + f.filename().string()); }
  void OpenAssociated(const std::filesystem::path& f) override { calls.push_back("open " + f.filename().string()); }
  void OpenScroller(const std::filesystem::path& f) override { calls.push_back("scroll " + f.filename().string()); }
};

// A fresh Rig per case keeps each case's temporary folder, settings and fakes apart. The store
// sits in tmp/settings, and reports land under tmp/Reports.
struct Rig {
  test::TempFolder tmp;
  SettingsStore store{tmp.path() / "settings"};
  FakeEvent event;
  FakeRunner runner;
  FakeOutput output;
  ScriptedPrompter prompter;
  // The clock lambda always returns 13/12/2026 14:22:33, so a request's now.second is 33.
  ReportRunController Controller() {
    return ReportRunController(event, runner, output, prompter, store, DataPaths{tmp.path()},
                               [] { return LocalTime{2026, 12, 13, 14, 22, 33}; });
  }
};

// Names and file types come straight from the controller without running a report. The button
// matters as well as PrintTo. Match scores to a CSV file are "MatchScores12.csv", type 3, on
// Display, but "MatchScores12.txt", type 1, on Print. Preview gives .txt, and round 0 reads
// "RAll".
TEST(ReportRun, FileNamesAndFileTypes) {
  struct Case { ReportChoice choice; int round; PrintTo to; RunButton button; int session; std::string date; std::string name; int type; };
  const std::vector<Case> cases = {
      {ReportChoice::Travellers, 3, PrintTo::Notepad, RunButton::Display, 0, "", "TravellersR3-12.txt", 1},
      {ReportChoice::Travellers, 0, PrintTo::WebText, RunButton::Display, 0, "", "TravellersRAll-12.txt", 1},
      {ReportChoice::Ranks, 0, PrintTo::ExcelFile, RunButton::Display, 0, "", "Ranks12.xls", 2},
      {ReportChoice::Ranks, 0, PrintTo::WebTable, RunButton::Display, 0, "", "Ranks12.htm", 2},
      {ReportChoice::MatchScores, 0, PrintTo::CsvFile, RunButton::Display, 0, "", "MatchScores12.csv", 3},
      {ReportChoice::MatchScores, 0, PrintTo::CsvFile, RunButton::Print, 0, "", "MatchScores12.txt", 1},
      {ReportChoice::History, 0, PrintTo::WebTable, RunButton::Preview, 0, "", "History12.txt", 1},
      {ReportChoice::Assignments, 0, PrintTo::WebTable, RunButton::Scroll, 0, "", "Assigns12.htm", 7},
      {ReportChoice::Assignments, 0, PrintTo::Notepad, RunButton::Scroll, 0, "", "Assigns12.htm", 4},
      {ReportChoice::StartLineup, 0, PrintTo::Notepad, RunButton::Display, 0, "", "LineUp12.txt", 1},
      {ReportChoice::Movement, 0, PrintTo::PdfFile, RunButton::Display, 0, "", "MoveCards12.txt", 1},
      {ReportChoice::ClubPrint, 0, PrintTo::Notepad, RunButton::Display, 1, "05/03/2026", "ClubPrint2026-03-05S1-12.txt", 1},
      {ReportChoice::ClubPrint, 0, PrintTo::Notepad, RunButton::Display, 0, "5/3/26/../x", "ClubPrint0000-00-00S0-12.txt", 1},
  };
  for (const auto& c : cases) {
    Rig rig;
    // Every case is a two-session event, so the session index set below appears in club print
    // names: session 1 gives "S1".
    rig.event.multi_session = true;
    rig.event.sessions = 2;
    // Only club print names use the date; "5/3/26/../x" is not in the stored form and yields
    // zeros.
    rig.event.date = c.date;
    auto ctl = rig.Controller();
    ctl.Open({});
    ctl.SetChoice(c.choice);
    ctl.SetRound(c.round);
    ctl.SetPrintTo(c.to);
    ctl.SetSession(c.session);
    EXPECT_EQ(ctl.FileName(c.button), c.name);
    EXPECT_EQ(ctl.FileTypeFor(c.button), c.type) << c.name;
  }
}

// The club print's and the results page's names from the event's date:
// every month, the session index, and dates that are not a day of the
// calendar in the stored form (zeros, never the stored characters).
TEST(ReportRun, ClubPrintAndResultsFileNamesFromTheEventDate) {
  // club_print is only the base: the event number and the extension are added by the controller.
  struct Case {
    std::string date;
    int session;
    std::string club_print;
    std::string results;
  };
  const std::vector<Case> cases = {
      {"13/12/2026", 0, "ClubPrint2026-12-13S0-", "Results12-Dec13-2026.htm"},
      {"05/03/2026", 2, "ClubPrint2026-03-05S2-", "Results12-Mar05-2026.htm"},
      {"01/01/2027", 1, "ClubPrint2027-01-01S1-", "Results12-Jan01-2027.htm"},
      {"29/02/2028", 0, "ClubPrint2028-02-29S0-", "Results12-Feb29-2028.htm"},
      {"30/04/2026", 0, "ClubPrint2026-04-30S0-", "Results12-Apr30-2026.htm"},
      {"31/05/2026", 0, "ClubPrint2026-05-31S0-", "Results12-May31-2026.htm"},
      {"15/06/2026", 0, "ClubPrint2026-06-15S0-", "Results12-Jun15-2026.htm"},
      {"15/07/2026", 0, "ClubPrint2026-07-15S0-", "Results12-Jul15-2026.htm"},
      {"15/08/2026", 0, "ClubPrint2026-08-15S0-", "Results12-Aug15-2026.htm"},
      {"15/09/2026", 0, "ClubPrint2026-09-15S0-", "Results12-Sep15-2026.htm"},
      {"15/10/2026", 0, "ClubPrint2026-10-15S0-", "Results12-Oct15-2026.htm"},
      {"15/11/2026", 0, "ClubPrint2026-11-15S0-", "Results12-Nov15-2026.htm"},
      // Not a day of the calendar, or not in the stored form.
      {"29/02/2026", 0, "ClubPrint0000-00-00S0-", "Results12-00-0000.htm"},
      {"31/04/2026", 0, "ClubPrint0000-00-00S0-", "Results12-00-0000.htm"},
      {"13/13/2026", 0, "ClubPrint0000-00-00S0-", "Results12-00-0000.htm"},
      {"00/12/2026", 0, "ClubPrint0000-00-00S0-", "Results12-00-0000.htm"},
      {"13/00/2026", 0, "ClubPrint0000-00-00S0-", "Results12-00-0000.htm"},
      {"3/12/2026", 0, "ClubPrint0000-00-00S0-", "Results12-00-0000.htm"},
      {"13-12-2026", 0, "ClubPrint0000-00-00S0-", "Results12-00-0000.htm"},
      {"1a/12/2026", 0, "ClubPrint0000-00-00S0-", "Results12-00-0000.htm"},
      {"../../etc/", 0, "ClubPrint0000-00-00S0-", "Results12-00-0000.htm"},
      {"", 3, "ClubPrint0000-00-00S3-", "Results12-00-0000.htm"},
  };
  // A valid "DD/MM/YYYY" gives "ClubPrintYYYY-MM-DDS<session>-" and
  // "Results<n>-<Mon><DD>-<YYYY>.htm". Anything else gives "0000-00-00" and "00-0000".
  // "29/02/2028" is kept and "29/02/2026" is not, since 2026 has no 29 February.
  for (const Case& c : cases) {
    EXPECT_EQ(ClubPrintFileBase(c.date, c.session), c.club_print) << c.date;
    EXPECT_EQ(ResultsFileName(12, c.date), c.results) << c.date;
  }
  // The event number is taken as given, without padding: 7 gives "Results7-".
  EXPECT_EQ(ResultsFileName(7, "01/11/2026"), "Results7-Nov01-2026.htm");

  // The screen's club print: its base, the event number and the extension.
  Rig rig;
  // Two sessions, so session 2 is accepted and appears as "S2".
  rig.event.multi_session = true;
  rig.event.sessions = 2;
  rig.event.date = "13/12/2026";
  auto ctl = rig.Controller();
  ctl.Open({});
  ctl.SetChoice(ReportChoice::ClubPrint);
  ctl.SetPrintTo(PrintTo::WebTable);
  ctl.SetSession(2);
  // The same base takes the event number and an extension chosen by button: WebTable on Display
  // gives .htm, and Preview gives .txt.
  EXPECT_EQ(ctl.FileName(RunButton::Display), "ClubPrint2026-12-13S2-12.htm");
  EXPECT_EQ(ctl.FileName(RunButton::Preview), "ClubPrint2026-12-13S2-12.txt");
}

// Each case runs once and checks three things: whether it ran, the exact prompt texts in order
// (including questions answered No), and how many requests reached the runner.
TEST(ReportRun, RefusalsAndQuestions) {
  struct Case {
    std::string name;
    ReportChoice choice;
    int round;
    RunButton button;
    std::vector<Answer> answers;
    bool ran;
    std::vector<std::string> texts;
    // Cases that omit the trailing fields get round 4 last assigned, collated off and draw slips
    // off.
    int last_assigned = 4;
    bool collated = false;
    bool draw_slips = false;
  };
  // Asked only when printing travellers or a line-up without draw slips for round 0; display,
  // preview and ranks print without asking.
  const std::string all = "Are you sure you want to print for <ALL> rounds?";
  const std::vector<Case> cases = {
      {"nothing assigned", ReportChoice::Ranks, 0, RunButton::Display, {}, false, {"Please assign Round 1"}, 0},
      {"ranks of a round not started", ReportChoice::Ranks, 5, RunButton::Display, {}, false, {"Round 5 not yet started"}, 6},
      {"ranks of a started round", ReportChoice::Ranks, 4, RunButton::Display, {}, true, {}},
      {"history ignores the start", ReportChoice::History, 5, RunButton::Display, {}, true, {}, 6},
      {"print all travellers, No", ReportChoice::Travellers, 0, RunButton::Print, {Answer::No}, false, {all}},
      {"print all travellers, Yes", ReportChoice::Travellers, 0, RunButton::Print, {Answer::Yes}, true, {all}},
      {"display all travellers asks nothing", ReportChoice::Travellers, 0, RunButton::Display, {}, true, {}},
      {"preview all asks nothing", ReportChoice::MatchScores, 0, RunButton::Preview, {}, true, {}},
      {"print all ranks asks nothing", ReportChoice::Ranks, 0, RunButton::Print, {}, true, {}},
      {"line-up without draw slips asks", ReportChoice::StartLineup, 0, RunButton::Print, {Answer::No}, false, {all}},
      {"draw slips do not ask", ReportChoice::StartLineup, 0, RunButton::Print, {}, true, {}, 4, false, true},
      {"collated slips need a count", ReportChoice::CheckSlips, 1, RunButton::Display, {}, false,
       {"Please specify CheckSlips per page (Printer Settings) for collated output!"}, 4, true},
      {"slips of round 4 with round 3 open, No", ReportChoice::CheckSlips, 4, RunButton::Display, {Answer::No}, false,
       {"Round 3 not yet finished - Confirm you still want to display ?"}, 4},
      {"slips of round 3 with round 2 finished", ReportChoice::CheckSlips, 3, RunButton::Display, {}, true, {}},
  };
  for (const auto& c : cases) {
    Rig rig;
    rig.event.last_assigned = c.last_assigned;
    // Only the "round 4 with round 3" case leaves round 3 open, with last complete 2. Slips of
    // round 4 then ask, while slips of round 3 with round 2 finished do not.
    rig.event.last_complete = c.name.find("round 4 with round 3") != std::string::npos ? 2 : 3;
    // A saved count of zero is what makes collated check slips refuse with the "per page" message.
    rig.store.Save("SP", "Printer", "CheckPerPage", "0");
    // Queued answers are taken by the prompter's questions in order; cases with none expect no
    // question at all.
    rig.prompter.PlanAnswers(c.answers);
    auto ctl = rig.Controller();
    ctl.Open({});
    ctl.SetChoice(c.choice);
    ctl.SetRound(c.round);
    // Boxes are addressed by caption text, and both are set in every case so a case's defaults are
    // explicit.
    ctl.SetBox("CheckSlips / Collated (for Guillorine)", c.collated);
    ctl.SetBox("Draw Slips", c.draw_slips);
    const RunOutcome r = ctl.Run(c.button, 60);
    EXPECT_EQ(r.ran, c.ran) << c.name;
    EXPECT_EQ(rig.prompter.Texts(), c.texts) << c.name;
    // A refusal or a No must never reach the runner; a run reaches it exactly once.
    EXPECT_EQ(rig.runner.requests.size(), c.ran ? 1u : 0u) << c.name;
  }
}

TEST(ReportRun, PrintingPaginatesWithTheKindAndPrints) {
  Rig rig;
  // The font size and the margin come from different sections of the store ("SP" and "KVD").
  rig.store.Save("SP", "Printer", "MatchFontSize", "12");
  rig.store.Save("KVD", "Printer", "LeftMargin", "0.3");
  auto ctl = rig.Controller();
  ctl.Open({});
  ctl.SetChoice(ReportChoice::MatchScores);
  ctl.SetRound(2);
  const RunOutcome r = ctl.Run(RunButton::Print);
  ASSERT_TRUE(r.ran);
  // The page length is asked before the print, and printing opens no viewer.
  EXPECT_EQ(rig.output.calls, (std::vector<std::string>{"lines Courier New 12 0", "print MatchScores12.txt 12 0.300000"}));
  // Display is turned off for the run and back on afterwards.
  EXPECT_EQ(rig.output.display, (std::vector<bool>{false, true}));
  // 30 blocks of 5 lines with their marks, 40 lines a page: a page takes
  // six blocks (30 lines + 5 marks - 1 > 36 fails at the seventh).
  const auto lines = ReadTextLines(r.file);
  // Each page end keeps its mark line and every other mark is removed, so the file holds the 150
  // report lines plus one line per page.
  EXPECT_EQ(lines.size(), 150u + r.page_ends.size());
  // Page ends are 1-based line numbers of the kept marks, hence end - 1.
  for (int end : r.page_ends) EXPECT_TRUE(IsBreakPointLine(lines[static_cast<std::size_t>(end - 1)]));
  EXPECT_EQ(r.pages, static_cast<int>(SplitPages(lines, 40).size()));
  // Six blocks a page over 30 blocks gives at least five pages.
  EXPECT_GE(r.pages, 5);
  ASSERT_EQ(rig.runner.requests.size(), 1u);
  // A printed run asks the runner for printing, with the chosen round 2 and the injected clock.
  EXPECT_TRUE(rig.runner.requests[0].for_printing);
  EXPECT_EQ(rig.runner.requests[0].round, 2);
  EXPECT_EQ(rig.runner.requests[0].now.second, 33);
}

// Its travellers and match scores mark their pages as they do alone, so a
// printed club print is paginated too, always in Courier New 10 landscape.
TEST(ReportRun, PrintedClubPrintIsPaginatedInItsOwnFont) {
  Rig rig;
  // These sizes must not change the club print's font: the expected call still shows size 10.
  rig.store.Save("SP", "Printer", "RanksFontSize", "14");
  rig.store.Save("SP", "Printer", "BoardsFontSize", "14");
  auto ctl = rig.Controller();
  ctl.Open({});
  ctl.SetChoice(ReportChoice::ClubPrint);
  // Preview paginates and hands the text file to the preview; the name uses the event date
  // 05/03/2026 and session 0.
  const RunOutcome r = ctl.Run(RunButton::Preview);
  ASSERT_TRUE(r.ran);
  EXPECT_EQ(rig.output.calls,
            (std::vector<std::string>{"lines Courier New 10 1", "preview ClubPrint2026-03-05S0-12.txt"}));
  const auto lines = ReadTextLines(r.file);
  ASSERT_FALSE(r.page_ends.empty());
  EXPECT_EQ(lines.size(), 150u + r.page_ends.size());  // only the marks that end a page are left
  for (int end : r.page_ends) EXPECT_TRUE(IsBreakPointLine(lines[static_cast<std::size_t>(end - 1)]));
  ASSERT_EQ(rig.runner.requests.size(), 1u);
  EXPECT_EQ(rig.runner.requests[0].choice, ReportChoice::ClubPrint);
  // Preview counts as printing for the runner, as Print does.
  EXPECT_TRUE(rig.runner.requests[0].for_printing);
}

// Open({}) leaves the choice on ranks, as the expected "Ranks12" names show; Display opens exactly
// one viewer chosen by PrintTo.
TEST(ReportRun, RanksAreNotPaginatedAndDisplayGoesByPrintTo) {
  struct Case { PrintTo to; std::string call; };
  // Notepad opens the text viewer; web text and web tables open the browser; CSV, Excel and PDF
  // files go to the associated program.
  const std::vector<Case> cases = {
      {PrintTo::Notepad, "viewer Ranks12.txt"}, {PrintTo::WebText, "browser Ranks12.txt"},
      {PrintTo::WebTable, "browser Ranks12.htm"}, {PrintTo::CsvFile, "open Ranks12.csv"},
      {PrintTo::ExcelFile, "open Ranks12.xls"}, {PrintTo::PdfFile, "open Ranks12.pdf"},
  };
  for (const auto& c : cases) {
    Rig rig;
    auto ctl = rig.Controller();
    ctl.Open({});
    ctl.SetPrintTo(c.to);
    const RunOutcome r = ctl.Run(RunButton::Display);
    ASSERT_TRUE(r.ran);
    EXPECT_EQ(rig.output.calls, std::vector<std::string>{c.call});
    // Display never paginates, so no page ends are reported.
    EXPECT_TRUE(r.page_ends.empty());
    const auto marks = ReadTextLines(r.file);
    // Only the text file is counted: all 150 lines and all 30 marks stay.
    if (c.to == PrintTo::Notepad) {
      EXPECT_EQ(marks.size(), 180u);  // every mark kept: not paginated
    }
    if (c.to == PrintTo::PdfFile) {
      // The PDF is written under the data folder's Reports directory and reports more than one
      // page.
      EXPECT_TRUE(std::filesystem::exists(rig.tmp.path() / "Reports" / "Ranks12.pdf"));
      EXPECT_GT(r.pages, 1);
    }
  }
}

// The runner's exception is caught and shown as one message naming the display handler. No output
// call follows, and display is still turned on again.
TEST(ReportRun, AFailingReportShowsTheErrorAndEnablesDisplayAgain) {
  Rig rig;
  rig.runner.throws = true;
  auto ctl = rig.Controller();
  ctl.Open({});
  const RunOutcome r = ctl.Run(RunButton::Display);
  EXPECT_FALSE(r.ran);
  ASSERT_EQ(rig.prompter.Texts().size(), 1u);
  EXPECT_NE(rig.prompter.LastText().find("in procedure cmdDisplay_Click of Form frmReports"), std::string::npos);
  EXPECT_EQ(rig.output.display, (std::vector<bool>{false, true}));
  EXPECT_TRUE(rig.output.calls.empty());
}

TEST(ReportRun, ScreenStateAndMemory) {
  Rig rig;
  rig.event.stratified = true;
  rig.event.blue = true;
  // A 60-character note is cut to 54 characters on the screen.
  rig.event.note = std::string(60, 'n');
  auto ctl = rig.Controller();
  ReportScreenMemory memory;
  memory.round = 3;
  memory.section = 2;
  memory.print_to = PrintTo::WebTable;
  // The remembered round, section and PrintTo are restored by Open.
  ctl.Open(memory);
  EXPECT_EQ(ctl.round(), 3);
  EXPECT_EQ(ctl.section(), 2);
  EXPECT_EQ(ctl.RoundItems(), (std::vector<std::string>{"All", "1", "2", "3", "4"}));
  EXPECT_EQ(ctl.SectionItems(), (std::vector<std::string>{"All", "A", "B"}));
  // A single-session event offers only "Unused" as a session.
  EXPECT_EQ(ctl.SessionItems(), std::vector<std::string>{"Unused"});
  EXPECT_EQ(ctl.PairItems().size(), 3u);
  EXPECT_EQ(ctl.note().size(), 54u);
  EXPECT_EQ(ctl.MasterpointBoxCaption(), "Ranks + Masterpoints(Club-St-Blue)");
  // The collated box is on after Open without being set.
  EXPECT_TRUE(ctl.Box("CheckSlips / Collated (for Guillorine)"));
  const auto boxes = ctl.VisibleBoxes();
  // Ranks on a stratified event show 16 boxes: the masterpoint box is sixth and stratified awards
  // come last.
  EXPECT_EQ(boxes.size(), 16u);
  EXPECT_EQ(boxes[5], "Ranks + Masterpoints(Club-St-Blue)");
  EXPECT_EQ(boxes.back(), "Ranks + Stratified Awards");
  // Order is number of rounds, last complete, then last assigned.
  EXPECT_EQ(ctl.InfoGrid(), (std::vector<std::pair<std::string, int>>{
                                {"Number of Rounds", 8}, {"Last Complete Round", 3}, {"Last Assigned Round", 4}}));
  // Round 9 is beyond the "All", 1-4 list, so the round stays 3.
  ctl.SetRound(9);  // not in the list: ignored
  EXPECT_EQ(ctl.round(), 3);
  ctl.SetChoice(ReportChoice::CheckSlips);
  // The visible boxes depend on the choice: six for check slips, none for table scores.
  EXPECT_EQ(ctl.VisibleBoxes().size(), 6u);
  ctl.SetChoice(ReportChoice::TableScores);
  EXPECT_TRUE(ctl.VisibleBoxes().empty());
  // Memory reflects the current choice and the restored PrintTo, ready for the next Open.
  const ReportScreenMemory kept = ctl.Memory();
  EXPECT_EQ(kept.choice, ReportChoice::TableScores);
  EXPECT_EQ(kept.print_to, PrintTo::WebTable);

  // A last assigned round beyond the event's rounds forgets the round.
  Rig other;
  // Last assigned 9 exceeds the event's 8 rounds: the remembered round 3 is dropped to 0, and the
  // grid shows 8 as the last assigned round.
  other.event.last_assigned = 9;
  auto ctl2 = other.Controller();
  ctl2.Open(memory);
  EXPECT_EQ(ctl2.round(), 0);
  EXPECT_EQ(ctl2.InfoGrid()[2].second, 8);
}

}  // namespace
}  // namespace swisspairs
