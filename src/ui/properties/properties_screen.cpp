/*
 * Presents the properties grid as a view over PropertiesController. Clicks, cell moves, keys,
 * edits, clipboard actions and buttons go to the controller, and Refresh then brings the table in
 * line with the controller's rows. Typing is done in one QLineEdit laid over the current cell, but
 * only in columns that PropertiesController::Editable accepts. The GRx column is a tick box,
 * changed by a click or Space and drawn centred by its own delegate. Refresh reuses existing items
 * and writes only changed text or tick state. The refreshing_ and hiding_ flags keep the grid's
 * own signals, and the editor's loss of focus, from feeding back into the controller while the
 * screen itself is moving cells or focus.
 */
#include "ui/properties/properties_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QFileDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QPainter>
#include <QPushButton>
#include <QStyledItemDelegate>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/column_fit.h"
#include "ui/common/grid_window.h"

namespace swisspairs::ui {
namespace {

// Converts with an explicit length, so the view needs no terminating null.
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), static_cast<qsizetype>(s.size())); }

// Draws the "GRx" tick box in the middle of its cell.
class CentredTickDelegate : public QStyledItemDelegate {
 public:
  using QStyledItemDelegate::QStyledItemDelegate;
  // Paints the cell without its usual left-hand check indicator, then draws the indicator
  // separately, centred in the cell and sized by the style's indicator metrics. The box keeps only
  // the cell's enabled flag plus on or off, so selection or focus state does not change its look.
  void paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const override {
    QStyleOptionViewItem cell(option);
    initStyleOption(&cell, index);
    const bool ticked = cell.checkState == Qt::Checked;
    cell.features &= ~QStyleOptionViewItem::HasCheckIndicator;
    const QWidget* widget = option.widget;
    QStyle* style = widget ? widget->style() : QApplication::style();
    style->drawControl(QStyle::CE_ItemViewItem, &cell, painter, widget);
    QStyleOptionViewItem box(option);
    box.rect = QRect(0, 0, style->pixelMetric(QStyle::PM_IndicatorWidth, &option, widget),
                     style->pixelMetric(QStyle::PM_IndicatorHeight, &option, widget));
    box.rect.moveCenter(option.rect.center());
    box.state = (option.state & QStyle::State_Enabled) | (ticked ? QStyle::State_On : QStyle::State_Off);
    style->drawPrimitive(QStyle::PE_IndicatorItemViewItemCheck, &box, painter, widget);
  }
};

// Twips as pixels at the usual 96 dots an inch.
int Pixels(int twips) { return twips / 15; }

}  // namespace

PropertiesScreen::PropertiesScreen(PropertiesController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  setObjectName("frmProperties");
  setWindowTitle("Properties");

  grid_ = new QTableWidget(0, kPropColumns);
  QStringList headings;
  for (std::string_view h : PropertiesHeadings()) headings << Q(h);
  grid_->setHorizontalHeaderLabels(headings);
  QFont bold = grid_->horizontalHeader()->font();
  bold.setBold(true);
  grid_->horizontalHeader()->setFont(bold);
  grid_->verticalHeader()->hide();
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // A contiguous selection is a single rectangle, which Selection turns into corners for Copy and
  // Cut.
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  grid_->installEventFilter(this);
  // The delegate is parented to the grid, which deletes it.
  grid_->setItemDelegateForColumn(kPropGrx, new CentredTickDelegate(grid_));
  editor_ = new QLineEdit(grid_->viewport());
  editor_->hide();
  editor_->installEventFilter(this);

  // Shown on a right-click over the grid; the same three slots are also reached by the standard
  // shortcuts in eventFilter.
  edit_menu_ = new QMenu("Edit", this);
  connect(edit_menu_->addAction("Cut"), &QAction::triggered, this, &PropertiesScreen::cut);
  connect(edit_menu_->addAction("Copy"), &QAction::triggered, this, &PropertiesScreen::copy);
  connect(edit_menu_->addAction("Paste"), &QAction::triggered, this, &PropertiesScreen::paste);
  connect(grid_, &QWidget::customContextMenuRequested, this,
          [this](const QPoint& at) { edit_menu_->popup(grid_->viewport()->mapToGlobal(at)); });

  auto* legend = new QVBoxLayout;
  for (const std::string& line : PropertiesLegend()) legend->addWidget(new QLabel(Q(line)));
  legend->addSpacing(12);
  rank_ = new QCheckBox("+ Masterpoint Rank");
  strat_ = new QCheckBox("+ Player Strat Levels      ");
  // Masterpoint rank names do not exist yet.
  rank_->setEnabled(false);
  legend->addWidget(rank_);
  legend->addWidget(strat_);
  legend->addStretch();

  auto* buttons_right = new QVBoxLayout;
  // Each button is stored under its caption, and the connects below look it up by that caption
  // through button().
  for (const QString c : {"Set Default Strat Levels", "Set Carry-Forward (from XML File)", "Print Properties"}) {
    auto* b = new QPushButton(c);
    b->setObjectName(c);
    buttons_right->addWidget(b);
    buttons_[c] = b;
  }
  legend->addLayout(buttons_right);

  auto* middle = new QHBoxLayout;
  middle->addWidget(grid_, 1);
  middle->addLayout(legend);

  auto* bottom = new QHBoxLayout;
  bottom->addStretch();
  for (const QString c : {"Cancel", "OK"}) {
    auto* b = new QPushButton(c);
    b->setObjectName(c);
    bottom->addWidget(b);
    buttons_[c] = b;
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(middle, 1);
  layout->addLayout(bottom);

  connect(button("Set Default Strat Levels"), &QPushButton::clicked, this, &PropertiesScreen::setStratLevels);
  connect(button("Set Carry-Forward (from XML File)"), &QPushButton::clicked, this, &PropertiesScreen::readXml);
  connect(button("Print Properties"), &QPushButton::clicked, this, &PropertiesScreen::printProperties);
  connect(button("Cancel"), &QPushButton::clicked, this, &PropertiesScreen::cancel);
  connect(button("OK"), &QPushButton::clicked, this, &PropertiesScreen::ok);

  // The controller is opened before caption and ticks are read, and the strat tick is set before
  // its toggle is connected, so the initial value does not call SetStratTick.
  opened_ = controller_.Open();
  setWindowTitle(Q(controller_.caption()));
  rank_->setChecked(controller_.ticks().rank);
  strat_->setChecked(controller_.ticks().strat);
  connect(strat_, &QCheckBox::toggled, this, [this](bool on) { controller_.SetStratTick(on); });
  // A click commits any open edit as kLeave, then passes the cell to ClickCell, which is also what
  // Space sends for the GRx column.
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    if (refreshing_) return;
    if (editor_->isVisible()) FinishEdit(PropertiesKey::kLeave);
    controller_.ClickCell(row, col);
    Refresh();
  });
  // Reports a move made by keyboard or selection through EnterCell; row < 0 means there is no
  // current cell. Refresh's own setCurrentCell is ignored through refreshing_.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int col) {
    if (refreshing_ || row < 0) return;
    if (editor_->isVisible()) FinishEdit(PropertiesKey::kLeave);
    controller_.EnterCell(row, col);
  });

  std::vector<int> minimums;
  // Minimum widths come in twips at 15 a pixel; 1440 twips give 96 pixels, and integer division
  // turns 100 twips into 6.
  for (int twips : PropertiesColumnTwips()) minimums.push_back(Pixels(twips));
  KeepColumnsFitted(*grid_, minimums);
  Refresh();
  // First shown with a screenful of pairs; a remembered size wins later.
  ResizeToFit(*this, *grid_, 16);
}

QPushButton* PropertiesScreen::button(const QString& caption) const {
  auto it = buttons_.find(caption);
  return it == buttons_.end() ? nullptr : it->second;
}

void PropertiesScreen::Refresh() {
  refreshing_ = true;
  const auto& rows = controller_.rows();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const PropertiesRow& row = rows[static_cast<std::size_t>(r)];
    for (int c = 0; c < kPropColumns; ++c) {
      const std::string& text = row[static_cast<std::size_t>(c)];
      // Items are created once per cell and reused afterwards, so flags and alignment are set only
      // at creation.
      QTableWidgetItem* item = grid_->item(r, c);
      if (item == nullptr) {
        item = new QTableWidgetItem;
        item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
        if (c == kPropStr || c == kPropGrx) item->setTextAlignment(Qt::AlignCenter);
        if (c == kPropPair || c == kPropAdj || c == kPropCf) item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter);
        grid_->setItem(r, c, item);
      }
      if (c == kPropGrx) {
        const Qt::CheckState state = text == kGrxTicked ? Qt::Checked : Qt::Unchecked;
        // The check state is written only when it differs, or when the item has no check state
        // yet. A new item holds no CheckStateRole data, so its first Refresh always sets it, and
        // that is what makes the box appear.
        if (item->checkState() != state || !item->data(Qt::CheckStateRole).isValid()) item->setCheckState(state);
      } else if (item->text() != Q(text)) {
        item->setText(Q(text));
      }
    }
  }
  // The current cell is moved and scrolled into view only when it differs from the controller's,
  // so a refresh that does not move the cursor keeps the user's scroll position.
  if (!rows.empty() && (grid_->currentRow() != controller_.current_row() ||
                        grid_->currentColumn() != controller_.current_col())) {
    grid_->setCurrentCell(controller_.current_row(), controller_.current_col());
    grid_->scrollToItem(grid_->currentItem());
  }
  refreshing_ = false;
}

void PropertiesScreen::StartEdit(const QString& text) {
  // An empty grid or a non-editable column never opens the editor.
  if (controller_.rows().empty() || !PropertiesController::Editable(controller_.current_col())) return;
  const QRect rect =
      grid_->visualRect(grid_->model()->index(controller_.current_row(), controller_.current_col()));
  editor_->setGeometry(rect);
  editor_->setText(text);
  editor_->show();
  editor_->setFocus();
}

void PropertiesScreen::HideEditor() {
  // The grid takes the focus first: a focused editor that is hidden hands
  // the focus on, and the grid would take that as a move to the next cell.
  hiding_ = true;
  grid_->setFocus();
  editor_->hide();
  hiding_ = false;
}

void PropertiesScreen::FinishEdit(PropertiesKey key) {
  // hiding_ is true while HideEditor moves the focus, so the editor's FocusOut returns here
  // without committing; that is how Escape and cancel discard the typed text.
  if (!editor_->isVisible() || hiding_) return;
  const std::string text = editor_->text().toStdString();
  HideEditor();
  controller_.EditCell(text, key);
  Refresh();
}

bool PropertiesScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == editor_) {
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: FinishEdit(PropertiesKey::kEnter); return true;
        case Qt::Key_Up: FinishEdit(PropertiesKey::kUp); return true;
        case Qt::Key_Down: FinishEdit(PropertiesKey::kDown); return true;
        case Qt::Key_Escape: HideEditor(); return true;
        default: return false;
      }
    }
    if (watched == grid_) {
      // The standard copy, cut and paste shortcuts go to the same slots as the Edit menu; the
      // comma expression runs the slot and then consumes the key.
      if (key->matches(QKeySequence::Copy)) return copy(), true;
      if (key->matches(QKeySequence::Cut)) return cut(), true;
      if (key->matches(QKeySequence::Paste)) return paste(), true;
      const int col = controller_.current_col();
      // Space on a GRx cell does exactly what a click on it does.
      if (key->key() == Qt::Key_Space && col == kPropGrx) {
        controller_.ClickCell(controller_.current_row(), col);
        Refresh();
        return true;
      }
      // Delete opens the editor empty; the cell changes only if that empty text is committed.
      if (key->key() == Qt::Key_Delete && PropertiesController::Editable(col)) {
        StartEdit(QString());
        return true;
      }
      if (!key->text().isEmpty() && key->text().at(0).isPrint() && PropertiesController::Editable(col)) {
        StartEdit(key->text());
        return true;
      }
    }
  }
  if (watched == editor_ && event->type() == QEvent::FocusOut && editor_->isVisible()) {
    FinishEdit(PropertiesKey::kLeave);
  }
  return QWidget::eventFilter(watched, event);
}

// Returns top, left, bottom, right. With nothing selected it falls back to the single current
// cell, and with several ranges only the first is used. Selecting rows 2 to 4 across columns 1 to
// 3 gives {2, 1, 4, 3}.
std::array<int, 4> PropertiesScreen::Selection() const {
  const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
  if (ranges.isEmpty()) {
    return {controller_.current_row(), controller_.current_col(), controller_.current_row(),
            controller_.current_col()};
  }
  const QTableWidgetSelectionRange& r = ranges.front();
  return {r.topRow(), r.leftColumn(), r.bottomRow(), r.rightColumn()};
}

void PropertiesScreen::copy() {
  if (editor_->isVisible()) FinishEdit(PropertiesKey::kLeave);
  const auto [top, left, bottom, right] = Selection();
  QApplication::clipboard()->setText(QString::fromStdString(controller_.Copy(top, left, bottom, right)));
}

void PropertiesScreen::cut() {
  if (editor_->isVisible()) FinishEdit(PropertiesKey::kLeave);
  const auto [top, left, bottom, right] = Selection();
  QApplication::clipboard()->setText(QString::fromStdString(controller_.Cut(top, left, bottom, right)));
  // Cut also changes the rows, so the grid is refreshed; copy needs no refresh.
  Refresh();
}

void PropertiesScreen::paste() {
  if (editor_->isVisible()) FinishEdit(PropertiesKey::kLeave);
  // Paste returns the size of the pasted block, which is then selected from the current cell. For
  // example, 3 rows by 2 columns pasted at row 5, column 1 select rows 5 to 7, columns 1 to 2.
  const auto [rows, cols] = controller_.Paste(QApplication::clipboard()->text().toStdString());
  Refresh();
  if (rows > 0 && cols > 0) {
    grid_->clearSelection();
    grid_->setRangeSelected(QTableWidgetSelectionRange(controller_.current_row(), controller_.current_col(),
                                                       controller_.current_row() + rows - 1,
                                                       controller_.current_col() + cols - 1),
                            true);
  }
}

void PropertiesScreen::setStratLevels() {
  if (editor_->isVisible()) FinishEdit(PropertiesKey::kLeave);
  QPushButton* b = button("Set Default Strat Levels");
  b->setEnabled(false);
  controller_.SetStratLevels();
  b->setEnabled(true);
  Refresh();
}

void PropertiesScreen::readXml() {
  if (editor_->isVisible()) FinishEdit(PropertiesKey::kLeave);
  if (!controller_.CarryForwardStart()) return;
  const QString folder = QString::fromStdString(controller_.xml_folder().string());
  const QString file =
      chooser_ ? chooser_(folder)
               : QFileDialog::getOpenFileName(this, "Set Carry-Forward", folder, "XML Files (*.xml);;All Files (*)");
  if (file.isEmpty()) return;
  controller_.CarryForwardFile(file.toStdString());
  Refresh();
}

void PropertiesScreen::printProperties() {
  if (editor_->isVisible()) FinishEdit(PropertiesKey::kLeave);
  const GridTable table = controller_.PrintProperties();
  // An empty header list means there is nothing to show, so no window opens.
  if (table.headers.empty()) return;
  auto* window = new GridWindow(table, this, QStringLiteral("Properties"));
  window->setAttribute(Qt::WA_DeleteOnClose);
  // The optional set-up hook can adjust the window before it is first shown.
  if (grid_window_set_up_) grid_window_set_up_(*window);
  window->show();
}

void PropertiesScreen::ok() {
  if (editor_->isVisible()) FinishEdit(PropertiesKey::kLeave);
  if (controller_.Ok() == PropertiesNext::kEventMenu) Q_EMIT eventMenuRequested();
}

void PropertiesScreen::cancel() {
  // Cancel hides the editor without committing its text, then asks the controller whether to
  // return to the event menu.
  if (editor_->isVisible()) HideEditor();
  if (controller_.Cancel() == PropertiesNext::kEventMenu) Q_EMIT eventMenuRequested();
}

}  // namespace swisspairs::ui
