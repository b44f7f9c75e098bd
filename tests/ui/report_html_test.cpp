// The golden HTML pages of the rank, match-score, history and opponents
// reports load into a QTextDocument with their tables, headings and a
// known row, and render with ink on the page.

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
    QVERIFY2(text.contains("Riverside BC Round Robin 13/12/2026"), qPrintable(text.left(200)));
    QVERIFY2(text.contains(heading), qPrintable(heading));
    QVERIFY2(text.contains(row), qPrintable(row));
    // Every report but the match scores and the board-level ones ends with
    // the footer.
    const bool footer = !file.startsWith("matchscores") && !file.startsWith("travellers") &&
                        !file.startsWith("frequencies") && !file.startsWith("tablescores");
    QCOMPARE(text.contains("(printed 14:22:33 13/12/2026 Tavolark SwissPairs"), footer);
    QVERIFY(Inked(doc));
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
