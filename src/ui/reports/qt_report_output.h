#pragma once
// The report screen's output channels on the desktop: the printer and its
// preview (QPrinter), the text viewer, the browser and the program
// associated with a file.  With no printer installed, lines per page and
// printing fall back to an A4 PDF printer beside the report.

#include <QPointer>
#include <QWidget>
#include <filesystem>

#include "common/settings_store.h"
#include "reports/report_run.h"

class QPrinter;

namespace swisspairs::ui {

class TextViewer;

class QtReportOutput : public ReportOutput {
 public:
  // `display` is the "Display On Screen" button, enabled and disabled
  // around each run; `printer_name` the printer chosen on the settings
  // screen (empty: the system's default).
  QtReportOutput(QWidget* parent, const SettingsStore& settings, QWidget* display = nullptr);

  void set_printer_name(const QString& name) { printer_name_ = name; }
  void set_display_button(QWidget* display) { display_ = display; }

  void SetDisplayEnabled(bool enabled) override;
  int LinesPerPage(const KindSettings& kind) override;
  void Print(const std::filesystem::path& file, const KindSettings& kind, double left_margin) override;
  void Preview(const std::filesystem::path& file, const KindSettings& kind) override;
  void OpenTextViewer(const std::filesystem::path& file) override;
  // The viewer in the NotePad font at another size (a grid's).
  void OpenTextViewer(const std::filesystem::path& file, int point_size);
  void OpenBrowser(const std::filesystem::path& file) override;
  void OpenAssociated(const std::filesystem::path& file) override;
  void OpenScroller(const std::filesystem::path& file) override;

  // Points `printer` at the chosen printer, or at an A4 PDF file beside
  // `file` when no printer is installed.
  void SetUpPrinter(QPrinter& printer, const std::filesystem::path& file) const;

 private:
  QPointer<QWidget> parent_;
  const SettingsStore& settings_;
  QPointer<QWidget> display_;
  QString printer_name_;
  QPointer<TextViewer> viewer_;
};

}  // namespace swisspairs::ui
