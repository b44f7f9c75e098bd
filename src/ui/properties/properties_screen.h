#pragma once
// The properties screen ("Properties"): a humble view over
// PropertiesController.  Keys, clicks, the Edit pop-up menu and the buttons
// go to the controller; the grid then shows what it holds.  The "GRx"
// column is shown as tick boxes while its cells keep their texts, so copy
// and paste carry them.

#include <QString>
#include <QWidget>
#include <functional>
#include <map>

#include "properties/properties_controller.h"

class QCheckBox;
class QLineEdit;
class QMenu;
class QPushButton;
class QTableWidget;

namespace swisspairs::ui {

class GridWindow;

class PropertiesScreen : public QWidget {
  Q_OBJECT

 public:
  // The controller is borrowed and must outlive the screen; the screen
  // opens it at once.
  explicit PropertiesScreen(PropertiesController& controller, QWidget* parent = nullptr);

  PropertiesController& controller() { return controller_; }
  bool opened() const { return opened_; }
  QTableWidget* grid() const { return grid_; }
  QLineEdit* editor() const { return editor_; }
  QMenu* edit_menu() const { return edit_menu_; }
  QCheckBox* rank_box() const { return rank_; }
  QCheckBox* strat_box() const { return strat_; }
  QPushButton* button(const QString& caption) const;

  // What "Print Properties" does with its grid window before showing it
  // (the application makes it the grid export window).
  void SetGridWindowSetUp(std::function<void(GridWindow&)> set_up) { grid_window_set_up_ = std::move(set_up); }
  // The XML file chooser; by default a file dialog.  An empty answer is a
  // cancelled chooser.
  void SetFileChooser(std::function<QString(const QString& folder)> chooser) { chooser_ = std::move(chooser); }

  // Starts typing `text` in the current cell (as a key press on the grid does).
  void StartEdit(const QString& text);

 Q_SIGNALS:
  // OK or Cancel finished: show the event menu.
  void eventMenuRequested();

 public Q_SLOTS:
  void ok();
  void cancel();
  void setStratLevels();
  void readXml();
  void printProperties();
  void cut();
  void copy();
  void paste();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;

 private:
  void Refresh();
  void FinishEdit(PropertiesKey key);
  void HideEditor();
  // The selected block (top, left, bottom, right), the current cell when
  // nothing is selected.
  std::array<int, 4> Selection() const;

  PropertiesController& controller_;
  bool opened_ = false;
  bool refreshing_ = false;
  bool hiding_ = false;
  QTableWidget* grid_ = nullptr;
  QLineEdit* editor_ = nullptr;
  QMenu* edit_menu_ = nullptr;
  QCheckBox* rank_ = nullptr;
  QCheckBox* strat_ = nullptr;
  std::map<QString, QPushButton*> buttons_;
  std::function<void(GridWindow&)> grid_window_set_up_;
  std::function<QString(const QString&)> chooser_;
};

}  // namespace swisspairs::ui
