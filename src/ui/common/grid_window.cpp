#include "ui/common/grid_window.h"

#include <QDialogButtonBox>
#include <QFontMetrics>
#include <QHeaderView>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QTableView>
#include <QHBoxLayout>
#include <QVBoxLayout>
#include <algorithm>
#include <vector>

#include "common/atomic_file.h"
#include "common/text_codec.h"
#include "reports/pdf_writer.h"
#include "ui/common/column_fit.h"
#include "ui/common/window_size.h"

namespace swisspairs::ui {
namespace {

QString Q(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

GridWindow::GridWindow(const GridTable& table, QWidget* parent, const QString& name)
    : QDialog(parent), table_(table) {
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(table_.title));
  setObjectName(name);

  model_.setColumnCount(int(table_.headers.size()));
  for (std::size_t c = 0; c < table_.headers.size(); ++c)
    model_.setHeaderData(int(c), Qt::Horizontal, Q(table_.headers[c]));
  for (const auto& row : table_.rows) {
    QList<QStandardItem*> items;
    for (std::size_t c = 0; c < table_.headers.size(); ++c) {
      auto* item = new QStandardItem(c < row.size() ? Q(row[c]) : QString());
      item->setEditable(false);
      items.append(item);
    }
    model_.appendRow(items);
  }

  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("gridView"));
  view_->setModel(&model_);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->hide();
  KeepColumnsFitted(*view_);

  auto* buttons = new QDialogButtonBox(this);
  QPushButton* print_button = buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::ActionRole);
  print_button->setObjectName(QStringLiteral("cmdPrint"));
  QPushButton* close_button = buttons->addButton(QDialogButtonBox::Close);
  connect(print_button, &QPushButton::clicked, this, &GridWindow::print);
  connect(close_button, &QPushButton::clicked, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_);
  layout->addWidget(buttons);
  ResizeToFit(*this, *view_, std::clamp(int(table_.rows.size()), 8, 25));
  RememberWindowSizeLikeOwner(*this);
}

void GridWindow::EnableExport(std::filesystem::path folder, GridHtmlColours colours,
                              std::function<void(const std::filesystem::path&)> open) {
  export_folder_ = std::move(folder);
  colours_ = std::move(colours);
  open_ = std::move(open);
  auto* row = new QHBoxLayout;
  for (const QString& caption : {QStringLiteral("CSV File"), QStringLiteral("Web Table"), QStringLiteral("Web Text"),
                                 QStringLiteral("Excel File"), QStringLiteral("Text File"), QStringLiteral("PDF")}) {
    auto* b = new QPushButton(caption, this);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, caption] {
      const auto file = Export(caption);
      if (!file.empty() && open_) open_(file);
    });
  }
  for (const int step : {1, -1}) {
    auto* b = new QPushButton(step > 0 ? QStringLiteral("+ FontSize") : QStringLiteral("- FontSize"), this);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, step] {
      QFont f = view_->font();
      f.setPointSize(std::max(4, f.pointSize() + step));
      view_->setFont(f);  // the fitted columns follow the font
    });
  }
  static_cast<QVBoxLayout*>(layout())->insertLayout(1, row);
}

std::filesystem::path GridWindow::Export(const QString& button) {
  if (export_folder_.empty()) return {};
  const std::string base = table_.file_name.empty() ? std::string("Grid") : table_.file_name;
  std::string text;
  std::string ext;
  if (button == QStringLiteral("CSV File")) {
    text = GridToCsv(table_);
    ext = ".csv";
  } else if (button == QStringLiteral("Web Table")) {
    text = GridToHtml(table_, colours_, false);
    ext = ".htm";
  } else if (button == QStringLiteral("Excel File")) {
    text = GridToHtml(table_, colours_, true);
    ext = ".xls";
  } else if (button == QStringLiteral("Web Text") || button == QStringLiteral("Text File") ||
             button == QStringLiteral("PDF")) {
    text = GridToText(table_);
    ext = ".txt";
  } else {
    return {};
  }
  const auto file = export_folder_ / (base + ext);
  try {
    std::filesystem::create_directories(export_folder_);
    WriteFileAtomically(file, Utf8ToCp1252(text));
    if (button == QStringLiteral("PDF")) {
      TextFileToPdf(file, {static_cast<double>(std::max(view_->font().pointSize(), 4)), false, 60});
      return PdfPathFor(file);
    }
  } catch (const std::exception&) {
    return {};
  }
  return file;
}

void GridWindow::print() {
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Q(table_.file_name));
  QPrintDialog dialog(&printer, this);
  if (dialog.exec() != QDialog::Accepted) return;
  PrintTo(printer);
}

int GridWindow::PrintTo(QPrinter& printer) const {
  QPainter painter(&printer);
  if (!painter.isActive()) return 0;
  QFont body(QStringLiteral("Sans Serif"), 9);
  QFont bold = body;
  bold.setBold(true);
  painter.setFont(body);
  const QFontMetrics metrics(body, &printer);
  const QFontMetrics bold_metrics(bold, &printer);
  const int pad = metrics.horizontalAdvance(QLatin1Char(' ')) * 2;

  const std::size_t columns = table_.headers.size();
  std::vector<int> widths(columns, 0);
  for (std::size_t c = 0; c < columns; ++c) {
    widths[c] = bold_metrics.horizontalAdvance(Q(table_.headers[c]));
    for (const auto& row : table_.rows)
      if (c < row.size()) widths[c] = std::max(widths[c], metrics.horizontalAdvance(Q(row[c])));
    widths[c] += pad;
  }
  int total_width = 0;
  for (int w : widths) total_width += w;

  const QRect page = printer.pageLayout().paintRectPixels(printer.resolution());
  const int page_width = page.width();
  // A grid wider than the paper is shrunk as a whole rather than cut off.
  const double scale = total_width > page_width && total_width > 0 ? double(page_width) / total_width : 1.0;
  painter.scale(scale, scale);
  const int width = int(page_width / scale);
  const int height = int(page.height() / scale);
  const int line = metrics.lineSpacing();
  const int top_lines = 3;  // title, blank, headings
  const int rows_per_page = std::max(1, height / line - top_lines - 2);
  const int row_count = int(table_.rows.size());
  const int pages = std::max(1, (row_count + rows_per_page - 1) / rows_per_page);

  for (int p = 0; p < pages; ++p) {
    if (p > 0) printer.newPage();
    int y = line;
    painter.setFont(bold);
    painter.drawText(0, y, Q(table_.title));
    y += 2 * line;
    int x = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      painter.drawText(x, y, Q(table_.headers[c]));
      x += widths[c];
    }
    painter.drawLine(0, y + line / 4, std::min(width, total_width), y + line / 4);
    painter.setFont(body);
    const int first = p * rows_per_page;
    const int last = std::min(row_count, first + rows_per_page);
    for (int r = first; r < last; ++r) {
      y += line;
      x = 0;
      const auto& row = table_.rows[std::size_t(r)];
      for (std::size_t c = 0; c < columns; ++c) {
        if (c < row.size()) painter.drawText(x, y, Q(row[c]));
        x += widths[c];
      }
    }
    painter.drawText(0, height - line / 2, QStringLiteral("Page %1 of %2").arg(p + 1).arg(pages));
  }
  return pages;
}

}  // namespace swisspairs::ui
