// The grid print window shows a table as given and prints it over pages.

#include <QHeaderView>
#include <QPrinter>
#include <QPrinterInfo>
#include <QPushButton>
#include <fstream>
#include <QTableView>
#include <QtTest>

#include "support/temp_folder.h"
#include "ui/common/grid_window.h"
#include "ui/common/text_viewer.h"
#include "ui/reports/grid_export_channels.h"

#include <QDesktopServices>
#include <QPlainTextEdit>

// Takes the URLs the program hands to the desktop instead of opening them.
class UrlRecorder : public QObject {
  Q_OBJECT
 public:
  // File names only, in the order the desktop was asked to open them.
  QStringList files;
 public Q_SLOTS:
  // Called by name: the slot must stay "open" to match the string given to setUrlHandler.
  void open(const QUrl& url) { files << QFileInfo(url.toLocalFile()).fileName(); }
};

using swisspairs::GridTable;
using swisspairs::ui::GridWindow;

class GridWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ShowsTitleHeadersAndCells() {
    // The fields are title, export file stem, headings and rows. The title becomes the window
    // title; the stem names export files, as "Datums" gives Datums.csv below.
    GridTable table{"Events List", "EventsList", {"No", "Event Name"}, {{"  1", "Spring Swiss"}, {"  2", "Café Cup"}}};
    GridWindow window(table);
    QCOMPARE(window.windowTitle(), QStringLiteral("Events List"));
    QCOMPARE(window.model()->columnCount(), 2);
    QCOMPARE(window.model()->rowCount(), 2);
    QCOMPARE(window.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Event Name"));
    // Non-ASCII text reaches the model unchanged.
    QCOMPARE(window.model()->index(1, 1).data().toString(), QStringLiteral("Café Cup"));
    QCOMPARE(window.model()->index(0, 0).data().toString(), QStringLiteral("  1"));
  }

  void ShortRowsLeaveCellsEmpty() {
    // A row with one cell across three columns: cells past the end of a short row read as empty
    // strings.
    GridTable table{"T", "t", {"A", "B", "C"}, {{"x"}}};
    GridWindow window(table);
    QCOMPARE(window.model()->index(0, 0).data().toString(), QStringLiteral("x"));
    QCOMPARE(window.model()->index(0, 2).data().toString(), QString());
  }

  void PrintsOnePageForAFewRowsAndMoreForMany() {
    swisspairs::test::TempFolder folder;
    GridTable small{"Events List", "EventsList", {"No", "Name"}, {{"1", "a"}}};
    GridTable big = small;
    // 401 rows against 1, enough that the big table must spill onto more pages.
    for (int i = 0; i < 400; ++i) big.rows.push_back({std::to_string(i), "row"});
    for (auto [table, expect_many] : {std::pair{small, false}, std::pair{big, true}}) {
      // Each pass writes to the same PDF path, overwriting the previous file.
      const QString pdf = QString::fromStdString((folder.path() / "out.pdf").string());
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      GridWindow window(table);
      // PrintTo returns the number of pages it produced.
      const int pages = window.PrintTo(printer);
      if (expect_many) {
        QVERIFY(pages > 1);
      } else {
        QCOMPARE(pages, 1);
      }
      QVERIFY(QFileInfo(pdf).size() > 0);
    }
  }

  void ExportButtonsWriteAndOpenEachFile() {
    swisspairs::test::TempFolder folder;
    GridTable table{"Datums", "Datums", {"Board", "Datum"}, {{"1", "420"}, {"2", "Café, 5"}}};
    // One alignment per column; Datum's right alignment shows in the text export below.
    table.alignment = {swisspairs::GridAlign::Left, swisspairs::GridAlign::Right};
    auto* window = new GridWindow(table);
    std::vector<std::string> opened;
    // The callback takes the button caption and the written path in place of opening the file, so
    // the test can record which button wrote what.
    window->EnableExport(folder.path() / "Reports", {}, [&](const QString& button, const std::filesystem::path& f) {
      opened.push_back(button.toStdString() + " " + f.filename().string());
    });
    // Web Text and Text File both write Datums.txt, so the text file checked below comes from the
    // later Text File click.
    const std::vector<std::pair<QString, std::string>> buttons = {
        {QStringLiteral("CSV File"), "Datums.csv"},  {QStringLiteral("Web Table"), "Datums.htm"},
        {QStringLiteral("Web Text"), "Datums.txt"},  {QStringLiteral("Excel File"), "Datums.xls"},
        {QStringLiteral("Text File"), "Datums.txt"}, {QStringLiteral("PDF"), "Datums.pdf"},
    };
    for (const auto& [caption, file] : buttons) {
      QPushButton* b = nullptr;
      // Matches captions exactly; if several buttons share a caption, the last one found is used.
      for (auto* p : window->findChildren<QPushButton*>()) {
        if (p->text() == caption) b = p;
      }
      QVERIFY2(b, qPrintable(caption));
      b->click();
      QCOMPARE(opened.back(), caption.toStdString() + " " + file);
    }
    std::ifstream csv(folder.path() / "Reports" / "Datums.csv", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(csv), std::istreambuf_iterator<char>()};
    // A field holding a comma is quoted. The é is written as the single byte 0xE9 (Latin-1), not
    // as two UTF-8 bytes.
    QCOMPARE(bytes, std::string("Board,Datum\n1,420\n2,\"Caf\xE9, 5\"\n"));
    std::ifstream txt(folder.path() / "Reports" / "Datums.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(txt), std::istreambuf_iterator<char>()};
    // Columns are sized to their widest cell (Board 5, Datum 7 for "Café, 5") with a two-space
    // gap, and Datum is right-aligned: 1 + 4 spaces + 2 spaces + 4 spaces + "420" gives 14
    // characters, like each line.
    QCOMPARE(text, std::string("Board    Datum\n1          420\n2      Caf\xE9, 5\n"));
    const int before = window->view()->font().pointSize();
    for (auto* p : window->findChildren<QPushButton*>()) {
      if (p->text() == QStringLiteral("+ FontSize")) p->click();
    }
    // Each + FontSize click raises the view's font by one point.
    QCOMPARE(window->view()->font().pointSize(), before + 1);
    // The column width at the larger font, kept to show that the columns refit after shrinking.
    const int fitted = window->view()->columnWidth(1);
    window->button(QStringLiteral("- FontSize"))->click();
    window->button(QStringLiteral("- FontSize"))->click();
    // Two - FontSize clicks from before+1 leave before-1.
    QCOMPARE(window->view()->font().pointSize(), before - 1);
    // QTRY_VERIFY polls, since the columns may be refitted after the click returns.
    QTRY_VERIFY(window->view()->columnWidth(1) < fitted);  // the columns fit the smaller font
    // button() matches the exact caption: "Printer " with its trailing space exists, while no
    // button is captioned "Print".
    QVERIFY(window->button(QStringLiteral("Printer ")));
    QVERIFY(!window->button(QStringLiteral("Print")));
    // Saves a picture of the window to the temp folder; nothing checks the file.
    window->grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "grid_export.png").string()));
    delete window;
  }

  // The program's export window: files in the reports folder in the HTML
  // settings' colours; the text file in the viewer at the grid's size, web
  // pages in the browser, the rest in their programs.
  void ProgramExportWindowOpensEachFileByKind() {
    swisspairs::test::TempFolder folder;
    swisspairs::SettingsStore settings(folder.path() / "settings");
    // The HTMCol colour is expected as the odd-row background of the web table.
    settings.Save("KVD", "Printer", "HTMCol", "#ABCDEF");
    UrlRecorder urls;
    // File URLs go to the recorder's open slot instead of the desktop, until unsetUrlHandler
    // below.
    QDesktopServices::setUrlHandler(QStringLiteral("file"), &urls, "open");
    GridTable table{"Session 1", "Datums", {"Board", "NS Datum"}, {{"1", "420"}, {"2", "-50"}}};
    auto* window = new GridWindow(table);
    swisspairs::ui::EnableGridExport(*window, settings, swisspairs::DataPaths{folder.path()});
    QFont f = window->view()->font();
    f.setPointSize(13);
    window->view()->setFont(f);
    // Text File is clicked last. It opens an in-window viewer rather than a URL, which is why only
    // five names are recorded.
    for (const char* caption : {"CSV File", "Web Table", "Web Text", "Excel File", "PDF", "Text File"})
      window->button(QString::fromLatin1(caption))->click();
    QDesktopServices::unsetUrlHandler(QStringLiteral("file"));
    // The Datums.txt here comes from Web Text, which goes to the browser.
    QCOMPARE(urls.files, (QStringList{"Datums.csv", "Datums.htm", "Datums.txt", "Datums.xls", "Datums.pdf"}));
    auto* viewer = window->findChild<swisspairs::ui::TextViewer*>();
    QVERIFY(viewer);
    // The viewer takes the 13-point font set on the grid view.
    QCOMPARE(viewer->editor()->font().pointSize(), 13);
    // Board is 5 wide, then two spaces, then the NS Datum heading.
    QVERIFY(viewer->text().startsWith(QStringLiteral("Board  NS Datum\n")));
    std::ifstream htm(folder.path() / "Reports" / "Datums.htm", std::ios::binary);
    const std::string page{std::istreambuf_iterator<char>(htm), std::istreambuf_iterator<char>()};
    QVERIFY(page.find("tr.odd {background-color:#ABCDEF}") != std::string::npos);
    delete window;
  }

  // The headings sort the rows below them, ascending then descending; under
  // a merged title the first data row holds the headings and stays put.
  void HeadingClicksSortTheRowsBelow() {
    swisspairs::test::TempFolder folder;
    GridTable plain{"Scores", "Scores", {"Pair", "Score"}, {{"2", "10"}, {"10", "9.5"}, {"1", "10"}}};
    // Both headings read "Session 1"; the real headings are in the first data row, which must stay
    // at the top.
    GridTable titled{"Scores", "Scores", {"Session 1", "Session 1"}, {{"Pair", "Score"}, {"2", "10"}, {"10", "9.5"}}};
    titled.heading_merged = true;
    GridWindow a(plain);
    GridWindow b(titled);
    for (GridWindow* w : {&a, &b}) w->EnableExport(folder.path(), {}, {});
    auto column = [](GridWindow& w, int c) {
      QStringList cells;
      for (int r = 0; r < w.model()->rowCount(); ++r) cells << w.model()->index(r, c).data().toString();
      return cells;
    };
    // Emits the header's signal directly instead of simulating a mouse click.
    a.view()->horizontalHeader()->sectionClicked(0);
    // The order 1, 2, 10 shows a numeric comparison; text order would give 1, 10, 2.
    QCOMPARE(column(a, 0), (QStringList{"1", "2", "10"}));
    a.view()->horizontalHeader()->sectionClicked(0);
    QCOMPARE(column(a, 0), (QStringList{"10", "2", "1"}));
    // Score ascending puts 9.5 (pair 10) first. Pairs 2 and 1 both score 10 and keep their
    // previous order, so the sort is stable.
    a.view()->horizontalHeader()->sectionClicked(1);  // ascending again; equal scores keep their order
    QCOMPARE(column(a, 0), (QStringList{"10", "2", "1"}));
    // The table behind the window is reordered too, so exports match what is shown.
    QCOMPARE(a.table().rows[0][0], std::string("10"));  // exports follow the order shown

    b.view()->horizontalHeader()->sectionClicked(0);  // the title does not sort
    QCOMPARE(column(b, 0), (QStringList{"Pair", "2", "10"}));
    // Clicking a data row cell does not sort.
    b.view()->clicked(b.model()->index(1, 0));  // nor does a data row
    QCOMPARE(column(b, 0), (QStringList{"Pair", "2", "10"}));
    // In a merged-title table, clicks on the headings row sort instead. The first click sorts
    // ascending, which leaves 2, 10 where they were.
    b.view()->clicked(b.model()->index(0, 0));
    QCOMPARE(column(b, 0), (QStringList{"Pair", "2", "10"}));
    // The second click on the same heading sorts descending, giving 10, 2.
    b.view()->clicked(b.model()->index(0, 0));
    QCOMPARE(column(b, 0), (QStringList{"Pair", "10", "2"}));
  }

  void ShowsMergedRowsBoldHeadsAndAlignment() {
    GridTable t{"Datums", "Datums", {"Board", "Datum", "Note"}, {{"Section A", "Section A", "Section A"},
                                                                  {"1", "420", "x"}, {"Total", "", ""}}};
    // One flag per row: row 0 spans all three columns and row 2 is bold.
    t.merged_rows = {true, false, false};
    t.bold_rows = {false, false, true};
    // Only two alignments for three columns.
    t.alignment = {swisspairs::GridAlign::Left, swisspairs::GridAlign::Right};
    GridWindow w(t);
    QCOMPARE(w.view()->columnSpan(0, 0), 3);
    QCOMPARE(w.view()->columnSpan(1, 0), 1);
    QVERIFY(w.model()->item(2, 0)->font().bold());
    QVERIFY(!w.model()->item(1, 0)->font().bold());
    // Right alignment is stored as right plus vertical centre.
    QCOMPARE(w.model()->item(1, 1)->textAlignment(), Qt::AlignRight | Qt::AlignVCenter);
  }

  // "Grid Print" asks first (No prints nothing) and prints the rows in the
  // order and font shown; with no printer installed, to an A4 PDF.
  void GridPrintAsksThenPrintsAsShown() {
    // With a printer installed, gridPrint would print to it instead of to the PDF file checked
    // here.
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed");
    swisspairs::test::TempFolder folder;
    GridTable t{"Scores", "Scores", {"Pair", "Name"}, {}};
    for (int i = 1; i <= 150; ++i) t.rows.push_back({std::to_string(i), "Pair " + std::to_string(i)});
    GridWindow w(t);
    // Answers are used in order: No for the first gridPrint, Yes for the next two.
    swisspairs::ScriptedPrompter prompter({swisspairs::Answer::No, swisspairs::Answer::Yes, swisspairs::Answer::Yes});
    w.set_prompter(&prompter);
    w.EnableExport(folder.path(), {}, {});
    // The PDF name is the file stem with "Grid.pdf" added, in the folder passed to EnableExport.
    const auto pdf = folder.path() / "ScoresGrid.pdf";
    // Answering No prints nothing, returns 0 pages and writes no PDF.
    QCOMPARE(w.gridPrint(), 0);
    QCOMPARE(prompter.entries().at(0).text, std::string("LinePrint grid as shown above?"));
    // The question defaults to No.
    QCOMPARE(prompter.entries().at(0).default_answer, swisspairs::Answer::No);
    QVERIFY(!std::filesystem::exists(pdf));
    QFont small = w.view()->font();
    small.setPointSize(8);
    w.view()->setFont(small);
    const int small_pages = w.gridPrint();
    QVERIFY(std::filesystem::exists(pdf));
    QFont big = small;
    big.setPointSize(16);
    w.view()->setFont(big);
    // At 16 points fewer of the 150 rows fit on a page, so the same rows need more pages than at 8
    // points.
    const int big_pages = w.gridPrint();
    QVERIFY2(small_pages >= 1 && big_pages > small_pages,
             qPrintable(QStringLiteral("%1 %2").arg(small_pages).arg(big_pages)));
  }
};

QTEST_MAIN(GridWindowTest)
#include "grid_window_test.moc"
