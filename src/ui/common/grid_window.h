#pragma once
// The grid print window: shows a GridTable read-only in a table view and
// prints it, with its title and page numbers, over as many pages as needed.
// Screens open it with `new GridWindow(table, parent)` and show() it; it
// deletes itself when closed.

#include <QDialog>
#include <QStandardItemModel>

#include <filesystem>
#include <functional>

#include "common/grid_table.h"
#include "reports/grid_export.h"

class QPrinter;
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

  // Adds the export buttons "CSV File", "Web Table", "Web Text", "Excel
  // File", "Text File" and "PDF", which write the grid into `folder` as the
  // table's file name + ".csv", ".htm", ".txt", ".xls", ".txt" or ".pdf"
  // (Windows-1252, written whole) and hand the file to `open`, and "+
  // FontSize" / "- FontSize".  A file that cannot be written is reported
  // through `open`'s caller as nothing opened.
  void EnableExport(std::filesystem::path folder, GridHtmlColours colours,
                    std::function<void(const std::filesystem::path&)> open);
  // Writes one export ("CSV File", ...); the written file, or empty on failure.
  std::filesystem::path Export(const QString& button);

  // Paints the whole grid on the printer; returns the number of pages.
  int PrintTo(QPrinter& printer) const;

 public Q_SLOTS:
  // Asks for a printer with the print dialog and prints to it.
  void print();

 private:
  GridTable table_;
  std::filesystem::path export_folder_;
  GridHtmlColours colours_;
  std::function<void(const std::filesystem::path&)> open_;
  QStandardItemModel model_;
  QTableView* view_ = nullptr;
};

}  // namespace swisspairs::ui
