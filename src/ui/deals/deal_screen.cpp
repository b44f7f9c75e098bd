/*
 * Lays out the deal list, file-type options, the makeable-lines box, the action buttons and a
 * double-dummy panel. Each user action is forwarded to DealScreenController, and the screen is
 * then redrawn from it with FillRows and ShowBoard. Open must succeed first: it fills the rows and
 * selects the first one. Analysis takes three controller calls. PrepareAnalysis runs here,
 * RunAnalysis runs on the WorkRunner's thread, and FinishAnalysis runs back here in the Done
 * callback. A shared AnalysisOutcome carries the result between the two threads. The file chooser
 * defaults to a QFileDialog, and SetFileChooser can replace it.
 */
#include "ui/deals/deal_screen.h"

#include <QButtonGroup>
#include <QCheckBox>
#include <QFileDialog>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTableWidget>
#include <QVBoxLayout>
#include <memory>

#include "ui/common/column_fit.h"
#include "ui/common/text_viewer.h"
#include "ui/common/work_runner.h"

namespace swisspairs::ui {

namespace {

// "PBN Files (*.pbn)|*.pbn|All Files (*.*)|*.*" → Qt's "PBN Files (*.pbn);;All Files (*.*)".
QString QtFilter(const std::string& filter) {
  // Keeps only the even entries, the display names, which already carry their patterns in
  // parentheses; the odd pattern entries are dropped. A trailing name with no pattern is kept as
  // it is.
  QStringList parts = QString::fromStdString(filter).split('|');
  QStringList names;
  for (int i = 0; i < parts.size(); i += 2) names << parts[i];
  return names.join(";;");
}

std::optional<std::filesystem::path> ChooseWithDialog(QWidget* parent, const std::string& filter,
                                                      const std::filesystem::path& folder) {
  QString file = QFileDialog::getOpenFileName(parent, QString(),
                                              QString::fromStdString(folder.string()),
                                              QtFilter(filter));
  // Cancelling the dialog gives an empty name, which is reported as nullopt.
  if (file.isEmpty()) return std::nullopt;
  return std::filesystem::path(file.toStdString());
}

}  // namespace

DealScreen::DealScreen(DealEventAccess& events, DataPaths paths, SettingsStore& settings,
                       Prompter& prompter, QWidget* parent)
    : QWidget(parent), controller_(events, std::move(paths), settings, prompter) {
  setObjectName("frmDeal");
  chooser_ = [this](const std::string& filter, const std::filesystem::path& folder) {
    return ChooseWithDialog(this, filter, folder);
  };

  list_ = new QTableWidget(0, 2, this);
  list_->setObjectName("lvwDeals");
  list_->setHorizontalHeaderLabels({"Session", "Deal"});
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::SingleSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->horizontalHeader()->setStretchLastSection(true);
  list_->verticalHeader()->hide();
  KeepColumnsFitted(*list_);
  // A negative row (no current cell) is not passed to the controller, but the board is still
  // redrawn.
  connect(list_, &QTableWidget::currentCellChanged, this, [this](int row) {
    if (row >= 0) controller_.SelectRow(row);
    ShowBoard();
  });

  auto* frame = new QGroupBox("File Type Filter", this);
  auto* frame_layout = new QHBoxLayout(frame);
  types_ = new QButtonGroup(this);
  // The button ids 0 to 3 follow this order and are cast straight to and from DealFileType, so
  // this order must match that enum's values.
  const char* names[] = {"PBN", "DUP", "DLM", "BRI"};
  for (int k = 0; k < 4; ++k) {
    auto* option = new QRadioButton(names[k], frame);
    option->setObjectName(QString("optType%1").arg(k));
    types_->addButton(option, k);
    frame_layout->addWidget(option);
  }
  types_->button(static_cast<int>(controller_.file_type()))->setChecked(true);
  connect(types_, &QButtonGroup::idClicked, this,
          [this](int id) { controller_.SetFileType(static_cast<DealFileType>(id)); });

  auto* note = new QLabel(DealScreenController::kNote, this);
  stored_in_ = new QLabel(this);
  makeable_ = new QCheckBox("Makeable contracts under each board in Hands.txt", this);
  makeable_->setObjectName("chkMakeable");
  makeable_->setChecked(controller_.makeable_lines());
  connect(makeable_, &QCheckBox::toggled, this,
          [this](bool on) { controller_.SetMakeableLines(on); });

  button_row_ = new QWidget(this);
  auto* buttons = new QHBoxLayout(button_row_);
  buttons->setContentsMargins(0, 0, 0, 0);
  connect(AddButton("cmdImportDeal", "Import Deal"), &QPushButton::clicked, this, &DealScreen::importDeal);
  connect(AddButton("cmdDeleteDeal", "Delete Deal"), &QPushButton::clicked, this, &DealScreen::deleteDeal);
  connect(AddButton("cmdPrintDeal", "Print Deal"), &QPushButton::clicked, this, &DealScreen::printDeal);
  connect(AddButton("cmdOK", "OK"), &QPushButton::clicked, this, &DealScreen::ok);
  connect(AddButton("cmdCancel", "Cancel"), &QPushButton::clicked, this, &DealScreen::cancel);

  auto* dd_frame = new QGroupBox("Double Dummy", this);
  auto* dd_layout = new QVBoxLayout(dd_frame);
  auto* dd_top = new QHBoxLayout();
  analyse_ = new QPushButton("Analyse", dd_frame);
  analyse_->setObjectName("cmdAnalyse");
  connect(analyse_, &QPushButton::clicked, this, &DealScreen::analyse);
  board_ = new QSpinBox(dd_frame);
  board_->setObjectName("txtBoard");
  // Only changes which board is shown; boards with no analysis show an empty table.
  board_->setRange(1, kMaxDealBoards);
  board_->setPrefix("Board ");
  connect(board_, &QSpinBox::valueChanged, this, [this] { ShowBoard(); });
  dd_top->addWidget(analyse_);
  dd_top->addWidget(board_);
  dd_top->addStretch();
  dd_table_ = new QTableWidget(4, 5, dd_frame);
  dd_table_->setObjectName("msgDoubleDummy");
  dd_table_->setHorizontalHeaderLabels({"S", "H", "D", "C", "NT"});
  dd_table_->setVerticalHeaderLabels({"N", "E", "S", "W"});
  dd_table_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  KeepColumnsFitted(*dd_table_);
  // The four hands always show whole, the progress bar above them or not.
  dd_table_->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
  dd_table_->setMinimumHeight(FittedViewSize(*dd_table_, 4).height());
  par_ = new QLabel(dd_frame);
  // Sits in the panel above the table and stays hidden between analyses.
  runner_ = new WorkRunner(dd_frame);
  dd_layout->addLayout(dd_top);
  dd_layout->addWidget(runner_);
  dd_layout->addWidget(dd_table_);
  dd_layout->addWidget(par_);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addWidget(frame);
  layout->addWidget(note);
  layout->addWidget(stored_in_);
  layout->addWidget(makeable_);
  layout->addWidget(button_row_);
  layout->addWidget(dd_frame);
}

QPushButton* DealScreen::AddButton(const char* object_name, const QString& text) {
  auto* button = new QPushButton(text, button_row_);
  button->setObjectName(object_name);
  // Relies on button_row_ already having its QHBoxLayout, which is set up just before the first
  // call.
  button_row_->layout()->addWidget(button);
  return button;
}

bool DealScreen::Open(int event_number) {
  // On failure the title, list and labels are left untouched.
  if (!controller_.Open(event_number)) return false;
  setWindowTitle(QString::fromStdString(controller_.Caption()));
  stored_in_->setText(QString::fromStdString(controller_.StoredInLine()));
  FillRows();
  // Selecting cell 0,0 fires currentCellChanged, which selects row 0 in the controller; with no
  // rows nothing is selected.
  list_->setCurrentCell(0, 0);
  ShowBoard();
  return true;
}

void DealScreen::FillRows() {
  // The list is rebuilt from scratch each time. Session numbers are 1-based, so row 0 shows 1.
  list_->setRowCount(controller_.RowCount());
  for (int row = 0; row < controller_.RowCount(); ++row) {
    list_->setItem(row, 0, new QTableWidgetItem(QString::number(row + 1)));
    list_->setItem(row, 1, new QTableWidgetItem(QString::fromStdString(controller_.RowFile(row))));
  }
}

void DealScreen::importDeal() {
  auto chosen = chooser_(controller_.DialogFilter(), controller_.DialogFolder());
  // A cancelled chooser passes nullopt to the controller. The list is refilled only when the
  // import succeeded, but the board is redrawn either way.
  if (controller_.ImportDealFile(chosen)) FillRows();
  ShowBoard();
}

void DealScreen::deleteDeal() {
  controller_.DeleteDeal();
  FillRows();
  ShowBoard();
}

void DealScreen::printDeal() {
  auto hands = controller_.PrintDeal();
  if (!hands) return;
  // A single viewer is created on first use, as this screen's child, and reused, so later prints
  // open their file in the same window.
  if (!viewer_) viewer_ = new TextViewer(this);
  viewer_->Open(*hands);
  viewer_->show();
}

void DealScreen::analyse() {
  // A click while work runs is ignored; the button is also disabled until Done.
  if (runner_->running()) return;
  std::optional<DealScreenController::AnalysisJob> job = controller_.PrepareAnalysis();
  // Redrawn before the job check, so whatever PrepareAnalysis changed shows even when there is
  // nothing to analyse.
  ShowBoard();
  if (!job) return;
  // The solving runs on the runner's thread with its own copy of the deals;
  // the outcome comes back here through `outcome`.
  auto outcome = std::make_shared<DealScreenController::AnalysisOutcome>();
  analyse_->setEnabled(false);
  runner_->Start(
      "Analysing",
      [job = std::move(*job), outcome](const WorkProgress& progress) {
        *outcome = DealScreenController::RunAnalysis(job, progress);
      },
      [this, outcome](bool) {
        // Runs on this thread after the work ends. The stopped flag is ignored, so a cancelled run
        // still hands its outcome to FinishAnalysis.
        analyse_->setEnabled(true);
        controller_.FinishAnalysis(std::move(*outcome));
        // When the board in the spin box has no result, it jumps to the first analysed board. For
        // example, board 1 shown with results starting at board 3 switches to 3.
        if (const DoubleDummyBoard* first = controller_.FirstAnalysis();
            first != nullptr && !controller_.Analysis(board_->value())) {
          board_->setValue(first->board);
        }
        ShowBoard();
      });
}

void DealScreen::ShowBoard() {
  const DoubleDummyBoard* result = controller_.Analysis(board_->value());
  for (int hand = 0; hand < 4; ++hand) {
    for (int d = 0; d < 5; ++d) {
      // Indexed as tricks[hand][strain], in the N, E, S, W row order and S, H, D, C, NT column
      // order of the headers.
      QString text = result ? QString::number(result->tricks[hand][d]) : QString();
      dd_table_->setItem(hand, d, new QTableWidgetItem(text));
    }
  }
  if (!result) {
    par_->clear();
    return;
  }
  // Builds "Par", the score, then each par contract after two spaces. For example, score 420 with
  // contracts a and b gives "Par 420  a  b".
  QString par = QString("Par %1").arg(result->par_score);
  for (const auto& c : result->par_contracts) par += "  " + QString::fromStdString(c);
  par_->setText(par);
}

void DealScreen::ok() {
  // Emits closed(true) only when the controller's Ok reports success; otherwise the screen stays
  // as it is.
  if (controller_.Ok()) Q_EMIT closed(true);
}

// Emits closed(false) without consulting the controller.
void DealScreen::cancel() { Q_EMIT closed(false); }

}  // namespace swisspairs::ui
