// The golden HTML pages of the reports (ranks, match scores, history,
// opponents, travellers, frequencies, table scores, check slips, movement,
// line-up, assignments and their scrolling page) load into a QTextDocument
// with their tables, headings and a known row, and render with ink on the
// page.

#include <QImage>
#include <QPainter>
#include <QTextDocument>
#include <QTextFrame>
#include <QTextTable>
#include <QtTest>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "common/text_codec.h"

namespace {

QString ReadPage(const std::string& name) {
  const std::filesystem::path file = std::filesystem::path(SP_TEST_DATA_DIR) / "reports" / name;
  std::ifstream in(file, std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
  return QString::fromStdString(swisspairs::Cp1252ToUtf8(bytes));
}

int Tables(const QTextDocument& doc) {
  int n = 0;
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    if (qobject_cast<QTextTable*>(frame) != nullptr) ++n;
  }
  return n;
}

QList<QTextTable*> TablesOf(const QTextDocument& doc) {
  QList<QTextTable*> tables;
  for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
    if (auto* t = qobject_cast<QTextTable*>(frame)) tables << t;
  }
  return tables;
}

QString CellText(QTextTable* table, int row, int column) {
  QTextCursor cursor = table->cellAt(row, column).firstCursorPosition();
  cursor.setPosition(table->cellAt(row, column).lastCursorPosition().position(), QTextCursor::KeepAnchor);
  return cursor.selectedText();
}

bool Inked(QTextDocument& doc) {
  doc.setTextWidth(900);
  QImage image(900, 700, QImage::Format_RGB32);
  image.fill(Qt::white);
  {
    QPainter painter(&image);
    doc.drawContents(&painter, QRectF(0, 0, 900, 700));
  }
  for (int y = 0; y < image.height(); ++y) {
    for (int x = 0; x < image.width(); ++x) {
      if (qGray(image.pixel(x, y)) < 128) return true;
    }
  }
  return false;
}

}  // namespace

class ReportHtmlTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void GoldenPagesLoadAndRender_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("tables");
    QTest::addColumn<QString>("heading");
    QTest::addColumn<QString>("row");
    QTest::newRow("ranks") << "ranks_rr.htm" << 1 << "Ranks"
                           << "José Núñez & Zoë Ångström";
    QTest::newRow("match scores") << "matchscores_rr.htm" << 1 << "Match Scores"
                                  << "TABLE 1";
    QTest::newRow("history") << "history_rr.htm" << 3 << "History"
                             << "Zoë Ångström";
    QTest::newRow("opponents") << "opponents_rr.htm" << 1 << "Riverside BC Round Robin 13/12/2026"
                               << "OPPONENTS";
    // Travellers: the layout of boards (no assigned scores: no table).
    QTest::newRow("travellers") << "travellers_rr.htm" << 1 << "Travellers" << "4S+1";
    QTest::newRow("travellers with hands") << "travellers_rr_hands.htm" << 1 << "Travellers"
                                           << "AKQJT98765432";
    QTest::newRow("frequencies") << "frequencies_rr.htm" << 1 << "Frequency Chart" << "Board 3";
    QTest::newRow("table scores") << "tablescores_rr.htm" << 1 << "Table Scores" << "TABLE 1";
    // Check slips: each row of slips is a table of its own.
    QTest::newRow("check slips") << "checkslips_rr.htm" << 3 << "CheckSlips"
                                 << "MATCH 2 A TABLE 2 EW 3 JOSÉ NÚÑEZ & ZOË ÅNGSTRÖM";
    QTest::newRow("movement") << "movement_rr.htm" << 1 << "Movement" << "9-10";
    QTest::newRow("line-up") << "lineup_rr.htm" << 1 << "LineUp" << "A Section Round 2";
    QTest::newRow("assignments") << "assigns_rr.htm" << 1 << "Assignments" << "José Núñez & Zoë Ångström";
    // The scrolling page: the list inside a marquee, no title.
    QTest::newRow("assignments marquee") << "assigns_rr_marquee.htm" << 1 << "ROUND 2 ASSIGNMENTS"
                                         << "Ida Grey & Jo Stone";
    // Club print and the results page: the ranks, the travellers' layout and
    // the match tables of one page, the last after the ranks' page end.
    QTest::newRow("club print") << "clubprint_rr.htm" << 3 << "Rankings after Round 2" << "TABLE 3";
    QTest::newRow("results") << "results_rr.htm" << 11 << "Rankings - Round 5 awaiting 6 scores" << "TABLE 3";
  }

  void GoldenPagesLoadAndRender() {
    QFETCH(QString, file);
    QFETCH(int, tables);
    QFETCH(QString, heading);
    QFETCH(QString, row);
    QTextDocument doc;
    doc.setHtml(ReadPage(file.toStdString()));
    QCOMPARE(Tables(doc), tables);
    const QString text = doc.toPlainText();
    // The scrolling page of the assignments is the only one without the
    // event's title.
    QCOMPARE(text.contains("Riverside BC Round Robin 13/12/2026"), !file.endsWith("_marquee.htm"));
    QVERIFY2(text.contains(heading), qPrintable(heading));
    QVERIFY2(text.contains(row), qPrintable(row));
    // Every report but the match scores and the board-level ones ends with
    // the footer.
    const bool footer = !file.startsWith("matchscores") && !file.startsWith("travellers") &&
                        !file.startsWith("frequencies") && !file.startsWith("tablescores") &&
                        !file.startsWith("checkslips") && !file.startsWith("movement") &&
                        !file.startsWith("lineup") && !file.startsWith("assigns");
    QCOMPARE(text.contains("(printed 14:22:33 13/12/2026 Tavolark SwissPairs"), footer);
    QVERIFY(Inked(doc));
  }

  // Every HTML page among the golden files, those added later included:
  // it is a whole page, it loads with at least one table holding text, and
  // it renders with ink.
  void EveryGoldenPageLoads() {
    const std::filesystem::path folder = std::filesystem::path(SP_TEST_DATA_DIR) / "reports";
    int pages = 0;
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
      const std::string name = entry.path().filename().string();
      if (entry.path().extension() != ".htm") continue;
      ++pages;
      const QString html = ReadPage(name);
      QVERIFY2(html.startsWith("<!DOCTYPE HTML PUBLIC"), name.c_str());
      QVERIFY2(html.trimmed().endsWith("</BODY></HTML>"), name.c_str());
      QTextDocument doc;
      doc.setHtml(html);
      const QList<QTextTable*> tables = TablesOf(doc);
      QVERIFY2(!tables.isEmpty(), name.c_str());
      QVERIFY2(!doc.toPlainText().trimmed().isEmpty(), name.c_str());
      QVERIFY2(Inked(doc), name.c_str());
    }
    QVERIFY(pages >= 13);
  }

  // The seating reports' cells stay apart: the two slips of a row, a
  // table's pairs and board set, the names, seat and opponent of a pair --
  // on the scrolling page too, whose rows stand inside the marquee.
  void SeatingCellsStandApart_data() {
    QTest::addColumn<QString>("file");
    QTest::addColumn<int>("table");
    QTest::addColumn<int>("rows");
    QTest::addColumn<int>("row");
    QTest::addColumn<int>("column");
    QTest::addColumn<QString>("text");
    QTest::newRow("left slip") << "checkslips_rr.htm" << 0 << 8 << 0 << 0
                               << "MATCH 2 A TABLE 1 NS 6 IDA GREY & JO STONE";
    QTest::newRow("right slip") << "checkslips_rr.htm" << 2 << 8 << 0 << 1
                                << "MATCH 2 A TABLE 3 EW 4 ED BROWN & FLO GREEN";
    // A slip line is one cell: its runs of blanks collapse, as in a browser.
    QTest::newRow("slip scores") << "checkslips_rr.htm" << 1 << 8 << 6 << 1 << "SCR -110 110";
    QTest::newRow("movement set") << "movement_rr.htm" << 0 << 7 << 6 << 2 << "9-10";
    QTest::newRow("line-up names") << "lineup_rr.htm" << 0 << 6 << 4 << 4 << "José Núñez & Zoë Ångström";
    QTest::newRow("assigned seat") << "assigns_rr.htm" << 0 << 10 << 6 << 4 << "EW A 2";
    QTest::newRow("marquee opponent") << "assigns_rr_marquee.htm" << 0 << 9 << 8 << 5 << "v Pair 2";
  }

  void SeatingCellsStandApart() {
    QFETCH(QString, file);
    QFETCH(int, table);
    QFETCH(int, rows);
    QFETCH(int, row);
    QFETCH(int, column);
    QFETCH(QString, text);
    QTextDocument doc;
    doc.setHtml(ReadPage(file.toStdString()));
    const QList<QTextTable*> tables = TablesOf(doc);
    QVERIFY(table < tables.size());
    QCOMPARE(tables[table]->rows(), rows);
    QCOMPARE(CellText(tables[table], row, column), text);
  }

  // A data row's cells stay apart: the tied rank, the pair and the names.
  void RankRowCells() {
    QTextDocument doc;
    doc.setHtml(ReadPage("ranks_rr.htm"));
    QTextTable* table = nullptr;
    for (QTextFrame* frame : doc.rootFrame()->childFrames()) {
      if (auto* t = qobject_cast<QTextTable*>(frame)) table = t;
    }
    QVERIFY(table != nullptr);
    QCOMPARE(table->rows(), 7);  // heading row and six pairs
    auto cell = [&](int r, int c) {
      QTextCursor cursor = table->cellAt(r, c).firstCursorPosition();
      cursor.setPosition(table->cellAt(r, c).lastCursorPosition().position(), QTextCursor::KeepAnchor);
      return cursor.selectedText();
    };
    QCOMPARE(cell(0, 2), QStringLiteral("Names"));
    QCOMPARE(cell(4, 0), QStringLiteral("4"));
    QCOMPARE(cell(4, 1), QStringLiteral("3"));
    QCOMPARE(cell(4, 2), QStringLiteral("José Núñez & Zoë Ångström"));
  }
};

QTEST_MAIN(ReportHtmlTest)
#include "report_html_test.moc"
