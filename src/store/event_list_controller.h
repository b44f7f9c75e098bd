#pragma once
// The behaviour of the event list screen ("Event History"): building and
// sorting the rows, the selection, and what each button checks, asks, shows
// and does.  The screen only shows rows() and forwards clicks.

#include <filesystem>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "common/grid_table.h"
#include "common/prompter.h"
#include "store/event_combine.h"
#include "store/event_list.h"
#include "store/record_file.h"

namespace swisspairs {

// The events file as the list sees it: every used slot in file order, and
// the index of all slots (slot n at position n-1) with masters' component
// lists.
// Damaged data files (a cut-short last record) are listed in `damaged`; the
// entries are then the events file's whole records.
struct EventListSnapshot {
  std::vector<EventListEntry> entries;
  std::vector<CombineSlot> index;
  std::vector<PartialRecordFile> damaged;
};

// What the event list needs of the event store.  Each call reports its own
// failures through the store's error box and answers "nothing happened".
class EventListSource {
 public:
  virtual ~EventListSource() = default;
  virtual EventListSnapshot ReadEventList() = 0;
  // A new event in memory (made current); empty when every slot is used or
  // after the store's own message.
  virtual std::optional<int> CreateEvent() = 0;
  // Checks a master's components and loads the event; false when refused.
  virtual bool RetrieveEvent(int event_number) = 0;
  virtual bool DeleteEvent(int event_number) = 0;
  // Writes the master of a checked plan; its number, or empty on failure.
  virtual std::optional<int> CombineEvents(const CombinePlan& plan) = 0;
  // The list stands outside any event: the event heading is cleared.
  virtual void ClearEventHeading() {}
};

// The sort column and direction, kept for the whole run by its owner.
struct EventListSortState {
  int column = kColNo;
  bool ascending = true;
};

class EventListController {
 public:
  using LogFn = std::function<void(const std::string&)>;

  // `log` receives the lines for the table-scorer log ("Created Event 4").
  EventListController(EventListSource& source, EventListSortState& sort, Prompter& prompter,
                      LogFn log = {});

  // Builds the list anew from the events file, sorted by the remembered
  // column, with no row selected, and clears the event heading.
  void Refresh();

  const std::vector<EventListRow>& rows() const { return rows_; }
  const EventListSnapshot& snapshot() const { return snapshot_; }
  const EventListSortState& sort() const { return sort_; }

  // A click on a column header: the same column again flips the direction,
  // another column sorts ascending; "Date" sorts by the hidden "RevDate".
  void ClickHeader(int column);

  // Selection by row position in rows(); positions out of range are ignored.
  void SetSelection(const std::vector<int>& positions);
  std::vector<int> SelectedPositions() const;
  bool IsSelected(int position) const;
  // The row to bring into view after the list was rebuilt (the new master).
  std::optional<int> current_row() const { return current_row_; }
  // Position of an event's row, if listed.
  std::optional<int> PositionOf(int event_number) const;

  // "Create New Event": the new event's number, or empty after a message.
  std::optional<int> CreateNewEvent();
  // "Retrieve Event": the retrieved event's number, or empty after a message.
  std::optional<int> RetrieveSelected();
  // "Delete Event": asks for each selected row, last first; removes the rows
  // of deleted events.  Returns the numbers deleted.
  std::vector<int> DeleteSelected();
  // "Merge Sections" (kind 9) and "Combine Sessions" (kind 10): the new
  // master's number, after the list was rebuilt with it selected.
  std::optional<int> MergeSections() { return Combine(kMultiSectionKind); }
  std::optional<int> CombineSessions() { return Combine(kMultiSessionKind); }

  // The same for event numbers given in this order (the command line's
  // "event combine"); the list must have been built.
  std::optional<int> CombineNumbers(int kind, const std::vector<int>& numbers);

  // "Print Event List": the rows in their order, every column but "RevDate".
  GridTable PrintTable() const;

  // The text file F9 opens.
  static std::filesystem::path HelpFile(const std::filesystem::path& program_folder);

 private:
  std::optional<int> Combine(int kind);
  void ApplySort();
  void Log(const std::string& line) const;

  EventListSource& source_;
  EventListSortState& sort_;
  Prompter& prompter_;
  LogFn log_;
  EventListSnapshot snapshot_;
  std::vector<EventListRow> rows_;
  std::vector<bool> selected_;
  std::optional<int> current_row_;
};

// The index's second pass over the masters of a first-pass index: their
// tables and boards as the combination checks count them.  A multi-session
// component with a session above 12 shows "Multisession has invalid Session
// in Event " + its number.
void CompleteMasterIndex(std::vector<CombineSlot>& index, Prompter& prompter);

// "Delete Event" for one event n, the one rule the event list and the
// command line share: a component of a master (`master`) is refused with
// "Cannot delete Event n as it is used by Event m"; otherwise "Confirm you
// want to delete Event n?" is asked (default No) and, on Yes,
// `delete_event(n)` runs (false when it failed, its message shown).
enum class DeleteStep { kRefused, kDeclined, kDeleted, kFailed };
DeleteStep ConfirmAndDelete(int n, std::optional<int> master, Prompter& prompter,
                            const std::function<bool(int)>& delete_event);

}  // namespace swisspairs
