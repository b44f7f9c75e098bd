// The text viewer follows a report file that is written again, and shows
// it in the font it is given.

#include <QPlainTextEdit>
#include <QtTest>

#include <fstream>

#include "common/atomic_file.h"
#include "support/temp_folder.h"
#include "ui/common/text_viewer.h"

class TextViewerTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  void ReloadsARewrittenReport() {
    swisspairs::test::TempFolder tmp;
    const auto file = tmp.path() / "Ranks12.txt";
    swisspairs::WriteFileAtomically(file, std::string_view("first run Caf\xE9\n"));
    swisspairs::ui::TextViewer viewer;
    QVERIFY(viewer.Open(file));
    QCOMPARE(viewer.text(), QStringLiteral("first run Café\n"));
    QCOMPARE(viewer.windowTitle(), QStringLiteral("Ranks12.txt"));
    // Written as a new file renamed over the old one, as reports are saved.
    swisspairs::WriteFileAtomically(file, std::string_view("second run\n"));
    QTRY_COMPARE(viewer.text(), QStringLiteral("second run\n"));
    // And again: the watch survives the rename.
    swisspairs::WriteFileAtomically(file, std::string_view("third run\n"));
    QTRY_COMPARE(viewer.text(), QStringLiteral("third run\n"));
    // A file that goes away leaves the last text shown.
    std::filesystem::remove(file);
    QTest::qWait(200);
    QCOMPARE(viewer.text(), QStringLiteral("third run\n"));
  }

  void UsesTheGivenFont() {
    swisspairs::ui::TextViewer viewer;
    viewer.SetFont(QStringLiteral("Courier New"), 14);
    QCOMPARE(viewer.editor()->font().pointSize(), 14);
    QCOMPARE(viewer.editor()->font().family(), QStringLiteral("Courier New"));
  }
};

QTEST_MAIN(TextViewerTest)
#include "text_viewer_test.moc"
