#pragma once
// The report screen ("Print Menu"): a view over ReportRunController.  The
// widgets show the controller's report, option boxes, lists, note, filter
// and information grid and forward every choice; the four run buttons hand
// the run to the controller, which does the checks, writes the file and
// passes it to the output channels.
//
// Reports, options and buttons whose screens or reports this program does
// not have yet are shown but cannot be used.

#include <QWidget>
#include <functional>
#include <map>
#include <memory>
#include <string>

#include "reports/report_context.h"
#include "reports/report_run.h"

class QCheckBox;
class QComboBox;
class QGridLayout;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;
class QTableWidget;

namespace swisspairs::ui {

class QtReportOutput;

class ReportScreen : public QWidget {
  Q_OBJECT

 public:
  // Every reference must outlive the screen.  `output` null: the screen
  // uses the desktop's channels (QtReportOutput).  `memory` (may be null)
  // holds the choices of the last visit; "Return" writes them back.
  ReportScreen(const ReportEventInfo& event, ReportRunner& runner, Prompter& prompter, SettingsStore& settings,
               DataPaths paths, ReportScreenMemory* memory, ReportOutput* output = nullptr,
               ReportClock clock = SystemLocalTime, QWidget* parent = nullptr);
  ~ReportScreen() override;

  ReportRunController& controller() { return *controller_; }
  // The channels the runs use (for "Find Player"'s file).
  ReportOutput& output() { return *output_; }

  // What "Find Player" does with the text of its box; the button stays
  // disabled until one is set.
  void SetFindPlayerHandler(std::function<void(const std::string&)> handler);
  // The program's "Find Player": the pair histories of the matching pairs
  // into "Player.txt" in `reports_folder`, opened in the text viewer.  The
  // context's references must outlive the screen.
  void UseFindPlayer(ReportContext report, std::filesystem::path reports_folder);

  QListWidget* report_list() const { return reports_; }
  QCheckBox* option(const std::string& caption) const;
  QComboBox* print_to() const { return print_to_; }
  QComboBox* round_list() const { return rounds_; }
  QComboBox* section_list() const { return sections_; }
  QComboBox* session_list() const { return sessions_; }
  QComboBox* pair_list() const { return pairs_; }
  QLineEdit* note() const { return note_; }
  QLineEdit* filter() const { return filter_; }
  QLineEdit* find_text() const { return find_text_; }
  QTableWidget* info_grid() const { return info_; }
  QPushButton* button(const QString& caption) const;
  // The outcome of the last run.
  const RunOutcome& last_outcome() const { return last_; }

  // Reports of the list that can be chosen in this build.
  static bool ReportAvailable(ReportChoice choice);
  // Option boxes that stay unusable until their reports or awards exist.
  static bool OptionAvailable(const std::string& caption);

 Q_SIGNALS:
  // "Return" remembered the choices: show the event menu.
  void returnRequested();

 public Q_SLOTS:
  void run(swisspairs::RunButton button);
  void openPrinterSettings();
  void returnToMenu();

 private:
  QCheckBox* AddBox(const std::string& caption);
  void BuildLayout();
  void Show();
  void ShowOptions();
  void Pull();

  std::unique_ptr<QtReportOutput> own_output_;
  ReportOutput* output_ = nullptr;
  std::unique_ptr<ReportRunController> controller_;
  Prompter& prompter_;
  SettingsStore& settings_;
  ReportScreenMemory* memory_;
  std::function<void(const std::string&)> find_player_;
  bool showing_ = false;
  RunOutcome last_;

  QListWidget* reports_ = nullptr;
  std::map<std::string, QCheckBox*> boxes_;  // by caption; the masterpoint box under its fixed key
  QWidget* options_ = nullptr;
  QGridLayout* options_layout_ = nullptr;
  QLabel* pair_label_ = nullptr;
  QComboBox* pairs_ = nullptr;
  QLabel* filter_label_ = nullptr;
  QLineEdit* filter_ = nullptr;
  QLabel* note_label_ = nullptr;
  QLineEdit* note_ = nullptr;
  QComboBox* print_to_ = nullptr;
  QLabel* session_label_ = nullptr;
  QComboBox* sessions_ = nullptr;
  QComboBox* sections_ = nullptr;
  QComboBox* rounds_ = nullptr;
  QTableWidget* info_ = nullptr;
  QLineEdit* find_text_ = nullptr;
  std::map<QString, QPushButton*> buttons_;
};

}  // namespace swisspairs::ui
