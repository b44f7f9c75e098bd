// The grid print window shows a table as given and prints it over pages.

#include <QPrinter>
#include <QPushButton>
#include <fstream>
#include <QTableView>
#include <QtTest>

#include "support/temp_folder.h"
#include "ui/common/grid_window.h"

using swisspairs::GridTable;
using swisspairs::ui::GridWindow;

class GridWindowTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ShowsTitleHeadersAndCells() {
    GridTable table{"Events List", "EventsList", {"No", "Event Name"}, {{"  1", "Spring Swiss"}, {"  2", "Café Cup"}}};
    GridWindow window(table);
    QCOMPARE(window.windowTitle(), QStringLiteral("Events List"));
    QCOMPARE(window.model()->columnCount(), 2);
    QCOMPARE(window.model()->rowCount(), 2);
    QCOMPARE(window.model()->headerData(1, Qt::Horizontal).toString(), QStringLiteral("Event Name"));
    QCOMPARE(window.model()->index(1, 1).data().toString(), QStringLiteral("Café Cup"));
    QCOMPARE(window.model()->index(0, 0).data().toString(), QStringLiteral("  1"));
  }

  void ShortRowsLeaveCellsEmpty() {
    GridTable table{"T", "t", {"A", "B", "C"}, {{"x"}}};
    GridWindow window(table);
    QCOMPARE(window.model()->index(0, 0).data().toString(), QStringLiteral("x"));
    QCOMPARE(window.model()->index(0, 2).data().toString(), QString());
  }

  void PrintsOnePageForAFewRowsAndMoreForMany() {
    swisspairs::test::TempFolder folder;
    GridTable small{"Events List", "EventsList", {"No", "Name"}, {{"1", "a"}}};
    GridTable big = small;
    for (int i = 0; i < 400; ++i) big.rows.push_back({std::to_string(i), "row"});
    for (auto [table, expect_many] : {std::pair{small, false}, std::pair{big, true}}) {
      const QString pdf = QString::fromStdString((folder.path() / "out.pdf").string());
      QPrinter printer(QPrinter::HighResolution);
      printer.setOutputFormat(QPrinter::PdfFormat);
      printer.setOutputFileName(pdf);
      GridWindow window(table);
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
    table.alignment = {swisspairs::GridAlign::Left, swisspairs::GridAlign::Right};
    auto* window = new GridWindow(table);
    std::vector<std::string> opened;
    window->EnableExport(folder.path() / "Reports", {}, [&](const std::filesystem::path& f) {
      opened.push_back(f.filename().string());
    });
    const std::vector<std::pair<QString, std::string>> buttons = {
        {QStringLiteral("CSV File"), "Datums.csv"},  {QStringLiteral("Web Table"), "Datums.htm"},
        {QStringLiteral("Web Text"), "Datums.txt"},  {QStringLiteral("Excel File"), "Datums.xls"},
        {QStringLiteral("Text File"), "Datums.txt"}, {QStringLiteral("PDF"), "Datums.pdf"},
    };
    for (const auto& [caption, file] : buttons) {
      QPushButton* b = nullptr;
      for (auto* p : window->findChildren<QPushButton*>()) {
        if (p->text() == caption) b = p;
      }
      QVERIFY2(b, qPrintable(caption));
      b->click();
      QCOMPARE(opened.back(), file);
    }
    std::ifstream csv(folder.path() / "Reports" / "Datums.csv", std::ios::binary);
    const std::string bytes{std::istreambuf_iterator<char>(csv), std::istreambuf_iterator<char>()};
    QCOMPARE(bytes, std::string("Board,Datum\n1,420\n2,\"Caf\xE9, 5\"\n"));
    std::ifstream txt(folder.path() / "Reports" / "Datums.txt", std::ios::binary);
    const std::string text{std::istreambuf_iterator<char>(txt), std::istreambuf_iterator<char>()};
    QCOMPARE(text, std::string("Board    Datum\n1          420\n2      Caf\xE9, 5\n"));
    const int before = window->view()->font().pointSize();
    for (auto* p : window->findChildren<QPushButton*>()) {
      if (p->text() == QStringLiteral("+ FontSize")) p->click();
    }
    QCOMPARE(window->view()->font().pointSize(), before + 1);
    window->grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "grid_export.png").string()));
    delete window;
  }
};

QTEST_MAIN(GridWindowTest)
#include "grid_window_test.moc"
