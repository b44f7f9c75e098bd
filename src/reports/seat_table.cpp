/*
 * Builds and reads back the per-round seat table. SetArrayPair resets one round, then walks every
 * draw section that plays that round, table by table. For each table it records the pair seats
 * (section, table, direction, opponent) and the NS and EW pair at its running table. Seat, NSAt,
 * EWAt and Filled only read what SetArrayPair stored, so a round has to be filled before it is
 * read. Any out-of-range argument reads the empty none_ seat or 0.
 */
#include "reports/seat_table.h"

#include <algorithm>

#include "draw/draw_state.h"
#include "reports/report_layout.h"
#include "store/numbering.h"

namespace swisspairs {

// One RoundSeats per round, left unfilled and with empty vectors until SetArrayPair fills it.
SeatTable::SeatTable() : rounds_(kMaxRounds) {}

void SeatTable::SetArrayPair(const LoadedEvent& ev, int round) {
  if (!ValidRound(round)) return;
  RoundSeats& seats = rounds_[static_cast<std::size_t>(round - 1)];
  // The round is marked filled and cleared before the event lookup, so a missing current event
  // still leaves a filled round with every seat empty.
  seats.filled = true;
  seats.pairs.assign(kSeatPairs, PairSeat{});
  seats.ns_at.assign(kSeatRunningTables, 0);
  seats.ew_at.assign(kSeatRunningTables, 0);
  if (ev.records.find(ev.current_event_number) == ev.records.end()) return;

  const std::vector<int> sections = DrawSections(ev);
  for (std::size_t i = 0; i < sections.size(); ++i) {
    const EventRecord& rec = ev.At(sections[i]).event;
    if (!HasRound(rec, round)) continue;
    const std::string name = TrimText(rec.SectionName);
    // Tables is clamped, so a negative count loops over no tables and an oversized one stops at
    // kMaxSectionTables.
    const int tables = std::clamp<int>(rec.Tables, 0, kMaxSectionTables);
    const int tri1 = rec.TripleTable1[static_cast<std::size_t>(round - 1)];
    const int tri2 = rec.TripleTable2[static_cast<std::size_t>(round - 1)];
    auto valid_pair = [](int p) { return p >= 1 && p <= kSeatPairs; };
    for (int t = 1; t <= tables; ++t) {
      const MovementEntry m = GetMovement(rec, round, t);
      const int running = RunningTableNumber(rec, t);
      // A running table out of range loses only its NS/EW slot; the pairs' own seats are still
      // recorded below.
      if (running >= 1 && running <= kSeatRunningTables) {
        seats.ns_at[static_cast<std::size_t>(running - 1)] = valid_pair(m.ns_pair) ? m.ns_pair : 0;
        seats.ew_at[static_cast<std::size_t>(running - 1)] = valid_pair(m.ew_pair) ? m.ew_pair : 0;
      }
      // A pair number outside 1..kSeatPairs becomes 0, which reads as a bye for the opponent and
      // stores no seat.
      const int ns = valid_pair(m.ns_pair) ? m.ns_pair : 0;
      const int ew = valid_pair(m.ew_pair) ? m.ew_pair : 0;
      // An NS sighting overwrites the pair's seat unless it is already at Tri-1 of this same
      // section and this is Tri-2. In that case Tri-2 becomes its second table, with its own
      // opponent.
      if (ns != 0) {
        PairSeat& s = seats.pairs[static_cast<std::size_t>(ns - 1)];
        // The shared pair of a triple sits NS at Tri-1 and again at Tri-2.
        if (s.seated() && s.section_number == sections[i] && t == tri2 && s.table == tri1 && tri1 != 0) {
          s.second_table = t;
          s.second_opponent = ew;
        } else {
          // The fields are: section index i+1, section event number, trimmed name, table t, no
          // second table, NS, opponent ew (0 for a bye), no second opponent.
          s = PairSeat{static_cast<int>(i) + 1, sections[i], name, t, 0, true, ew, 0};
        }
      }
      // An EW seat always replaces whatever the pair held, with the NS pair as its opponent.
      if (ew != 0) {
        seats.pairs[static_cast<std::size_t>(ew - 1)] = PairSeat{static_cast<int>(i) + 1, sections[i], name, t, 0,
                                                                 false, ns, 0};
      }
    }
  }
}

// Returns a reference to the stored seat, or to the member none_, so the result lives as long as
// this table does.
const PairSeat& SeatTable::Seat(int round, int pair) const {
  if (!ValidRound(round) || pair < 1 || pair > kSeatPairs) return none_;
  const RoundSeats& seats = rounds_[static_cast<std::size_t>(round - 1)];
  if (!seats.filled) return none_;
  return seats.pairs[static_cast<std::size_t>(pair - 1)];
}

// Reads the slot filled by the running-table number of each table; 0 for an empty table, a bad
// argument or an unfilled round.
int SeatTable::NSAt(int round, int running_table) const {
  if (!ValidRound(round) || running_table < 1 || running_table > kSeatRunningTables) return 0;
  const RoundSeats& seats = rounds_[static_cast<std::size_t>(round - 1)];
  return seats.filled ? seats.ns_at[static_cast<std::size_t>(running_table - 1)] : 0;
}

int SeatTable::EWAt(int round, int running_table) const {
  if (!ValidRound(round) || running_table < 1 || running_table > kSeatRunningTables) return 0;
  const RoundSeats& seats = rounds_[static_cast<std::size_t>(round - 1)];
  return seats.filled ? seats.ew_at[static_cast<std::size_t>(running_table - 1)] : 0;
}

// Checks the range first, so rounds outside 1..40 report false instead of indexing rounds_.
bool SeatTable::Filled(int round) const {
  return ValidRound(round) && rounds_[static_cast<std::size_t>(round - 1)].filled;
}

}  // namespace swisspairs
