/*
 * Builds the event history window: a read-only, fixed-font table, a row of buttons and an F9 help
 * shortcut, all fed from the EventListController member. Selection flows both ways. Before any
 * action on chosen events, PullSelection copies the table's selected rows into the controller.
 * After the controller changes its rows, Fill rebuilds every item and PushSelection restores the
 * controller's selection. Buttons that lead to other screens only emit a signal, with an event
 * number where there is one.
 */
#include "ui/events/event_list_screen.h"

#include <QDialog>
#include <QFile>
#include <QFontDatabase>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QShortcut>
#include <QTableWidget>
#include <QVBoxLayout>

#include "ui/common/column_fit.h"
#include "ui/common/grid_window.h"

namespace swisspairs::ui {
namespace {

// The explicit length means embedded zero bytes do not cut the text short and a string_view needs
// no terminator.
QString Q(const std::string& s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }
QString Q(std::string_view s) { return QString::fromUtf8(s.data(), qsizetype(s.size())); }

// Rows the list shows when the window first opens.
constexpr int kFirstShownRows = 20;

}  // namespace

EventListScreen::EventListScreen(EventListSource& source, EventListSortState& sort, Prompter& prompter,
                                 std::filesystem::path program_folder, EventListController::LogFn log,
                                 QWidget* parent)
    : QWidget(parent),
      prompter_(prompter),
      program_folder_(std::move(program_folder)),
      controller_(source, sort, prompter, std::move(log)) {
  setObjectName(QStringLiteral("frmEventList"));
  setWindowTitle(QStringLiteral("Event History"));

  list_ = new QTableWidget(this);
  list_->setObjectName(QStringLiteral("lvwEvents"));
  list_->setColumnCount(kEventListColumnCount);
  QStringList headers;
  for (std::string_view h : EventListHeaders()) headers << Q(h);
  list_->setHorizontalHeaderLabels(headers);
  list_->setSelectionBehavior(QAbstractItemView::SelectRows);
  list_->setSelectionMode(QAbstractItemView::ExtendedSelection);
  list_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  list_->verticalHeader()->hide();
  // Row positions in the table must match the controller's positions for PullSelection and
  // PushSelection, so the table must never reorder rows itself.
  list_->setSortingEnabled(false);  // the controller sorts
  list_->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  list_->setColumnHidden(kColRevDate, true);
  // The column widths of the list's first design were set for another
  // desktop's font; here each column fits its header and its widest entry.
  KeepColumnsFitted(*list_);
  list_->horizontalHeader()->setSectionsClickable(true);
  // The selection is pulled before the re-sort so the controller still holds the chosen events;
  // Fill then pushes them back at their new positions.
  connect(list_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    PullSelection();
    controller_.ClickHeader(column);
    Fill();
  });
  // A double-click does the same as the Retrieve button, acting on the pulled selection.
  connect(list_, &QTableWidget::itemDoubleClicked, this, [this] { retrieveEvent(); });

  buttons_ = new QWidget(this);
  auto* button_row = new QHBoxLayout(buttons_);
  button_row->setContentsMargins(0, 0, 0, 0);
  // AddButton appends to the buttons_ layout, so the buttons appear left to right in this order.
  connect(AddButton("cmdCreate", QStringLiteral("Create New Event")), &QPushButton::clicked, this,
          &EventListScreen::createNewEvent);
  connect(AddButton("cmdRetrieve", QStringLiteral("Retrieve Event")), &QPushButton::clicked, this,
          &EventListScreen::retrieveEvent);
  connect(AddButton("cmdDelete", QStringLiteral("Delete Event")), &QPushButton::clicked, this,
          &EventListScreen::deleteEvent);
  connect(AddButton("cmdMerge", QStringLiteral("Merge Sections")), &QPushButton::clicked, this,
          &EventListScreen::mergeSections);
  connect(AddButton("cmdCombine", QStringLiteral("Combine Sessions")), &QPushButton::clicked, this,
          &EventListScreen::combineSessions);
  connect(AddButton("cmdPrint", QStringLiteral("Print Event List")), &QPushButton::clicked, this,
          &EventListScreen::printEventList);
  // Return goes straight to the closed signal and asks nothing of the controller.
  connect(AddButton("cmdReturn", QStringLiteral("Return to Main Menu")), &QPushButton::clicked, this,
          &EventListScreen::closed);

  auto* labels = new QHBoxLayout;
  for (const char* text : {"Click Col Hdr to sort", "Press F9 for Help",
                           "To select consecutive events click first - shift - click last"})
    labels->addWidget(new QLabel(QString::fromUtf8(text), this));
  labels->addStretch();

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(list_);
  layout->addLayout(labels);
  layout->addWidget(buttons_);

  // With this context, F9 fires only while focus is on this screen or one of its children.
  auto* help = new QShortcut(QKeySequence(Qt::Key_F9), this);
  help->setContext(Qt::WidgetWithChildrenShortcut);
  connect(help, &QShortcut::activated, this, &EventListScreen::showHelp);

  // The list is filled before the resize, so the fit sees the real entries rather than an empty
  // table.
  Reload();
  ResizeToFit(*this, *list_, kFirstShownRows);
}

// This needs the layout that the constructor gives buttons_ before the first call;
// buttons_->layout() would otherwise be null.
QPushButton* EventListScreen::AddButton(const char* object_name, const QString& text) {
  auto* button = new QPushButton(text, buttons_);
  button->setObjectName(QString::fromLatin1(object_name));
  buttons_->layout()->addWidget(button);
  return button;
}

void EventListScreen::Reload() {
  controller_.Refresh();
  Fill();
}

// Every item is recreated from the controller's rows and tagged with its event number under
// Qt::UserRole. Selection is cleared first, and the controller's selection is re-applied
// afterwards. With no rows, the table is simply left empty.
void EventListScreen::Fill() {
  const auto& rows = controller_.rows();
  list_->clearSelection();
  list_->setRowCount(int(rows.size()));
  for (int r = 0; r < int(rows.size()); ++r) {
    for (int c = 0; c < kEventListColumnCount; ++c) {
      auto* item = new QTableWidgetItem(Q(rows[std::size_t(r)].cells[std::size_t(c)]));
      item->setData(Qt::UserRole, rows[std::size_t(r)].event_number);
      list_->setItem(r, c, item);
    }
  }
  PushSelection();
  // An empty current_row means nothing to scroll to.
  if (auto row = controller_.current_row()) list_->scrollToItem(list_->item(*row, 0));
}

void EventListScreen::PullSelection() {
  std::vector<int> positions;
  // With whole-row selection, selectedRows yields one index per chosen row. Its row() is the
  // controller position because the table never re-sorts.
  for (const QModelIndex& index : list_->selectionModel()->selectedRows()) positions.push_back(index.row());
  controller_.SetSelection(positions);
}

// Each position is selected from column 0 to the last column, so whole rows are selected.
// ClearAndSelect drops the old selection, so an empty position list deselects everything.
void EventListScreen::PushSelection() {
  QItemSelection selection;
  for (int p : controller_.SelectedPositions())
    selection.select(list_->model()->index(p, 0), list_->model()->index(p, kEventListColumnCount - 1));
  list_->selectionModel()->select(selection, QItemSelectionModel::ClearAndSelect);
}

void EventListScreen::SelectEvents(const std::vector<int>& event_numbers) {
  std::vector<int> positions;
  // Event numbers not in the list are skipped: asking for {5, 9} when only 5 is listed selects
  // just that one row.
  for (int n : event_numbers)
    if (auto p = controller_.PositionOf(n)) positions.push_back(*p);
  controller_.SetSelection(positions);
  PushSelection();
}

void EventListScreen::createNewEvent() {
  // An empty result means no event was created, and no signal is sent.
  if (auto n = controller_.CreateNewEvent()) Q_EMIT createRequested(*n);
}

void EventListScreen::retrieveEvent() {
  PullSelection();
  if (auto n = controller_.RetrieveSelected()) Q_EMIT eventRetrieved(*n);
}

void EventListScreen::deleteEvent() {
  PullSelection();
  // Delete always refills, whereas merge and combine refill only when the controller reports a
  // change.
  controller_.DeleteSelected();
  Fill();
}

void EventListScreen::mergeSections() {
  PullSelection();
  if (controller_.MergeSections()) Fill();
}

void EventListScreen::combineSessions() {
  PullSelection();
  if (controller_.CombineSessions()) Fill();
}

void EventListScreen::printEventList() {
  // The controller's print table is shown in a separate grid window, parented to this screen.
  auto* window = new GridWindow(controller_.PrintTable(), this);
  window->setObjectName(QStringLiteral("EventsListGrid"));
  window->show();
}

void EventListScreen::showHelp() {
  const auto path = EventListController::HelpFile(program_folder_);
  QFile file(QString::fromStdString(path.string()));
  // A help file that is missing or cannot be read is reported through the prompter instead of
  // opening an empty viewer.
  if (!file.open(QIODevice::ReadOnly)) {
    prompter_.Message("Cannot open " + path.string(), Icon::Warning);
    return;
  }
  auto* viewer = new QDialog(this);
  // The viewer is modeless and deletes itself when closed; the file closes when the QFile leaves
  // scope.
  viewer->setAttribute(Qt::WA_DeleteOnClose);
  viewer->setObjectName(QStringLiteral("HelpViewer"));
  viewer->setWindowTitle(QStringLiteral("HelpFile.txt"));
  auto* text = new QPlainTextEdit(viewer);
  text->setReadOnly(true);
  text->setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
  text->setPlainText(QString::fromUtf8(file.readAll()));
  auto* layout = new QVBoxLayout(viewer);
  layout->addWidget(text);
  viewer->resize(700, 500);
  viewer->show();
}

}  // namespace swisspairs::ui
