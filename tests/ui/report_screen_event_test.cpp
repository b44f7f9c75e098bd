// The report screen over a real event and the program's own reports: an
// event made by swisspairs-cli (a three-table round robin with names and
// round 1 entered), loaded from its data folder, shown and run from the
// screen's buttons.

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

#include <algorithm>
#include <cstdlib>
#include <fstream>

#include "players/name_decoder.h"
#include "players/name_tables.h"
#include "reports/event_report_runner.h"
#include "store/event_store.h"
#include "store/player_store.h"
#include "support/temp_folder.h"
#include "ui/reports/report_screen.h"

using namespace swisspairs;

namespace {

// Records instead of showing or printing: each call becomes a verb and the file's name, so the
// test can tell which report went through which channel.
class RecordingOutput : public ReportOutput {
 public:
  // One entry per call, oldest first, so back() is always the latest.
  std::vector<std::string> calls;
  void SetDisplayEnabled(bool) override {}
  // A fixed page length keeps pagination the same on every machine.
  int LinesPerPage(const KindSettings&) override { return 40; }
  // Only the file name is logged, not its folder; the settings and the third argument are ignored.
  void Print(const std::filesystem::path& f, const KindSettings&, double) override {
    calls.push_back("print " + f.filename().string());
  }
  void Preview(const std::filesystem::path& f, const KindSettings&) override {
    calls.push_back("preview " + f.filename().string());
  }
  void OpenTextViewer(const std::filesystem::path& f) override { calls.push_back("viewer " + f.filename().string()); }
  void OpenBrowser(const std::filesystem::path& f) override { calls.push_back("browser " + f.filename().string()); }
  void OpenAssociated(const std::filesystem::path& f) override { calls.push_back("open " + f.filename().string()); }
  void OpenScroller(const std::filesystem::path& f) override { calls.push_back("scroll " + f.filename().string()); }
};

// Reads the whole file byte for byte; a file that cannot be opened gives an empty string, so a
// later find simply fails.
std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs swisspairs-cli on the folder's data; the arguments are the test's own.
bool Cli(const test::TempFolder& tmp, const std::string& args) {
  const auto& home = tmp.path();
  // HOME, XDG_CONFIG_HOME and SWISSPAIRS_SHARED_DATA all point into the temporary folder; args are
  // inserted unquoted, so callers quote any path or name themselves.
  const std::string command = "env XDG_CONFIG_HOME='" + (home / "config").string() + "' SWISSPAIRS_SHARED_DATA='" +
                              (home / "shared").string() + "' HOME='" + home.string() + "' '" SP_CLI_PATH "' --data '" +
                              (home / "data").string() + "' " + args + " > /dev/null";
  // Success means exit status 0; output is discarded, so a failure shows only as false.
  return std::system(command.c_str()) == 0;
}

// Makes event 1 in the folder's data from a description; true when made.
bool MakeEvent(const test::TempFolder& tmp, const std::string& description) {
  // Made first so the CLI finds the data and shared folders it is pointed at.
  std::filesystem::create_directories(tmp.path() / "data");
  std::filesystem::create_directories(tmp.path() / "shared");
  std::ofstream(tmp.path() / "event.json") << description;
  return Cli(tmp, "--yes event create '" + (tmp.path() / "event.json").string() + "'");
}

// Everything a report screen over event 1 of the folder's data needs, made
// in order and kept alive together.
struct LoadedScreen {
  // Members are built in declaration order, so prompter and settings exist before the store and
  // decoder that take them; the rest waits for the body because names, info, runner and screen all
  // need the loaded event.
  explicit LoadedScreen(const test::TempFolder& tmp, ReportOutput* output)
      : settings(tmp.path() / "config"),
        store(EventStore::ForDataFolder(tmp.path() / "data", prompter, settings)),
        players(DataPaths{tmp.path() / "data"}.DefaultMembersFile()),
        decoder(players, prompter, NameOptions{}) {
    // Kept rather than asserted, since QVERIFY cannot be used in a constructor; each test checks
    // loaded itself.
    loaded = store.LoadNewEvent(ev, 1);
    names = CombineNames(ev, decoder);
    info = std::make_unique<EventReportInfo>(ev, &names);
    runner = std::make_unique<EventReportRunner>(ev, names, prompter);
    // The fixed clock makes the "printed" stamp identical on every run, so report text can be
    // searched for it.
    screen = std::make_unique<ui::ReportScreen>(*info, *runner, prompter, settings, DataPaths{tmp.path() / "data"},
                                                &memory, output, [] { return LocalTime{2026, 12, 13, 14, 22, 33}; });
  }
  ScriptedPrompter prompter;
  SettingsStore settings;
  EventStore store;
  LoadedEvent ev;
  bool loaded = false;
  PlayerStore players;
  NameDecoder decoder;
  NameTables names;
  // Held by pointer so they can be built in the body, after the event is loaded.
  std::unique_ptr<EventReportInfo> info;
  std::unique_ptr<EventReportRunner> runner;
  ReportScreenMemory memory;
  // Declared last, so it is destroyed first, before everything it was given.
  std::unique_ptr<ui::ReportScreen> screen;
};

// The text of each page of a PDF, as pdftotext ends every page with a form
// feed; empty when poppler cannot read it.
std::vector<std::string> PdfPageTexts(const std::filesystem::path& pdf) {
  // pdftotext writes beside the PDF; a nonzero status, including pdftotext being absent, yields no
  // pages.
  const auto out = pdf.parent_path() / "pages.txt";
  if (std::system(("pdftotext -layout '" + pdf.string() + "' '" + out.string() + "'").c_str()) != 0) return {};
  const std::string text = Slurp(out);
  std::vector<std::string> pages;
  std::size_t from = 0;
  // Each form feed closes a page: "a\fb\f" splits into "a" and "b"; any text after the last form
  // feed is dropped.
  for (std::size_t at; (at = text.find('\f', from)) != std::string::npos; from = at + 1) {
    pages.push_back(text.substr(from, at - from));
  }
  return pages;
}

// The tables named by the NS slips' headers on each page.
std::vector<std::vector<int>> SlipTables(const std::vector<std::string>& pages) {
  std::vector<std::vector<int>> tables;
  // Only NS slips of match 1 in section A are counted, so a table's EW slip does not list it a
  // second time.
  const std::string header = "MATCH 1 A TABLE ";
  for (const std::string& page : pages) {
    // Every page gets an entry, even one with no slips, so positions in the result follow page
    // order.
    tables.emplace_back();
    for (std::size_t at = page.find(header); at != std::string::npos; at = page.find(header, at + 1)) {
      const std::size_t number = at + header.size();
      const std::size_t end = page.find(' ', number);
      // For "MATCH 1 A TABLE 7 NS ..." the number runs to the next space and counts only when "
      // NS" follows; atoi stops at that space, giving 7.
      if (end != std::string::npos && page.compare(end, 3, " NS") == 0) {
        tables.back().push_back(std::atoi(page.c_str() + number));
      }
    }
  }
  return tables;
}

}  // namespace

class ReportScreenEventTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // The event is built through the CLI, then loaded into a screen whose output only records calls,
  // so each button's route and the files it writes can be checked.
  void RunsTheProgramsReportsOnAnEventFromTheDataFolder() {
    test::TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "data");
    std::filesystem::create_directories(tmp.path() / "shared");
    std::ofstream(tmp.path() / "event.json") << R"({"club_name": "Riverside BC", "event_name": "Round Robin",
      "date": "13/12/2026", "country": "England", "event_code": 0, "scoring_method": 0,
      "convert_to_vps": true, "boards_per_round": 2, "round_robin": true,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })";
    QVERIFY(Cli(tmp, "--yes event create '" + (tmp.path() / "event.json").string() + "'"));
    // Only pair 6 gets names; the other pairs stay blank in the reports.
    QVERIFY(Cli(tmp, "names set 1 --pair 6 --player 1 'Ida Grey'"));
    QVERIFY(Cli(tmp, "names set 1 --pair 6 --player 2 'Jo Stone'"));
    // One score per board of round 1 for each of the three tables, with the vulnerability check
    // skipped.
    for (const char* table : {"--table 1 --omit-vul-check -- 420 140", "--table 2 --omit-vul-check -- -100 -620",
                              "--table 3 --omit-vul-check -- 110 -110"}) {
      QVERIFY(Cli(tmp, std::string("--yes scores enter 1 --round 1 ") + table));
    }

    ScriptedPrompter prompter;
    SettingsStore settings(tmp.path() / "config");
    EventStore store = EventStore::ForDataFolder(tmp.path() / "data", prompter, settings);
    LoadedEvent ev;
    QVERIFY(store.LoadNewEvent(ev, 1));
    PlayerStore players(DataPaths{tmp.path() / "data"}.DefaultMembersFile());
    NameDecoder decoder(players, prompter, NameOptions{});
    const NameTables names = CombineNames(ev, decoder);
    EventReportInfo info(ev, &names);
    EventReportRunner runner(ev, names, prompter);
    RecordingOutput output;
    ReportScreenMemory memory;
    ui::ReportScreen screen(info, runner, prompter, settings, DataPaths{tmp.path() / "data"}, &memory, &output,
                            [] { return LocalTime{2026, 12, 13, 14, 22, 33}; });

    // The grid's second column holds the values: rounds in the event, then rounds complete.
    QTableWidget* grid = screen.info_grid();
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("5"));  // rounds
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("1"));  // round 1 complete
    QCOMPARE(screen.section_list()->itemText(1), QStringLiteral("A"));
    // The event has a single session, and the session list is expected hidden.
    QVERIFY(screen.session_list()->isHidden());

    // Ranks after round 1 on screen: pairs 2 and 6 won their matches.
    screen.round_list()->setCurrentIndex(1);
    screen.button("Display On Screen")->click();
    QCOMPARE(output.calls.back(), std::string("viewer Ranks1.txt"));
    const std::string ranks = Slurp(tmp.path() / "data" / "Reports" / "Ranks1.txt");
    // Pair 5 has no names, so its row shows only the ampersand, tied fifth on 0.
    for (const char* line : {"Riverside BC Round Robin 13/12/2026\n", "Rankings after Round 1\n",
                             "  1=    6 Ida Grey & Jo Stone                              20\n",
                             "  5=    5  &                                                0\n",
                             "(printed 14:22:33 13/12/2026 "}) {
      QVERIFY2(ranks.find(line) != std::string::npos, ranks.c_str());
    }

    // Round 2 has no result yet.
    screen.round_list()->setCurrentIndex(2);
    screen.button("Printer Preview")->click();
    // The refusal reaches the user through the prompter.
    QCOMPARE(prompter.LastText(), std::string("Round 2 not yet started"));

    // Match scores of round 1 as a web page, then printed.
    screen.report_list()->setCurrentRow(1);
    screen.round_list()->setCurrentIndex(1);
    // Print-to index 3 routes Display On Screen to the browser with the .htm file.
    screen.print_to()->setCurrentIndex(3);
    screen.button("Display On Screen")->click();
    QCOMPARE(output.calls.back(), std::string("browser MatchScores1.htm"));
    QVERIFY(Slurp(tmp.path() / "data" / "Reports" / "MatchScores1.htm").find("<TABLE") != std::string::npos);
    // Send to Printer prints the text version even while the web page is chosen for display.
    screen.button("Send to Printer")->click();
    QCOMPARE(output.calls.back(), std::string("print MatchScores1.txt"));

    // History on screen.
    screen.report_list()->setCurrentRow(9);
    screen.print_to()->setCurrentIndex(0);
    screen.button("Display On Screen")->click();
    QCOMPARE(output.calls.back(), std::string("viewer History1.txt"));
    QVERIFY(Slurp(tmp.path() / "data" / "Reports" / "History1.txt").find("Jo Stone") != std::string::npos);

    // Find Player: the text is needed, must match, and then writes
    // Player.txt with the matching pair's history.
    screen.UseFindPlayer({ev, names, prompter, {}}, tmp.path() / "data" / "Reports");
    QVERIFY(screen.button("Find Player")->isEnabled());
    const std::pair<QString, std::string> finds[] = {
        {"", "Pls specify part of/full Player Name"}, {"zz", "No match with any player name"}};
    // Each bad search only shows a message: the last output call stays the History display.
    for (const auto& [text, message] : finds) {
      screen.find_text()->setText(text);
      screen.button("Find Player")->click();
      QCOMPARE(prompter.LastText(), message);
    }
    QCOMPARE(output.calls.back(), std::string("viewer History1.txt"));
    // Mixed case still matches Jo Stone, and the file holds the whole pair, partner Ida Grey
    // included.
    screen.find_text()->setText("sTONE");
    screen.button("Find Player")->click();
    QCOMPARE(output.calls.back(), std::string("viewer Player.txt"));
    const std::string found = Slurp(tmp.path() / "data" / "Reports" / "Player.txt");
    QVERIFY2(found.find("Ida Grey") != std::string::npos, found.c_str());
    QVERIFY(screen.button("Find Player")->isEnabled());

    // Table scores, travellers and frequencies of round 1: displayed, then
    // previewed (text with page marks).
    struct Board { int row; const char* shown; const char* previewed; const char* text; };
    for (const Board& b : {Board{3, "viewer TableScores1.txt", "preview TableScores1.txt", "TABLE 1  NS-MPs"},
                           Board{4, "viewer TravellersR1-1.txt", "preview TravellersR1-1.txt", "BOARD 1 "},
                           Board{5, "viewer Frequencies1.txt", "preview Frequencies1.txt", "Board 2 "}}) {
      screen.report_list()->setCurrentRow(b.row);
      screen.round_list()->setCurrentIndex(1);
      screen.print_to()->setCurrentIndex(0);
      screen.button("Display On Screen")->click();
      QCOMPARE(output.calls.back(), std::string(b.shown));
      // Dropping the 7 characters of "viewer " leaves the file name, e.g. "TableScores1.txt".
      const std::string file = std::string(b.shown).substr(7);
      QVERIFY2(Slurp(tmp.path() / "data" / "Reports" / file).find(b.text) != std::string::npos, file.c_str());
      screen.button("Printer Preview")->click();
      QCOMPARE(output.calls.back(), std::string(b.previewed));
    }

    // Club Print of round 1: the ranks, travellers and match scores in one
    // file, displayed, previewed (page marks kept only where a page ends)
    // and as a web page with its links.
    screen.report_list()->setCurrentRow(10);
    // Club Print must be selectable for this event before it is chosen.
    QVERIFY(screen.report_list()->currentItem()->flags() & Qt::ItemIsEnabled);
    QCOMPARE(screen.controller().choice(), ReportChoice::ClubPrint);
    screen.round_list()->setCurrentIndex(1);
    screen.print_to()->setCurrentIndex(0);
    screen.button("Display On Screen")->click();
    // Unlike the other reports, the name carries the event's date.
    QCOMPARE(output.calls.back(), std::string("viewer ClubPrint2026-12-13S0-1.txt"));
    const std::filesystem::path club = tmp.path() / "data" / "Reports" / "ClubPrint2026-12-13S0-1.txt";
    std::string text = Slurp(club);
    const auto ranked = text.find("Rankings after Round 1");
    const auto board = text.find("BOARD 1 ");
    const auto match = text.find("TABLE 1   BOARD");
    QVERIFY2(ranked != std::string::npos && board != std::string::npos && match != std::string::npos, text.c_str());
    // Ranks come first, then travellers, then the match tables.
    QVERIFY(ranked < board && board < match);
    // Preview rewrites the same file for printing, so it is read again below.
    screen.button("Printer Preview")->click();
    QCOMPARE(output.calls.back(), std::string("preview ClubPrint2026-12-13S0-1.txt"));
    text = Slurp(club);
    // After the rewrite no run of 80 commas remains, and the ranks still precede the match tables.
    QVERIFY(text.find(std::string(80, ',')) == std::string::npos);
    QVERIFY(text.find("Rankings after Round 1") < text.find("TABLE 1   BOARD"));
    screen.print_to()->setCurrentIndex(3);
    screen.button("Display On Screen")->click();
    QCOMPARE(output.calls.back(), std::string("browser ClubPrint2026-12-13S0-1.htm"));
    const std::string page = Slurp(tmp.path() / "data" / "Reports" / "ClubPrint2026-12-13S0-1.htm");
    // Each part of the web page starts at a named anchor, in the same order as the text file.
    QVERIFY(page.find("<a name=Ranks>") < page.find("<a name=Travellers>"));
    QVERIFY(page.find("<a name=Travellers>") < page.find("<a name=MatchScores>"));
    QVERIFY(page.find("<a name=MatchScores>") != std::string::npos);
    screen.print_to()->setCurrentIndex(0);
    // Showing the window and waiting for it to be exposed lets the layout settle before grab; the
    // images are written to the system temp folder and not compared.
    screen.resize(1280, 900);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "report_screen_clubprint.png").string()));

    // Row 0 returns to the ranks for a second screenshot.
    screen.report_list()->setCurrentRow(0);
    screen.resize(1280, 900);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "report_screen_event.png").string()));
  }

  // Check slips (the pair list and the boxes), the line-up with its draw
  // slips, the assignments and the movement of round 1 of a round robin:
  // displayed, then previewed as text for printing.  "Scroll Report" stays
  // off for every report this program added to the list.
  void SeatingReportsAreDisplayedAndPreviewed() {
    test::TempFolder tmp;
    QVERIFY(MakeEvent(tmp, R"({"club_name": "Riverside BC", "event_name": "Round Robin",
      "date": "13/12/2026", "country": "England", "event_code": 0, "scoring_method": 0,
      "convert_to_vps": true, "boards_per_round": 2, "round_robin": true,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })"));
    // Pair 3 gets the names here, so the one-pair case can pick it at index 3 of the pair list.
    QVERIFY(Cli(tmp, "names set 1 --pair 3 --player 1 'Ida Grey'"));
    QVERIFY(Cli(tmp, "names set 1 --pair 3 --player 2 'Jo Stone'"));
    for (const char* table : {"--table 1 --omit-vul-check -- 420 140", "--table 2 --omit-vul-check -- -100 -620",
                              "--table 3 --omit-vul-check -- 110 -110"}) {
      QVERIFY(Cli(tmp, std::string("--yes scores enter 1 --round 1 ") + table));
    }
    RecordingOutput output;
    LoadedScreen l(tmp, &output);
    QVERIFY(l.loaded);
    ui::ReportScreen& screen = *l.screen;
    const auto reports = tmp.path() / "data" / "Reports";

    // Scroll Report must stay off for every row from 2 to 8.
    for (int row : {2, 3, 4, 5, 6, 7, 8}) {
      screen.report_list()->setCurrentRow(row);
      QCOMPARE(screen.report_list()->currentRow(), row);
      QVERIFY2(!screen.button("Scroll Report")->isEnabled(), qPrintable(QString::number(row)));
    }

    // ticked lists option captions to check; holds and lacks are texts the written file must and
    // must not contain.
    struct Case {
      const char* name;
      int row;
      std::vector<std::string> ticked;
      int pair;  // "CheckSlips Pair" index, 0 = "All"
      const char* file;
      std::vector<std::string> holds, lacks;
    };
    const Case cases[] = {
        // A round robin has every round seated: round 1's slips are laid
        // out by round 2's seating.
        {"check slips", 2, {}, 0, "CheckSlips1.txt", {"MATCH 2 A TABLE 1 NS", "SCR   420   140"}, {" Contract"}},
        {"expanded", 2, {"CheckSlips / Expanded"}, 0, "CheckSlips1.txt", {"Board Contract Dec Lead"}, {"SCR "}},
        {"one pair", 2, {}, 3, "CheckSlips1.txt", {"IDA GREY & JO STONE"}, {"MATCH 2 A TABLE 1"}},
        {"no leader", 2, {"CheckSlips /  exc Leader Info"}, 0, "CheckSlips1.txt", {"CURRENT VPs"}, {"RANK"}},
        {"line-up", 6, {}, 0, "LineUp1.txt", {"A Section Round 1", "Ida Grey & Jo Stone"}, {"start at TABLE"}},
        {"draw slips", 6, {"Draw Slips"}, 0, "LineUp1.txt", {"start at TABLE 2NS"}, {"A Section Round"}},
        {"assignments", 7, {}, 0, "Assigns1.txt", {"ROUND 1 ASSIGNMENTS", "Ida Grey & Jo Stone"}, {}},
        {"assignments condensed", 7, {"Assignments / Condensed"}, 0, "Assigns1.txt", {"IDA GREY"}, {"Jo Stone"}},
        {"movement", 8, {}, 0, "MoveCards1.txt", {"Table 1", "9-10"}, {}},
    };
    for (const Case& c : cases) {
      screen.report_list()->setCurrentRow(c.row);
      screen.round_list()->setCurrentIndex(1);
      screen.print_to()->setCurrentIndex(0);
      // Every visible option is reset for each case, ticked only when the case lists it, so no
      // case inherits another's choices; the collated option is kept ticked throughout.
      for (const std::string& caption : screen.controller().VisibleBoxes()) {
        if (QCheckBox* box = screen.option(caption)) {
          const bool tick = std::find(c.ticked.begin(), c.ticked.end(), caption) != c.ticked.end() ||
                            caption == "CheckSlips / Collated (for Guillorine)";
          box->setChecked(tick);
        }
      }
      // The pair list is only used for check slips, row 2; index 3 must show pair 3 with its names
      // before it is chosen.
      if (c.row == 2) {
        QVERIFY(!screen.pair_list()->isHidden());
        QCOMPARE(screen.pair_list()->itemText(3), QStringLiteral("3  Ida Grey & Jo Stone"));
        screen.pair_list()->setCurrentIndex(c.pair);
      }
      screen.button("Display On Screen")->click();
      QVERIFY2(output.calls.back() == std::string("viewer ") + c.file, c.name);
      const std::string shown = Slurp(reports / c.file);
      for (const std::string& text : c.holds) QVERIFY2(shown.find(text) != std::string::npos, c.name);
      for (const std::string& text : c.lacks) QVERIFY2(shown.find(text) == std::string::npos, c.name);
      QVERIFY2(shown.find(std::string(80, '.')) == std::string::npos, c.name);  // on screen: no page marks
      QVERIFY2(!screen.button("Scroll Report")->isEnabled(), c.name);

      screen.button("Printer Preview")->click();
      QVERIFY2(output.calls.back() == std::string("preview ") + c.file, c.name);
      // The preview rewrites the file, and the case's first expected text must survive that.
      QVERIFY2(Slurp(reports / c.file).find(c.holds.front()) != std::string::npos, c.name);
      QVERIFY2(!screen.button("Scroll Report")->isEnabled(), c.name);
      QVERIFY2(screen.button("Display On Screen")->isEnabled(), c.name);
    }
    // No case may raise a message; on failure the last one is shown.
    QVERIFY2(l.prompter.entries().empty(), l.prompter.LastText().c_str());

    // Collated slips need a page size from the printer settings.
    l.settings.Save("SP", "Printer", "CheckPerPage", "0");
    screen.report_list()->setCurrentRow(2);
    screen.pair_list()->setCurrentIndex(0);
    screen.option("CheckSlips / Collated (for Guillorine)")->setChecked(true);
    const std::size_t calls = output.calls.size();
    screen.button("Printer Preview")->click();
    QCOMPARE(l.prompter.LastText(),
             std::string("Please specify CheckSlips per page (Printer Settings) for collated output!"));
    // The refusal comes before any output: the call count is unchanged.
    QCOMPARE(output.calls.size(), calls);
  }

  // Ten tables collated at 4 a page and sent to the desktop printer (an A4
  // PDF when none is installed): one sheet per collated page, the strips
  // in the order that stacks back to table order.  The screen and its
  // check-slip preview are grabbed at two window sizes on the way.
  void CollatedCheckSlipsPrintOneSheetPerPage() {
    // Without printers the desktop channel writes a PDF, which is what this test reads.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed");
    test::TempFolder tmp;
    QVERIFY(MakeEvent(tmp, R"({"club_name": "Riverside BC", "event_name": "Ten Tables",
      "date": "13/12/2026", "country": "England", "event_code": 0, "scoring_method": 0,
      "convert_to_vps": true, "boards_per_round": 2, "round_robin": false,
      "sessions": [ { "rounds": 4, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 10 } ] })"));
    QVERIFY(Cli(tmp, "--yes draw 1"));
    // No recording output is passed, so Send to Printer goes through the screen's own channel and
    // must produce a real PDF.
    LoadedScreen l(tmp, nullptr);
    QVERIFY(l.loaded);
    // Four slips a page over ten tables needs three sheets: 10 / 4 rounded up is 3.
    l.settings.Save("SP", "Printer", "CheckPerPage", "4");
    ui::ReportScreen& screen = *l.screen;
    screen.report_list()->setCurrentRow(2);
    screen.round_list()->setCurrentIndex(1);
    // The collated option is on here without the test ticking it.
    QVERIFY(screen.option("CheckSlips / Collated (for Guillorine)")->isChecked());

    screen.button("Send to Printer")->click();
    QVERIFY2(l.prompter.entries().empty(), l.prompter.LastText().c_str());
    const auto pdf = tmp.path() / "data" / "Reports" / "CheckSlips1.pdf";
    QVERIFY(std::filesystem::exists(pdf));
    QCOMPARE(screen.last_outcome().pages, 3);
    // The strip order needs pdftotext; without it only the page count is checked.
    if (std::system("command -v pdftotext >/dev/null 2>&1") == 0) {
      // Tables run down the stack first: slot 1 of sheets 1 to 3 holds 1, 2, 3, slot 2 holds 4, 5,
      // 6, slot 3 holds 7, 8 and slot 4 holds 9, 10, so stacking each slot's strips in turn gives
      // tables 1 to 10.
      const std::vector<std::vector<int>> want = {{1, 4, 7, 9}, {2, 5, 8, 10}, {3, 6}};
      QCOMPARE(SlipTables(PdfPageTexts(pdf)), want);
    }

    const auto shots = std::filesystem::temp_directory_path();
    for (const QSize size : {QSize(1280, 900), QSize(1024, 768)}) {
      const std::string tag = std::to_string(size.width());
      screen.resize(size);
      screen.show();
      QVERIFY(QTest::qWaitForWindowExposed(&screen));
      screen.grab().save(QString::fromStdString((shots / ("report_screen_checkslips_" + tag + ".png")).string()));
      QString title;
      // The title is compared right after the click, so this zero-delay timer must fire while the
      // preview is open inside it; it records the title, grabs the dialog after a short wait and
      // rejects it so the click can return.
      QTimer::singleShot(0, [&] {
        for (QWidget* w : QApplication::topLevelWidgets()) {
          if (auto* preview = qobject_cast<QPrintPreviewDialog*>(w)) {
            title = preview->windowTitle();
            preview->resize(size);
            QTest::qWait(200);
            preview->grab().save(
                QString::fromStdString((shots / ("checkslips_preview_" + tag + ".png")).string()));
            preview->reject();
          }
        }
      });
      screen.button("Printer Preview")->click();
      QCOMPARE(title, QStringLiteral("Printer Preview (Dotted Lines = User Page Breaks) - CheckSlips1.txt"));
    }
    // Collated check slips still leave Scroll Report off.
    QVERIFY(!screen.button("Scroll Report")->isEnabled());
  }
};

// QTEST_MAIN supplies the application object the widgets need.
QTEST_MAIN(ReportScreenEventTest)
#include "report_screen_event_test.moc"
