/*
 * Presents the names-entry screen as a thin view over NamesController. Every click, key and button
 * is passed to the controller, and Refresh, FillLists or FillPlayers then rebuild the widgets from
 * what the controller holds. Pair names are typed into a single QLineEdit laid over the current
 * grid cell. The event filter opens it on a printable key and closes it on Return, Up, Down or
 * focus loss, handing the text and that key to EditCell. The controller is opened in the
 * constructor before anything is read from it.
 */
#include "ui/names/names_screen.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFileDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/column_fit.h"
#include "ui/common/grid_window.h"

namespace swisspairs::ui {
namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Maps the controller's cell colour to a grid background matching the yellow Visitor and cyan
// NonMember legend labels; any other colour shows white.
QColor CellBrush(CellColour c) {
  switch (c) {
    case CellColour::kVisitor: return QColor(Qt::yellow);
    case CellColour::kNonMember: return QColor(Qt::cyan);
    case CellColour::kGreen: return QColor(Qt::green);
    default: return QColor(Qt::white);
  }
}

// Cells are selectable but never edited in place by Qt; all typing goes through the overlaid
// editor.
QTableWidgetItem* Item(const QString& text) {
  auto* item = new QTableWidgetItem(text);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

}  // namespace

NamesScreen::NamesScreen(NamesController& controller, QWidget* parent)
    : QWidget(parent), controller_(controller) {
  setWindowTitle("Enter Names");
  sessions_ = new QComboBox;
  sections_ = new QComboBox;
  grid_ = new QTableWidget(0, 3);
  grid_->setHorizontalHeaderLabels({"No", "Player1", "Player2"});
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  // The filter sees printable keys and Return before the table acts on them.
  grid_->installEventFilter(this);
  // Parented to the viewport, because visualRect returns viewport coordinates, so the editor sits
  // exactly over the cell.
  editor_ = new QLineEdit(grid_->viewport());
  editor_->hide();
  editor_->installEventFilter(this);

  players_ = new QTableWidget(0, 3);
  players_->verticalHeader()->hide();
  players_->setSelectionBehavior(QAbstractItemView::SelectRows);
  players_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  details_ = new QTableWidget(0, 2);
  details_->horizontalHeader()->hide();
  details_->verticalHeader()->hide();
  details_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  partner_ = new QPushButton(kPartnerPrompt);
  partner_->setFlat(true);
  pid_check_ = new QLabel;
  proper_case_ = new QCheckBox("Proper Case");
  az_order_ = new QCheckBox("A-Z order");
  auto* visitor = new QLabel("Visitor");
  visitor->setStyleSheet("background: yellow; padding: 2px");
  auto* non_member = new QLabel("Club NonMember");
  non_member->setStyleSheet("background: cyan; padding: 2px");

  auto* letters = new QGridLayout;
  // Builds 27 buttons, A to Z and then All, in rows of nine; i=26 ("All") lands at row 2, column
  // 8. A letter is passed on as a one-character filter, and All passes an empty string.
  for (int i = 0; i <= 26; ++i) {
    QString caption = i < 26 ? QString(QChar('A' + i)) : QString("All");
    auto* b = new QPushButton(caption);
    // Each button is at least as wide as the text "All" plus 12 pixels, so the letters match the
    // All button.
    b->setMinimumWidth(b->fontMetrics().horizontalAdvance("All") + 12);
    letters->addWidget(b, i / 9, i % 9);
    connect(b, &QPushButton::clicked, this, [this, i] {
      controller_.FillPlayerList(i < 26 ? std::string(1, static_cast<char>('A' + i)) : std::string());
      FillPlayers();
    });
  }

  auto* top = new QHBoxLayout;
  top->addWidget(new QLabel("Session"));
  top->addWidget(sessions_);
  top->addWidget(new QLabel("Section"));
  top->addWidget(sections_);
  top->addStretch();
  top->addWidget(pid_check_);
  top->addWidget(visitor);
  top->addWidget(non_member);

  auto* right = new QVBoxLayout;
  right->addWidget(players_, 3);
  right->addLayout(letters);
  right->addWidget(details_, 2);
  right->addWidget(partner_);

  auto* middle = new QHBoxLayout;
  middle->addWidget(grid_, 3);
  middle->addLayout(right, 2);

  auto* ticks = new QHBoxLayout;
  ticks->addWidget(proper_case_);
  ticks->addWidget(az_order_);
  ticks->addStretch();

  auto* buttons = new QHBoxLayout;
  const QStringList captions = {"Update Player", "Add Visitors to PlayerDB", "Import Names",
                                "Print Names", "Clear Names", "Cancel", "Player Database", "OK"};
  for (const QString& c : captions) {
    auto* b = new QPushButton(c);
    b->setObjectName(c);
    buttons->addWidget(b);
    // Buttons are later found by caption through button(), so each caption is also its key in the
    // connects below.
    buttons_[c] = b;
  }
  // Kept for the player database screen.
  button("Update Player")->setEnabled(false);
  button("Player Database")->setEnabled(false);
  connect(button("Add Visitors to PlayerDB"), &QPushButton::clicked, this, &NamesScreen::addVisitors);
  connect(button("Import Names"), &QPushButton::clicked, this, &NamesScreen::importNames);
  connect(button("Print Names"), &QPushButton::clicked, this, &NamesScreen::printNames);
  connect(button("Clear Names"), &QPushButton::clicked, this, &NamesScreen::clearNames);
  connect(button("Cancel"), &QPushButton::clicked, this, &NamesScreen::cancel);
  connect(button("OK"), &QPushButton::clicked, this, &NamesScreen::ok);

  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addLayout(middle, 1);
  layout->addLayout(ticks);
  layout->addLayout(buttons);

  // Open must run before caption, settings, labels or lists are read from the controller; its
  // result is kept for opened().
  opened_ = controller_.Open();
  setWindowTitle(Q(controller_.caption()));
  proper_case_->setChecked(controller_.names_settings().proper_case);
  az_order_->setChecked(controller_.names_settings().az_order);
  pid_check_->setText(Q(controller_.PidCheckLabel()));
  players_->setHorizontalHeaderLabels({"Forename", "Surname", Q(controller_.NumberHeader())});

  connect(proper_case_, &QCheckBox::toggled, this, [this](bool on) { controller_.SetProperCase(on); });
  connect(az_order_, &QCheckBox::toggled, this, [this](bool on) { controller_.SetAzOrder(on); });
  // A new session or section changes the lists themselves, so both combos are refilled before the
  // grid is rebuilt.
  connect(sessions_, &QComboBox::activated, this, [this](int i) {
    controller_.SelectSession(i);
    FillLists();
    Refresh();
  });
  connect(sections_, &QComboBox::activated, this, [this](int i) {
    controller_.SelectSection(i);
    FillLists();
    Refresh();
  });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int col) {
    // Clicks are ignored while Refresh is rewriting the grid.
    if (refreshing_) return;
    // A pending edit is committed as kLeave before the controller moves, so the typed text lands
    // in the cell it was typed for.
    if (editor_->isVisible()) FinishEdit(EditKey::kLeave);
    controller_.EnterCell(row, col);
    Refresh();
  });
  connect(players_, &QTableWidget::cellClicked, this, [this](int row, int) {
    if (editor_->isVisible()) FinishEdit(EditKey::kLeave);
    const auto& list = controller_.player_list();
    // The clicked row comes from the widget, so it is checked against the controller's current
    // list before indexing.
    if (row < 0 || row >= static_cast<int>(list.size())) return;
    controller_.PickPlayer(list[static_cast<std::size_t>(row)].pid);
    Refresh();
  });
  connect(players_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    controller_.SortPlayerList(column);
    FillPlayers();
  });
  connect(partner_, &QPushButton::clicked, this, [this] {
    controller_.PickPartner();
    Refresh();
  });

  KeepColumnsFitted(*grid_, {0, 180, 180});
  KeepColumnsFitted(*players_);
  KeepColumnsFitted(*details_);
  FillLists();
  FillPlayers();
  Refresh();
  // First shown with a screenful of pairs; a remembered size wins later.
  ResizeToFit(*this, *grid_, 16);
}

QPushButton* NamesScreen::button(const QString& caption) const {
  auto it = buttons_.find(caption);
  return it == buttons_.end() ? nullptr : it->second;
}

void NamesScreen::FillLists() {
  // Both combos are cleared and refilled, then set to the controller's indices. activated fires
  // only on a user choice, so this refill does not re-enter the handlers above.
  sessions_->clear();
  for (int s : controller_.sessions()) sessions_->addItem(QString::number(s));
  sessions_->setCurrentIndex(controller_.session_index());
  sections_->clear();
  for (const auto& name : controller_.SectionNames()) sections_->addItem(Q(name));
  sections_->setCurrentIndex(controller_.section_index());
}

void NamesScreen::FillPlayers() {
  const auto& list = controller_.player_list();
  players_->setRowCount(static_cast<int>(list.size()));
  for (int r = 0; r < static_cast<int>(list.size()); ++r) {
    const auto& p = list[static_cast<std::size_t>(r)];
    players_->setItem(r, 0, Item(Q(p.forename)));
    players_->setItem(r, 1, Item(Q(p.surname)));
    players_->setItem(r, 2, Item(Q(p.number)));
  }
}

// Rebuilds every grid cell with new items from the controller's rows, then selects the current
// cell and redraws the details table and partner caption.
void NamesScreen::Refresh() {
  refreshing_ = true;
  const auto& rows = controller_.rows();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const NamesRow& row = rows[static_cast<std::size_t>(r)];
    grid_->setItem(r, 0, Item(QString::number(row.pair)));
    for (int c = 0; c < 2; ++c) {
      const NamesCell& cell = row.cells[static_cast<std::size_t>(c)];
      auto* item = Item(Q(cell.text));
      item->setBackground(CellBrush(cell.colour));
      item->setForeground(QColor(Qt::black));
      grid_->setItem(r, c + 1, item);
    }
  }
  SelectCurrent();
  const NamesDetails& d = controller_.details();
  const std::vector<std::string> labels = controller_.DetailLabels();
  // The values must be in the same order as DetailLabels. The loop indexes them by the label
  // count, so it relies on there being no more than these eight labels.
  const std::vector<std::string> values = {d.name, d.club_id, d.number, d.county,
                                           d.rank, d.grade, d.strat, d.handicap};
  details_->setRowCount(static_cast<int>(labels.size()));
  for (int r = 0; r < static_cast<int>(labels.size()); ++r) {
    details_->setItem(r, 0, Item(Q(labels[static_cast<std::size_t>(r)])));
    details_->setItem(r, 1, Item(Q(values[static_cast<std::size_t>(r)])));
  }
  partner_->setText(Q(controller_.partner()));
  refreshing_ = false;
}

void NamesScreen::SelectCurrent() {
  // An empty grid has no cell to select.
  if (controller_.rows().empty()) return;
  grid_->setCurrentCell(controller_.current_row(), controller_.current_col());
}

void NamesScreen::StartEdit(const QString& text) {
  // With no rows there is no cell to edit.
  if (controller_.rows().empty()) return;
  QRect rect = grid_->visualRect(grid_->model()->index(controller_.current_row(), controller_.current_col()));
  editor_->setGeometry(rect);
  editor_->setText(text);
  editor_->show();
  editor_->setFocus();
}

void NamesScreen::FinishEdit(EditKey key) {
  // The editor is hidden before EditCell runs, so the FocusOut that hiding may send finds it
  // invisible and does not commit a second time.
  if (!editor_->isVisible()) return;
  const std::string text = editor_->text().toStdString();
  editor_->hide();
  controller_.EditCell(text, key);
  Refresh();
  grid_->setFocus();
}

bool NamesScreen::eventFilter(QObject* watched, QEvent* event) {
  if (event->type() == QEvent::KeyPress) {
    auto* key = static_cast<QKeyEvent*>(event);
    if (watched == editor_) {
      switch (key->key()) {
        case Qt::Key_Return:
        case Qt::Key_Enter: FinishEdit(EditKey::kEnter); return true;
        case Qt::Key_Up: FinishEdit(EditKey::kUp); return true;
        case Qt::Key_Down: FinishEdit(EditKey::kDown); return true;
        case Qt::Key_Escape:
          // Escape drops the typed text without telling the controller.
          editor_->hide();
          grid_->setFocus();
          return true;
        default: return false;
      }
    }
    if (watched == grid_) {
      if (key->key() == Qt::Key_Return || key->key() == Qt::Key_Enter) {
        // Return moves across and then down. From column 1 it goes to column 2 of the same row;
        // from any other column it goes to column 1 of the next row, wrapping to the top. With 10
        // rows, at row 9 column 2 the target is row (9+1)%10 = 0, column 1. max(1, …) keeps the
        // modulus non-zero on an empty grid.
        controller_.EnterCell(controller_.current_col() == 1 ? controller_.current_row()
                                                             : (controller_.current_row() + 1) %
                                                                   std::max<int>(1, static_cast<int>(controller_.rows().size())),
                              controller_.current_col() == 1 ? 2 : 1);
        Refresh();
        return true;
      }
      // A printable key opens the editor with that character as its whole text, so typing replaces
      // the cell's content.
      if (!key->text().isEmpty() && key->text().at(0).isPrint()) {
        StartEdit(key->text());
        return true;
      }
    }
  }
  // Clicking away from the editor commits the text as kLeave; the event still goes on to the base
  // filter.
  if (watched == editor_ && event->type() == QEvent::FocusOut && editor_->isVisible()) {
    FinishEdit(EditKey::kLeave);
  }
  return QWidget::eventFilter(watched, event);
}

void NamesScreen::ok() {
  if (editor_->isVisible()) FinishEdit(EditKey::kLeave);
  // Only a kEventMenu result asks for the event menu; any other result leaves the screen open.
  if (controller_.Ok() == NamesNext::kEventMenu) Q_EMIT eventMenuRequested();
}

void NamesScreen::cancel() {
  // Unlike ok, cancel does not commit an open edit first.
  if (controller_.Cancel() == NamesNext::kEventMenu) Q_EMIT eventMenuRequested();
}

void NamesScreen::clearNames() {
  controller_.ClearNames();
  Refresh();
}

void NamesScreen::importNames() {
  // The controller can decline the import before any dialog opens; an empty file name means the
  // dialog was cancelled.
  if (!controller_.ImportNamesStart()) return;
  QString file = QFileDialog::getOpenFileName(this, "Import Names", Q(controller_.import_folder().string()),
                                              "CSV Files (*.csv);;All Files (*)");
  if (file.isEmpty()) return;
  controller_.ImportNamesFile(file.toStdString());
  Refresh();
}

void NamesScreen::addVisitors() {
  controller_.AddVisitors();
  // Adding visitors changes the player list, so both the list and the grid are redrawn.
  FillPlayers();
  Refresh();
}

void NamesScreen::printNames() {
  // The table is emitted for printing and also shown in a window that deletes itself when closed.
  GridTable table = controller_.PrintNames();
  Q_EMIT printRequested(table);
  auto* window = new GridWindow(table, this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  window->show();
}

}  // namespace swisspairs::ui
