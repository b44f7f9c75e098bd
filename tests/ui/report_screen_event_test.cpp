// The report screen over a real event and the program's own reports: an
// event made by swisspairs-cli (a three-table round robin with names and
// round 1 entered), loaded from its data folder, shown and run from the
// screen's buttons.

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QTableWidget>
#include <QtTest>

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

class RecordingOutput : public ReportOutput {
 public:
  std::vector<std::string> calls;
  void SetDisplayEnabled(bool) override {}
  int LinesPerPage(const KindSettings&) override { return 40; }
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

std::string Slurp(const std::filesystem::path& p) {
  std::ifstream in(p, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

// Runs swisspairs-cli on the folder's data; the arguments are the test's own.
bool Cli(const test::TempFolder& tmp, const std::string& args) {
  const auto& home = tmp.path();
  const std::string command = "env XDG_CONFIG_HOME='" + (home / "config").string() + "' SWISSPAIRS_SHARED_DATA='" +
                              (home / "shared").string() + "' HOME='" + home.string() + "' '" SP_CLI_PATH "' --data '" +
                              (home / "data").string() + "' " + args + " > /dev/null";
  return std::system(command.c_str()) == 0;
}

}  // namespace

class ReportScreenEventTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void RunsTheProgramsReportsOnAnEventFromTheDataFolder() {
    test::TempFolder tmp;
    std::filesystem::create_directories(tmp.path() / "data");
    std::filesystem::create_directories(tmp.path() / "shared");
    std::ofstream(tmp.path() / "event.json") << R"({"club_name": "Riverside BC", "event_name": "Round Robin",
      "date": "13/12/2026", "country": "England", "event_code": 0, "scoring_method": 0,
      "convert_to_vps": true, "boards_per_round": 2, "round_robin": true,
      "sessions": [ { "rounds": 5, "low_board": 1 } ], "sections": [ { "name": "A", "tables": 3 } ] })";
    QVERIFY(Cli(tmp, "--yes event create '" + (tmp.path() / "event.json").string() + "'"));
    QVERIFY(Cli(tmp, "names set 1 --pair 6 --player 1 'Ida Grey'"));
    QVERIFY(Cli(tmp, "names set 1 --pair 6 --player 2 'Jo Stone'"));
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

    QTableWidget* grid = screen.info_grid();
    QCOMPARE(grid->item(0, 1)->text(), QStringLiteral("5"));  // rounds
    QCOMPARE(grid->item(1, 1)->text(), QStringLiteral("1"));  // round 1 complete
    QCOMPARE(screen.section_list()->itemText(1), QStringLiteral("A"));
    QVERIFY(screen.session_list()->isHidden());

    // Ranks after round 1 on screen: pairs 2 and 6 won their matches.
    screen.round_list()->setCurrentIndex(1);
    screen.button("Display On Screen")->click();
    QCOMPARE(output.calls.back(), std::string("viewer Ranks1.txt"));
    const std::string ranks = Slurp(tmp.path() / "data" / "Reports" / "Ranks1.txt");
    for (const char* line : {"Riverside BC Round Robin 13/12/2026\n", "Rankings after Round 1\n",
                             "  1=    6 Ida Grey & Jo Stone                              20\n",
                             "  5=    5  &                                                0\n",
                             "(printed 14:22:33 13/12/2026 "}) {
      QVERIFY2(ranks.find(line) != std::string::npos, ranks.c_str());
    }

    // Round 2 has no result yet.
    screen.round_list()->setCurrentIndex(2);
    screen.button("Printer Preview")->click();
    QCOMPARE(prompter.LastText(), std::string("Round 2 not yet started"));

    // Match scores of round 1 as a web page, then printed.
    screen.report_list()->setCurrentRow(1);
    screen.round_list()->setCurrentIndex(1);
    screen.print_to()->setCurrentIndex(3);
    screen.button("Display On Screen")->click();
    QCOMPARE(output.calls.back(), std::string("browser MatchScores1.htm"));
    QVERIFY(Slurp(tmp.path() / "data" / "Reports" / "MatchScores1.htm").find("<TABLE") != std::string::npos);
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
    for (const auto& [text, message] : finds) {
      screen.find_text()->setText(text);
      screen.button("Find Player")->click();
      QCOMPARE(prompter.LastText(), message);
    }
    QCOMPARE(output.calls.back(), std::string("viewer History1.txt"));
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
      const std::string file = std::string(b.shown).substr(7);
      QVERIFY2(Slurp(tmp.path() / "data" / "Reports" / file).find(b.text) != std::string::npos, file.c_str());
      screen.button("Printer Preview")->click();
      QCOMPARE(output.calls.back(), std::string(b.previewed));
    }

    screen.report_list()->setCurrentRow(0);
    screen.resize(1280, 900);
    screen.show();
    QVERIFY(QTest::qWaitForWindowExposed(&screen));
    screen.grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "report_screen_event.png").string()));
  }
};

QTEST_MAIN(ReportScreenEventTest)
#include "report_screen_event_test.moc"
