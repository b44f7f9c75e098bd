/*
 * Builds the three-tab "Set Printer Properties" dialog and keeps it in step with the
 * PrinterSettingsController it owns. Every button handler runs in the same order: Collect copies
 * the editable widgets into the controller's edit(), the action changes the settings, and Show
 * redraws every widget from the controller's settings(). The font and colour pickers are
 * std::function members set in the constructor, so the handlers call through them rather than the
 * Qt dialogs directly. The constructor loads the settings only after every widget exists. "Return
 * to Display Reports" closes the dialog only when saving succeeds.
 */
#include "ui/reports/printer_settings_screen.h"

#include <QColorDialog>
#include <QComboBox>
#include <QFontDialog>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPrinterInfo>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

namespace swisspairs::ui {
namespace {

// QString::fromStdString reads the bytes as UTF-8.
QString Q(const std::string& s) { return QString::fromStdString(s); }

// Stores each number both as the visible text and as item data, so callers can find and read the
// value rather than the row.
QComboBox* IntList(const std::vector<int>& items) {
  auto* box = new QComboBox;
  for (int v : items) box->addItem(QString::number(v), v);
  return box;
}

// Selects the row whose data equals value; a value not in the list shows the first row instead,
// e.g. 7 among {1, 2, 3} shows 1, and the next Collect then stores 1.
void SelectInt(QComboBox* box, int value) {
  const int i = box->findData(value);
  box->setCurrentIndex(i < 0 ? 0 : i);
}

}  // namespace

PrinterSettingsScreen::PrinterSettingsScreen(SettingsStore& store, Prompter& prompter, QWidget* parent)
    : QDialog(parent), controller_(store, prompter) {
  setWindowTitle(QStringLiteral("Set Printer Properties"));
  // Default font chooser: a cancelled dialog gives nullopt, which every caller treats as no
  // change.
  choose_font = [this](const QString& family, int size) -> std::optional<std::pair<QString, int>> {
    bool ok = false;
    const QFont f = QFontDialog::getFont(&ok, QFont(family, size), this);
    if (!ok) return std::nullopt;
    return std::pair{f.family(), f.pointSize()};
  };
  // A cancelled colour dialog returns an invalid colour, mapped to nullopt; a chosen colour comes
  // back as upper-case #RRGGBB text.
  choose_colour = [this](const QString& colour) -> std::optional<QString> {
    const QColor c = QColorDialog::getColor(QColor(colour), this);
    if (!c.isValid()) return std::nullopt;
    return c.name(QColor::HexRgb).toUpper();
  };

  tabs_ = new QTabWidget;
  // --- printer fonts and paging.
  auto* fonts = new QWidget;
  auto* grid = new QGridLayout;
  // One grid row per report kind; k ties together the row widgets, the button's object name
  // (setFont0, setFont1, ...) and the kinds entry.
  for (int k = 0; k < kReportKindCount; ++k) {
    const ReportKindInfo& info = ReportKinds()[static_cast<std::size_t>(k)];
    KindRow& row = kind_rows_[static_cast<std::size_t>(k)];
    row.font = new QLabel;
    row.size = new QLabel;
    row.orientation = new QComboBox;
    // The row index is the stored orientation: 0 Portrait, 1 Landscape, as Show and Collect use
    // it.
    row.orientation->addItems({QStringLiteral("Portrait"), QStringLiteral("Landscape")});
    auto* set_font = new QPushButton(QStringLiteral("Set Font"));
    set_font->setObjectName(QStringLiteral("setFont%1").arg(k));
    grid->addWidget(new QLabel(Q(std::string(info.caption))), k, 0);
    grid->addWidget(row.font, k, 1);
    grid->addWidget(row.size, k, 2);
    grid->addWidget(row.orientation, k, 3);
    grid->addWidget(set_font, k, 4);
    // Collect runs first so that orientation and paging edits still only on screen survive the
    // Show that follows a chosen font; a cancelled chooser skips Show.
    connect(set_font, &QPushButton::clicked, this, [this, k] {
      Collect();
      KindSettings& ks = controller_.edit().kinds[static_cast<std::size_t>(k)];
      if (const auto chosen = choose_font(Q(ks.font), ks.size)) {
        ks.font = chosen->first.toStdString();
        ks.size = chosen->second;
        Show();
      }
    });
  }
  margin_ = new QComboBox;
  // Editable so any margin can be typed; Collect passes the text to SetLeftMargin.
  margin_->setEditable(true);
  for (const auto& m : LeftMarginItems()) margin_->addItem(Q(m));
  check_per_page_ = new QComboBox;
  for (const auto& m : CheckPerPageItems()) check_per_page_->addItem(Q(m));
  assigns_per_page_ = new QComboBox;
  for (const auto& m : AssignsPerPageItems()) assigns_per_page_->addItem(Q(m));
  auto* paging = new QGridLayout;
  paging->addWidget(new QLabel(QStringLiteral("Printer Left Margin in Inches")), 0, 0);
  paging->addWidget(margin_, 0, 1);
  paging->addWidget(new QLabel(QStringLiteral("Entries Per Page")), 1, 0);
  paging->addWidget(new QLabel(QStringLiteral("Automatic Paging otherwise")), 1, 1);
  paging->addWidget(new QLabel(QStringLiteral("CheckSlips")), 2, 0);
  paging->addWidget(check_per_page_, 2, 1);
  paging->addWidget(new QLabel(QStringLiteral("Assign Groups")), 3, 0);
  paging->addWidget(assigns_per_page_, 3, 1);
  auto* sets = new QHBoxLayout;
  // Each default-set button copies its DefaultSet into the handler through an init-capture, which
  // can name a structured binding where a plain capture cannot before C++20.
  const std::array<std::pair<QString, DefaultSet>, 3> set_buttons = {{
      {QStringLiteral("Set A4 Defaults"), DefaultSet::A4},
      {QStringLiteral("Set A3 Defaults"), DefaultSet::A3},
      {QStringLiteral("Set Fan-Fold Paper Defaults  (14.5 x 11 )"), DefaultSet::FanFold},
  }};
  for (const auto& [caption, set] : set_buttons) {
    auto* b = new QPushButton(caption);
    sets->addWidget(b);
    connect(b, &QPushButton::clicked, this, [this, set = set] {
      Collect();
      controller_.SetDefaults(set);
      Show();
    });
  }
  auto* note = new QLabel(
      QStringLiteral("It is strongly recommended you use a nonproportional font eg Courier New or Lucida Console"));
  note->setWordWrap(true);
  // The default printer list: choosing one makes it the program's printer
  // for this run (the report screen's QPrinter takes its name from here).
  printers_ = new QComboBox;
  // Lists the installed printers and preselects the system default when it is among them;
  // otherwise the first printer stays current, and with none installed the list is empty.
  printers_->addItems(QPrinterInfo::availablePrinterNames());
  const int current = printers_->findText(QPrinterInfo::defaultPrinterName(), Qt::MatchExactly);
  if (current >= 0) printers_->setCurrentIndex(current);
  auto* printer_row = new QHBoxLayout;
  printer_row->addWidget(new QLabel(QStringLiteral("Default Printer")));
  printer_row->addWidget(printers_, 1);
  auto* fonts_layout = new QVBoxLayout(fonts);
  fonts_layout->addLayout(printer_row);
  fonts_layout->addLayout(grid);
  fonts_layout->addLayout(paging);
  fonts_layout->addLayout(sets);
  fonts_layout->addWidget(note);
  tabs_->addTab(fonts, QStringLiteral("Printer"));

  // --- HTML colours and fonts.
  auto* html = new QWidget;
  auto* html_layout = new QGridLayout(html);
  // Pairs a caption with a pointer to the PrinterSettings member it edits, so one loop builds all
  // five colour buttons.
  struct ColourButton {
    QString caption;
    std::string PrinterSettings::*field;
  };
  const std::array<ColourButton, 5> colour_buttons = {{
      {QStringLiteral("HTM Table Title"), &PrinterSettings::table_colour},
      {QStringLiteral("HTM Table Header"), &PrinterSettings::column_colour},
      {QStringLiteral("HTM Table Row"), &PrinterSettings::row_colour},
      {QStringLiteral("HTM Background"), &PrinterSettings::background_colour},
      {QStringLiteral("Set Movement Card Background"), &PrinterSettings::move_card_colour},
  }};
  // r is the next free row in the left column; the colour and font labels span the rows their
  // buttons take.
  int r = 0;
  for (const auto& cb : colour_buttons) {
    auto* b = new QPushButton(cb.caption);
    html_layout->addWidget(b, r++, 0);
    // The member pointer is bound to edit() only at click time; Show runs even when the chooser
    // was cancelled.
    connect(b, &QPushButton::clicked, this, [this, field = cb.field] {
      Collect();
      std::string& value = controller_.edit().*field;
      if (const auto chosen = choose_colour(Q(value))) controller_.SetColour(value, chosen->toStdString());
      Show();
    });
  }
  colours_ = new QLabel;
  // Added after the loop so the span is known: r is 5 here, covering the five colour buttons.
  html_layout->addWidget(colours_, 0, 1, r, 1);
  // Puts a button in the next free row whose click wraps action between Collect and Show; the
  // outer lambda refers to html_layout and r only while the constructor runs.
  auto add_html_button = [&](const QString& caption, std::function<void()> action) {
    auto* b = new QPushButton(caption);
    html_layout->addWidget(b, r++, 0);
    connect(b, &QPushButton::clicked, this, [this, action] {
      Collect();
      action();
      Show();
    });
  };
  add_html_button(QStringLiteral("Restore HTM Colors"), [this] { controller_.RestoreHtmColours(); });
  // Makes an action for one font/size member pair; a cancelled chooser leaves both members
  // unchanged.
  auto font_action = [this](std::string PrinterSettings::*font, int PrinterSettings::*size) {
    return [this, font, size] {
      PrinterSettings& s = controller_.edit();
      if (const auto chosen = choose_font(Q(s.*font), s.*size)) {
        s.*font = chosen->first.toStdString();
        s.*size = chosen->second;
      }
    };
  };
  // After "Restore HTM Colors" r is 6; the four font buttons take rows 6 to 9, so html_fonts_
  // spans r - fonts_row = 4 rows.
  const int fonts_row = r;
  add_html_button(QStringLiteral("Ranks Font"), font_action(&PrinterSettings::ranks_font, &PrinterSettings::ranks_font_size));
  add_html_button(QStringLiteral("Normal Font"),
                  font_action(&PrinterSettings::normal_font, &PrinterSettings::normal_font_size));
  add_html_button(QStringLiteral("NotePad Font/FontSize"),
                  font_action(&PrinterSettings::notepad_font, &PrinterSettings::notepad_font_size));
  add_html_button(QStringLiteral("Restore Fonts"), [this] { controller_.RestoreFonts(); });
  html_fonts_ = new QLabel;
  html_layout->addWidget(html_fonts_, fonts_row, 1, r - fonts_row, 1);
  tabs_->addTab(html, QStringLiteral("HTML"));

  // --- scrolling display.
  auto* scroll = new QWidget;
  auto* scroll_layout = new QGridLayout(scroll);
  // Each scroll list holds its numbers as item data; SelectInt and currentData().toInt() translate
  // between row and value.
  scroll_lines_ = IntList(ScrollLinesItems());
  scroll_speed_ = IntList(ScrollSpeedItems());
  scroll_wait_ = IntList(ScrollWaitItems());
  scroll_time_ = IntList(ScrollTimeItems());
  scroll_layout->addWidget(new QLabel(QStringLiteral("Lines Per Second")), 0, 0);
  scroll_layout->addWidget(scroll_lines_, 0, 1);
  scroll_layout->addWidget(new QLabel(QStringLiteral("Speed")), 1, 0);
  scroll_layout->addWidget(scroll_speed_, 1, 1);
  scroll_layout->addWidget(new QLabel(QStringLiteral("Delay before Scroll (re)starts (secs)")), 2, 0);
  scroll_layout->addWidget(scroll_wait_, 2, 1);
  scroll_layout->addWidget(new QLabel(QStringLiteral("Minimum Scrolling Time (secs)")), 3, 0);
  scroll_layout->addWidget(scroll_time_, 3, 1);
  auto* restore_scroll = new QPushButton(QStringLiteral("Restore Scroll defaults"));
  scroll_layout->addWidget(restore_scroll, 4, 0);
  // Stretch below the last row keeps the scroll controls at the top of the tab.
  scroll_layout->setRowStretch(5, 1);
  connect(restore_scroll, &QPushButton::clicked, this, [this] {
    Collect();
    controller_.RestoreScrollDefaults();
    Show();
  });
  tabs_->addTab(scroll, QStringLiteral("Scrolling"));

  auto* ret = new QPushButton(QStringLiteral("Return to Display Reports"));
  // Reached only through this button; closing the window another way skips Collect and Save.
  connect(ret, &QPushButton::clicked, this, &PrinterSettingsScreen::ReturnToReports);
  auto* layout = new QVBoxLayout(this);
  layout->addWidget(tabs_);
  layout->addWidget(ret);

  // Load and Show come last because Show writes into every widget built above.
  controller_.Load();
  Show();
}

// Searches all child push buttons by visible text and returns the first match, or null; the
// per-kind "Set Font" buttons share one caption and differ only by object name.
QPushButton* PrinterSettingsScreen::button(const QString& caption) const {
  for (auto* b : findChildren<QPushButton*>()) {
    if (b->text() == caption) return b;
  }
  return nullptr;
}

// Empty when no printer is installed, since the list then has no current item.
QString PrinterSettingsScreen::printer_name() const { return printers_->currentText(); }

// The orientation and paging combos take the stored numbers as row indices; the scroll combos are
// matched by value through SelectInt.
void PrinterSettingsScreen::Show() {
  const PrinterSettings& s = controller_.settings();
  for (int k = 0; k < kReportKindCount; ++k) {
    const KindSettings& ks = s.kinds[static_cast<std::size_t>(k)];
    KindRow& row = kind_rows_[static_cast<std::size_t>(k)];
    row.font->setText(Q(ks.font));
    row.size->setText(QString::number(ks.size));
    row.orientation->setCurrentIndex(ks.orientation);
  }
  // On the editable combo this shows the stored margin even when it is not one of the listed
  // items.
  margin_->setCurrentText(Q(s.left_margin));
  check_per_page_->setCurrentIndex(s.check_per_page);
  assigns_per_page_->setCurrentIndex(s.assigns_per_page);
  SelectInt(scroll_lines_, s.scroll_lines);
  SelectInt(scroll_speed_, s.scroll_speed);
  SelectInt(scroll_wait_, s.scroll_wait);
  SelectInt(scroll_time_, s.scroll_time);
  colours_->setText(QStringLiteral("Title %1\nHeader %2\nRow %3\nBackground %4\nMovement card %5")
                        .arg(Q(s.table_colour), Q(s.column_colour), Q(s.row_colour), Q(s.background_colour),
                             Q(s.move_card_colour)));
  // The chained arg calls fill %1 to %6 in order, alternating font name and point size.
  html_fonts_->setText(QStringLiteral("Ranks %1 %2\nNormal %3 %4\nNotePad %5 %6")
                           .arg(Q(s.ranks_font))
                           .arg(s.ranks_font_size)
                           .arg(Q(s.normal_font))
                           .arg(s.normal_font_size)
                           .arg(Q(s.notepad_font))
                           .arg(s.notepad_font_size));
}

// The reverse of Show for the directly editable widgets only; fonts, sizes and colours are changed
// by their own handlers. std::max(0, ...) turns a combo with no current row (-1) into 0.
void PrinterSettingsScreen::Collect() {
  PrinterSettings& s = controller_.edit();
  for (int k = 0; k < kReportKindCount; ++k) {
    s.kinds[static_cast<std::size_t>(k)].orientation =
        std::max(0, kind_rows_[static_cast<std::size_t>(k)].orientation->currentIndex());
  }
  controller_.SetLeftMargin(margin_->currentText().toStdString());  // a refused entry keeps the last good one
  s.check_per_page = std::max(0, check_per_page_->currentIndex());
  s.assigns_per_page = std::max(0, assigns_per_page_->currentIndex());
  // currentData() is invalid when no row is current, and toInt() then gives 0.
  s.scroll_lines = scroll_lines_->currentData().toInt();
  s.scroll_speed = scroll_speed_->currentData().toInt();
  s.scroll_wait = scroll_wait_->currentData().toInt();
  s.scroll_time = scroll_time_->currentData().toInt();
}

// Collect runs first so the last on-screen edits are saved; when Save returns false the dialog
// stays open and keeps the edits.
void PrinterSettingsScreen::ReturnToReports() {
  Collect();
  if (controller_.Save()) accept();
}

}  // namespace swisspairs::ui
