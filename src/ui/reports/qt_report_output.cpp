/*
 * Implements the report screen's output channels with Qt. Printing, preview and page measuring all
 * set up their QPrinter through SetUpPrinter, which passes along the chosen printer name and a
 * .pdf path beside the file. The text viewer is created once and reused while it exists. HTML
 * opens either in the desktop's browser or in an in-process QTextBrowser, depending on a stored
 * setting.
 */
#include "ui/reports/qt_report_output.h"

#include <QDesktopServices>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QTextBrowser>
#include <QUrl>

#include "ui/common/text_viewer.h"
#include "ui/common/window_size.h"
#include "ui/reports/text_printing.h"

namespace swisspairs::ui {
namespace {

QString Path(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

}  // namespace

QtReportOutput::QtReportOutput(QWidget* parent, const SettingsStore& settings, QWidget* display)
    : parent_(parent), settings_(settings), display_(display) {}

void QtReportOutput::SetDisplayEnabled(bool enabled) {
  if (display_) display_->setEnabled(enabled);
}

void QtReportOutput::SetUpPrinter(QPrinter& printer, const std::filesystem::path& file) const {
  // Copies the path so replace_extension leaves the caller's file alone; e.g. reports/ranks.txt
  // gives reports/ranks.pdf.
  std::filesystem::path pdf = file;
  SetUpPrinterOrPdf(printer, printer_name_, pdf.replace_extension(".pdf"));
}

int QtReportOutput::LinesPerPage(const KindSettings& kind) {
  QPrinter printer(QPrinter::HighResolution);
  // LinesPerPage has no report file, so a name in the temporary folder is passed instead.
  SetUpPrinter(printer, std::filesystem::temp_directory_path() / "lines.txt");
  return PrinterLinesPerPage(printer, kind);
}

void QtReportOutput::Print(const std::filesystem::path& file, const KindSettings& kind, double left_margin) {
  // "Send to Printer" prints at once, without a dialog.
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, file);
  printer.setDocName(Path(file.filename()));
  PrintTextFile(printer, file, kind, left_margin);
}

void QtReportOutput::Preview(const std::filesystem::path& file, const KindSettings& kind) {
  QPrinter printer(QPrinter::HighResolution);
  SetUpPrinter(printer, file);
  QPrintPreviewDialog dialog(&printer, parent_);
  dialog.setWindowTitle(QStringLiteral("Printer Preview (Dotted Lines = User Page Breaks) - ") + Path(file.filename()));
  const double margin = LeftMargin(settings_);
  // Capturing by reference holds because exec() blocks until the dialog closes; the margin comes
  // from the settings here, while Print is handed one.
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&](QPrinter* p) { PrintTextFile(*p, file, kind, margin); });
  dialog.exec();
}

void QtReportOutput::OpenTextViewer(const std::filesystem::path& file) {
  OpenTextViewer(file, NotePadFont(settings_).size);
}

void QtReportOutput::OpenTextViewer(const std::filesystem::path& file, int point_size) {
  // QPointer becomes null once the viewer is deleted, so a destroyed viewer is recreated on the
  // next call.
  if (!viewer_) viewer_ = new TextViewer(parent_);
  viewer_->SetFont(QString::fromStdString(NotePadFont(settings_).font), point_size);
  viewer_->Open(file);
  viewer_->show();
  viewer_->raise();
}

void QtReportOutput::OpenBrowser(const std::filesystem::path& file) {
  // The setting defaults to 1, so with no stored value files go to the system browser.
  if (settings_.GetInt("KVD", "Admin", "PC Browser", 1) != 0) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(Path(file)));
    return;
  }
  auto* browser = new QTextBrowser(parent_);
  browser->setObjectName(QStringLiteral("frmBrowser"));
  browser->setWindowFlag(Qt::Window);
  // Each call makes a new top-level browser window that deletes itself when closed.
  browser->setAttribute(Qt::WA_DeleteOnClose);
  browser->setWindowTitle(Path(file.filename()));
  browser->setSource(QUrl::fromLocalFile(Path(file)));
  browser->resize(900, 640);
  RememberWindowSizeLikeOwner(*browser);
  browser->show();
}

void QtReportOutput::OpenAssociated(const std::filesystem::path& file) {
  QDesktopServices::openUrl(QUrl::fromLocalFile(Path(file)));
}

// The scroller takes the same route as the browser.
void QtReportOutput::OpenScroller(const std::filesystem::path& file) { OpenBrowser(file); }

}  // namespace swisspairs::ui
