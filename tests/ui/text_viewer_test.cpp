// The text viewer follows a report file that is written again, and shows
// it in the font it is given.

#include <QPlainTextEdit>
#include <QtTest>

#include <fstream>

#include "common/atomic_file.h"
#include "support/temp_folder.h"
#include "common/settings_store.h"
#include "ui/common/text_viewer.h"
#include "ui/common/window_size.h"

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

  void OpensAtTheSizeLastGivenOverAScreen() {
    swisspairs::test::TempFolder tmp;
    swisspairs::SettingsStore settings(tmp.path());
    QWidget screen;
    screen.setObjectName(QStringLiteral("frmReports"));
    swisspairs::ui::RememberWindowSize(screen, settings);
    auto* first = new swisspairs::ui::TextViewer(&screen);
    const QSize fitted = first->size();
    first->show();
    first->resize(fitted - QSize(123, 77));
    first->close();
    delete first;
    swisspairs::ui::TextViewer second(&screen);
    QCOMPARE(second.size(), fitted - QSize(123, 77));
    // Without a screen that remembers sizes it opens at its own size.
    swisspairs::ui::TextViewer alone;
    QCOMPARE(alone.size(), fitted);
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
