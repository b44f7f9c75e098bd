#pragma once
// The names screen ("Enter Names"): a humble view over NamesController.
// Every key, click and button goes to the controller; the widgets then show
// what it holds.

#include <QString>
#include <QWidget>
#include <map>
#include <memory>

#include "common/prompter.h"
#include "players/names_controller.h"

class QCheckBox;
class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace swisspairs::ui {

class NamesScreen : public QWidget {
  Q_OBJECT

 public:
  // The controller is borrowed and must outlive the screen; the screen
  // opens it at once.
  explicit NamesScreen(NamesController& controller, QWidget* parent = nullptr);

  NamesController& controller() { return controller_; }
  QTableWidget* grid() const { return grid_; }
  QLineEdit* editor() const { return editor_; }
  QTableWidget* player_list() const { return players_; }
  QTableWidget* details() const { return details_; }
  QComboBox* session_list() const { return sessions_; }
  QComboBox* section_list() const { return sections_; }
  QPushButton* partner_box() const { return partner_; }
  QPushButton* button(const QString& caption) const;
  bool opened() const { return opened_; }

  // Starts typing `text` in the current cell (as a key press on the grid does).
  void StartEdit(const QString& text);

 Q_SIGNALS:
  // OK or Cancel finished: show the event menu.
  void eventMenuRequested();
  // "Print Names" built its table.
  void printRequested(const GridTable& table);

 public Q_SLOTS:
  void ok();
  void cancel();
  void clearNames();
  void importNames();
  void addVisitors();
  void printNames();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();
  void FillLists();
  void FillPlayers();
  void FinishEdit(EditKey key);
  void SelectCurrent();

  NamesController& controller_;
  bool opened_ = false;
  bool refreshing_ = false;
  QComboBox* sessions_ = nullptr;
  QComboBox* sections_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLineEdit* editor_ = nullptr;
  QTableWidget* players_ = nullptr;
  QTableWidget* details_ = nullptr;
  QPushButton* partner_ = nullptr;
  QLabel* pid_check_ = nullptr;
  QCheckBox* proper_case_ = nullptr;
  QCheckBox* az_order_ = nullptr;
  std::map<QString, QPushButton*> buttons_;
};

}  // namespace swisspairs::ui
