#pragma once
// Grid columns as wide as their header and their widest cell at the view's
// current font, so no text is cut whatever the desktop's font and style.
// Usage: KeepColumnsFitted(view, {minimum pixels per column...}) once after
// creating any QTableView/QTableWidget; it fits now and again on every change.

#include <QSize>
#include <vector>

class QTableView;
class QWidget;

namespace swisspairs::ui {

// Width in pixels that shows the header and every cell of `column` whole
// (the view's delegate measures each cell, so fonts, icons and margins
// count).  0 for a column outside the model.
int FittedColumnWidth(const QTableView& view, int column);

// Sets every shown column to its fitted width, or to `minimum_widths[c]`
// pixels when that is wider; columns without a minimum just fit.  The user
// may still drag a column wider or narrower afterwards.
void FitColumns(QTableView& view, const std::vector<int>& minimum_widths = {});

// Makes the view's rows one line of text high at its current font, with
// room for a cell editor.
void FitRowHeight(QTableView& view);

// FitRowHeight and FitColumns now, and again (once, after the current batch of changes) every
// time the model's rows, cells or headers change, the model is replaced or the
// view's font changes.  The fitting lives as long as the view.
void KeepColumnsFitted(QTableView& view, std::vector<int> minimum_widths = {});

// The size at which `view` shows all its shown columns and `rows` rows
// without scrolling: columns, row header, frame and a vertical scroll bar.
QSize FittedViewSize(const QTableView& view, int rows);

// Gives `window` its laid-out size with `view` at FittedViewSize(view, rows),
// kept inside the available area of the window's screen.  For a screen's
// first showing, before any remembered size is applied.
void ResizeToFit(QWidget& window, QTableView& view, int rows);

}  // namespace swisspairs::ui
