#pragma once
// The Assignments screen: the draw, the round grid with manual seating, the
// Present/Missing lists and the sitter grids, on three tabs.  A humble view
// over AssignmentsController: every click and key goes to the controller
// and the widgets then show what it holds.

#include <QWidget>
#include <functional>

#include "common/prompter.h"
#include "draw/assignments_controller.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QListWidget;
class QPushButton;
class QRadioButton;
class QTabWidget;
class QTableWidget;

namespace swisspairs::ui {

class GridWindow;
class TextViewer;

class AssignmentsScreen : public QWidget {
  Q_OBJECT

 public:
  // The controller and prompter are borrowed and must outlive the screen;
  // the screen opens the controller at once (see opened()).
  AssignmentsScreen(AssignmentsController& controller, Prompter& prompter, QWidget* parent = nullptr);

  AssignmentsController& controller() { return controller_; }
  bool opened() const { return opened_; }
  QTabWidget* tabs() const { return tabs_; }
  QTableWidget* grid() const { return grid_; }
  QComboBox* round_list() const { return rounds_; }
  QListWidget* present_list() const { return present_; }
  QListWidget* missing_list() const { return missing_; }
  QTableWidget* mover_grid() const { return movers_; }
  QTableWidget* table_grid() const { return tables_; }
  QTableWidget* sitter_grid() const { return sitters_; }
  TextViewer* report_viewer() const { return viewer_; }

  // "Print All Assignments" and "Print Ranks at Selected Round" stay
  // disabled until the reports give them a handler; the ranks handler gets
  // the chosen round.
  void SetPrintAllHandler(std::function<void()> handler);
  void SetPrintRanksHandler(std::function<void(int round)> handler);
  // Called on each grid window a print button opens, before it shows (the
  // program makes it the grid export window).
  void SetGridWindowSetUp(std::function<void(GridWindow&)> set_up) { grid_window_set_up_ = std::move(set_up); }

 Q_SIGNALS:
  // "Return" saved the settings and the event: show the event menu.
  void returnRequested();

 public Q_SLOTS:
  void draw();
  void drawSelectedRound();
  void setManualAssignments();
  void printAssignments();
  void printSitters();
  void cut();
  void copy();
  void paste();
  void returnToMenu();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();
  void FillGrid();
  void FillLists();
  void FillSitterGrids();
  void ShowEditMenu(const QPoint& pos);
  // The selected cells as rows first..last and columns left..right (NS = 1,
  // EW = 2); the current cell when nothing is selected.
  void Selection(int& first, int& last, int& left, int& right) const;
  void OpenReport(const std::filesystem::path& file);
  void Guard(const char* procedure, const std::function<void()>& handler);

  AssignmentsController& controller_;
  Prompter& prompter_;
  bool opened_ = false;
  bool filling_ = false;

  QTabWidget* tabs_ = nullptr;
  QRadioButton* current_ = nullptr;
  QRadioButton* arrears_ = nullptr;
  QRadioButton* across_ = nullptr;
  QRadioButton* within_ = nullptr;
  QCheckBox* allow_triple_ = nullptr;
  QCheckBox* triples_ = nullptr;
  QCheckBox* sitters_in_triple_ = nullptr;
  QCheckBox* unfix_top_ = nullptr;
  QCheckBox* danish_ = nullptr;
  QPushButton* draw_ = nullptr;
  QPushButton* draw_selected_ = nullptr;
  QLabel* state_ = nullptr;
  QLabel* pairs_ = nullptr;
  QLabel* last_complete_ = nullptr;
  QLabel* rounds_count_ = nullptr;
  QLabel* last_assigned_ = nullptr;
  QComboBox* rounds_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QPushButton* print_all_ = nullptr;
  QPushButton* print_ranks_ = nullptr;
  QListWidget* present_ = nullptr;
  QListWidget* missing_ = nullptr;
  QTableWidget* movers_ = nullptr;
  QTableWidget* tables_ = nullptr;
  QTableWidget* sitters_ = nullptr;
  TextViewer* viewer_ = nullptr;
  std::function<void()> print_all_handler_;
  std::function<void(int)> print_ranks_handler_;
  std::function<void(GridWindow&)> grid_window_set_up_;
};

}  // namespace swisspairs::ui
