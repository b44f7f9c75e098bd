/*
 * Builds the three-tab Assignments screen (the assignments grid with draw options, sitters,
 * missing pairs) over an AssignmentsController held by reference. Most user actions run the
 * matching controller call inside Guard, which passes it to GuardOperation with a procedure name;
 * the widgets are then refilled from the controller. Refresh redoes everything, while FillGrid,
 * FillLists and FillSitterGrids each redo one part. The filling_ flag is set while widgets are
 * filled, so the toggled and cell-change signals this causes are not sent back to the controller.
 * Grid key presses and the Edit menu drive cell edits, and the print buttons open grid windows or
 * call handlers the caller sets.
 */
#include "ui/draw/assignments_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QClipboard>
#include <QComboBox>
#include <QFontDatabase>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QListWidget>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QTabWidget>
#include <QTableWidget>
#include <QVBoxLayout>

#include "common/error_report.h"
#include "common/text_codec.h"
#include "ui/common/column_fit.h"
#include "ui/common/grid_window.h"
#include "ui/common/text_viewer.h"

namespace swisspairs::ui {
namespace {

// fromStdString reads the std::string as UTF-8.
QString Q(const std::string& text) { return QString::fromStdString(text); }

// The label column of the grid.
const QColor kLabelColour(192, 224, 255);

// Cells are enabled and selectable but not editable, so typed keys reach eventFilter rather than a
// cell editor. Label cells get the label column colour.
QTableWidgetItem* Cell(const std::string& text, bool label = false) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setFlags(Qt::ItemIsEnabled | Qt::ItemIsSelectable);
  if (label) item->setBackground(kLabelColour);
  return item;
}

// The column count comes from the headers. Editing is switched off and the row numbers hidden.
QTableWidget* MakeGrid(const char* name, const QStringList& headers, QWidget* parent) {
  auto* grid = new QTableWidget(0, static_cast<int>(headers.size()), parent);
  grid->setObjectName(name);
  grid->setHorizontalHeaderLabels(headers);
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid->verticalHeader()->hide();
  return grid;
}

// autoDefault is off, so Enter in the grid is not taken by a default button.
QPushButton* MakeButton(const char* name, const QString& caption, QWidget* parent) {
  auto* button = new QPushButton(caption, parent);
  button->setObjectName(name);
  button->setAutoDefault(false);
  return button;
}

}  // namespace

AssignmentsScreen::AssignmentsScreen(AssignmentsController& controller, Prompter& prompter, QWidget* parent)
    : QWidget(parent), controller_(controller), prompter_(prompter) {
  setObjectName("frmAssign");
  setWindowTitle("Assignments");
  // Used by the grid and lists whose texts are lined up with spaces.
  const QFont fixed = QFontDatabase::systemFont(QFontDatabase::FixedFont);

  // --- Assignments tab.
  auto* assign_tab = new QWidget(this);
  current_ = new QRadioButton("Current Round", assign_tab);
  current_->setObjectName("optCurrentRound");
  arrears_ = new QRadioButton("Round In Arrears", assign_tab);
  arrears_->setObjectName("optRoundInArrears");
  across_ = new QRadioButton("Across the Field", assign_tab);
  across_->setObjectName("optAcrossField");
  within_ = new QRadioButton("Within Sections", assign_tab);
  within_->setObjectName("optInSection");
  allow_triple_ = new QCheckBox("Allow Triple ", assign_tab);
  allow_triple_->setObjectName("chkAllowTriple");
  triples_ = new QCheckBox("Allow Pairs in Triple more than once", assign_tab);
  triples_->setObjectName("chkTriples");
  sitters_in_triple_ = new QCheckBox("Allow Sitters to play in a Triple", assign_tab);
  sitters_in_triple_->setObjectName("chkSitters");
  unfix_top_ = new QCheckBox("Remove Top 3 Match Fix", assign_tab);
  unfix_top_->setObjectName("chkUnFixTop");
  danish_ = new QCheckBox("Danish", assign_tab);
  danish_->setObjectName("chkDanish");
  draw_ = MakeButton("cmdDraw", "Do Round 1 Draw", assign_tab);
  draw_selected_ = MakeButton("cmdDrawNextRound", "Do Selected Round Draw", assign_tab);
  state_ = new QLabel(assign_tab);
  state_->setObjectName("lblState");
  pairs_ = new QLabel(assign_tab);
  pairs_->setObjectName("lblPairs");
  last_complete_ = new QLabel(assign_tab);
  last_complete_->setObjectName("lblLastComplete");
  rounds_count_ = new QLabel(assign_tab);
  rounds_count_->setObjectName("lblRounds");
  last_assigned_ = new QLabel(assign_tab);
  last_assigned_->setObjectName("lblLastAssigned");
  rounds_ = new QComboBox(assign_tab);
  rounds_->setObjectName("cboInRound");
  grid_ = MakeGrid("msgAssigns", {"TABLE", "NS", "EW"}, assign_tab);
  // Labels are padded with spaces to line up the triple marks.
  grid_->setFont(fixed);
  KeepColumnsFitted(*grid_, {0, 2 * grid_->fontMetrics().horizontalAdvance("00000"),
                             2 * grid_->fontMetrics().horizontalAdvance("00000")});
  // One block at a time; Selection reads it as the first range.
  grid_->setSelectionMode(QAbstractItemView::ContiguousSelection);
  // Right-click opens ShowEditMenu rather than a default menu.
  grid_->setContextMenuPolicy(Qt::CustomContextMenu);
  // Routes grid key presses to eventFilter, which turns them into controller edits.
  grid_->installEventFilter(this);
  auto* change = MakeButton("cmdChangeAssigns", "Set Manual Assignments", assign_tab);
  auto* print = MakeButton("cmdPrintAssigns", "Print above Assignments", assign_tab);
  print_all_ = MakeButton("cmdPrintAll", "Print All Assignments", assign_tab);
  print_ranks_ = MakeButton("cmdPrintRanks", "Print Ranks at Selected Round", assign_tab);
  // They stay disabled until SetPrintAllHandler or SetPrintRanksHandler gives them something to
  // do.
  print_all_->setEnabled(false);
  print_ranks_->setEnabled(false);

  auto* timing = new QGroupBox(assign_tab);
  auto* timing_layout = new QVBoxLayout(timing);
  timing_layout->addWidget(current_);
  timing_layout->addWidget(arrears_);
  auto* method = new QGroupBox(assign_tab);
  auto* method_layout = new QVBoxLayout(method);
  method_layout->addWidget(across_);
  method_layout->addWidget(within_);
  auto* figures = new QGridLayout;
  figures->addWidget(new QLabel("Number Of Pairs", assign_tab), 0, 0);
  figures->addWidget(pairs_, 0, 1);
  figures->addWidget(new QLabel("Last Complete Round", assign_tab), 1, 0);
  figures->addWidget(last_complete_, 1, 1);
  figures->addWidget(new QLabel("Number of Rounds", assign_tab), 2, 0);
  figures->addWidget(rounds_count_, 2, 1);
  figures->addWidget(new QLabel("Last Assigned Round", assign_tab), 3, 0);
  figures->addWidget(last_assigned_, 3, 1);
  auto* side = new QVBoxLayout;
  side->addWidget(timing);
  side->addWidget(method);
  for (QCheckBox* box : {allow_triple_, triples_, sitters_in_triple_, unfix_top_, danish_}) side->addWidget(box);
  side->addWidget(draw_);
  side->addWidget(draw_selected_);
  side->addWidget(state_);
  side->addLayout(figures);
  side->addStretch(1);
  auto* round_row = new QHBoxLayout;
  round_row->addWidget(new QLabel("Round", assign_tab));
  round_row->addWidget(rounds_, 1);
  auto* grid_side = new QVBoxLayout;
  grid_side->addLayout(round_row);
  grid_side->addWidget(grid_, 1);
  for (QPushButton* b : {change, print, print_all_, print_ranks_}) grid_side->addWidget(b);
  // The grid is as wide as its columns; the room left over stays at the right.
  grid_->setSizeAdjustPolicy(QAbstractScrollArea::AdjustToContents);
  // A fixed width with AdjustToContents makes the grid exactly as wide as its columns.
  grid_->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Expanding);
  auto* assign_layout = new QHBoxLayout(assign_tab);
  assign_layout->addLayout(grid_side);
  assign_layout->addLayout(side);
  assign_layout->addStretch(1);

  // --- Sitters tab.
  auto* sitter_tab = new QWidget(this);
  movers_ = MakeGrid("msgMover", {"Pair"}, sitter_tab);
  tables_ = MakeGrid("msgTable", {"Table", "No"}, sitter_tab);
  sitters_ = MakeGrid("msgSitter", {"Sitter", "Table"}, sitter_tab);
  sitters_->setFont(fixed);
  for (QTableWidget* g : {movers_, tables_, sitters_}) {
    // Single selection, so a click picks one mover, table or sitter.
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->horizontalHeader()->setStretchLastSection(true);
  }
  for (QTableWidget* g : {movers_, tables_, sitters_}) KeepColumnsFitted(*g);
  auto* print_sitters = MakeButton("cmdPrintSitters", "Print Sitters", sitter_tab);
  auto* sitter_layout = new QGridLayout(sitter_tab);
  sitter_layout->addWidget(new QLabel("Pair", sitter_tab), 0, 0);
  sitter_layout->addWidget(new QLabel("Table", sitter_tab), 0, 1);
  sitter_layout->addWidget(new QLabel("Sitter", sitter_tab), 0, 2);
  sitter_layout->addWidget(movers_, 1, 0);
  sitter_layout->addWidget(tables_, 1, 1);
  sitter_layout->addWidget(sitters_, 1, 2);
  sitter_layout->setColumnStretch(2, 1);
  sitter_layout->addWidget(print_sitters, 2, 2, Qt::AlignRight);

  // --- Missing Pairs tab.
  auto* missing_tab = new QWidget(this);
  present_ = new QListWidget(missing_tab);
  present_->setObjectName("lstCurrent");
  missing_ = new QListWidget(missing_tab);
  missing_->setObjectName("lstMissing");
  present_->setFont(fixed);
  missing_->setFont(fixed);
  auto* note = new QLabel(
      "For the Round 1 Draw, only the highest numbered pairs should be set as Missing to produce the normal "
      "Assignment layout. Similarly for a Round 2 Round In Arrears Draw.",
      missing_tab);
  note->setWordWrap(true);
  auto* missing_layout = new QGridLayout(missing_tab);
  missing_layout->addWidget(new QLabel("Present", missing_tab), 0, 0);
  missing_layout->addWidget(new QLabel("Missing", missing_tab), 0, 1);
  missing_layout->addWidget(present_, 1, 0);
  missing_layout->addWidget(missing_, 1, 1);
  missing_layout->addWidget(note, 2, 0, 1, 2);

  tabs_ = new QTabWidget(this);
  tabs_->setObjectName("tabAssign");
  tabs_->addTab(assign_tab, "Assignments");
  tabs_->addTab(sitter_tab, "Sitters");
  tabs_->addTab(missing_tab, "Missing Pairs");
  auto* back = MakeButton("cmdReturn", "Return", this);
  auto* buttons = new QHBoxLayout;
  buttons->addStretch(1);
  buttons->addWidget(back);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_, 1);
  layout->addLayout(buttons);

  // --- Actions.
  connect(current_, &QRadioButton::toggled, this, [this](bool on) {
    // Both buttons of the pair emit toggled on a switch; only the one turned on acts, and not
    // while Refresh sets them. The switch is followed by a full Refresh.
    if (filling_ || !on) return;
    Guard("optCurrentRound_Click", [&] { controller_.SetArrears(false); });
    Refresh();
  });
  connect(arrears_, &QRadioButton::toggled, this, [this](bool on) {
    if (filling_ || !on) return;
    Guard("optRoundInArrears_Click", [&] { controller_.SetArrears(true); });
    Refresh();
  });
  connect(across_, &QRadioButton::toggled, this, [this](bool on) {
    // The method choice only tells the controller; no refill follows.
    if (!filling_ && on) controller_.SetWithin(false);
  });
  connect(within_, &QRadioButton::toggled, this, [this](bool on) {
    if (!filling_ && on) controller_.SetWithin(true);
  });
  // Pairs each option box with the DrawOption it sets, so one handler serves all five.
  const std::pair<QCheckBox*, DrawOption> boxes[] = {{allow_triple_, DrawOption::kAllowTriple},
                                                     {triples_, DrawOption::kTriplesAgain},
                                                     {sitters_in_triple_, DrawOption::kSittersInTriple},
                                                     {unfix_top_, DrawOption::kUnfixTop},
                                                     {danish_, DrawOption::kDanish}};
  for (const auto& [box, which] : boxes) {
    connect(box, &QCheckBox::toggled, this, [this, which](bool on) {
      if (!filling_) controller_.SetOption(which, on);
    });
  }
  connect(draw_, &QPushButton::clicked, this, &AssignmentsScreen::draw);
  connect(draw_selected_, &QPushButton::clicked, this, &AssignmentsScreen::drawSelectedRound);
  connect(change, &QPushButton::clicked, this, &AssignmentsScreen::setManualAssignments);
  connect(print, &QPushButton::clicked, this, &AssignmentsScreen::printAssignments);
  connect(print_sitters, &QPushButton::clicked, this, &AssignmentsScreen::printSitters);
  connect(back, &QPushButton::clicked, this, &AssignmentsScreen::returnToMenu);
  // With no handler set the click does nothing.
  connect(print_all_, &QPushButton::clicked, this, [this] {
    if (print_all_handler_) Guard("cmdPrintAll_Click", print_all_handler_);
  });
  // The round comes from RanksRound; an empty answer prints nothing.
  connect(print_ranks_, &QPushButton::clicked, this, [this] {
    Guard("cmdPrintRanks_Click", [&] {
      if (!print_ranks_handler_) return;
      if (auto round = controller_.RanksRound()) print_ranks_handler_(*round);
    });
  });
  // activated is emitted only for a user's choice, so FillGrid's setCurrentIndex does not loop
  // back here. Index 0 is round 1.
  connect(rounds_, &QComboBox::activated, this, [this](int index) {
    Guard("cboInRound_Click", [&] { controller_.ChooseRound(index + 1); });
    FillGrid();
  });
  // FillGrid's setRowCount and setCurrentCell also emit this; filling_ stops those from reaching
  // the controller.
  connect(grid_, &QTableWidget::currentCellChanged, this, [this](int row, int column) {
    if (!filling_) controller_.SetCurrentCell(row, column);
  });
  connect(grid_, &QTableWidget::customContextMenuRequested, this, &AssignmentsScreen::ShowEditMenu);
  // Refresh is queued until the click has been handled, because it clears and refills the very
  // list whose item sent the signal.
  connect(present_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Guard("lstCurrent_Click", [&] { controller_.MoveToMissing(item->data(Qt::UserRole).toInt()); });
    QMetaObject::invokeMethod(this, [this] { Refresh(); }, Qt::QueuedConnection);
  });
  connect(missing_, &QListWidget::itemClicked, this, [this](QListWidgetItem* item) {
    Guard("lstMissing_Click", [&] { controller_.MoveToPresent(item->data(Qt::UserRole).toInt()); });
    QMetaObject::invokeMethod(this, [this] { Refresh(); }, Qt::QueuedConnection);
  });
  connect(movers_, &QTableWidget::cellClicked, this, [this](int row, int) {
    Guard("msgMover_Click", [&] { controller_.PickMover(row); });
    FillSitterGrids();
  });
  connect(tables_, &QTableWidget::cellClicked, this, [this](int row, int) {
    Guard("msgTable_Click", [&] { controller_.PickTable(row); });
    // Queued, so the grid is not refilled from inside its own click signal.
    QMetaObject::invokeMethod(this, [this] { FillSitterGrids(); }, Qt::QueuedConnection);
  });
  connect(sitters_, &QTableWidget::cellClicked, this, [this](int row, int) {
    Guard("msgSitter_Click", [&] { controller_.PickSitter(row); });
    QMetaObject::invokeMethod(this, [this] { FillSitterGrids(); }, Qt::QueuedConnection);
  });

  // The result of Open is kept in opened_; Refresh runs whatever Open returned.
  Guard("Form_Load", [&] { opened_ = controller_.Open(); });
  Refresh();
  ResizeToFit(*this, *grid_, 16);
}

// An empty handler disables the button again.
void AssignmentsScreen::SetPrintAllHandler(std::function<void()> handler) {
  print_all_handler_ = std::move(handler);
  print_all_->setEnabled(static_cast<bool>(print_all_handler_));
}

void AssignmentsScreen::SetPrintRanksHandler(std::function<void(int)> handler) {
  print_ranks_handler_ = std::move(handler);
  print_ranks_->setEnabled(static_cast<bool>(print_ranks_handler_));
}

// The form name passed is frmAssign and the owner kind Form; how a failure is reported is decided
// by GuardOperation.
void AssignmentsScreen::Guard(const char* procedure, const std::function<void()>& handler) {
  GuardOperation(prompter_, procedure, "frmAssign", handler, OwnerKind::Form);
}

void AssignmentsScreen::Refresh() {
  // Covers the option and figure updates. It is cleared before FillGrid, which sets it again
  // itself.
  filling_ = true;
  const AssignmentsController& c = controller_;
  const DrawOptions& o = c.options();
  const MovementState& st = c.state();
  current_->setChecked(!o.arrears);
  arrears_->setChecked(o.arrears);
  across_->setEnabled(st.across_enabled);
  within_->setEnabled(st.within_enabled);
  across_->setChecked(!o.within);
  within_->setChecked(o.within);
  allow_triple_->setChecked(o.allow_triple);
  triples_->setChecked(o.triples_again);
  sitters_in_triple_->setChecked(o.sitters_in_triple);
  unfix_top_->setChecked(o.unfix_top);
  danish_->setChecked(o.danish);
  draw_->setText(Q(st.button));
  draw_->setEnabled(st.draw_enabled);
  state_->setText(Q(st.state));
  pairs_->setText(QString::number(st.pairs));
  last_complete_->setText(QString::number(st.last_complete));
  rounds_count_->setText(QString::number(st.rounds));
  last_assigned_->setText(QString::number(st.last_assigned));
  const std::vector<std::string> items = c.RoundItems();
  // The round list is rebuilt only when its length differs, so the texts of existing rounds stay
  // as they were while the count is unchanged.
  if (rounds_->count() != static_cast<int>(items.size())) {
    rounds_->clear();
    for (const std::string& item : items) rounds_->addItem(Q(item));
  }
  filling_ = false;
  FillGrid();
  FillLists();
  FillSitterGrids();
}

void AssignmentsScreen::FillGrid() {
  filling_ = true;
  const AssignmentsController& c = controller_;
  // chosen_round counts from 1, the combo index from 0.
  rounds_->setCurrentIndex(c.chosen_round() - 1);
  const std::vector<GridRow>& rows = c.grid();
  // Every cell gets a fresh item on each fill, replacing the old ones.
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    const GridRow& row = rows[static_cast<std::size_t>(r)];
    grid_->setItem(r, 0, Cell(row.label, true));
    grid_->setItem(r, 1, Cell(row.ns));
    grid_->setItem(r, 2, Cell(row.ew));
  }
  // The current cell is restored only when there are rows, with filling_ still set so
  // currentCellChanged does not send it back.
  if (!rows.empty()) grid_->setCurrentCell(c.current_row(), c.current_column());
  filling_ = false;
}

void AssignmentsScreen::FillLists() {
  const AssignmentsController& c = controller_;
  // Each item keeps its pair number in UserRole, which the click handlers read back.
  auto fill = [&c](QListWidget* list, const std::vector<int>& pairs) {
    list->clear();
    for (int p : pairs) {
      auto* item = new QListWidgetItem(Q(c.ItemText(p)), list);
      item->setData(Qt::UserRole, p);
    }
  };
  fill(present_, c.present());
  fill(missing_, c.missing());
  present_->setEnabled(c.present_enabled());
  // The pair count follows the present list, replacing the figure Refresh took from the state.
  pairs_->setText(QString::number(static_cast<int>(c.present().size())));
}

void AssignmentsScreen::FillSitterGrids() {
  const AssignmentsController& c = controller_;
  movers_->setRowCount(static_cast<int>(c.mover_rows().size()));
  for (int r = 0; r < movers_->rowCount(); ++r) {
    movers_->setItem(r, 0, Cell(std::to_string(c.mover_rows()[static_cast<std::size_t>(r)])));
  }
  tables_->setRowCount(static_cast<int>(c.table_rows().size()));
  for (int r = 0; r < tables_->rowCount(); ++r) {
    const int running = c.table_rows()[static_cast<std::size_t>(r)];
    tables_->setItem(r, 0, Cell(c.TableLabel(running)));
    tables_->setItem(r, 1, Cell(std::to_string(running)));
  }
  // The sitter grid always has kMaxSitters rows; rows past the controller's sitters are blank.
  sitters_->setRowCount(kMaxSitters);
  for (int r = 0; r < kMaxSitters; ++r) {
    const bool filled = r < static_cast<int>(c.sitter_rows().size());
    const Sitter s = filled ? c.sitter_rows()[static_cast<std::size_t>(r)] : Sitter{};
    sitters_->setItem(r, 0, Cell(filled ? c.ItemText(s.pair) : std::string()));
    sitters_->setItem(r, 1, Cell(filled ? c.TableLabel(s.table) : std::string()));
  }
  movers_->setEnabled(c.pair_grid_enabled());
  tables_->setEnabled(c.table_grid_enabled());
  // The mover selection stays while a mover is picked; the table and sitter selections are cleared
  // on each fill.
  if (c.picked_mover() == 0) movers_->clearSelection();
  tables_->clearSelection();
  sitters_->clearSelection();
}

// Only key presses in the grid are taken. Enter, Backspace and Delete map to controller commands.
// Other keys are converted by Utf8ToCp1252 and each resulting byte goes to TypeCharacter. Keys
// with no text, or held with Ctrl or Alt, are left unhandled. The grid is refilled only for
// handled keys.
bool AssignmentsScreen::eventFilter(QObject* watched, QEvent* event) {
  if (watched != grid_ || event->type() != QEvent::KeyPress) return QWidget::eventFilter(watched, event);
  auto* key = static_cast<QKeyEvent*>(event);
  bool handled = true;
  Guard("msgAssigns_KeyPress", [&] {
    switch (key->key()) {
      case Qt::Key_Return:
      case Qt::Key_Enter: controller_.Enter(); break;
      case Qt::Key_Backspace: controller_.Backspace(); break;
      case Qt::Key_Delete: controller_.DeleteCell(); break;
      default: {
        const std::string bytes = Utf8ToCp1252(key->text().toStdString());
        if (bytes.empty() || key->modifiers() & (Qt::ControlModifier | Qt::AltModifier)) {
          handled = false;  // arrows, page keys and shortcuts work as usual
          return;
        }
        for (unsigned char ch : bytes) controller_.TypeCharacter(ch);
      }
    }
  });
  if (handled) FillGrid();
  return handled;
}

// Reads only the first selected range, and falls back to the controller's current cell when
// nothing is selected. Within a range, left is raised to at least 1 so the label column is left
// out: selecting columns 0 to 2 gives left 1 and right 2.
void AssignmentsScreen::Selection(int& first, int& last, int& left, int& right) const {
  const QList<QTableWidgetSelectionRange> ranges = grid_->selectedRanges();
  if (ranges.isEmpty()) {
    first = last = controller_.current_row();
    left = right = controller_.current_column();
    return;
  }
  first = ranges.front().topRow();
  last = ranges.front().bottomRow();
  left = std::max(ranges.front().leftColumn(), 1);
  right = ranges.front().rightColumn();
}

// Exit only closes the menu; the other three act on the grid.
void AssignmentsScreen::ShowEditMenu(const QPoint& pos) {
  QMenu menu("Edit", this);
  menu.addAction("Cut", this, &AssignmentsScreen::cut);
  menu.addAction("Copy", this, &AssignmentsScreen::copy);
  menu.addAction("Paste", this, &AssignmentsScreen::paste);
  menu.addAction("Exit", &menu, &QMenu::close);
  menu.exec(grid_->viewport()->mapToGlobal(pos));
}

// The selection is read before the controller changes the grid. The removed text goes to the
// clipboard and the grid is refilled.
void AssignmentsScreen::cut() {
  int first, last, left, right;
  Selection(first, last, left, right);
  Guard("mnuCut_Click", [&] {
    QApplication::clipboard()->setText(Q(controller_.CutCells(first, last, left, right)));
  });
  FillGrid();
}

// Copy is not guarded and changes nothing, so no refill follows.
void AssignmentsScreen::copy() {
  int first, last, left, right;
  Selection(first, last, left, right);
  QApplication::clipboard()->setText(Q(controller_.CopyCells(first, last, left, right)));
}

void AssignmentsScreen::paste() {
  Guard("mnuPaste_Click", [&] { controller_.Paste(QApplication::clipboard()->text().toStdString()); });
  FillGrid();
}

void AssignmentsScreen::draw() {
  Guard("cmdDraw_Click", [&] { controller_.Draw(); });
  Refresh();
}

void AssignmentsScreen::drawSelectedRound() {
  Guard("cmdDrawNextRound_Click", [&] { controller_.DrawSelectedRound(); });
  Refresh();
}

void AssignmentsScreen::setManualAssignments() {
  Guard("cmdChangeAssigns_Click", [&] {
    // The controller gets a callback through which it can have a report file shown in the viewer.
    controller_.SetManualAssignments([this](const std::filesystem::path& file) { OpenReport(file); });
  });
  Refresh();
}

// One viewer, made on first use and parented to the screen, is reused for each report. It is shown
// only when Open succeeds.
void AssignmentsScreen::OpenReport(const std::filesystem::path& file) {
  if (!viewer_) viewer_ = new TextViewer(this);
  viewer_->setWindowTitle(Q(file.filename().string()));
  if (viewer_->Open(file)) viewer_->show();
}

// Each click opens a new window that deletes itself on close; grid_window_set_up_, when set,
// adjusts it before it shows.
void AssignmentsScreen::printAssignments() {
  auto* window = new GridWindow(controller_.AssignmentsTable(), this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (grid_window_set_up_) grid_window_set_up_(*window);
  window->show();
}

void AssignmentsScreen::printSitters() {
  auto* window = new GridWindow(controller_.SittersTable(), this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (grid_window_set_up_) grid_window_set_up_(*window);
  window->show();
}

// The signal goes out only when Return reports done. If Guard catches a failure, done stays false
// and the screen stays.
void AssignmentsScreen::returnToMenu() {
  bool done = false;
  Guard("cmdReturn_Click", [&] { done = controller_.Return(); });
  if (done) Q_EMIT returnRequested();
}

}  // namespace swisspairs::ui
