#pragma once
// The "Event History" screen: the list of every event, with its buttons.
// A humble view over EventListController; all rules live there.

#include <QWidget>
#include <filesystem>

#include "store/event_list_controller.h"

class QLabel;
class QPushButton;
class QTableWidget;

namespace swisspairs::ui {

class EventListScreen : public QWidget {
  Q_OBJECT

 public:
  // `source`, `sort` and `prompter` must outlive the screen; `sort` is kept
  // by the caller for the whole run.  `program_folder` holds HelpFile.txt.
  EventListScreen(EventListSource& source, EventListSortState& sort, Prompter& prompter,
                  std::filesystem::path program_folder, EventListController::LogFn log = {},
                  QWidget* parent = nullptr);

  EventListController& controller() { return controller_; }
  QTableWidget* list() const { return list_; }

  // Rebuilds the list from the events file.
  void Reload();
  // Selects the rows of these events (the others are deselected).
  void SelectEvents(const std::vector<int>& event_numbers);

 Q_SIGNALS:
  // The event was retrieved and is current: open the event menu.
  void eventRetrieved(int event_number);
  // A new event was created in memory: open its details screen.
  void createRequested(int event_number);
  // "Return to Main Menu".
  void closed();

 public Q_SLOTS:
  void createNewEvent();
  void retrieveEvent();
  void deleteEvent();
  void mergeSections();
  void combineSessions();
  void printEventList();
  void showHelp();

 private:
  void Fill();
  void PullSelection();
  void PushSelection();
  QPushButton* AddButton(const char* object_name, const QString& text);

  Prompter& prompter_;
  std::filesystem::path program_folder_;
  EventListController controller_;
  QTableWidget* list_ = nullptr;
  QWidget* buttons_ = nullptr;
};

}  // namespace swisspairs::ui
