#pragma once
// The grid print window: shows a GridTable read-only in a table view and
// prints it, with its title and page numbers, over as many pages as needed.
// Screens open it with `new GridWindow(table, parent)` and show() it; it
// deletes itself when closed.
//
// With EnableExport it becomes the grid export window: its buttons write
// the grid as a file and open it, print it as shown, change its font size,
// and a click on the column headings sorts the rows below them (ascending
// and descending in turn).  The headings are the grid's heading row, or,
// under a merged title row, the first data row.

#include <QDialog>
#include <QStandardItemModel>

#include <filesystem>
#include <functional>

#include "common/grid_table.h"
#include "common/prompter.h"
#include "reports/grid_export.h"

class QFont;
class QPrinter;
class QPushButton;
class QTableView;

namespace swisspairs::ui {

class GridWindow : public QDialog {
  Q_OBJECT

 public:
  // `name` is the object name its size is remembered under, when a window
  // above it remembers its own (see RememberWindowSizeLikeOwner).
  explicit GridWindow(const GridTable& table, QWidget* parent = nullptr,
                      const QString& name = QStringLiteral("GridWindow"));

  const GridTable& table() const { return table_; }
  QTableView* view() const { return view_; }
  QStandardItemModel* model() { return &model_; }

  // Called with the button's caption and the file it wrote.
  using ExportOpener = std::function<void(const QString& button, const std::filesystem::path& file)>;

  // Adds the export buttons "CSV File", "Web Table", "Web Text", "Excel
  // File", "Text File" and "PDF", which write the grid into `folder` as the
  // table's file name + ".csv", ".htm", ".txt", ".xls", ".txt" or ".pdf"
  // (Windows-1252, written whole) and hand the file to `open`; "Grid
  // Print"; "+ FontSize" / "- FontSize"; the print button becomes "Printer "
  // and the column headings sort.  A file that cannot be written opens
  // nothing.
  void EnableExport(std::filesystem::path folder, GridHtmlColours colours, ExportOpener open);
  // Writes one export ("CSV File", ...); the written file, or empty on failure.
  std::filesystem::path Export(const QString& button);
  // Who answers "Grid Print"'s question; the window's own message boxes
  // when never set.  Must outlive the window.
  void set_prompter(Prompter* prompter) { prompter_ = prompter; }
  QPushButton* button(const QString& caption) const;

  // Paints the whole grid on the printer, in `font` or the print default;
  // returns the number of pages.
  int PrintTo(QPrinter& printer) const;
  int PrintTo(QPrinter& printer, const QFont& font) const;

  // Sorts the rows below the headings by `column`, the other way from the
  // last sort (ascending first).
  void SortByColumn(int column);

 public Q_SLOTS:
  // Asks for a printer with the print dialog and prints to it.
  void print();
  // "Grid Print": after "LinePrint grid as shown above?" (default No)
  // prints the grid in its current order and font on the printer, or on an
  // A4 PDF in the export folder when none is installed.  Returns the pages
  // printed, 0 when declined.
  int gridPrint();

 private:
  void Fill();

  GridTable table_;
  std::filesystem::path export_folder_;
  GridHtmlColours colours_;
  ExportOpener open_;
  Prompter* prompter_ = nullptr;
  bool sort_descending_ = false;
  QStandardItemModel model_;
  QTableView* view_ = nullptr;
  QPushButton* print_button_ = nullptr;
};

}  // namespace swisspairs::ui
