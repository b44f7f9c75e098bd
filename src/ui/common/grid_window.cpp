/*
 * Shows a GridTable in a read-only dialog and prints or exports it. The constructor fills a
 * QStandardItemModel from table_, keeps the columns fitted and sizes the window for 8 to 25 rows.
 * Fill rebuilds the whole model and its spans whenever the rows are sorted or the font changes.
 * EnableExport adds sorting by heading, export buttons and font-size buttons, and Export writes
 * the table in the chosen format. Both printing paths end in PrintTo, which measures columns with
 * the printer's font metrics, scales to the page width and splits the rows into pages.
 */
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
#include "ui/common/qt_prompter.h"
#include "ui/common/window_size.h"
#include "ui/reports/text_printing.h"

namespace swisspairs::ui {
namespace {

// Passes the size explicitly, so the whole byte string is converted as UTF-8 without looking for a
// terminator.
QString Q(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

}  // namespace

GridWindow::GridWindow(const GridTable& table, QWidget* parent, const QString& name)
    : QDialog(parent), table_(table) {
  // Closing destroys the dialog, so no caller may use it after close.
  setAttribute(Qt::WA_DeleteOnClose);
  setWindowTitle(Q(table_.title));
  setObjectName(name);

  view_ = new QTableView(this);
  view_->setObjectName(QStringLiteral("gridView"));
  view_->setModel(&model_);
  view_->setEditTriggers(QAbstractItemView::NoEditTriggers);
  view_->verticalHeader()->hide();
  // Filled before fitting so the first fit measures real cells.
  Fill();
  KeepColumnsFitted(*view_);

  auto* buttons = new QDialogButtonBox(this);
  print_button_ = buttons->addButton(QStringLiteral("Print"), QDialogButtonBox::ActionRole);
  print_button_->setObjectName(QStringLiteral("cmdPrint"));
  QPushButton* close_button = buttons->addButton(QDialogButtonBox::Close);
  connect(print_button_, &QPushButton::clicked, this, &GridWindow::print);
  connect(close_button, &QPushButton::clicked, this, &QDialog::close);

  auto* layout = new QVBoxLayout(this);
  layout->addWidget(view_);
  layout->addWidget(buttons);
  // Sized for between 8 and 25 rows: a 3-row table gets 8 rows of room, and a 100-row table gets
  // 25 rows and scrolls.
  ResizeToFit(*this, *view_, std::clamp(int(table_.rows.size()), 8, 25));
  RememberWindowSizeLikeOwner(*this);
}

void GridWindow::Fill() {
  const std::size_t columns = table_.headers.size();
  // clear also drops the column count and headers, so both are set again.
  model_.clear();
  model_.setColumnCount(int(columns));
  for (std::size_t c = 0; c < columns; ++c) model_.setHeaderData(int(c), Qt::Horizontal, Q(table_.headers[c]));
  // Spans belong to the view, not the model, so spans from an earlier fill would otherwise stay.
  view_->clearSpans();
  for (std::size_t r = 0; r < table_.rows.size(); ++r) {
    const auto& row = table_.rows[r];
    QList<QStandardItem*> items;
    for (std::size_t c = 0; c < columns; ++c) {
      // Rows shorter than the headers are padded with empty cells.
      auto* item = new QStandardItem(c < row.size() ? Q(row[c]) : QString());
      item->setEditable(false);
      switch (table_.Alignment(c)) {
        case GridAlign::Right: item->setTextAlignment(Qt::AlignRight | Qt::AlignVCenter); break;
        case GridAlign::Centre: item->setTextAlignment(Qt::AlignCenter); break;
        case GridAlign::Left: break;
      }
      if (c == 0 && table_.Bold(r)) {
        QFont bold = view_->font();
        bold.setBold(true);
        item->setFont(bold);
      }
      items.append(item);
    }
    model_.appendRow(items);
    if (table_.Merged(r)) {
      // Runs of cells with the same text show as one.
      std::size_t c = 0;
      while (c < columns) {
        std::size_t end = c + 1;
        while (end < columns && end < row.size() && c < row.size() && row[end] == row[c]) ++end;
        if (end - c > 1) view_->setSpan(int(r), int(c), 1, int(end - c));
        c = end;
      }
    }
  }
}

// The first child button whose text matches, in findChildren order; nullptr when there is none.
QPushButton* GridWindow::button(const QString& caption) const {
  for (auto* b : findChildren<QPushButton*>()) {
    if (b->text() == caption) return b;
  }
  return nullptr;
}

void GridWindow::SortByColumn(int column) {
  if (column < 0 || column >= int(table_.headers.size())) return;
  // Rows above FirstSortableRow stay in place. Each call flips the direction for the next sort of
  // any column.
  SortGridRows(table_, table_.FirstSortableRow(), std::size_t(column), sort_descending_);
  sort_descending_ = !sort_descending_;
  Fill();
}

void GridWindow::EnableExport(std::filesystem::path folder, GridHtmlColours colours, ExportOpener open) {
  export_folder_ = std::move(folder);
  colours_ = std::move(colours);
  open_ = std::move(open);
  print_button_->setText(QStringLiteral("Printer "));
  // The headings sort the rows below them.
  view_->horizontalHeader()->setSectionsClickable(true);
  // With a merged heading, the headings are row 0 of the table, so header clicks are ignored and
  // clicks on row 0 sort instead.
  connect(view_->horizontalHeader(), &QHeaderView::sectionClicked, this, [this](int column) {
    if (!table_.heading_merged) SortByColumn(column);
  });
  connect(view_, &QTableView::clicked, this, [this](const QModelIndex& index) {
    if (table_.heading_merged && index.row() == 0) SortByColumn(index.column());
  });
  auto* row = new QHBoxLayout;
  for (const QString& caption : {QStringLiteral("CSV File"), QStringLiteral("Web Table"), QStringLiteral("Web Text"),
                                 QStringLiteral("Excel File"), QStringLiteral("Text File"), QStringLiteral("PDF")}) {
    auto* b = new QPushButton(caption, this);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, caption] {
      // An empty path means nothing was written, so the opener is not called.
      const auto file = Export(caption);
      if (!file.empty() && open_) open_(caption, file);
    });
  }
  auto* grid_print = new QPushButton(QStringLiteral("Grid Print"), this);
  row->addWidget(grid_print);
  connect(grid_print, &QPushButton::clicked, this, &GridWindow::gridPrint);
  for (const int step : {1, -1}) {
    auto* b = new QPushButton(step > 0 ? QStringLiteral("+ FontSize") : QStringLiteral("- FontSize"), this);
    row->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, step] {
      QFont f = view_->font();
      // The point size never drops below 4.
      f.setPointSize(std::max(4, f.pointSize() + step));
      view_->setFont(f);  // the fitted columns follow the font
      Fill();              // bold cells take the new size too
    });
  }
  // Index 1 puts the new row between the grid and the button box; this relies on the constructor's
  // QVBoxLayout.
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
    // The UTF-8 text is converted to CP1252 before it is written.
    WriteFileAtomically(file, Utf8ToCp1252(text));
    if (button == QStringLiteral("PDF")) {
      // The PDF text follows the view's font size, with a floor of 4 points.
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

int GridWindow::gridPrint() {
  QtPrompter own(this);
  // Uses the prompter set on the window when there is one, otherwise one on this dialog.
  Prompter& prompter = prompter_ ? *prompter_ : static_cast<Prompter&>(own);
  if (prompter.Ask("LinePrint grid as shown above?", Buttons::YesNo, Answer::No) != Answer::Yes) return 0;
  const std::string base = table_.file_name.empty() ? std::string("Grid") : table_.file_name;
  // Falls back to the temporary folder; a failure to create the folder is ignored here.
  std::filesystem::path folder = export_folder_.empty() ? std::filesystem::temp_directory_path() : export_folder_;
  std::error_code ec;
  std::filesystem::create_directories(folder, ec);
  QPrinter printer(QPrinter::HighResolution);
  printer.setDocName(Q(base));
  SetUpPrinterOrPdf(printer, QString(), folder / (base + "Grid.pdf"));
  return PrintTo(printer, view_->font());
}

// The print button uses a fixed 9-point font, while gridPrint prints at the view's current font.
int GridWindow::PrintTo(QPrinter& printer) const { return PrintTo(printer, QFont(QStringLiteral("Sans Serif"), 9)); }

int GridWindow::PrintTo(QPrinter& printer, const QFont& font) const {
  QPainter painter(&printer);
  if (!painter.isActive()) return 0;
  QFont body = font;
  QFont bold = body;
  bold.setBold(true);
  painter.setFont(body);
  const QFontMetrics metrics(body, &printer);
  const QFontMetrics bold_metrics(bold, &printer);
  // Each column gets two spaces' width beyond its widest text.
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
  // Reserves the three top lines and two more for the footer: a height of 6000 with 100-pixel
  // lines gives 60 − 5 = 55 rows.
  const int rows_per_page = std::max(1, height / line - top_lines - 2);
  const int row_count = int(table_.rows.size());
  // Rounds up: 120 rows at 55 rows a page give 3 pages, and an empty table still prints one page
  // of headings.
  const int pages = std::max(1, (row_count + rows_per_page - 1) / rows_per_page);

  for (int p = 0; p < pages; ++p) {
    if (p > 0) printer.newPage();
    int y = line;
    painter.setFont(bold);
    painter.drawText(0, y, Q(table_.title));
    // Skips the blank line after the title.
    y += 2 * line;
    int x = 0;
    for (std::size_t c = 0; c < columns; ++c) {
      painter.drawText(x, y, Q(table_.headers[c]));
      x += widths[c];
    }
    // The rule under the headings is no longer than the grid or the page.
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
  // The page count; 0 when the painter could not start on the printer.
  return pages;
}

}  // namespace swisspairs::ui
