/*
 * Prints text reports on a printer, or on an A4 PDF when no printer is installed. PrintTextFile
 * reads the file's lines, asks PrinterLinesPerPage how many fit (which also sets the page
 * orientation), splits them with SplitPages, and draws each page line by line from the top of the
 * printable area. ReportFont builds the font used both for measuring and for drawing, so the line
 * count matches what is printed.
 */
#include "ui/reports/text_printing.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPageLayout>
#include <QPainter>
#include <QPageSize>
#include <QPrinter>
#include <QPrinterInfo>

#include <algorithm>
#include <cmath>

#include "common/text_codec.h"
#include "reports/paginate.h"

namespace swisspairs::ui {
namespace {

// The point size is raised to at least 1, so a zero or negative size in the settings still gives a
// usable font.
QFont ReportFont(const KindSettings& kind) {
  QFont font(QString::fromStdString(kind.font));
  font.setStyleHint(QFont::TypeWriter);
  font.setFixedPitch(true);
  font.setPointSizeF(std::max(kind.size, 1));
  font.setBold(true);
  return font;
}

void SetOrientation(QPrinter& printer, const KindSettings& kind) {
  printer.setPageOrientation(kind.landscape() ? QPageLayout::Landscape : QPageLayout::Portrait);
}

}  // namespace

// When `name` is given but not installed and some printer does exist, neither branch runs and the
// printer keeps the one Qt picked by default.
void SetUpPrinterOrPdf(QPrinter& printer, const QString& name, const std::filesystem::path& pdf) {
  const QStringList installed = QPrinterInfo::availablePrinterNames();
  if (!name.isEmpty() && installed.contains(name)) {
    printer.setPrinterName(name);
  } else if (installed.isEmpty()) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setPageSize(QPageSize(QPageSize::A4));
    printer.setOutputFileName(QString::fromStdString(pdf.string()));
  }
}

int PrinterLinesPerPage(QPrinter& printer, const KindSettings& kind) {
  // Orientation is set before measuring because the printable height read below depends on it.
  SetOrientation(printer, kind);
  const QFontMetricsF metrics(ReportFont(kind), &printer);
  const double height = printer.pageRect(QPrinter::DevicePixel).height();
  const double spacing = metrics.lineSpacing();
  if (spacing <= 0) return 1;
  // Only whole lines count: a 1000-pixel page with 48.5-pixel spacing gives floor(20.6) = 20
  // lines.
  return std::max(1, static_cast<int>(std::floor(height / spacing)));
}

int PrintTextFile(QPrinter& printer, const std::filesystem::path& file, const KindSettings& kind,
                  double left_margin_inches) {
  std::vector<std::string> lines;
  // A file that cannot be read ends the call with 0, the same result as a printer that will not
  // begin.
  try {
    lines = ReadTextLines(file);
  } catch (const std::exception&) {
    return 0;
  }
  const int per_page = PrinterLinesPerPage(printer, kind);
  const auto pages = SplitPages(lines, per_page);
  QPainter painter;
  if (!painter.begin(&printer)) return 0;
  const QFont font = ReportFont(kind);
  painter.setFont(font);
  const QFontMetricsF metrics(font, &printer);
  // The margin is held to 0–2 inches and turned into device pixels, e.g. 0.5 inch at 600 dpi
  // starts each line at x = 300.
  const double x = std::clamp(left_margin_inches, 0.0, 2.0) * printer.resolution();
  for (std::size_t p = 0; p < pages.size(); ++p) {
    if (p > 0) printer.newPage();
    // drawText places text by its baseline, so starting at the ascent puts the top of the first
    // line at the top of the printable area.
    double y = metrics.ascent();
    for (const auto& line : pages[p]) {
      painter.drawText(QPointF(x, y), QString::fromStdString(Cp1252ToUtf8(line)));
      y += metrics.lineSpacing();
    }
  }
  painter.end();
  return static_cast<int>(pages.size());
}

}  // namespace swisspairs::ui
