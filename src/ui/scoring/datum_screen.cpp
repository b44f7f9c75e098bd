/*
 * A dialog for typing the NS and EW datum of each board, one session at a time, over a
 * DatumController that holds the rows and does every check. The grid itself is read-only: a key,
 * Enter or a double-click opens a single QLineEdit laid over the current datum cell, and Enter or
 * an arrow key hands its text to the controller's EnterCell. After each change the screen calls
 * Refresh, which rebuilds every grid item from the controller's rows. The session list, Delete
 * key, context menu and buttons each call one controller method and then Refresh. The same file
 * builds the "Victory Point Scale" window from the chart DisplayVPScalesSP returns.
 */
#include "ui/scoring/datum_screen.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QMenu>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "scoring/vp_chart.h"
#include "ui/common/column_fit.h"
#include "ui/common/grid_window.h"

namespace swisspairs::ui {
namespace {

// Least widths of the grid's columns in twips (15 to a pixel), so the datum
// columns leave room to type; wider text widens them.
constexpr int kTwipsPerPixel = 15;
// Board, NS Datum and EW Datum in that order; 1500 twips / 15 gives a 100-pixel least width.
constexpr int kColumnTwips[] = {700, 1500, 1500};
// Rows the grid shows when the window first opens.
constexpr int kFirstShownRows = 16;

// Items are selectable but not editable, so the overlaid editor is the only way to change a datum.
QTableWidgetItem* CentredItem(const std::string& text) {
  auto* item = new QTableWidgetItem(QString::fromStdString(text));
  item->setTextAlignment(Qt::AlignCenter);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

DatumScreen::DatumScreen(EventRecord& master, std::vector<EventRecord*> sections, std::string heading,
                         Prompter& prompter, std::function<void()> save, std::function<void()> reload,
                         QWidget* parent)
    : QDialog(parent),
      controller_(master, std::move(sections), std::move(heading), prompter, std::move(save),
                  std::move(reload)) {
  setObjectName("frmDatum");
  // Open runs before the caption and the session names are read, since both come from the opened
  // controller.
  controller_.Open();
  setWindowTitle(QString::fromStdString(controller_.Caption()));

  sessions_ = new QComboBox(this);
  sessions_->setObjectName("cboSession");
  for (const std::string& name : controller_.SessionNames()) sessions_->addItem(QString::fromStdString(name));
  sessions_->setCurrentIndex(0);

  grid_ = new QTableWidget(this);
  grid_->setObjectName("msgDatum");
  grid_->setColumnCount(3);
  grid_->setHorizontalHeaderLabels({"Board", "NS Datum", "EW Datum"});
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  std::vector<int> minimum_widths;
  for (int twips : kColumnTwips) minimum_widths.push_back(twips / kTwipsPerPixel);
  KeepColumnsFitted(*grid_, std::move(minimum_widths));
  // The filter on the grid and, below, on the editor sends their key presses to eventFilter.
  grid_->installEventFilter(this);

  // The editor is a child of the viewport because visualRect gives cell rectangles in viewport
  // coordinates, so setGeometry puts it exactly over the cell.
  editor_ = new QLineEdit(grid_->viewport());
  editor_->setObjectName("txtEdit");
  editor_->hide();
  editor_->installEventFilter(this);

  auto* negate = new QPushButton("Set EW Datums to Negative NS Datums", this);
  auto* clear = new QPushButton("Clear Displayed Grid Entries", this);
  auto* print = new QPushButton("Print Datums", this);
  auto* ok_button = new QPushButton("OK", this);
  auto* cancel_button = new QPushButton("Cancel", this);
  ok_button->setAutoDefault(false);
  cancel_button->setAutoDefault(false);

  auto* buttons = new QHBoxLayout;
  // With auto-default off, no button becomes the dialog's default and takes the Enter key meant
  // for the editor.
  for (QPushButton* b : {negate, clear, print, ok_button, cancel_button}) {
    b->setAutoDefault(false);
    buttons->addWidget(b);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(sessions_);
  layout->addWidget(grid_);
  layout->addLayout(buttons);

  // Connected after the list is filled, so filling it does not call SelectSession; the controller
  // counts sessions from 1, hence index + 1.
  connect(sessions_, &QComboBox::currentIndexChanged, this, [this](int index) {
    editor_->hide();
    controller_.SelectSession(index + 1);
    Refresh();
  });
  connect(grid_, &QTableWidget::cellDoubleClicked, this, [this] { editCurrentCell(); });
  connect(grid_, &QWidget::customContextMenuRequested, this, &DatumScreen::ShowContextMenu);
  connect(negate, &QPushButton::clicked, this, &DatumScreen::setEwToNegativeNs);
  connect(clear, &QPushButton::clicked, this, &DatumScreen::clearGrid);
  connect(print, &QPushButton::clicked, this, &DatumScreen::printDatums);
  connect(ok_button, &QPushButton::clicked, this, &DatumScreen::ok);
  connect(cancel_button, &QPushButton::clicked, this, &DatumScreen::cancel);
  Refresh();
  // The cursor starts on the first board's NS datum rather than on the board number.
  if (grid_->rowCount() > 0) grid_->setCurrentCell(0, 1);
  ResizeToFit(*this, *grid_, kFirstShownRows);
}

void DatumScreen::Refresh() {
  const auto& rows = controller_.rows();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    grid_->setItem(r, 0, CentredItem(std::to_string(rows[r].board)));
    grid_->setItem(r, 1, CentredItem(rows[r].ns));
    grid_->setItem(r, 2, CentredItem(rows[r].ew));
  }
}

// Every column but 2, the Board column included, counts as NS.
DatumColumn DatumScreen::CurrentColumn() const {
  return grid_->currentColumn() == 2 ? DatumColumn::kEW : DatumColumn::kNS;
}

void DatumScreen::editCurrentCell(const QString& text) {
  int row = grid_->currentRow();
  if (row < 0) return;
  // Same mapping as CurrentColumn: starting an edit from the Board column edits the NS datum.
  int column = grid_->currentColumn() == 2 ? 2 : 1;
  edit_row_ = row;
  edit_column_ = column;
  editor_->setGeometry(grid_->visualRect(grid_->model()->index(row, column)));
  // A null `text` opens the editor on the cell's present value; a typed first character replaces
  // it so the entry starts fresh.
  editor_->setText(text.isNull() ? grid_->item(row, column)->text() : text);
  editor_->show();
  editor_->setFocus();
}

void DatumScreen::CommitEditor() {
  if (!editor_->isVisible() || edit_row_ < 0) return;
  const DatumColumn column = edit_column_ == 2 ? DatumColumn::kEW : DatumColumn::kNS;
  // When the controller refuses the entry the editor stays open with its text, so the user can
  // correct it.
  if (!controller_.EnterCell(edit_row_, column, editor_->text().toStdString())) return;
  editor_->hide();
  Refresh();
  // The row to land on comes from the controller's current_row, so the cursor follows wherever the
  // controller moved it after the entry.
  grid_->setCurrentCell(controller_.current_row(), edit_column_);
  grid_->setFocus();
}

bool DatumScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() != QEvent::KeyPress) return QDialog::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  if (watched == editor_) {
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter:
      case Qt::Key_Up:
      case Qt::Key_Down:
        CommitEditor();
        return true;
      // Escape drops the typed text without telling the controller; the cell keeps its stored
      // value.
      case Qt::Key_Escape:
        editor_->hide();
        grid_->setFocus();
        return true;
      default:
        // Other keys return false so the QLineEdit handles them as normal typing.
        return false;
    }
  }
  if (watched == grid_) {
    if (key->key() == Qt::Key_Delete) {
      const int row = grid_->currentRow();
      controller_.ClearCell(row, CurrentColumn());
      Refresh();
      return true;
    }
    if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
      editCurrentCell();
      return true;
    }
    const QString text = key->text();
    // A printable key on the grid opens the editor seeded with that character, so typing a datum
    // starts the entry straight away.
    if (!text.isEmpty() && text.at(0).isPrint()) {
      editCurrentCell(text);
      return true;
    }
  }
  return QDialog::eventFilter(watched, event);
}

void DatumScreen::ShowContextMenu(const QPoint& pos) {
  QMenu menu(this);
  QAction* cut = menu.addAction("Cut");
  QAction* copy = menu.addAction("Copy");
  QAction* paste = menu.addAction("Paste");
  // exec blocks until the menu closes and returns null when nothing was chosen; the click position
  // is in viewport coordinates, hence the mapping to global.
  QAction* chosen = menu.exec(grid_->viewport()->mapToGlobal(pos));
  const int row = grid_->currentRow();
  if (chosen == nullptr || row < 0) return;
  QTableWidgetItem* item = grid_->currentItem();
  if (chosen == cut || chosen == copy) {
    // Cut and Copy put the current item's shown text on the clipboard, or an empty text when there
    // is no current item.
    QApplication::clipboard()->setText(item ? item->text() : QString());
    if (chosen == cut) controller_.ClearCell(row, CurrentColumn());
  } else if (chosen == paste) {
    // Pasted text goes through EnterCell like typed text, so the controller's checks apply to it
    // too.
    controller_.EnterCell(row, CurrentColumn(), QApplication::clipboard()->text().toStdString());
  }
  Refresh();
}

void DatumScreen::setEwToNegativeNs() {
  controller_.SetEwToNegativeNs();
  Refresh();
}

void DatumScreen::clearGrid() {
  controller_.ClearGrid();
  Refresh();
}

void DatumScreen::printDatums() {
  auto* window = new GridWindow(controller_.PrintTable(), this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The set-up hook, when one is set, runs before show so the window appears already configured.
  if (grid_window_set_up_) grid_window_set_up_(*window);
  window->show();
}

void DatumScreen::ok() {
  // An open edit is committed first, so text still in the editor reaches the controller before Ok
  // stores the datums.
  CommitEditor();
  controller_.Ok();
  Q_EMIT datumsStored();
  accept();
}

void DatumScreen::cancel() {
  // The dialog closes only when the controller's Cancel returns true; otherwise it stays open.
  if (controller_.Cancel()) QDialog::reject();
}

// Closing by the title bar or Escape on the dialog goes through cancel, so the same check applies
// as for the button.
void DatumScreen::reject() { cancel(); }

QDialog* OpenVPScaleWindow(int method, int scale_code, int boards_per_match, int top, QWidget* parent) {
  const VPScaleChart chart = DisplayVPScalesSP(method, scale_code, boards_per_match, top);
  GridTable table;
  table.title = "Victory Point Scale";
  table.file_name = "VPScale";
  table.headers = {"", ""};
  if (!chart.message.empty()) {
    // A message from the chart, when there is one, is the first row of the table.
    table.rows.push_back({chart.message, ""});
  }
  for (const VPChartSection& section : chart.sections) {
    // Each section adds its heading lines, its two column captions, its rows and a blank separator
    // row.
    for (const std::string& line : section.heading) table.rows.push_back({line, ""});
    table.rows.push_back({section.columns[0], section.columns[1]});
    for (const auto& row : section.rows) table.rows.push_back({row[0], row[1]});
    table.rows.push_back({"", ""});
  }
  // The separator after the last section is dropped, so the table does not end on a blank row.
  if (!table.rows.empty() && table.rows.back() == std::vector<std::string>{"", ""}) table.rows.pop_back();
  auto* window = new GridWindow(table, parent, QStringLiteral("frmVPScale"));
  window->setWindowTitle("Victory Point Scale");
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
  return window;
}

}  // namespace swisspairs::ui
