#pragma once
// "Set Printer Properties": a view over PrinterSettingsController.  The
// widget shows the controller's settings and forwards every choice; the
// rules (default sets, restore questions, what is saved) live in core.

#include <QDialog>
#include <array>
#include <functional>

#include "reports/printer_settings.h"

class QComboBox;
class QLabel;
class QPushButton;
class QTabWidget;

namespace swisspairs::ui {

class PrinterSettingsScreen : public QDialog {
  Q_OBJECT

 public:
  PrinterSettingsScreen(SettingsStore& store, Prompter& prompter, QWidget* parent = nullptr);

  PrinterSettingsController& controller() { return controller_; }
  QPushButton* button(const QString& caption) const;
  QComboBox* orientation_box(int kind) const { return kind_rows_.at(static_cast<std::size_t>(kind)).orientation; }
  QLabel* size_label(int kind) const { return kind_rows_.at(static_cast<std::size_t>(kind)).size; }
  QComboBox* margin_box() const { return margin_; }
  QComboBox* check_box() const { return check_per_page_; }
  QComboBox* assigns_box() const { return assigns_per_page_; }
  QComboBox* scroll_wait_box() const { return scroll_wait_; }
  QTabWidget* tabs() const { return tabs_; }
  // The printer chosen in the default printer list; empty when none is installed.
  QString printer_name() const;

  // Font and colour choosers; tests replace them (an empty result is a
  // cancelled dialog and changes nothing).
  std::function<std::optional<std::pair<QString, int>>(const QString&, int)> choose_font;
  std::function<std::optional<QString>(const QString&)> choose_colour;

 private:
  struct KindRow {
    QLabel* font = nullptr;
    QLabel* size = nullptr;
    QComboBox* orientation = nullptr;
  };
  void Show();
  void Collect();
  void ReturnToReports();

  PrinterSettingsController controller_;
  QTabWidget* tabs_ = nullptr;
  QComboBox* printers_ = nullptr;
  std::array<KindRow, kReportKindCount> kind_rows_;
  QComboBox* margin_ = nullptr;
  QComboBox* check_per_page_ = nullptr;
  QComboBox* assigns_per_page_ = nullptr;
  QComboBox* scroll_lines_ = nullptr;
  QComboBox* scroll_speed_ = nullptr;
  QComboBox* scroll_wait_ = nullptr;
  QComboBox* scroll_time_ = nullptr;
  QLabel* html_fonts_ = nullptr;
  QLabel* colours_ = nullptr;
};

}  // namespace swisspairs::ui
