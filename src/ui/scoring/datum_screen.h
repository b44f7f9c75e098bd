#pragma once
// The fixed-datum screen: preset Butler datums typed per session.  A humble
// view over DatumController; every rule and message lives there.

#include <QDialog>
#include <functional>
#include <vector>

#include "scoring/datum_controller.h"

class QComboBox;
class QLineEdit;
class QPushButton;
class QTableWidget;

namespace swisspairs::ui {

class GridWindow;

class DatumScreen : public QDialog {
  Q_OBJECT

 public:
  // Opens the screen over the master and its components (borrowed, as are
  // the prompter and the callbacks); opening saves the event.
  DatumScreen(EventRecord& master, std::vector<EventRecord*> sections, std::string heading,
              Prompter& prompter, std::function<void()> save, std::function<void()> reload,
              QWidget* parent = nullptr);

  DatumController& controller() { return controller_; }
  QTableWidget* grid() const { return grid_; }
  QComboBox* sessions() const { return sessions_; }
  QLineEdit* editor() const { return editor_; }

  // Called on each grid window the print button opens, before it shows
  // (the program makes it the grid export window).
  void SetGridWindowSetUp(std::function<void(GridWindow&)> set_up) { grid_window_set_up_ = std::move(set_up); }

 Q_SIGNALS:
  // "OK" stored the datums: tick "Preset Butler Datums".
  void datumsStored();

 public Q_SLOTS:
  // Opens the editor box on the current cell (with `text` typed so far).
  void editCurrentCell(const QString& text = QString());
  void setEwToNegativeNs();
  void clearGrid();
  void printDatums();
  void ok();
  void cancel();

 protected:
  bool eventFilter(QObject* watched, QEvent* event) override;
  void reject() override;

 private:
  void Refresh();
  void CommitEditor();
  void ShowContextMenu(const QPoint& pos);
  DatumColumn CurrentColumn() const;

  DatumController controller_;
  QComboBox* sessions_ = nullptr;
  QTableWidget* grid_ = nullptr;
  QLineEdit* editor_ = nullptr;
  int edit_row_ = -1;
  int edit_column_ = -1;
  std::function<void(GridWindow&)> grid_window_set_up_;
};

// The "Victory Point Scale" window: the chart of the scale in force in a
// grid window that can print it.  Deletes itself when closed.
QDialog* OpenVPScaleWindow(int method, int scale_code, int boards_per_match, int top, QWidget* parent = nullptr);

}  // namespace swisspairs::ui
