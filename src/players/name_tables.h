#pragma once
// The name tables of an event: every event pair's two players as stored in
// the Names records, as numbers and as decoded names.  Reports, the draw,
// pair properties, masterpoints and the table-scorer code read pair names
// from here: build the tables with CombineNames, then ask PairPlayerNames.

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "players/name_decoder.h"
#include "store/loaded_event.h"

namespace swisspairs {

// One player of one pair.
struct NameTableEntry {
  std::string stored;        // the entry as stored: NULs removed, trimmed
  std::int64_t number = 0;   // its value when it is a number, else 0
  std::string name;          // DecodeNumber of the entry
};

struct PairNameEntry {
  NameTableEntry player1;  // North or East
  NameTableEntry player2;  // South or West
};

class NameTables {
 public:
  // Number of event pairs filled (at most kMaxEventPairs).
  int pair_count() const { return static_cast<int>(pairs_.size()); }
  // Pair `index` (1..pair_count()); an empty entry outside that range.
  const PairNameEntry& Pair(int index) const;
  // The two decoded names of event pair `index`; two empty texts outside
  // 1..pair_count().
  std::pair<std::string, std::string> PairPlayerNames(int index) const;

  void Append(PairNameEntry entry) { pairs_.push_back(std::move(entry)); }

 private:
  std::vector<PairNameEntry> pairs_;
};

// CombineNames: for every section record of the current master (of session
// 1 only for a multi-session master), local pairs 1..Pairs in order, the
// two players of each at the next running event-pair index.  Section
// records not in memory are skipped; Pairs is taken within 0..200 and the
// running index stops at kMaxEventPairs.  An event with no master loaded
// gives empty tables.
NameTables CombineNames(const LoadedEvent& ev, NameDecoder& decoder);

// The section records CombineNames visits, in order.
std::vector<int> NameSections(const LoadedEvent& ev);

}  // namespace swisspairs
