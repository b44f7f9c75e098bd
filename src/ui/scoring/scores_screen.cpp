/*
 * A score-entry screen over ScoreEntryController. The session, section, round and table lists and
 * the quick-select grid choose the table whose board rows the 11-column grid shows, and a yellow
 * editor always sits over the score column of the controller's current row. Every key pressed on
 * the grid or the editor goes to HandleKey, which passes the editor text and the weighted-score
 * boxes to the controller and redraws. FillLists rebuilds the choice lists when a session or
 * section changes; Refresh repaints the rest from the controller's state, with `filling_` set
 * while it does. Most handlers run inside Guard, which hands them to GuardOperation under a
 * procedure name. The file also holds the sortable missing-scores model and window and the
 * score-entry help dialog.
 */
#include "ui/scoring/scores_screen.h"

#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTableWidget>
#include <QVBoxLayout>
#include <span>

#include "common/error_report.h"
#include "ui/common/column_fit.h"
#include "ui/common/grid_window.h"
#include "ui/common/window_size.h"

namespace swisspairs::ui {
namespace {

constexpr int kTwipsPerPixel = 15;
// Least widths of the 11 grid columns in twips; e.g. 1100 / 15 gives a 73-pixel column.
constexpr int kColumnTwips[] = {350, 450, 1100, 400, 600, 700, 700, 800, 800, 800, 1000};
constexpr int kHelpColumnTwips[] = {2000, 7500};
// The last grid column, where the score is typed and the editor is laid.
constexpr int kScoreColumn = 10;
// Rows a window first shows without scrolling; its remembered size wins later.
constexpr int kFirstShownRows = 16;

QString Q(const std::string& s) { return QString::fromStdString(s); }

// Items are selectable but not editable; the grid changes only through the controller and Refresh.
QTableWidgetItem* Item(const std::string& text) {
  auto* item = new QTableWidgetItem(Q(text));
  item->setTextAlignment(Qt::AlignCenter);
  item->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
  return item;
}

// The layout's widths, in twips, as minimum pixel widths for the shared fit.
std::vector<int> MinimumPixels(std::span<const int> twips) {
  std::vector<int> pixels;
  for (int t : twips) pixels.push_back(t / kTwipsPerPixel);
  return pixels;
}

// Text not in the list selects the first item, which is the blank entry in the percent and side
// boxes.
void SelectText(QComboBox* box, const std::string& text) {
  const int i = box->findText(Q(text));
  box->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace

ScoresScreen::ScoresScreen(ScoreEntryAccess& access, const ScoreTables& tables, Prompter& prompter,
                           SettingsStore& settings, ScoreEntryMemory* memory, QWidget* parent)
    : QWidget(parent), settings_(settings), prompter_(prompter) {
  setObjectName("frmScores");
  // The settings are read from the store once here, and the controller is built before any widget
  // since the lists and captions come from it.
  controller_ = std::make_unique<ScoreEntryController>(access, tables, prompter, ReadScoreEntrySettings(settings),
                                                       memory);
  controller_->Open();
  setWindowTitle(Q(controller_->caption()));

  sessions_ = new QComboBox(this);
  sessions_->setObjectName("cboSession");
  sections_ = new QComboBox(this);
  sections_->setObjectName("cboSection");
  rounds_ = new QComboBox(this);
  rounds_->setObjectName("cboRound");
  tables_ = new QComboBox(this);
  tables_->setObjectName("cboTable");
  quick_ = new QTableWidget(this);
  quick_->setObjectName("grdQuickTable");
  quick_->horizontalHeader()->hide();
  quick_->verticalHeader()->hide();
  quick_->setEditTriggers(QAbstractItemView::NoEditTriggers);

  grid_ = new QTableWidget(this);
  grid_->setObjectName("grdScores");
  grid_->setColumnCount(11);
  grid_->verticalHeader()->hide();
  grid_->setSelectionMode(QAbstractItemView::SingleSelection);
  grid_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  grid_->installEventFilter(this);
  // A child of the viewport, so the viewport-relative rectangle from visualRect places it over its
  // cell.
  editor_ = new QLineEdit(grid_->viewport());
  editor_->setObjectName("txtScore");
  editor_->setStyleSheet("background-color: yellow;");
  editor_->installEventFilter(this);

  match_ = new QTableWidget(2, 4, this);
  match_->setObjectName("grdMatch");
  match_->setVerticalHeaderLabels({"NS", "EW"});
  match_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  top_ = new QLabel(this);
  top_->setObjectName("lblTop");
  ns_adjust_ = new QComboBox(this);
  ns_adjust_->setObjectName("cboNSAdjust");
  ew_adjust_ = new QComboBox(this);
  ew_adjust_->setObjectName("cboEWAdjust");
  for (const std::string& t : controller_->AdjustTexts()) {
    ns_adjust_->addItem(Q(t));
    ew_adjust_->addItem(Q(t));
  }

  auto* weighted = new QGroupBox("Weighted Scores", this);
  auto* wlayout = new QGridLayout(weighted);
  // Five rows of percent, score and side; each list starts with a blank item for nothing chosen,
  // and a score takes at most 5 characters.
  for (int i = 0; i < 5; ++i) {
    auto k = static_cast<std::size_t>(i);
    percents_[k] = new QComboBox(weighted);
    percents_[k]->addItem("");
    for (const std::string& p : ScoreEntryController::PercentTexts()) percents_[k]->addItem(Q(p));
    scores_[k] = new QLineEdit(weighted);
    scores_[k]->setMaxLength(5);
    sides_[k] = new QComboBox(weighted);
    sides_[k]->addItem("");
    for (const std::string& s : ScoreEntryController::SideTexts()) sides_[k]->addItem(Q(s));
    wlayout->addWidget(percents_[k], i, 0);
    wlayout->addWidget(scores_[k], i, 1);
    wlayout->addWidget(sides_[k], i, 2);
  }

  const char* captions[] = {"Omit Last Zero", "Auto Next Table", "Omit Vulny check", "US Style"};
  for (int i = 0; i < 4; ++i) options_[static_cast<std::size_t>(i)] = new QCheckBox(captions[i], this);
  // Each box starts from the controller's settings and writes straight back to them; the
  // connections come after setChecked, so the start-up values are not written back.
  ScoreEntrySettings& s = controller_->settings();
  options_[0]->setChecked(s.entry.omit_last_zero);
  options_[1]->setChecked(s.auto_next_table);
  options_[2]->setChecked(s.entry.omit_vul_check);
  options_[3]->setChecked(s.entry.us_style);
  connect(options_[0], &QCheckBox::toggled, this, [this](bool on) { controller_->settings().entry.omit_last_zero = on; });
  connect(options_[1], &QCheckBox::toggled, this, [this](bool on) { controller_->settings().auto_next_table = on; });
  connect(options_[2], &QCheckBox::toggled, this, [this](bool on) { controller_->settings().entry.omit_vul_check = on; });
  connect(options_[3], &QCheckBox::toggled, this, [this](bool on) { controller_->settings().entry.us_style = on; });

  auto* missing = new QPushButton("Missing Scores", this);
  auto* help = new QPushButton("Score Entry Help", this);
  auto* print = new QPushButton("Print Scores", this);
  auto* clear = new QPushButton("Clear All Scores", this);
  auto* back = new QPushButton("Return", this);

  auto* lists = new QGridLayout;
  lists->addWidget(new QLabel("Session", this), 0, 0);
  lists->addWidget(sessions_, 1, 0);
  lists->addWidget(new QLabel("Section", this), 0, 1);
  lists->addWidget(sections_, 1, 1);
  lists->addWidget(new QLabel("Round", this), 0, 2);
  lists->addWidget(rounds_, 1, 2);
  lists->addWidget(new QLabel("Table", this), 0, 3);
  lists->addWidget(tables_, 1, 3);
  auto* side = new QVBoxLayout;
  side->addLayout(lists);
  side->addWidget(new QLabel("Quick Table Select", this));
  side->addWidget(quick_);
  side->addWidget(match_);
  side->addWidget(top_);
  auto* adjusts = new QHBoxLayout;
  adjusts->addWidget(new QLabel("NS Adjust", this));
  adjusts->addWidget(ns_adjust_);
  adjusts->addWidget(new QLabel("EW Adjust", this));
  adjusts->addWidget(ew_adjust_);
  side->addLayout(adjusts);
  side->addWidget(weighted);
  for (QCheckBox* c : options_) side->addWidget(c);
  auto* body = new QHBoxLayout;
  body->addWidget(grid_, 3);
  body->addLayout(side, 1);
  auto* buttons = new QHBoxLayout;
  for (QPushButton* b : {missing, help, print, clear, back}) {
    b->setAutoDefault(false);
    // The buttons take no focus, so a click leaves the keyboard with the score editor.
    b->setFocusPolicy(Qt::NoFocus);
    buttons->addWidget(b);
  }
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(body);
  layout->addLayout(buttons);

  // `activated` fires only on a user's choice, not on the setCurrentIndex calls in FillLists and
  // Refresh. A new session or section changes the rounds and tables on offer, so the lists are
  // rebuilt; positions count from 1.
  connect(sessions_, &QComboBox::activated, this, [this](int i) {
    Guard("cboSession_Click", [&] {
      controller_->SelectSession(i + 1);
      FillLists();
      Refresh();
    });
  });
  connect(sections_, &QComboBox::activated, this, [this](int i) {
    Guard("cboSection_Click", [&] {
      controller_->SelectSection(i + 1);
      FillLists();
      Refresh();
    });
  });
  connect(rounds_, &QComboBox::activated, this, [this](int i) {
    Guard("cboRound_Click", [&] {
      // The round list shows round numbers, not positions, so the index is turned into the number
      // held at that place in the controller's rounds.
      if (i >= 0 && i < static_cast<int>(controller_->rounds().size())) {
        controller_->SelectRound(controller_->rounds()[static_cast<std::size_t>(i)]);
      }
      Refresh();
    });
  });
  connect(tables_, &QComboBox::activated, this, [this](int i) {
    Guard("cboTable_Click", [&] {
      controller_->SelectTable(i + 1);
      Refresh();
    });
  });
  connect(quick_, &QTableWidget::cellClicked, this, [this](int row, int column) {
    QTableWidgetItem* item = quick_->item(row, column);
    // Quick grid cells past the last table (e.g. cells 11 and 12 with 10 tables in 4 columns) have
    // no item and are ignored.
    if (item == nullptr || item->text().isEmpty()) return;
    Guard("grdQuickTable_Click", [&] {
      controller_->SelectTable(item->text().toInt());
      Refresh();
    });
  });
  connect(grid_, &QTableWidget::cellClicked, this, [this](int row, int) {
    controller_->SetCurrentRow(row);
    Refresh();
  });
  // Both boxes share one handler, which reads the two values together.
  connect(ns_adjust_, &QComboBox::activated, this, [this] { AdjustPicked(); });
  connect(ew_adjust_, &QComboBox::activated, this, [this] { AdjustPicked(); });
  connect(missing, &QPushButton::clicked, this, &ScoresScreen::showMissingScores);
  connect(help, &QPushButton::clicked, this, &ScoresScreen::showHelp);
  connect(print, &QPushButton::clicked, this, &ScoresScreen::printScores);
  connect(clear, &QPushButton::clicked, this, &ScoresScreen::clearAllScores);
  connect(back, &QPushButton::clicked, this, &ScoresScreen::returnToMenu);

  KeepColumnsFitted(*grid_, MinimumPixels(kColumnTwips));
  KeepColumnsFitted(*quick_);
  KeepColumnsFitted(*match_);
  // The score editor sits over its cell wherever the fit or the user puts it.
  connect(grid_->horizontalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceEditorOverCell(); });
  connect(grid_->verticalHeader(), &QHeaderView::sectionResized, this, [this] { PlaceEditorOverCell(); });
  FillLists();
  Refresh();
  ResizeToFit(*this, *grid_, kFirstShownRows);
}

ScoresScreen::~ScoresScreen() = default;

void ScoresScreen::FillLists() {
  // `filling_` marks that the lists are being rebuilt; AdjustPicked passes it to the controller.
  filling_ = true;
  const ScoreEntryController& c = *controller_;
  sessions_->clear();
  for (const std::string& s : c.sessions()) sessions_->addItem(Q(s));
  // The controller's positions count from 1, the combo boxes from 0.
  sessions_->setCurrentIndex(c.session_position() - 1);
  sections_->clear();
  for (const std::string& s : c.sections()) sections_->addItem(Q(s));
  sections_->setCurrentIndex(c.section_position() - 1);
  rounds_->clear();
  for (int r : c.rounds()) rounds_->addItem(QString::number(r));
  tables_->clear();
  for (int t = 1; t <= c.table_count(); ++t) tables_->addItem(QString::number(t));
  const int columns = c.quick_columns();
  quick_->clear();
  quick_->setColumnCount(columns);
  // Rows are rounded up: 10 tables in 4 columns need 3 rows, with tables 9 and 10 alone in the
  // last row.
  quick_->setRowCount(columns > 0 ? (c.table_count() + columns - 1) / columns : 0);
  for (int t = 1; t <= c.table_count(); ++t) quick_->setItem((t - 1) / columns, (t - 1) % columns, Item(std::to_string(t)));
  FitColumns(*quick_);
  filling_ = false;
}

void ScoresScreen::Refresh() {
  const ScoreEntryController& c = *controller_;
  filling_ = true;
  // A round not in the list gives findText -1, which leaves the round list with nothing selected.
  rounds_->setCurrentIndex(rounds_->findText(QString::number(c.round())));
  tables_->setCurrentIndex(c.table() - 1);
  const auto headings = c.Headings();
  QStringList labels;
  for (const std::string& h : headings) labels << Q(h);
  grid_->setHorizontalHeaderLabels(labels);
  // Column 9 is shown only for the Butler method.
  grid_->setColumnHidden(9, c.method() != kButler);
  const auto& rows = c.rows();
  grid_->setRowCount(static_cast<int>(rows.size()));
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    // Every row supplies 11 cells, and every item is replaced on each refresh.
    for (int col = 0; col < 11; ++col) grid_->setItem(r, col, Item(rows[static_cast<std::size_t>(r)].cells[static_cast<std::size_t>(col)]));
  }
  // Fitted now rather than on the next turn, so the editor lands on its cell.
  FitColumns(*grid_, MinimumPixels(kColumnTwips));
  const auto mh = c.MatchHeadings();
  match_->setHorizontalHeaderLabels({Q(mh[0]), Q(mh[1]), Q(mh[2]), Q(mh[3])});
  for (int side = 0; side < 2; ++side) {
    for (int col = 0; col < 4; ++col) {
      // When the match is not to be shown, all eight cells are blanked rather than left with old
      // values.
      const std::string text = c.match_shown() ? c.match_rows()[static_cast<std::size_t>(side)].cells[static_cast<std::size_t>(col)] : "";
      match_->setItem(side, col, Item(text));
    }
  }
  FitColumns(*match_);
  // The height fits the header, both rows, the frame and 2 spare pixels, so both rows show without
  // scroll bars.
  match_->setFixedHeight(match_->horizontalHeader()->sizeHint().height() + match_->rowHeight(0) +
                         match_->rowHeight(1) + 2 * match_->frameWidth() + 2);
  match_->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  match_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  top_->setText(Q(c.TopLabel()));
  SelectText(ns_adjust_, AdjustText(c.adjust_shown().ns));
  SelectText(ew_adjust_, AdjustText(c.adjust_shown().ew));
  ShowWeightedBox();
  // `filling_` is cleared before the editor is placed, since placing it changes no list.
  filling_ = false;
  PlaceEditor();
}

void ScoresScreen::PlaceEditor() {
  const int row = controller_->current_row();
  // With no rows there is no score cell to lie over, so the editor is hidden.
  if (grid_->rowCount() == 0) {
    editor_->hide();
    return;
  }
  // The current cell follows the controller's row and is scrolled into view before the editor is
  // laid over it and given the controller's editor text.
  grid_->setCurrentCell(row, kScoreColumn);
  grid_->scrollTo(grid_->model()->index(row, kScoreColumn));
  PlaceEditorOverCell();
  editor_->setText(Q(controller_->editor()));
  editor_->show();
  editor_->setFocus();
}

void ScoresScreen::PlaceEditorOverCell() {
  const int row = controller_->current_row();
  // A row outside the grid leaves the editor where it is.
  if (row < 0 || row >= grid_->rowCount()) return;
  editor_->setGeometry(grid_->visualRect(grid_->model()->index(row, kScoreColumn)));
}

// Copies what the user set in the five rows into the controller's box; ShowWeightedBox below does
// the reverse after each refresh.
void ScoresScreen::ReadWeightedBox() {
  WeightedBox& box = controller_->weighted_box();
  for (std::size_t i = 0; i < box.size(); ++i) {
    box[i].percent = percents_[i]->currentText().toStdString();
    box[i].score = scores_[i]->text().toStdString();
    box[i].side = sides_[i]->currentText().toStdString();
  }
}

void ScoresScreen::ShowWeightedBox() {
  const WeightedBox& box = controller_->weighted_box();
  for (std::size_t i = 0; i < box.size(); ++i) {
    SelectText(percents_[i], box[i].percent);
    scores_[i]->setText(Q(box[i].score));
    SelectText(sides_[i], box[i].side);
  }
}

void ScoresScreen::AdjustPicked() {
  Guard("cboAdjust_Click", [&] {
    // The controller is told whether the screen was mid-rebuild while the pick is handled, and the
    // flag is cleared after.
    controller_->SetAdjustBusy(filling_);
    // The two values come from the boxes' text; text that is not a number reads as 0.
    controller_->PickAdjust(ns_adjust_->currentText().toFloat(), ew_adjust_->currentText().toFloat());
    controller_->SetAdjustBusy(false);
    Refresh();
  });
}

// Every guarded handler reports under the form name "frmScores" as a form.
void ScoresScreen::Guard(const char* procedure, const std::function<void()>& handler) {
  GuardOperation(prompter_, procedure, "frmScores", handler, OwnerKind::Form);
}

bool ScoresScreen::eventFilter(QObject* watched, QEvent* event) {
  // Only key presses on the editor or the grid are taken over; all else goes to the normal filter.
  if (event->type() != QEvent::KeyPress || (watched != editor_ && watched != grid_)) {
    return QWidget::eventFilter(watched, event);
  }
  auto* key = static_cast<QKeyEvent*>(event);
  bool handled = false;
  Guard("txtScore_KeyPress", [&] { handled = HandleKey(key); });
  // Keys HandleKey does not claim fall through to the normal filter.
  return handled || QWidget::eventFilter(watched, event);
}

bool ScoresScreen::HandleKey(QKeyEvent* key) {
  ScoreEntryController& c = *controller_;
  switch (key->key()) {
    case Qt::Key_Return:
    case Qt::Key_Enter:
      // The weighted boxes are read before the entry, so the controller scores with both the typed
      // text and the current weights; a refused entry beeps but still redraws.
      ReadWeightedBox();
      c.SetEditor(editor_->text().toStdString());
      if (c.PressEnter().refused) QApplication::beep();
      Refresh();
      return true;
    case Qt::Key_Up:
      // Up and Down drop whatever was typed before moving to another row.
      c.SetEditor("");
      c.PressUp();
      Refresh();
      return true;
    case Qt::Key_Down:
      c.SetEditor("");
      c.PressDown();
      Refresh();
      return true;
    case Qt::Key_Backspace: {
      // Backspace is done here rather than by the QLineEdit, so the controller's editor text and
      // the box stay the same; no full redraw is needed.
      std::string text = editor_->text().toStdString();
      if (!text.empty()) text.pop_back();
      c.SetEditor(text);
      editor_->setText(Q(text));
      return true;
    }
    default:
      break;
  }
  const QString text = key->text();
  // Only single printable characters are taken; Tab and other keys return false and are handled as
  // usual.
  if (text.size() != 1 || !text.at(0).isPrint()) return false;
  ReadWeightedBox();
  c.SetEditor(editor_->text().toStdString());
  EntryOutcome out;
  // When TypeKey returns true the whole screen is redrawn, beeping if the outcome was refused;
  // otherwise only the editor is updated to the controller's text.
  if (c.TypeKey(text.at(0).toLatin1(), &out)) {
    if (out.refused) QApplication::beep();
    Refresh();
  } else {
    editor_->setText(Q(c.editor()));
  }
  // Every printable key is consumed, so the QLineEdit never inserts one itself and always shows
  // what the controller holds.
  return true;
}

void ScoresScreen::showMissingScores() {
  // The window reads the controller's view, deletes itself when closed and keeps its size the way
  // its owner does.
  auto* window = new MissingScoresWindow(controller_->view(), windowTitle(), this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  RememberWindowSizeLikeOwner(*window);
  window->show();
}

void ScoresScreen::showHelp() {
  QDialog* help = OpenScoreEntryHelp(windowTitle(), this);
  RememberWindowSizeLikeOwner(*help);
  help->show();
}

void ScoresScreen::printScores() {
  auto* window = new GridWindow(controller_->PrintTable(), this);
  window->setAttribute(Qt::WA_DeleteOnClose);
  if (grid_window_set_up_) grid_window_set_up_(*window);
  window->show();
}

void ScoresScreen::clearAllScores() {
  Guard("cmdClear_Click", [&] {
    controller_->ClearAllScores();
    Refresh();
  });
}

void ScoresScreen::returnToMenu() {
  // The controller's Return gets the settings store to write into; the signal is sent after the
  // guarded call comes back.
  Guard("cmdReturn_Click", [&] { controller_->Return(settings_); });
  Q_EMIT returnRequested();
}

void MissingScoresModel::SetRows(std::vector<MissingRow> rows) {
  beginResetModel();
  rows_ = std::move(rows);
  // A remembered sort is applied again to the new rows; -1 means no column has been sorted yet.
  if (sort_column_ >= 0) SortMissingRows(rows_, sort_column_, descending_);
  endResetModel();
}

void MissingScoresModel::SortBy(int column) {
  // A second click on the same column flips the direction and a new column starts ascending:
  // column 2 ascending, column 2 again descending, then column 3 ascending.
  descending_ = column == sort_column_ ? !descending_ : false;
  sort_column_ = column;
  beginResetModel();
  SortMissingRows(rows_, column, descending_);
  endResetModel();
}

int MissingScoresModel::rowCount(const QModelIndex& parent) const {
  // A flat table: only the root has rows.
  return parent.isValid() ? 0 : static_cast<int>(rows_.size());
}

int MissingScoresModel::columnCount(const QModelIndex& parent) const { return parent.isValid() ? 0 : 6; }

QVariant MissingScoresModel::data(const QModelIndex& index, int role) const {
  // Only display text is given; columns above 5 never occur since columnCount is 6.
  if (role != Qt::DisplayRole || !index.isValid() || index.row() >= static_cast<int>(rows_.size())) return {};
  return Q(rows_[static_cast<std::size_t>(index.row())].Cells()[static_cast<std::size_t>(index.column())]);
}

QVariant MissingScoresModel::headerData(int section, Qt::Orientation orientation, int role) const {
  // Six horizontal headings, one per column; other sections and the vertical header show none.
  if (role != Qt::DisplayRole || orientation != Qt::Horizontal || section < 0 || section > 5) return {};
  return Q(MissingHeadings()[static_cast<std::size_t>(section)]);
}

MissingScoresWindow::MissingScoresWindow(const ScoringEvent& event, const QString& caption, QWidget* parent)
    : QDialog(parent), event_(event) {
  setObjectName("frmMissing");
  setWindowTitle(caption);
  model_ = new MissingScoresModel(this);
  view_ = new QTableView(this);
  view_->setModel(model_);
  view_->verticalHeader()->hide();
  view_->setFont(QFont("Monospace"));
  KeepColumnsFitted(*view_);
  rounds_ = new QComboBox(this);
  rounds_->addItem("Round All");
  // Position 0 is "Round All" and position n is round n, which is how Fill turns the index into a
  // round number.
  for (int r = 1; r <= 40; ++r) rounds_->addItem(QString("Round %1").arg(r));
  missing_ = new QRadioButton("Missing Scores", this);
  round_data_ = new QRadioButton("Round Data", this);
  missing_->setChecked(true);
  entries_ = new QLabel(this);
  auto* top = new QHBoxLayout;
  top->addWidget(rounds_);
  top->addWidget(missing_);
  top->addWidget(round_data_);
  top->addWidget(entries_);
  auto* layout = new QVBoxLayout(this);
  layout->addLayout(top);
  layout->addWidget(view_);
  // The two radio buttons are exclusive, so `toggled` on the first one fires whichever is picked
  // and one connection covers both.
  connect(rounds_, &QComboBox::currentIndexChanged, this, [this] { Fill(); });
  connect(missing_, &QRadioButton::toggled, this, [this] { Fill(); });
  connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, model_, &MissingScoresModel::SortBy);
  Fill();
  ResizeToFit(*this, *view_, kFirstShownRows);
}

void MissingScoresWindow::Fill() {
  std::optional<int> round;
  // "Round All" passes no round, so every round is listed.
  if (rounds_->currentIndex() > 0) round = rounds_->currentIndex();
  auto rows = ListMissingScores(event_, round, round_data_->isChecked());
  entries_->setText(QString("Entries %1").arg(rows.size()));
  model_->SetRows(std::move(rows));
}

QDialog* OpenScoreEntryHelp(const QString& caption, QWidget* parent) {
  auto* dialog = new QDialog(parent);
  dialog->setObjectName("frmScoreHelp");
  dialog->setAttribute(Qt::WA_DeleteOnClose);
  dialog->setWindowTitle(caption);
  const auto rows = ScoreEntryHelpRows();
  auto* grid = new QTableWidget(static_cast<int>(rows.size()), 2, dialog);
  grid->setHorizontalHeaderLabels({"Score", "Meaning"});
  grid->verticalHeader()->hide();
  grid->setEditTriggers(QAbstractItemView::NoEditTriggers);
  for (int r = 0; r < static_cast<int>(rows.size()); ++r) {
    for (int c = 0; c < 2; ++c) {
      auto* item = new QTableWidgetItem(Q(rows[static_cast<std::size_t>(r)][static_cast<std::size_t>(c)]));
      grid->setItem(r, c, item);
    }
  }
  KeepColumnsFitted(*grid, MinimumPixels(kHelpColumnTwips));
  auto* layout = new QVBoxLayout(dialog);
  layout->addWidget(new QLabel(kScoreEntryHelpNote, dialog));
  layout->addWidget(grid);
  // The dialog is sized to show every help row without scrolling.
  ResizeToFit(*dialog, *grid, static_cast<int>(rows.size()));
  return dialog;
}

}  // namespace swisspairs::ui
