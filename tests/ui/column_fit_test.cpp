// Grid columns fitted to their header and widest cell at the current font,
// with a given width kept as a minimum.

#include <QFontMetrics>
#include <QHeaderView>
#include <QScrollBar>
#include <QTableWidget>
#include <QtTest>

#include "ui/common/column_fit.h"

using swisspairs::ui::FitColumns;
using swisspairs::ui::FittedViewSize;
using swisspairs::ui::KeepColumnsFitted;

namespace {

int TextWidth(const QFont& font, const QString& text) { return QFontMetrics(font).horizontalAdvance(text); }

// The widest of the header (in the header's font) and the cells (in the
// view's font) of one column.
int WidestText(const QTableWidget& grid, int column) {
  int widest = TextWidth(grid.horizontalHeader()->font(), grid.horizontalHeaderItem(column)->text());
  for (int r = 0; r < grid.rowCount(); ++r)
    if (const QTableWidgetItem* item = grid.item(r, column))
      widest = std::max(widest, TextWidth(grid.font(), item->text()));
  return widest;
}

void Fill(QTableWidget& grid, const QStringList& headers, const QList<QStringList>& rows) {
  grid.setColumnCount(int(headers.size()));
  grid.setHorizontalHeaderLabels(headers);
  grid.setRowCount(int(rows.size()));
  for (int r = 0; r < rows.size(); ++r)
    for (int c = 0; c < rows[r].size(); ++c) grid.setItem(r, c, new QTableWidgetItem(rows[r][c]));
}

// A column wide enough for its text, yet not padded far beyond it (the
// complaint was 100 pixels for three characters).
void VerifyFits(const QTableWidget& grid, int column) {
  const int widest = WidestText(grid, column);
  const int width = grid.columnWidth(column);
  if (width < widest || width > widest + 40)
    QFAIL(qPrintable(QStringLiteral("column %1 is %2 px for text %3 px wide").arg(column).arg(width).arg(widest)));
}

}  // namespace

class ColumnFitTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void EveryColumnHoldsItsWidestText_data() {
    QTest::addColumn<QStringList>("headers");
    QTest::addColumn<QList<QStringList>>("rows");
    QTest::newRow("cell wider than header")
        << QStringList{"Brds", "Sc"} << QList<QStringList>{{"1 - 24", "Pc"}, {"1 - 8", "IMP"}};
    QTest::newRow("header wider than cells")
        << QStringList{"Session Name", "Rd"} << QList<QStringList>{{"1", "8"}, {"2", "10"}};
    QTest::newRow("non-Latin and accented text")
        << QStringList{"Event Name"} << QList<QStringList>{{"Coupe de la Côte d'Émeraude"}, {"Kraków"}};
    QTest::newRow("no rows") << QStringList{"No", "Event Name"} << QList<QStringList>{};
    QTest::newRow("widest cell far down a long list") << QStringList{"No"} << [] {
      QList<QStringList> rows;
      for (int i = 0; i < 300; ++i) rows.push_back({QString::number(i % 10)});
      rows.push_back({QStringLiteral("A much longer entry at the end")});
      return rows;
    }();
  }

  void EveryColumnHoldsItsWidestText() {
    QFETCH(QStringList, headers);
    QFETCH(QList<QStringList>, rows);
    QTableWidget grid;
    grid.verticalHeader()->hide();
    Fill(grid, headers, rows);
    FitColumns(grid);
    for (int c = 0; c < grid.columnCount(); ++c) VerifyFits(grid, c);
  }

  // A view that wraps words and is still small (not yet shown) measures
  // whole lines, not its longest word.
  void WrappingViewsMeasureWholeLines() {
    QTableWidget grid;
    grid.setWordWrap(true);
    grid.resize(60, 60);
    Fill(grid, {"Event"}, {{"Spring Championship Swiss Pairs"}});
    FitColumns(grid);
    VerifyFits(grid, 0);
  }

  void AGivenWidthIsAMinimum() {
    QTableWidget grid;
    Fill(grid, {"A", "B", "C"}, {{"x", "y", "z"}});
    FitColumns(grid, {150, 0});
    QCOMPARE(grid.columnWidth(0), 150);
    VerifyFits(grid, 1);
    VerifyFits(grid, 2);  // no minimum given for it
    // Content wider than the minimum wins.
    grid.item(0, 0)->setText(QString(60, QLatin1Char('W')));
    FitColumns(grid, {150});
    QVERIFY(grid.columnWidth(0) > 150);
    VerifyFits(grid, 0);
  }

  void HiddenColumnsStayHidden() {
    QTableWidget grid;
    Fill(grid, {"A", "B"}, {{"x", "y"}});
    grid.setColumnHidden(1, true);
    FitColumns(grid);
    QVERIFY(grid.isColumnHidden(1));
  }

  void KeepsFittingAfterChangesAndFontChanges() {
    QTableWidget grid;
    Fill(grid, {"No"}, {{"1"}});
    KeepColumnsFitted(grid);
    VerifyFits(grid, 0);
    const int narrow = grid.columnWidth(0);

    grid.setItem(0, 0, new QTableWidgetItem(QStringLiteral("Swiss Pairs Championship")));
    QTRY_VERIFY(grid.columnWidth(0) > narrow);
    VerifyFits(grid, 0);

    QFont big = grid.font();
    big.setPointSize(big.pointSize() * 2);
    const int before = grid.columnWidth(0);
    grid.setFont(big);
    QTRY_VERIFY(grid.columnWidth(0) > before);
    VerifyFits(grid, 0);

    grid.setRowCount(0);
    QTRY_VERIFY(grid.columnWidth(0) < before);
    VerifyFits(grid, 0);
  }

  void FittedViewSizeShowsEveryColumn() {
    QTableWidget grid;
    grid.verticalHeader()->hide();
    Fill(grid, {"No", "Event Name", "Date"}, {{"1", "Spring Swiss Pairs", "05/03/15"}});
    FitColumns(grid);
    const QSize size = FittedViewSize(grid, 10);
    grid.resize(size);
    grid.show();
    QVERIFY(QTest::qWaitForWindowExposed(&grid));
    // Every column ends inside the viewport: nothing needs a horizontal scroll.
    const int last = grid.columnCount() - 1;
    QVERIFY(grid.columnViewportPosition(last) + grid.columnWidth(last) <= grid.viewport()->width());
    QVERIFY(!grid.horizontalScrollBar()->isVisible());
    QVERIFY(grid.viewport()->height() >= 10 * grid.verticalHeader()->defaultSectionSize());
  }
};

QTEST_MAIN(ColumnFitTest)
#include "column_fit_test.moc"
