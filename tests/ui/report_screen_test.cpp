// The report screen driven offscreen over a scripted event and report: what
// it shows per report, what a run is handed, the refusals, the remembered
// choices, and printing and preview through a recording output and once
// through the desktop's own channels.

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPrintPreviewDialog>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTableWidget>
#include <QTimer>
#include <QtTest>

#include <cstdlib>
#include <fstream>

#include "reports/paginate.h"
#include "support/temp_folder.h"
#include "ui/reports/printer_settings_screen.h"
#include "ui/reports/report_screen.h"

using namespace swisspairs;

namespace {

// Fixed answers for event 12: five rounds, rounds 1 and 2 both started and complete, two sections
// and two sessions. The two public fields let a test change the last assigned round and the
// session count before it builds a screen.
class FakeEvent : public ReportEventInfo {
 public:
  // At 3 the round list reads All, 1, 2, 3. A test sets it to 0 to check the screen's refusal when
  // no round is assigned.
  int last_assigned = 3;
  // Read when the screen is built, so changing it affects only screens made afterwards; false
  // hides the session list.
  bool multi_session = true;
  int EventNumber() const override { return 12; }
  int Rounds() const override { return 5; }
  int LastAssignedRound() const override { return last_assigned; }
  int LastCompleteRound() const override { return 2; }
  // Round 3 is assigned but counts as not started, which is what the "Round 3 not yet started"
  // refusal relies on.
  bool RoundStarted(int round) const override { return round <= 2; }
  bool RoundComplete(int round) const override { return round <= 2; }
  bool MultiSession() const override { return multi_session; }
  int Sessions() const override { return 2; }
  bool Stratified() const override { return true; }
  bool BluePointed() const override { return false; }
  std::string MPScale() const override { return " CL "; }
  std::string EventDate() const override { return "13/12/2026"; }
  // The note is 10 + 60 = 70 characters; the screen's note box is expected to hold only its first
  // 54.
  std::string ReportNote() const override { return "Café note " + std::string(60, 'x'); }
  std::vector<std::string> SectionNames() const override { return {"A", "B"}; }
  std::vector<std::string> PairItems() const override { return {"1  Ann & Bob", "2  Cy & Di"}; }
};

// Writes `lines` report lines with a break point every ten.
class FakeRunner : public ReportRunner {
 public:
  int lines = 12;
  // Each Run appends its request, so a test can check how many runs there were and what each was
  // handed.
  std::vector<ReportRequest> requests;
  bool Run(const ReportRequest& request, ReportWriter& writer) override {
    requests.push_back(request);
    for (int i = 1; i <= lines; ++i) {
      writer.Line("line " + std::to_string(i));
      if (i % 10 == 0) writer.BreakPoint();
    }
    // Always reports success, so any stop in these tests comes from the screen's own checks.
    return true;
  }
};

// Stands in for the desktop: it records each call as a verb plus the file's name, keeps the last
// kind settings and margin, and fixes the page length.
class RecordingOutput : public ReportOutput {
 public:
  std::vector<std::string> calls;
  // Each SetDisplayEnabled argument in order; a run is expected to disable the display button and
  // then enable it again.
  std::vector<bool> display;
  KindSettings kind;
  // Stays -1 until Print stores the margin it was given.
  double margin = -1;
  void SetDisplayEnabled(bool enabled) override { display.push_back(enabled); }
  // 14 lines a page is the figure the pagination check in
  // PreviewAndPrintUseTheKindsSettingsAndPaginate is worked from.
  int LinesPerPage(const KindSettings&) override { return 14; }
  void Print(const std::filesystem::path& f, const KindSettings& k, double m) override {
    calls.push_back("print " + f.filename().string());
    kind = k;
    margin = m;
  }
  void Preview(const std::filesystem::path& f, const KindSettings& k) override {
    calls.push_back("preview " + f.filename().string());
    kind = k;
  }
  void OpenTextViewer(const std::filesystem::path& f) override { calls.push_back("viewer " + f.filename().string()); }
  void OpenBrowser(const std::filesystem::path& f) override { calls.push_back("browser " + f.filename().string()); }
  void OpenAssociated(const std::filesystem::path& f) override { calls.push_back("open " + f.filename().string()); }
  void OpenScroller(const std::filesystem::path& f) override { calls.push_back("scroll " + f.filename().string()); }
};

// Handed to the screen as its time source, so every run sees the same moment.
LocalTime Fixed() { return {2026, 12, 13, 14, 22, 33}; }

// Each test builds its own, so files, settings and memory never carry over between tests. tmp is
// declared first so its folder exists before settings is made inside it.
struct Fixture {
  test::TempFolder tmp;
  SettingsStore settings{tmp.path() / "settings"};
  ScriptedPrompter prompter;
  FakeEvent event;
  FakeRunner runner;
  RecordingOutput output;
  // Shared by every screen made from one fixture; the Return test relies on this to carry choices
  // from one screen to the next.
  ReportScreenMemory memory;

  // A null output makes the screen use the desktop's own channels; the last test does this.
  // Reports are written under tmp/Reports.
  std::unique_ptr<ui::ReportScreen> Screen(ReportOutput* out) {
    return std::make_unique<ui::ReportScreen>(event, runner, prompter, settings, DataPaths{tmp.path()}, &memory, out,
                                              Fixed);
  }
  // Ordinary case: every output call goes to the recording output.
  std::unique_ptr<ui::ReportScreen> Screen() { return Screen(&output); }
};

// Collects a combo box's item texts in order so a whole list can be compared at once.
QStringList Items(const QComboBox* box) {
  QStringList items;
  for (int i = 0; i < box->count(); ++i) items << box->itemText(i);
  return items;
}

std::string ReadFile(const std::filesystem::path& p) {
  // Opened in binary, so the text is compared exactly as it was written, line endings included.
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Counts the PDF's pages using the pdfinfo tool and writes its output to info.txt beside the file.
// Returns -1 if the command fails or the output has no "Pages:" line.
int PdfPages(const std::filesystem::path& pdf) {
  const auto info = pdf.parent_path() / "info.txt";
  if (std::system(("pdfinfo '" + pdf.string() + "' > '" + info.string() + "'").c_str()) != 0) return -1;
  const std::string text = ReadFile(info);
  const auto at = text.find("Pages:");
  // The 6 skips the "Pages:" label; atoi then skips the spaces before the number.
  return at == std::string::npos ? -1 : std::atoi(text.c_str() + at + 6);
}

}  // namespace

class ReportScreenTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ShowsTheListsTheInformationAndEachReportsBoxes() {
    Fixture f;
    auto screen = f.Screen();
    QCOMPARE(screen->objectName(), QStringLiteral("frmReports"));
    QListWidget* list = screen->report_list();
    // Eleven entries; the first, Ranks, is selected when the screen opens.
    QCOMPARE(list->count(), 11);
    QCOMPARE(list->currentItem()->text(), QStringLiteral("Ranks"));
    // Only the reports this program writes can be chosen.
    for (int i = 0; i < list->count(); ++i) {
      const QString name = list->item(i)->text();
      const bool usable = name == "Ranks" || name == "Match Scores" || name == "History" || name == "CheckSlips" ||
                          name == "Start Lineup" || name == "Assignments" || name == "Movement" ||
                          name == "Table Scores" || name == "Travellers" || name == "Frequencies" ||
                          name == "Club Print";
      // An entry's enabled flag has to match whether its name is in the set above.
      QVERIFY2(bool(list->item(i)->flags() & Qt::ItemIsEnabled) == usable, qPrintable(name));
    }
    QCOMPARE(Items(screen->print_to()), (QStringList{"Notepad", "CSV File", "Excel (XLS) File", "Web Table",
                                                     "Web Text", "PDF File"}));
    // Rounds stop at the last assigned round, 3, not the event's five; index 0 is "All", so an
    // index equals its round number.
    QCOMPARE(Items(screen->round_list()), (QStringList{"All", "1", "2", "3"}));
    QCOMPARE(Items(screen->section_list()), (QStringList{"All", "A", "B"}));
    QCOMPARE(Items(screen->session_list()), (QStringList{"Unused", "1", "2"}));
    QVERIFY(!screen->session_list()->isHidden());
    // 54 of the event note's 70 characters.
    QCOMPARE(screen->note()->text().size(), 54);
    QVERIFY(screen->note()->text().startsWith(QStringLiteral("Café note xx")));
    QTableWidget* info = screen->info_grid();
    // The three rows come from FakeEvent: 5 rounds, last complete 2, last assigned 3.
    QCOMPARE(info->rowCount(), 3);
    const std::pair<QString, QString> rows[] = {
        {"Number of Rounds", "5"}, {"Last Complete Round", "2"}, {"Last Assigned Round", "3"}};
    for (int r = 0; r < 3; ++r) {
      QCOMPARE(info->item(r, 0)->text(), rows[r].first);
      QCOMPARE(info->item(r, 1)->text(), rows[r].second);
    }

    // Ranks: its boxes, the session and strat ones, the filter and note;
    // masterpoints, prizes and strat awards shown but not usable.
    struct BoxCase {
      std::string caption;
      bool shown, usable;
    };
    // A box can be hidden and still enabled, because Qt reports enabled state separately from
    // visibility; both are checked per caption.
    const BoxCase ranks[] = {
        {"Ranks + Match Scores", true, true},        {"Ranks + Session C/F Scores", true, true},
        {"Ranks + Masterpoints(CL-St)", true, false}, {"Ranks + Prizes/Qualifiers", true, false},
        {"Ranks + Stratified Awards", true, false},   {"MatchScores + Names", false, true},
        {"Travellers / Condensed", false, true},
    };
    for (const auto& c : ranks) {
      QCheckBox* box = screen->option(c.caption);
      QVERIFY2(box, c.caption.c_str());
      QVERIFY2(!box->isHidden() == c.shown, c.caption.c_str());
      QVERIFY2(box->isEnabled() == c.usable, c.caption.c_str());
    }
    QVERIFY(!screen->filter()->isHidden());
    QVERIFY(!screen->note()->isHidden());
    for (const char* caption : {"Scroll Report", "Internet Functions", "Find Player"})
      QVERIFY2(!screen->button(caption)->isEnabled(), caption);
    for (const char* caption : {"Display On Screen", "Printer Preview", "Send to Printer", "Printer Settings", "Return"})
      QVERIFY2(screen->button(caption)->isEnabled(), caption);

    // Match Scores shows its two boxes only; History none.
    list->setCurrentRow(1);
    // Rows used below: 1 is Match Scores, 4 Travellers, 9 History, 10 Club Print.
    QCOMPARE(screen->controller().choice(), ReportChoice::MatchScores);
    QVERIFY(!screen->option("MatchScores / Results Only")->isHidden());
    QVERIFY(screen->option("Ranks + Match Scores")->isHidden());
    QVERIFY(screen->note()->isHidden());
    list->setCurrentRow(9);
    QCOMPARE(screen->controller().choice(), ReportChoice::History);
    QVERIFY(screen->option("MatchScores / Results Only")->isHidden());
    // Travellers shows its six boxes.
    list->setCurrentRow(4);
    QCOMPARE(screen->controller().choice(), ReportChoice::Travellers);
    QVERIFY(!screen->option("Travellers / in Suit/Declarer Order")->isHidden());
    QVERIFY(screen->option("MatchScores / Results Only")->isHidden());
    // Club Print shows the Match Scores, Ranks and Travellers boxes together.
    list->setCurrentRow(10);
    QCOMPARE(screen->controller().choice(), ReportChoice::ClubPrint);
    for (const char* caption : {"MatchScores + Names", "MatchScores / Results Only", "Ranks + Match Scores",
                                "Ranks + Session Scores", "Travellers / Condensed", "Travellers + Pair Names"}) {
      QVERIFY2(!screen->option(caption)->isHidden(), caption);
    }
    QVERIFY(!screen->note()->isHidden());
    QVERIFY(screen->option("Frequencies + Hand Records")->isHidden());
    QVERIFY(screen->option("CheckSlips / Expanded")->isHidden());

    // Shown at two window sizes with Ranks reselected. Each grab goes to the temp folder as a
    // picture to inspect by eye; nothing compares it.
    for (const QSize size : {QSize(1280, 900), QSize(1024, 768)}) {
      screen->resize(size);
      screen->show();
      QVERIFY(QTest::qWaitForWindowExposed(screen.get()));
      list->setCurrentRow(0);
      QVERIFY(!screen->option("Ranks + Session Scores")->isHidden());
      screen->grab().save(QString::fromStdString(
          (std::filesystem::temp_directory_path() /
           ("report_screen_" + std::to_string(size.width()) + ".png")).string()));
    }

    // A single-session event hides the session list.
    f.event.multi_session = false;
    // Built after the flag change; the first screen keeps its session list.
    auto single = f.Screen();
    QVERIFY(single->session_list()->isHidden());
    QVERIFY(single->option("Ranks + Session Scores")->isHidden());

  }

  void DisplayHandsTheChoicesToTheReportAndTheFileToItsChannel() {
    struct Case {
      int print_to;
      std::string file, call;
      int file_type;
    };
    // Each case gives the print-to index, the file expected in Reports, the output call and the
    // file type the run is handed. PDF (index 5) writes Ranks12.txt as type 1 with for_printing
    // set and then opens Ranks12.pdf.
    const Case cases[] = {
        {0, "Ranks12.txt", "viewer Ranks12.txt", 1},  {1, "Ranks12.csv", "open Ranks12.csv", 3},
        {2, "Ranks12.xls", "open Ranks12.xls", 2},    {3, "Ranks12.htm", "browser Ranks12.htm", 2},
        {4, "Ranks12.txt", "browser Ranks12.txt", 1}, {5, "Ranks12.txt", "open Ranks12.pdf", 1},
    };
    for (const auto& c : cases) {
      // A new fixture per case, so requests, calls and files start empty each time.
      Fixture f;
      auto screen = f.Screen();
      screen->option("Ranks + Match Scores")->click();
      // Index 2 is round 2, section index 2 is "B" and session index 1 is session 1, as the
      // request checks below confirm.
      screen->round_list()->setCurrentIndex(2);
      screen->section_list()->setCurrentIndex(2);
      screen->session_list()->setCurrentIndex(1);
      screen->print_to()->setCurrentIndex(c.print_to);
      QTest::keyClicks(screen->filter(), "AB");
      // Cleared first, so the request's note holds only the typed text and none of the event's
      // note.
      screen->note()->clear();
      QTest::keyClicks(screen->note(), "Final <b>");
      screen->button("Display On Screen")->click();

      QCOMPARE(f.runner.requests.size(), std::size_t{1});
      const ReportRequest& r = f.runner.requests[0];
      QCOMPARE(r.choice, ReportChoice::Ranks);
      QCOMPARE(r.file_type, c.file_type);
      QCOMPARE(r.round, 2);
      QCOMPARE(r.section, std::string("B"));
      QCOMPARE(r.session, 1);
      QCOMPARE(r.filter, std::string("AB"));
      QCOMPARE(r.note, std::string("Final <b>"));
      QVERIFY(r.boxes.at("Ranks + Match Scores"));
      QCOMPARE(r.for_printing, c.print_to == 5);
      QCOMPARE(f.output.calls, std::vector<std::string>{c.call});
      // Disabled during the run and enabled once it ends.
      QCOMPARE(f.output.display, (std::vector<bool>{false, true}));
      QVERIFY(screen->button("Display On Screen")->isEnabled());
      QVERIFY(std::filesystem::exists(f.tmp.path() / "Reports" / c.file));
      // A display run asks nothing.
      QVERIFY(f.prompter.entries().empty());
    }
  }

  void RefusalsAndQuestionsStopTheRun() {
    struct Case {
      const char* name;
      int last_assigned, report, round;
      const char* button;
      std::vector<Answer> answers;
      std::string text;
      bool runs;
    };
    // Each case sets the last assigned round, the report row, the round index and the button, and
    // gives the answers to plan and the last prompt text expected ("" when nothing is asked).
    // Asking about all rounds happens only on Send to Printer; History (row 9) runs even for a
    // round that has not started.
    const Case cases[] = {
        {"no round assigned", 0, 0, 0, "Display On Screen", {}, "Please assign Round 1", false},
        {"all rounds, No", 3, 1, 0, "Send to Printer", {Answer::No},
         "Are you sure you want to print for <ALL> rounds?", false},
        {"all rounds, Yes", 3, 1, 0, "Send to Printer", {Answer::Yes},
         "Are you sure you want to print for <ALL> rounds?", true},
        {"all rounds on screen asks nothing", 3, 1, 0, "Display On Screen", {}, "", true},
        {"round not started", 3, 0, 3, "Printer Preview", {}, "Round 3 not yet started", false},
        {"history of a round not started", 3, 9, 3, "Printer Preview", {}, "", true},
    };
    for (const auto& c : cases) {
      Fixture f;
      f.event.last_assigned = c.last_assigned;
      f.prompter.PlanAnswers(c.answers);
      auto screen = f.Screen();
      screen->report_list()->setCurrentRow(c.report);
      screen->round_list()->setCurrentIndex(c.round);
      screen->button(c.button)->click();
      QVERIFY2(f.prompter.LastText() == c.text, c.name);
      // A stopped run reaches neither the runner nor the output; a run that goes ahead reaches
      // both.
      QVERIFY2(f.runner.requests.empty() != c.runs, c.name);
      QVERIFY2(f.output.calls.empty() != c.runs, c.name);
    }
  }

  // Preview and print: a text file, paginated for Match Scores at the
  // output's lines per page, with the kind's printer settings.
  void PreviewAndPrintUseTheKindsSettingsAndPaginate() {
    Fixture f;
    // The font size is read from the "SP" key and the margin from the "KVD" key, as the checks
    // below show.
    f.settings.Save("SP", "Printer", "MatchFontSize", "9");
    f.settings.Save("KVD", "Printer", "LeftMargin", "0.3");
    f.runner.lines = 25;
    auto screen = f.Screen();
    screen->report_list()->setCurrentRow(1);
    screen->round_list()->setCurrentIndex(1);
    // The preview still writes a type 1 text file for printing, whatever this box says.
    screen->print_to()->setCurrentIndex(3);  // Web Table: not used for printing
    screen->button("Printer Preview")->click();
    QCOMPARE(f.output.calls, std::vector<std::string>{"preview MatchScores12.txt"});
    QCOMPARE(f.output.kind, (KindSettings{"Courier New", 9, 0}));
    QVERIFY(f.runner.requests.back().for_printing);
    QCOMPARE(f.runner.requests.back().file_type, 1);
    // 14 lines a page leave room for 10: the marks after lines 10 and 20 both end pages.
    QCOMPARE(screen->last_outcome().page_ends, (std::vector<int>{11, 22}));
    const std::string text = ReadFile(f.tmp.path() / "Reports" / "MatchScores12.txt");
    QVERIFY(text.find("line 10\n" + std::string(80, '.') + "\nline 11\n") != std::string::npos);

    screen->button("Send to Printer")->click();
    QCOMPARE(f.output.calls.back(), std::string("print MatchScores12.txt"));
    QCOMPARE(f.output.margin, 0.3);
    // 25 lines plus 2 dotted lines make 27; pages end at 11 and 22, leaving 5 lines for the third
    // page.
    QCOMPARE(screen->last_outcome().pages, 3);
  }

  void ReturnRemembersTheChoicesForTheNextVisit() {
    Fixture f;
    // Counts returnRequested signals from the first screen.
    int returned = 0;
    {
      // The screen is destroyed at the end of this block, before the second one is made, so only
      // the fixture's memory links the two.
      auto screen = f.Screen();
      QObject::connect(screen.get(), &ui::ReportScreen::returnRequested, [&returned] { ++returned; });
      screen->report_list()->setCurrentRow(1);
      screen->option("MatchScores + Names")->click();
      screen->round_list()->setCurrentIndex(3);
      screen->section_list()->setCurrentIndex(1);
      screen->print_to()->setCurrentIndex(2);
      screen->note()->setText("changed");
      screen->button("Return")->click();
    }
    QCOMPARE(returned, 1);
    // Made from the same fixture and memory as the first screen.
    auto again = f.Screen();
    QCOMPARE(again->report_list()->currentRow(), 1);
    QVERIFY(again->option("MatchScores + Names")->isChecked());
    QVERIFY(!again->option("MatchScores + Names")->isHidden());
    QCOMPARE(again->round_list()->currentText(), QStringLiteral("3"));
    QCOMPARE(again->section_list()->currentText(), QStringLiteral("A"));
    QCOMPARE(again->print_to()->currentText(), QStringLiteral("Excel (XLS) File"));
    // The note starts again from the event's.
    QVERIFY(again->note()->text().startsWith(QStringLiteral("Café")));
    // The first visit's defaults: Collated ticked, Notepad.
    {
      // A new fixture brings new memory, so this screen shows the defaults.
      Fixture fresh;
      auto first = fresh.Screen();
      QCOMPARE(first->print_to()->currentText(), QStringLiteral("Notepad"));
      QVERIFY(first->option("CheckSlips / Collated (for Guillorine)")->isChecked());
      QVERIFY(!first->option("MatchScores + Names")->isChecked());
    }
  }

  void FindPlayerAndPrinterSettings() {
    Fixture f;
    auto screen = f.Screen();
    std::vector<std::string> searched;
    // The handler runs inside the click, which is why the button state can be checked from within
    // it.
    screen->SetFindPlayerHandler([&](const std::string& text) {
      QVERIFY(!screen->button("Find Player")->isEnabled());  // disabled while it runs
      searched.push_back(text);
    });
    QTest::keyClicks(screen->find_text(), "Ann");
    screen->button("Find Player")->click();
    QCOMPARE(searched, std::vector<std::string>{"Ann"});
    // Enabled again once the handler returns.
    QVERIFY(screen->button("Find Player")->isEnabled());

    screen->button("Printer Settings")->click();
    // The settings screen is made as a child of the report screen, so findChild reaches it.
    auto* settings = screen->findChild<ui::PrinterSettingsScreen*>();
    QVERIFY(settings);
    settings->button(QStringLiteral("Set A3 Defaults"))->click();
    // The A3 defaults are saved to the fixture's settings store, which the next run reads.
    settings->button(QStringLiteral("Return to Display Reports"))->click();
    // The next run reads what the settings screen saved (A3: Match 11 portrait).
    screen->report_list()->setCurrentRow(1);
    screen->round_list()->setCurrentIndex(1);
    screen->button("Printer Preview")->click();
    QCOMPARE(f.output.kind, (KindSettings{"Courier New", 11, 0}));
  }

  // The desktop's channels: without a printer "Send to Printer" writes an
  // A4 PDF beside the report with the pages the run counted, and the
  // preview window carries the file's name.
  void PrintsAndPreviewsThroughTheDesktopOutput() {
    // With no printer installed, Send to Printer writes a PDF, which is what this test checks.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed");
    Fixture f;
    // Long enough to fill at least three pages; the desktop's page length is not fixed here, so
    // the count is checked only as a lower bound.
    f.runner.lines = 130;
    auto screen = f.Screen(nullptr);
    screen->report_list()->setCurrentRow(1);
    screen->round_list()->setCurrentIndex(1);
    screen->button("Send to Printer")->click();
    const auto pdf = f.tmp.path() / "Reports" / "MatchScores12.pdf";
    QVERIFY(std::filesystem::exists(pdf));
    const int pages = screen->last_outcome().pages;
    QVERIFY2(pages >= 3, qPrintable(QString::number(pages)));
    // Runs only if pdfinfo is installed; otherwise the page count is not cross-checked.
    if (std::system("command -v pdfinfo >/dev/null 2>&1") == 0) QCOMPARE(PdfPages(pdf), pages);

    QString title;
    // The zero-delay timer fires in the event loop that runs while the preview is open inside the
    // click. It reads the dialog's title and rejects it, which lets the click return.
    QTimer::singleShot(0, [&title] {
      for (QWidget* w : QApplication::topLevelWidgets()) {
        if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w)) {
          title = preview->windowTitle();
          preview->reject();
        }
      }
    });
    screen->button("Printer Preview")->click();
    QCOMPARE(title, QStringLiteral("Printer Preview (Dotted Lines = User Page Breaks) - MatchScores12.txt"));
    // The run is finished and the display button is usable again.
    QVERIFY(screen->button("Display On Screen")->isEnabled());
  }
};

// QTEST_MAIN provides the application object the widgets need. The moc include is required because
// the Q_OBJECT class is defined in this .cpp.
QTEST_MAIN(ReportScreenTest)
#include "report_screen_test.moc"
