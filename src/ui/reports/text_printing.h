#pragma once
// Printing text reports: lines per page for a report kind's font, size and
// orientation, and printing a text file as the reports are printed (bold,
// the kind's font, the left margin, an 80-dot line starting a new page and
// a full page breaking on its own).

#include <filesystem>

#include "reports/printer_settings.h"

class QPrinter;
class QString;

namespace swisspairs::ui {

// Points `printer` at the installed printer `name` (the system's default
// when empty or not installed), or, when no printer is installed at all, at
// an A4 PDF file `pdf`.
void SetUpPrinterOrPdf(QPrinter& printer, const QString& name, const std::filesystem::path& pdf);

// Sets the printer to the kind's orientation and gives the number of whole
// lines of the kind's bold font that fit the printable height (never less
// than 1).  Whole lines, so the last one never runs off the sheet.
int PrinterLinesPerPage(QPrinter& printer, const KindSettings& kind);

// Prints the text file (Windows-1252) on the printer and ends the
// document; returns the pages printed, or 0 when the file cannot be read or
// the printer cannot start.
int PrintTextFile(QPrinter& printer, const std::filesystem::path& file, const KindSettings& kind,
                  double left_margin_inches);

}  // namespace swisspairs::ui
