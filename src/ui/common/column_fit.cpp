#include "ui/common/column_fit.h"

#include <QAbstractItemDelegate>
#include <QEvent>
#include <QHeaderView>
#include <QLayout>
#include <QPointer>
#include <QScreen>
#include <QScrollBar>
#include <QStyleOptionViewItem>
#include <QTableView>
#include <QTimer>
#include <algorithm>

namespace swisspairs::ui {
namespace {

// A grid longer than this is measured over its first rows only; no screen of
// the program shows that many, and measuring costs a text layout per cell.
constexpr int kMaxMeasuredRows = 20000;

// Refits its view after model changes, once per turn of the event loop, so a
// screen filling a grid cell by cell pays for one fit rather than one a cell.
class ColumnFitter : public QObject {
 public:
  ColumnFitter(QTableView& view, std::vector<int> minimum_widths)
      : QObject(&view), view_(&view), minimum_widths_(std::move(minimum_widths)) {
    setObjectName(QStringLiteral("ColumnFitter"));
    timer_.setSingleShot(true);
    timer_.setInterval(0);
    connect(&timer_, &QTimer::timeout, this, [this] { Fit(); });
    view.installEventFilter(this);
    Watch(view.model());
  }

  void Fit() {
    if (!view_) return;
    if (view_->model() != model_) Watch(view_->model());
    FitRowHeight(*view_);
    FitColumns(*view_, minimum_widths_);
  }

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override {
    if (watched == view_ && (event->type() == QEvent::FontChange ||
                             event->type() == QEvent::StyleChange || event->type() == QEvent::Show)) {
      Schedule();
    }
    return QObject::eventFilter(watched, event);
  }

 private:
  void Schedule() { timer_.start(); }

  void Watch(QAbstractItemModel* model) {
    for (const auto& c : connections_) disconnect(c);
    connections_.clear();
    model_ = model;
    if (!model) return;
    auto schedule = [this] { Schedule(); };
    connections_ = {
        connect(model, &QAbstractItemModel::modelReset, this, schedule),
        connect(model, &QAbstractItemModel::layoutChanged, this, schedule),
        connect(model, &QAbstractItemModel::rowsInserted, this, schedule),
        connect(model, &QAbstractItemModel::rowsRemoved, this, schedule),
        connect(model, &QAbstractItemModel::columnsInserted, this, schedule),
        connect(model, &QAbstractItemModel::dataChanged, this, schedule),
        connect(model, &QAbstractItemModel::headerDataChanged, this, schedule),
    };
  }

  QPointer<QTableView> view_;
  QPointer<QAbstractItemModel> model_;
  std::vector<int> minimum_widths_;
  std::vector<QMetaObject::Connection> connections_;
  QTimer timer_;
};

}  // namespace

int FittedColumnWidth(const QTableView& view, int column) {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr || column < 0 || column >= model->columnCount(view.rootIndex())) return 0;

  int width = 0;
  const QHeaderView* header = view.horizontalHeader();
  if (header != nullptr && !header->isHidden()) width = header->sectionSizeHint(column);

  QStyleOptionViewItem option;
  option.initFrom(&view);
  option.widget = &view;
  option.font = view.font();
  option.decorationSize = view.iconSize();
  // Measured on one line and without the view's current size: a wrapping
  // measure would give the longest word at a narrow view.
  option.rect = QRect();
  option.features = QStyleOptionViewItem::None;
  const int grid_line = view.showGrid() ? 1 : 0;
  const int rows = std::min(model->rowCount(view.rootIndex()), kMaxMeasuredRows);
  for (int row = 0; row < rows; ++row) {
    const QModelIndex index = model->index(row, column, view.rootIndex());
    QAbstractItemDelegate* delegate = view.itemDelegateForIndex(index);
    if (delegate == nullptr) continue;
    width = std::max(width, delegate->sizeHint(option, index).width() + grid_line);
  }
  return width;
}

void FitColumns(QTableView& view, const std::vector<int>& minimum_widths) {
  const QAbstractItemModel* model = view.model();
  if (model == nullptr) return;
  const int columns = model->columnCount(view.rootIndex());
  for (int c = 0; c < columns; ++c) {
    if (view.isColumnHidden(c)) continue;
    int width = FittedColumnWidth(view, c);
    if (std::size_t(c) < minimum_widths.size()) width = std::max(width, minimum_widths[std::size_t(c)]);
    view.setColumnWidth(c, width);
  }
}

void FitRowHeight(QTableView& view) {
  QHeaderView* rows = view.verticalHeader();
  // A line of text and room for the cell editor's frame.
  rows->setDefaultSectionSize(std::max(rows->minimumSectionSize(), view.fontMetrics().height() + 8));
}

void KeepColumnsFitted(QTableView& view, std::vector<int> minimum_widths) {
  // A second call replaces the first fitter rather than stacking another.
  if (auto* old = view.findChild<QObject*>(QStringLiteral("ColumnFitter"), Qt::FindDirectChildrenOnly))
    delete old;
  auto* fitter = new ColumnFitter(view, std::move(minimum_widths));
  fitter->Fit();
}

QSize FittedViewSize(const QTableView& view, int rows) {
  const int frame = 2 * view.frameWidth();
  int width = frame + view.horizontalHeader()->length();
  if (!view.verticalHeader()->isHidden()) width += view.verticalHeader()->sizeHint().width();
  width += view.verticalScrollBar()->sizeHint().width();
  int height = frame + std::max(0, rows) * view.verticalHeader()->defaultSectionSize();
  if (!view.horizontalHeader()->isHidden()) height += view.horizontalHeader()->sizeHint().height();
  return {width, height};
}

void ResizeToFit(QWidget& window, QTableView& view, int rows) {
  // Polishing can change the view's font (the desktop may give item views
  // their own), so widths measured before it are refreshed first.
  window.ensurePolished();
  view.ensurePolished();
  if (auto* fitter = view.findChild<ColumnFitter*>(QStringLiteral("ColumnFitter"), Qt::FindDirectChildrenOnly)) {
    fitter->Fit();
  }
  QLayout* layout = window.layout();
  QSize wanted = FittedViewSize(view, rows);
  if (layout != nullptr) {
    // The layout works out what the rest of the window needs around the view.
    const QSize old_minimum = view.minimumSize();
    view.setMinimumSize(wanted);
    layout->invalidate();
    wanted = layout->totalSizeHint().expandedTo(layout->totalMinimumSize());
    view.setMinimumSize(old_minimum);
    layout->invalidate();
  }
  if (const QScreen* screen = window.screen()) {
    // Leaves room for the window manager's frame and title bar.
    const QSize room = screen->availableGeometry().size() - QSize(16, 48);
    wanted = wanted.boundedTo(room);
  }
  window.resize(wanted);
}

}  // namespace swisspairs::ui
