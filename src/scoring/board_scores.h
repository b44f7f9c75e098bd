#pragma once
// Board scoring over the sections of an event: which sections form a field,
// the expected entries and top, the leader's and preset datums, and the board
// values of every section, board and table.  BoardScores owns the values and
// frequency tables; the event's records are borrowed through ScoringEvent.

#include <array>
#include <cstdint>
#include <vector>

#include "common/prompter.h"
#include "scoring/board_field.h"
#include "store/board_record.h"
#include "store/event_record.h"

namespace swisspairs {

// One section record with its result records.
struct ScoringSection {
  EventRecord* event = nullptr;
  BoardRecord* boards = nullptr;
  ContractRecord* contracts = nullptr;
};

// The master and the sections being scored, first section first (the order
// of the master's component list, possibly narrowed to one session).  For an
// event of one section the master is that section's own record.
struct ScoringEvent {
  EventRecord* master = nullptr;
  std::vector<ScoringSection> sections;
};

// The parts of an artificial-score slot as board scoring uses them; a part
// whose side is not "Both", "NS" or "EW" is left out.
WeightedParts ToWeightedParts(const ArtificialScoreSlot& slot);

class BoardScores {
 public:
  // Room for `section_count` sections (at most kMaxComponents).
  explicit BoardScores(int section_count);

  int section_count() const { return section_count_; }

  // Board values of section index s (0-based in ScoringEvent::sections),
  // board 1..64 and local table 1..100; 0 outside those ranges.
  float NS(int s, int board, int table) const { return InRange(s, board, table) ? ns_[Index(s, board, table)] : 0.0f; }
  float EW(int s, int board, int table) const { return InRange(s, board, table) ? ew_[Index(s, board, table)] : 0.0f; }

  // The frequency table of board 1..64 as last scored.
  const FrequencyTable& Frequencies(int board) const { return frequencies_[Clamp(board) - 1]; }
  // Datums of board 1..64 last computed: for the board, for a section and
  // the NS datum for a session (1..kMaxComponents).
  Datums BoardDatum(int board) const { return board_datums_[Clamp(board) - 1]; }
  Datums SectionDatum(int s, int board) const;
  int16_t SessionDatum(int session, int board) const;

  // The matchpoint top of the last field scored, and of section s when the
  // event is scored within sections (0 before it was scored).
  float top() const { return top_; }
  float SectionTop(int s) const;

  // Expected entries of a field: section 0 = the whole event, else section
  // 1..n (ordinal in ScoringEvent::sections); sets top().
  int SetBoardTop(const ScoringEvent& event, int section);

  // Scores board 1..64: within sections each section in turn (or only the
  // given ordinal), else the whole event as one field.  Messages (too many
  // frequency rows) go to the prompter when one is given.
  void SetBoardMPs(ScoringEvent& event, int board, int section, Prompter* prompter);
  // Scores board 1..64 over one field (section 0 = every section).  Updates
  // the sections' BoardResults, and under the leader's datum the first
  // section's DatumNS / DatumEW and the master's FixedDatums.
  void SetMatchpoints(ScoringEvent& event, int board, int section, Prompter* prompter);

 private:
  static int Clamp(int board) { return board < 1 ? 1 : (board > kMaxBoards ? kMaxBoards : board); }
  bool InRange(int s, int board, int table) const {
    return s >= 0 && s < section_count_ && board >= 1 && board <= kMaxBoards && table >= 1 && table <= kMaxSectionTables;
  }
  std::size_t Index(int s, int board, int table) const {
    return (static_cast<std::size_t>(s) * kMaxBoards + (board - 1)) * kMaxSectionTables + (table - 1);
  }

  int section_count_;
  std::vector<float> ns_;
  std::vector<float> ew_;
  std::vector<FrequencyTable> frequencies_;
  std::array<Datums, kMaxBoards> board_datums_{};
  std::vector<Datums> section_datums_;
  std::vector<int16_t> session_datums_;
  std::vector<float> section_tops_;
  float top_ = 0;

  // Workspace reused for every board.
  BoardFieldScorer scorer_;
  std::vector<int16_t> codes_;
  std::vector<const WeightedParts*> weighted_;
  std::vector<float> field_ns_;
  std::vector<float> field_ew_;
  std::vector<WeightedParts> parts_;      // 5 per section
  std::vector<uint8_t> parts_ready_;
  // Per section, the most tables any of its boards was written with: the
  // values of every board from that table on are 0.
  std::vector<int> written_tables_;
};

}  // namespace swisspairs
