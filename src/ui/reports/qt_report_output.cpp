#include "ui/reports/qt_report_output.h"

#include <QDesktopServices>
#include <QPageSize>
#include <QPrintPreviewDialog>
#include <QPrinter>
#include <QPrinterInfo>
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
  const QStringList installed = QPrinterInfo::availablePrinterNames();
  if (!printer_name_.isEmpty() && installed.contains(printer_name_)) {
    printer.setPrinterName(printer_name_);
  } else if (installed.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    std::filesystem::path pdf = file;
    printer.setOutputFileName(Path(pdf.replace_extension(".pdf")));
  }
}

int QtReportOutput::LinesPerPage(const KindSettings& kind) {
  QPrinter printer(QPrinter::HighResolution);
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
  QObject::connect(&dialog, &QPrintPreviewDialog::paintRequested, &dialog,
                   [&](QPrinter* p) { PrintTextFile(*p, file, kind, margin); });
  dialog.exec();
}

void QtReportOutput::OpenTextViewer(const std::filesystem::path& file) {
  if (!viewer_) viewer_ = new TextViewer(parent_);
  const KindSettings font = NotePadFont(settings_);
  viewer_->SetFont(QString::fromStdString(font.font), font.size);
  viewer_->Open(file);
  viewer_->show();
  viewer_->raise();
}

void QtReportOutput::OpenBrowser(const std::filesystem::path& file) {
  if (settings_.GetInt("KVD", "Admin", "PC Browser", 1) != 0) {
    QDesktopServices::openUrl(QUrl::fromLocalFile(Path(file)));
    return;
  }
  auto* browser = new QTextBrowser(parent_);
  browser->setObjectName(QStringLiteral("frmBrowser"));
  browser->setWindowFlag(Qt::Window);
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

void QtReportOutput::OpenScroller(const std::filesystem::path& file) { OpenBrowser(file); }

}  // namespace swisspairs::ui
