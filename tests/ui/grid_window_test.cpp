// The grid print window shows a table as given and prints it over pages.

#include <QPrinter>
#include <QTableView>
#include <QtTest>

#include "support/temp_folder.h"
#include "ui/common/grid_window.h"

using swisspairs::GridTable;
using swisspairs::ui::GridWindow;

class GridWindowTest : public QObject {
  Q_OBJECT

 private slots:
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
};

QTEST_MAIN(GridWindowTest)
#include "grid_window_test.moc"
