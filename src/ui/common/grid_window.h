#pragma once
// The grid print window: shows a GridTable read-only in a table view and
// prints it, with its title and page numbers, over as many pages as needed.
// Screens open it with `new GridWindow(table, parent)` and show() it; it
// deletes itself when closed.

#include <QDialog>
#include <QStandardItemModel>

#include "common/grid_table.h"

class QPrinter;
class QTableView;

namespace swisspairs::ui {

class GridWindow : public QDialog {
  Q_OBJECT

 public:
  explicit GridWindow(const GridTable& table, QWidget* parent = nullptr);

  const GridTable& table() const { return table_; }
  QTableView* view() const { return view_; }
  QStandardItemModel* model() { return &model_; }

  // Paints the whole grid on the printer; returns the number of pages.
  int PrintTo(QPrinter& printer) const;

 public slots:
  // Asks for a printer with the print dialog and prints to it.
  void print();

 private:
  GridTable table_;
  QStandardItemModel model_;
  QTableView* view_ = nullptr;
};

}  // namespace swisspairs::ui
