#pragma once
// The score-entry screen, its Missing Scores window and its help window.
// Humble views over ScoreEntryController: every key goes to the controller
// and the widgets show what it holds afterwards.

#include <QAbstractTableModel>
#include <QDialog>
#include <QWidget>
#include <array>
#include <functional>
#include <memory>
#include <vector>

#include "common/settings_store.h"
#include "scoring/score_entry.h"

class QButtonGroup;
class QCheckBox;
class QComboBox;
class QKeyEvent;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QTableView;
class QTableWidget;

namespace swisspairs::ui {

class GridWindow;

class ScoresScreen : public QWidget {
  Q_OBJECT

 public:
  // Everything is borrowed and must outlive the screen.  The screen opens
  // the controller at once.
  ScoresScreen(ScoreEntryAccess& access, const ScoreTables& tables, Prompter& prompter, SettingsStore& settings,
               ScoreEntryMemory* memory, QWidget* parent = nullptr);
  ~ScoresScreen() override;

  ScoreEntryController& controller() { return *controller_; }
  QTableWidget* grid() const { return grid_; }
  QLineEdit* editor() const { return editor_; }
  QTableWidget* match_grid() const { return match_; }
  QTableWidget* quick_tables() const { return quick_; }
  QComboBox* session_list() const { return sessions_; }
  QComboBox* section_list() const { return sections_; }
  QComboBox* round_list() const { return rounds_; }
  QComboBox* table_list() const { return tables_; }
  QComboBox* ns_adjust() const { return ns_adjust_; }
  QComboBox* ew_adjust() const { return ew_adjust_; }
  QLabel* top_label() const { return top_; }
  QCheckBox* option(int i) const { return options_[static_cast<std::size_t>(i)]; }
  QComboBox* weighted_percent(int line) const { return percents_[static_cast<std::size_t>(line)]; }
  QLineEdit* weighted_score(int line) const { return scores_[static_cast<std::size_t>(line)]; }
  QComboBox* weighted_side(int line) const { return sides_[static_cast<std::size_t>(line)]; }

  // Called on each grid window the print button opens, before it shows
  // (the program makes it the grid export window).
  void SetGridWindowSetUp(std::function<void(GridWindow&)> set_up) { grid_window_set_up_ = std::move(set_up); }

 Q_SIGNALS:
  // "Return" wrote the options: show the event menu.
  void returnRequested();

 public Q_SLOTS:
  void showMissingScores();
  void showHelp();
  void printScores();
  void clearAllScores();
  void returnToMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  bool HandleKey(QKeyEvent* key);
  void Refresh();
  void FillLists();
  void PlaceEditor();
  void PlaceEditorOverCell();
  void ReadWeightedBox();
  void ShowWeightedBox();
  void AdjustPicked();
  // Runs a handler; an unexpected failure shows the standard error box
  // naming the procedure and this form.
  void Guard(const char* procedure, const std::function<void()>& handler);

  std::unique_ptr<ScoreEntryController> controller_;
  SettingsStore& settings_;
  Prompter& prompter_;
  QComboBox* sessions_ = nullptr;
  QComboBox* sections_ = nullptr;
  QComboBox* rounds_ = nullptr;
  QComboBox* tables_ = nullptr;
  QTableWidget* quick_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLineEdit* editor_ = nullptr;
  QTableWidget* match_ = nullptr;
  QLabel* top_ = nullptr;
  QComboBox* ns_adjust_ = nullptr;
  QComboBox* ew_adjust_ = nullptr;
  std::array<QCheckBox*, 4> options_{};
  std::array<QComboBox*, 5> percents_{};
  std::array<QLineEdit*, 5> scores_{};
  std::array<QComboBox*, 5> sides_{};
  bool filling_ = false;
  std::function<void(GridWindow&)> grid_window_set_up_;
};

// The Missing Scores / Round Data rows; "Round Data" can run to thousands.
class MissingScoresModel : public QAbstractTableModel {
  Q_OBJECT

 public:
  explicit MissingScoresModel(QObject* parent = nullptr) : QAbstractTableModel(parent) {}
  void SetRows(std::vector<MissingRow> rows);
  // Sorts by a column; the same column again reverses the order.
  void SortBy(int column);

  int rowCount(const QModelIndex& parent = QModelIndex()) const override;
  int columnCount(const QModelIndex& parent = QModelIndex()) const override;
  QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
  QVariant headerData(int section, Qt::Orientation orientation, int role = Qt::DisplayRole) const override;

 private:
  std::vector<MissingRow> rows_;
  int sort_column_ = -1;
  bool descending_ = false;
};

class MissingScoresWindow : public QDialog {
  Q_OBJECT

 public:
  // `event` is borrowed and must outlive the window.
  MissingScoresWindow(const ScoringEvent& event, const QString& caption, QWidget* parent = nullptr);
  QTableView* view() const { return view_; }
  QComboBox* round_list() const { return rounds_; }
  QRadioButton* round_data() const { return round_data_; }
  QLabel* entries() const { return entries_; }
  MissingScoresModel* model() const { return model_; }

 private:
  void Fill();

  const ScoringEvent& event_;
  MissingScoresModel* model_ = nullptr;
  QTableView* view_ = nullptr;
  QComboBox* rounds_ = nullptr;
  QRadioButton* missing_ = nullptr;
  QRadioButton* round_data_ = nullptr;
  QLabel* entries_ = nullptr;
};

// "Score Entry Help": the keys and the entry forms.
QDialog* OpenScoreEntryHelp(const QString& caption, QWidget* parent = nullptr);

}  // namespace swisspairs::ui
