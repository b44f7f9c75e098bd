// The desktop output channels: lines per page and "Send to Printer" fall
// back to an A4 PDF printer when none is installed; the viewer takes the
// NotePad font.

#include <QPlainTextEdit>
#include <QPrinterInfo>
#include <QPushButton>
#include <QtTest>

#include <cstdlib>
#include <fstream>

#include "reports/paginate.h"
#include "support/temp_folder.h"
#include "ui/common/text_viewer.h"
#include "ui/reports/qt_report_output.h"

using namespace swisspairs;

// Each slot runs on its own widgets and a fresh temporary settings folder, so nothing carries over
// between the two tests.
class QtReportOutputTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Runs only on a machine with no printer, where Print falls back to an A4 PDF that can be
  // checked.
  void PrintsToAnA4PdfWithoutAPrinter() {
    if (!QPrinterInfo::availablePrinterNames().isEmpty()) QSKIP("a printer is installed");
    test::TempFolder tmp;
    SettingsStore store(tmp.path() / "settings");
    QWidget parent;
    QPushButton display;
    // The button handed to the output is the one SetDisplayEnabled turns on and off, as the two
    // checks below show.
    ui::QtReportOutput out(&parent, store, &display);
    out.SetDisplayEnabled(false);
    QVERIFY(!display.isEnabled());
    out.SetDisplayEnabled(true);
    QVERIFY(display.isEnabled());

    const KindSettings kind{"Courier New", 11, 1};
    // The count depends on the font and the page, so only a broad range is asserted; on failure
    // the message shows the actual figure.
    const int per_page = out.LinesPerPage(kind);
    QVERIFY2(per_page > 20 && per_page < 60, qPrintable(QString::number(per_page)));
    const auto txt = tmp.path() / "MatchScores12.txt";
    std::vector<std::string> lines;
    // Twice the page length plus one forces a third page: at 40 lines a page, 81 lines fill two
    // pages and put one line on a third.
    for (int i = 0; i < per_page * 2 + 1; ++i) lines.push_back("line " + std::to_string(i));
    {
      std::ofstream o(txt, std::ios::binary);
      for (const auto& l : lines) o << l << '\n';
    }
    out.Print(txt, kind, 0.1);
    // The PDF is expected beside the text file, under the same name with a .pdf extension.
    const auto pdf = tmp.path() / "MatchScores12.pdf";
    QVERIFY(std::filesystem::exists(pdf));
    // The PDF's existence is already proven; its page count and size need pdfinfo, so the rest is
    // skipped without it.
    if (std::system("command -v pdfinfo >/dev/null 2>&1") != 0) QSKIP("poppler-utils not installed");
    const std::string info_file = (tmp.path() / "info.txt").string();
    QCOMPARE(std::system(("pdfinfo '" + pdf.string() + "' > '" + info_file + "'").c_str()), 0);
    std::ifstream in(info_file);
    const std::string info{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    QVERIFY2(info.find("Pages:           3\n") != std::string::npos, info.c_str());
    // pdfinfo gives the size in points with the long side first; either the decimal or the rounded
    // form is accepted.
    QVERIFY2(info.find("841.89 x 595.276") != std::string::npos || info.find("842 x 595") != std::string::npos,
             info.c_str());
  }

  void ViewerUsesTheNotePadFont() {
    test::TempFolder tmp;
    SettingsStore store(tmp.path() / "settings");
    // The viewer must take its font size, 13, from this saved KVD setting.
    store.Save("KVD", "Printer", "NotePadFontSize", "13");
    QWidget parent;
    ui::QtReportOutput out(&parent, store);
    const auto txt = tmp.path() / "Ranks12.txt";
    std::ofstream(txt) << "1  Ann & Bob\n";
    out.OpenTextViewer(txt);
    // The viewer is found as a child of the parent widget passed to the output.
    auto* viewer = parent.findChild<ui::TextViewer*>();
    QVERIFY(viewer);
    // The ampersand must come back exactly as written in the file.
    QCOMPARE(viewer->text(), QStringLiteral("1  Ann & Bob\n"));
    QCOMPARE(viewer->editor()->font().pointSize(), 13);
  }
};

QTEST_MAIN(QtReportOutputTest)
#include "qt_report_output_test.moc"
