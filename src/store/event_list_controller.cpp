/*
 * Drives the event list window. It reads the list and index from an EventListSource, turns the
 * entries into rows, keeps the user's sort and selection, and carries out create, retrieve, delete
 * and combine through the source. rows_ and selected_ are kept one flag per row, and a deletion
 * removes the same position from both. Each command runs inside GuardOperation, and every message
 * or question goes through the Prompter. After each read, Refresh recomputes the masters' tables
 * and boards from their components.
 */
#include "store/event_list_controller.h"

#include <algorithm>
#include <map>

#include "common/error_report.h"

namespace swisspairs {
namespace {

constexpr char kForm[] = "frmEventList";
constexpr char kListFull[] = "Error - Event List is Full!";
constexpr char kSelectOne[] = "Please select an Event Record";

}  // namespace

// Rounds are left as read. For kind 9, tables are summed and boards take the largest. For kind 10,
// tables come from session 1 only, and boards sum each session's largest; for example, 24 and 26
// give 50.
void CompleteMasterIndex(std::vector<CombineSlot>& index, Prompter& prompter) {
  auto slot_of = [&](int n) -> const CombineSlot* {
    return n >= 1 && std::size_t(n) <= index.size() ? &index[std::size_t(n) - 1] : nullptr;
  };
  for (CombineSlot& master : index) {
    if (master.event_number == 0 ||
        (master.event_kind != kMultiSectionKind && master.event_kind != kMultiSessionKind))
      continue;
    int tables = 0;
    int boards = 0;
    std::map<int, int> session_boards;  // per session: its largest boards
    for (int c : master.components) {
      const CombineSlot* comp = slot_of(c);
      // Zero entries and numbers past the index give nullptr and are skipped.
      if (comp == nullptr) continue;
      if (master.event_kind == kMultiSectionKind) {
        tables += comp->tables;
        boards = std::max(boards, comp->boards);
        continue;
      }
      // The message is shown once for each such component, which is then left out of the totals.
      if (comp->session > kMaxSessions) {
        prompter.Message("Multisession has invalid Session in Event " + std::to_string(c), Icon::Error);
        continue;
      }
      if (comp->session == 1) tables += comp->tables;
      int& largest = session_boards[comp->session];
      largest = std::max(largest, comp->boards);
    }
    for (const auto& [session, b] : session_boards) boards += b;
    master.tables = tables;
    master.boards = boards;
  }
}

EventListController::EventListController(EventListSource& source, EventListSortState& sort,
                                         Prompter& prompter, LogFn log)
    : source_(source), sort_(sort), prompter_(prompter), log_(std::move(log)) {}

void EventListController::Refresh() {
  source_.ClearEventHeading();
  // The snapshot is reset first, so a failed read leaves an empty snapshot rather than the
  // previous one.
  snapshot_ = EventListSnapshot{};
  // An unreadable events file shows the error box and an empty list.
  GuardOperation(
      prompter_, "Form_Load", kForm, [&] { snapshot_ = source_.ReadEventList(); }, OwnerKind::Form);
  // The index is padded with free slots so that lookups of any event number 1..kMaxEvents find a
  // slot.
  if (snapshot_.index.size() < std::size_t(kMaxEvents)) snapshot_.index.resize(kMaxEvents);
  CompleteMasterIndex(snapshot_.index, prompter_);
  rows_.clear();
  // Free slots (number 0) get no row.
  for (const EventListEntry& e : snapshot_.entries)
    if (e.event_number != 0) rows_.push_back(MakeEventListRow(e));
  ApplySort();
  // Refresh drops any selection and current row, and re-sorts with the stored sort state.
  selected_.assign(rows_.size(), false);
  current_row_.reset();
  if (!snapshot_.damaged.empty()) {
    prompter_.Message(PartialRecordMessage(snapshot_.damaged), Icon::Warning);
  }
}

void EventListController::ApplySort() {
  // Rows whose dates are not valid have empty RevDate text, so they come first in an ascending
  // sort.
  const int column = sort_.column == kColDate ? int(kColRevDate) : sort_.column;
  SortEventListRows(rows_, column, sort_.ascending);
}

void EventListController::ClickHeader(int column) {
  if (column < 0 || column >= kEventListColumnCount) return;
  // Remember which rows were selected across the re-ordering.
  std::vector<int> chosen;
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (selected_[i]) chosen.push_back(rows_[i].event_number);
  // Clicking the sorted column again flips the direction; a new column starts ascending.
  sort_.ascending = column == sort_.column ? !sort_.ascending : true;
  sort_.column = column;
  ApplySort();
  for (std::size_t i = 0; i < rows_.size(); ++i)
    selected_[i] = std::find(chosen.begin(), chosen.end(), rows_[i].event_number) != chosen.end();
}

void EventListController::SetSelection(const std::vector<int>& positions) {
  // The previous selection is fully replaced, and positions out of range are ignored.
  selected_.assign(rows_.size(), false);
  for (int p : positions)
    if (p >= 0 && std::size_t(p) < rows_.size()) selected_[std::size_t(p)] = true;
}

std::vector<int> EventListController::SelectedPositions() const {
  std::vector<int> out;
  for (std::size_t i = 0; i < selected_.size(); ++i)
    if (selected_[i]) out.push_back(int(i));
  return out;
}

bool EventListController::IsSelected(int position) const {
  return position >= 0 && std::size_t(position) < selected_.size() && selected_[std::size_t(position)];
}

std::optional<int> EventListController::PositionOf(int event_number) const {
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (rows_[i].event_number == event_number) return int(i);
  return std::nullopt;
}

void EventListController::Log(const std::string& line) const {
  if (log_) log_(line);
}

std::optional<int> EventListController::CreateNewEvent() {
  std::optional<int> created;
  GuardOperation(
      prompter_, "cmdCreate_Click", kForm,
      [&] {
        // Reaching kMaxEvents rows means no slot is free, so creation is refused here.
        if (rows_.size() >= std::size_t(kMaxEvents)) return prompter_.Message(kListFull, Icon::Error);
        // The list showed a free slot, so a refusal now is the store's
        // own (a damaged file), already reported.
        created = source_.CreateEvent();
        if (!created) return;
        Log("Created Event " + std::to_string(*created));
      },
      OwnerKind::Form);
  return created;
}

std::optional<int> EventListController::RetrieveSelected() {
  std::optional<int> retrieved;
  GuardOperation(
      prompter_, "cmdRetrieve_Click", kForm,
      [&] {
        // Walks from the last row up, so the bottom-most selected row is retrieved, and only that
        // one even when several are selected.
        for (std::size_t i = rows_.size(); i-- > 0;) {
          if (!selected_[i]) continue;
          const int n = rows_[i].event_number;
          // A refusal from the source ends the command with nothing retrieved and no further
          // message here.
          if (!source_.RetrieveEvent(n)) return;
          Log("Retrieved Event " + std::to_string(n));
          retrieved = n;
          return;
        }
        // Reached only when no row is selected.
        prompter_.Message(kSelectOne, Icon::Warning);
      },
      OwnerKind::Form);
  return retrieved;
}

std::vector<int> EventListController::DeleteSelected() {
  std::vector<int> deleted;
  GuardOperation(
      prompter_, "cmdDelete_Click", kForm,
      [&] {
        bool any = false;
        // Going from back to front means erasing row i leaves the positions of the rows not yet
        // visited unchanged.
        for (std::size_t i = rows_.size(); i-- > 0;) {
          if (!selected_[i]) continue;
          any = true;
          const int n = rows_[i].event_number;
          const DeleteStep step = ConfirmAndDelete(n, FindMaster(snapshot_.index, n), prompter_,
                                                   [this](int e) { return source_.DeleteEvent(e); });
          // A refused or failed delete stops at that event, and events deleted before it stay in
          // `deleted`. A declined event is skipped and the rest continue.
          if (step == DeleteStep::kRefused || step == DeleteStep::kFailed) return;
          if (step == DeleteStep::kDeclined) continue;
          // Clearing the slot stops FindMaster and later combine checks from seeing the deleted
          // event.
          if (n >= 1 && n <= int(snapshot_.index.size())) snapshot_.index[std::size_t(n) - 1] = CombineSlot{};
          std::erase_if(snapshot_.entries, [n](const EventListEntry& e) { return e.event_number == n; });
          rows_.erase(rows_.begin() + std::ptrdiff_t(i));
          selected_.erase(selected_.begin() + std::ptrdiff_t(i));
          deleted.push_back(n);
        }
        if (!any) prompter_.Message(kSelectOne, Icon::Warning);
      },
      OwnerKind::Form);
  return deleted;
}

std::optional<int> EventListController::Combine(int kind) {
  // Numbers are taken in display order, so the current sort decides the component order and
  // `numbers_text`.
  std::vector<int> selected;  // in list order
  for (std::size_t i = 0; i < rows_.size(); ++i)
    if (selected_[i]) selected.push_back(rows_[i].event_number);
  return CombineNumbers(kind, selected);
}

std::optional<int> EventListController::CombineNumbers(int kind, const std::vector<int>& numbers) {
  std::optional<int> master;
  GuardOperation(
      prompter_, kind == kMultiSectionKind ? "cmdMerge_Click" : "cmdCombine_Click", kForm,
      [&] {
        // A new master needs a free slot, so a full list is refused before any check runs.
        if (rows_.size() >= std::size_t(kMaxEvents)) return prompter_.Message(kListFull, Icon::Error);
        const auto plan = MultiValid(snapshot_.index, numbers, kind, prompter_);
        if (!plan) return;
        master = source_.CombineEvents(*plan);
        if (!master) return;
        // Refresh rebuilds the rows and clears the selection; the new master is then selected and
        // made current if its row exists.
        Refresh();
        if (auto pos = PositionOf(*master)) {
          selected_[std::size_t(*pos)] = true;
          current_row_ = *pos;
        }
        prompter_.Message("Combined to Multi-Event " + std::to_string(*master), Icon::Info);
      },
      OwnerKind::Form);
  return master;
}

GridTable EventListController::PrintTable() const {
  GridTable table;
  table.title = "Events List";
  table.file_name = "EventsList";
  const auto& headers = EventListHeaders();
  // The hidden last column, RevDate, is dropped from the headers and from every row.
  table.headers.assign(headers.begin(), headers.end() - 1);
  for (const EventListRow& row : rows_) table.rows.emplace_back(row.cells.begin(), row.cells.end() - 1);
  return table;
}

std::filesystem::path EventListController::HelpFile(const std::filesystem::path& program_folder) {
  return program_folder / "HelpFile.txt";
}

DeleteStep ConfirmAndDelete(int n, std::optional<int> master, Prompter& prompter,
                            const std::function<bool(int)>& delete_event) {
  // An event listed by a master is refused without asking. Otherwise the user is asked, with No as
  // the default, and `delete_event` runs only after a Yes.
  if (master) {
    prompter.Message("Cannot delete Event " + std::to_string(n) + " as it is used by Event " +
                         std::to_string(*master),
                     Icon::Error);
    return DeleteStep::kRefused;
  }
  if (prompter.Ask("Confirm you want to delete Event " + std::to_string(n) + "?", Buttons::YesNo,
                   Answer::No, Icon::Warning) != Answer::Yes) {
    return DeleteStep::kDeclined;
  }
  return delete_event(n) ? DeleteStep::kDeleted : DeleteStep::kFailed;
}

}  // namespace swisspairs
