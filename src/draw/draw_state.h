#pragma once
// The working state of one draw: who has met whom, who has had a bye or
// played in a triple, the sitters and the event's table list.  Built afresh
// from the stored seating for every draw; nothing here is saved.

#include <cstdint>
#include <string>
#include <vector>

#include "store/event_record.h"
#include "store/loaded_event.h"

namespace swisspairs {

inline constexpr int kDrawPairs = kMaxEventPairs;  // pair numbers 1..1000
inline constexpr int kDrawTables = 500;            // running tables 1..500
inline constexpr int kMaxSitters = 60;
inline constexpr int kMaxMissing = 200;

// One table of the event's table list.
struct TableListEntry {
  std::string section;     // section name, trimmed
  int table = 0;           // number within its section
  int section_index = 0;   // position of the section in the master's list, 1-based
};

// The event's tables, running number 1 first (index 0).  Running numbers
// outside the list read as an entry in no section (section_index 0).
class TableList {
 public:
  TableList() = default;
  explicit TableList(std::vector<TableListEntry> entries) : entries_(std::move(entries)) {}
  int size() const { return static_cast<int>(entries_.size()); }
  const TableListEntry& At(int running) const;
  // "A 3": section name, a space and the table within the section.
  std::string Label(int running) const;
  const std::vector<TableListEntry>& entries() const { return entries_; }

 private:
  std::vector<TableListEntry> entries_;
  TableListEntry none_;
};

class DrawHistory {
 public:
  DrawHistory();
  void Clear();
  // Pairs outside 1..1000 have never met, had a bye or played a triple,
  // and are never recorded.
  bool Met(int a, int b) const;
  void SetMet(int a, int b);
  bool HadBye(int p) const { return Valid(p) && bye_[p]; }
  void SetBye(int p) { if (Valid(p)) bye_[p] = 1; }
  bool HadTriple(int p) const { return Valid(p) && triple_[p]; }
  void SetTriple(int p) { if (Valid(p)) triple_[p] = 1; }
  static bool Valid(int p) { return p >= 1 && p <= kDrawPairs; }

 private:
  std::vector<std::uint8_t> met_;  // (kDrawPairs + 1)^2
  std::vector<std::uint8_t> bye_, triple_;
};

// Sitter table (running number) per pair; 0 = not a sitter.
class SitterMap {
 public:
  SitterMap() : table_(kDrawPairs + 1, 0) {}
  int Table(int p) const { return DrawHistory::Valid(p) ? table_[p] : 0; }
  bool IsSitter(int p) const { return Table(p) != 0; }
  void Set(int p, int table) { if (DrawHistory::Valid(p)) table_[p] = table; }

 private:
  std::vector<int> table_;
};

// The event numbers of the master's sections in master order (the master's
// own number for an event of one section); numbers whose records are not in
// memory are left out.
std::vector<int> DrawSections(const LoadedEvent& ev);
// The sections of session 1 among them (all of them unless the master is a
// multi-session event).
std::vector<int> FirstSessionSections(const LoadedEvent& ev);

// The table list over the sections of session 1.
TableList BuildTableList(const LoadedEvent& ev);

// Met-before, byes and triples from the stored seating of rounds 1..n-1.
// Pair numbers out of range are skipped.
void BuildHistory(const LoadedEvent& ev, int n, DrawHistory& history);

// The stored missing pairs of the master (slots up to the first below 1;
// numbers above 1000 are skipped).
std::vector<int> StoredMissing(const EventRecord& master);
// Missing flag per pair 0..1000.
std::vector<bool> MissingFlags(const EventRecord& master);
// The stored sitters of the master for the present pairs (slots with a pair
// in 1..1000 and a table in 1..500; others skipped).
SitterMap StoredSitters(const EventRecord& master, const std::vector<bool>& missing);

// Range checks of the stored draw data, one warning text per bad field
// ("MissingPairs", "Sitters", "SitterTables", "TripleTable1", "Movement" ...).
std::vector<std::string> CheckDrawFields(const LoadedEvent& ev);

}  // namespace swisspairs
