// "Set Printer Properties" driven offscreen, and text reports printed to a
// PDF-file printer.

#include <QComboBox>
#include <QLabel>
#include <QPrinter>
#include <QPushButton>
#include <QTabWidget>
#include <QtTest>

#include <cstdlib>
#include <fstream>
#include <string>

#include "reports/paginate.h"
#include "support/temp_folder.h"
#include "ui/reports/printer_settings_screen.h"
#include "ui/reports/text_printing.h"

using namespace swisspairs;

class PrinterSettingsScreenTest : public QObject {
  Q_OBJECT

 private Q_SLOTS:
  // Opens on an empty settings store, so every value on the screen is the A4 fallback. Set A3
  // Defaults changes only the screen's values, and Return writes them.
  void ShowsA4ForMissingKeysAndA3DefaultsAreSavedOnReturn() {
    test::TempFolder tmp;
    SettingsStore store(tmp.path());
    ScriptedPrompter prompter;
    ui::PrinterSettingsScreen screen(store, prompter);
    QCOMPARE(screen.windowTitle(), QStringLiteral("Set Printer Properties"));
    QCOMPARE(screen.size_label(1)->text(), QStringLiteral("10"));  // Match Scores, A4
    QCOMPARE(screen.orientation_box(1)->currentText(), QStringLiteral("Landscape"));
    QCOMPARE(screen.check_box()->currentText(), QStringLiteral("5"));
    QCOMPARE(screen.assigns_box()->currentText(), QStringLiteral("17"));
    // These are just the number of entries each box offers.
    QCOMPARE(screen.check_box()->count(), 21);
    QCOMPARE(screen.assigns_box()->count(), 61);

    // click() emits clicked at once, so no event loop is needed between the steps.
    screen.button(QStringLiteral("Set A3 Defaults"))->click();
    QCOMPARE(screen.size_label(1)->text(), QStringLiteral("11"));
    QCOMPARE(screen.orientation_box(1)->currentText(), QStringLiteral("Portrait"));
    // Row 8 stays Landscape even under the A3 defaults, while row 1 turns Portrait.
    QCOMPARE(screen.orientation_box(8)->currentText(), QStringLiteral("Landscape"));  // Movement 13 / 1
    QCOMPARE(screen.check_box()->currentText(), QStringLiteral("6"));
    QCOMPARE(screen.assigns_box()->currentText(), QStringLiteral("25"));
    // The user turns Ranks to landscape and types a margin, then returns.
    screen.orientation_box(0)->setCurrentIndex(1);
    screen.margin_box()->setCurrentText(QStringLiteral("0.4"));
    screen.button(QStringLiteral("Return to Display Reports"))->click();
    // Return closes the dialog as accepted after writing the settings.
    QCOMPARE(screen.result(), int(QDialog::Accepted));
    QCOMPARE(ReportKindSettings(store, ReportKind::Match), (KindSettings{"Courier New", 11, 0}));
    QCOMPARE(ReportKindSettings(store, ReportKind::Ranks), (KindSettings{"Courier New", 11, 1}));
    QCOMPARE(CheckPerPage(store), 6);
    QCOMPARE(LeftMargin(store), 0.4);
    // Nothing on this path asks a question.
    QVERIFY(prompter.entries().empty());

    screen.resize(screen.sizeHint());
    // The picture is always saved, to the system's temporary folder.
    screen.grab().save(QString::fromStdString((std::filesystem::temp_directory_path() / "printer_settings.png").string()));
  }

  void RestoreQuestionsFontAndColourChoosers() {
    test::TempFolder tmp;
    SettingsStore store(tmp.path());
    store.Save("KVD", "Printer", "HTMTable", "#123456");
    // The prompter is given the answers for the two Restore HTM Colors clicks, No then Yes. The
    // choosers are replaced so that no real dialog opens.
    ScriptedPrompter prompter({Answer::No, Answer::Yes});
    ui::PrinterSettingsScreen screen(store, prompter);
    screen.choose_colour = [](const QString&) { return std::optional<QString>(QStringLiteral("#ABCDEF")); };
    screen.choose_font = [](const QString&, int) {
      return std::optional<std::pair<QString, int>>(std::pair{QStringLiteral("Lucida Console"), 13});
    };
    QCOMPARE(screen.controller().settings().table_colour, std::string("#123456"));
    screen.button(QStringLiteral("Restore HTM Colors"))->click();  // No
    QCOMPARE(screen.controller().settings().table_colour, std::string("#123456"));
    screen.button(QStringLiteral("Restore HTM Colors"))->click();  // Yes
    QCOMPARE(screen.controller().settings().table_colour, std::string("#FFFFFF"));
    QCOMPARE(prompter.Texts().size(), std::size_t{2});
    QCOMPARE(prompter.Texts()[0], std::string("Restore the default HTM Color values?"));

    screen.button(QStringLiteral("HTM Table Row"))->click();
    QCOMPARE(screen.controller().settings().row_colour, std::string("#ABCDEF"));
    // The second font button is found by object name because it has no caption to look it up by.
    // Choosing size 13 updates that row's size label.
    screen.findChild<QPushButton*>(QStringLiteral("setFont2"))->click();
    QCOMPARE(screen.size_label(2)->text(), QStringLiteral("13"));
    screen.button(QStringLiteral("Ranks Font"))->click();
    QCOMPARE(screen.controller().settings().ranks_font, std::string("Lucida Console"));
    // An empty optional stands for a cancelled chooser, so the normal font keeps its Arial value.
    screen.choose_font = [](const QString&, int) { return std::optional<std::pair<QString, int>>(); };  // cancelled
    screen.button(QStringLiteral("Normal Font"))->click();
    QCOMPARE(screen.controller().settings().normal_font, std::string("Arial"));

    // "Restore Fonts": No keeps the chosen ranks font, Yes restores both.
    prompter.PlanAnswers({Answer::No, Answer::Yes});
    screen.button(QStringLiteral("Restore Fonts"))->click();
    QCOMPARE(screen.controller().settings().ranks_font, std::string("Lucida Console"));
    screen.button(QStringLiteral("Restore Fonts"))->click();
    QCOMPARE(screen.controller().settings().ranks_font, std::string("Arial"));
    QCOMPARE(screen.controller().settings().ranks_font_size, 11);
    QCOMPARE(screen.controller().settings().normal_font_size, 10);
    const auto& asked = prompter.entries();
    QCOMPARE(asked.back().text, std::string("Restore the default Font values?"));
    QCOMPARE(asked.back().default_answer, Answer::No);
    // The first and the last question both default to No.
    QCOMPARE(asked.front().default_answer, Answer::No);

    // Picking any index and then restoring must bring the scroll wait back to "20".
    screen.scroll_wait_box()->setCurrentIndex(5);
    screen.button(QStringLiteral("Restore Scroll defaults"))->click();
    QCOMPARE(screen.scroll_wait_box()->currentText(), QStringLiteral("20"));
  }

  // Lines per page from a PDF-file printer, then the printed pages: the
  // page count matches the page plan and pdftotext finds every line.
  void PrintsTextReportsPageByPage() {
    test::TempFolder tmp;
    const auto txt = tmp.path() / "MatchScores12.txt";
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    const QString pdf = QString::fromStdString((tmp.path() / "out.pdf").string());
    printer.setOutputFileName(pdf);
    const KindSettings kind{"Courier New", 11, 0};
    // Lines per page depend on the printer's page and the kind's font. The range only rules out
    // absurd values.
    const int per_page = ui::PrinterLinesPerPage(printer, kind);
    QVERIFY2(per_page > 30 && per_page < 80, qPrintable(QString::number(per_page)));
    std::vector<std::string> lines;
    for (int i = 1; i <= per_page + 5; ++i) lines.push_back("Line " + std::to_string(i));  // one page and a bit
    lines.push_back(std::string(80, '.'));
    lines.push_back("After the mark \xE9");
    lines.push_back(std::string(80, '.'));  // at the end: no blank page
    {
      std::ofstream out(txt, std::ios::binary);
      for (const auto& l : lines) out << l << '\n';
    }
    // Prints with a margin of 0.1 and returns the number of pages printed.
    const int pages = ui::PrintTextFile(printer, txt, kind, 0.1);
    QCOMPARE(pages, 3);
    // The printed page count must equal the page plan that SplitPages makes for the same lines.
    QCOMPARE(pages, int(SplitPages(lines, per_page).size()));
    // The rest of the test needs pdftotext and is skipped when it is missing.
    if (std::system("command -v pdftotext >/dev/null 2>&1") != 0) QSKIP("poppler-utils not installed");
    const std::string text_file = (tmp.path() / "out.txt").string();
    // Paths are single-quoted for the shell; this relies on the temporary paths containing no
    // quote.
    QCOMPARE(std::system(("pdftotext -layout '" + pdf.toStdString() + "' '" + text_file + "'").c_str()), 0);
    std::ifstream in(text_file);
    const std::string text{std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
    // pdftotext ends each page with a form feed, so three feeds mean three printed pages.
    QCOMPARE(std::count(text.begin(), text.end(), '\f'), 3L);
    const auto first_break = text.find('\f');
    QVERIFY(text.find("Line " + std::to_string(per_page) + "\n") < first_break);
    QVERIFY(text.find("Line " + std::to_string(per_page + 1) + "\n") > first_break);
    // The non-ASCII line must come out of the PDF in the encoding checked here, not as a bare
    // byte.
    QVERIFY(text.find("After the mark \xC3\xA9") != std::string::npos);
    QVERIFY(text.find("....") == std::string::npos);
  }
};

QTEST_MAIN(PrinterSettingsScreenTest)
#include "printer_settings_screen_test.moc"
