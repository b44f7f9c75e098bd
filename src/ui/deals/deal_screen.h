#pragma once
// The deal screen: each session's hand-record file, importing, deleting and
// printing deals, and the double-dummy table of a board.  A humble view over
// DealScreenController; every rule lives there.

#include <QWidget>
#include <filesystem>
#include <functional>
#include <optional>

#include "deals/deal_screen_controller.h"

class QButtonGroup;
class QCheckBox;
class QLabel;
class QPushButton;
class QSpinBox;
class QTableWidget;

namespace swisspairs::ui {

class TextViewer;
class WorkRunner;

class DealScreen : public QWidget {
  Q_OBJECT

 public:
  // Asks the user for a file: (filter in the "Name (*.x)|*.x|…" form, start
  // folder) → chosen path, or nullopt when cancelled.  Tests plant their own.
  using FileChooser = std::function<std::optional<std::filesystem::path>(
      const std::string& filter, const std::filesystem::path& folder)>;

  // `events`, `settings` and `prompter` must outlive the screen.
  DealScreen(DealEventAccess& events, DataPaths paths, SettingsStore& settings,
             Prompter& prompter, QWidget* parent = nullptr);

  // Shows event n; false when it cannot be shown.
  bool Open(int event_number);
  void SetFileChooser(FileChooser chooser) { chooser_ = std::move(chooser); }

  DealScreenController& controller() { return controller_; }
  QTableWidget* list() const { return list_; }
  QTableWidget* dd_table() const { return dd_table_; }
  QLabel* par_label() const { return par_; }
  QSpinBox* board_box() const { return board_; }
  // The viewer "Print Deal" opened last, or null.
  TextViewer* viewer() const { return viewer_; }
  // Shows "Analyse" at work, with its "Cancel".
  WorkRunner* runner() const { return runner_; }

 Q_SIGNALS:
  // "OK" saved the event (true) or "Cancel" (false): back to event details.
  void closed(bool saved);

 public Q_SLOTS:
  void importDeal();
  void deleteDeal();
  void printDeal();
  void analyse();
  void ok();
  void cancel();

 private:
  void FillRows();
  void ShowBoard();
  QPushButton* AddButton(const char* object_name, const QString& text);

  DealScreenController controller_;
  FileChooser chooser_;
  QTableWidget* list_ = nullptr;
  QButtonGroup* types_ = nullptr;
  QCheckBox* makeable_ = nullptr;
  QLabel* stored_in_ = nullptr;
  QSpinBox* board_ = nullptr;
  QTableWidget* dd_table_ = nullptr;
  QLabel* par_ = nullptr;
  QWidget* button_row_ = nullptr;
  TextViewer* viewer_ = nullptr;
  QPushButton* analyse_ = nullptr;
  WorkRunner* runner_ = nullptr;
};

}  // namespace swisspairs::ui
