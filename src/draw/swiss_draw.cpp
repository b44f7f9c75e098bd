/*
 * Draws a Swiss round over the sections that play it, and reads round progress back for the
 * assignment screen. DrawRound collects history, missing pairs, sitters and tables, builds a
 * ranking order and gives each pair a section. It runs Assign for every section, and only then, in
 * store mode, writes movements, board seats, triple tables and the round's method. RoundComplete
 * and RoundStarted scan the score codes on a round's boards. SetAssignDetails combines them with
 * LastAssignedRound to pick the next round and its texts, and StoredRound reads a stored round
 * back.
 */
#include "draw/swiss_draw.h"

#include <algorithm>
#include <set>

#include "draw/draw_state.h"
#include "store/numbering.h"

namespace swisspairs {

namespace {

int TableCount(const EventRecord& rec) { return std::clamp<int>(rec.Tables, 0, kMaxSectionTables); }
int PairCount(const EventRecord& rec) { return std::clamp<int>(rec.Pairs, 0, kDrawPairs); }

std::string Trim(const std::string& s) {
  const auto first = s.find_first_not_of(' ');
  if (first == std::string::npos) return {};
  return s.substr(first, s.find_last_not_of(' ') - first + 1);
}

// Boards of round `round` of a section: its board set's boards, clamped to
// the record's board numbers.
BoardRange RoundBoards(const EventRecord& rec, int round) {
  const int per = rec.BoardsPerRound;
  BoardRange r;
  // Board sets follow one another from the section's first round, with a FirstRound below 1
  // counted as 1. LowBoard 1, 3 boards a round and FirstRound 5 give boards 4..6 in round 6.
  // Callers clamp the range to 1..kMaxBoards.
  r.first = rec.LowBoard + (round - std::max<int>(rec.FirstRound, 1)) * per;
  r.last = r.first + per - 1;
  return r;
}

std::vector<int> RoundSections(const LoadedEvent& ev, int round) {
  std::vector<int> out;
  for (int n : DrawSections(ev)) {
    if (HasRound(ev.At(n).event, round)) out.push_back(n);
  }
  return out;
}

// Drops empty entries, missing pairs and repeats, keeping the first place.
std::vector<int> FieldOrder(const std::vector<int>& order, const std::vector<bool>& missing) {
  // Keeps the first place of each pair: {3, 0, 5, 3} with pair 5 missing gives {3}.
  std::vector<int> out;
  std::vector<bool> seen(kDrawPairs + 1, false);
  for (int p : order) {
    if (p < 1 || p > kDrawPairs) continue;
    if (missing[static_cast<std::size_t>(p)] || seen[static_cast<std::size_t>(p)]) continue;
    seen[static_cast<std::size_t>(p)] = true;
    out.push_back(p);
  }
  return out;
}

std::string JoinNumbers(const std::vector<int>& v) {
  std::string s;
  for (std::size_t i = 0; i < v.size(); ++i) s += (i ? ", " : "") + std::to_string(v[i]);
  return s;
}

}  // namespace

bool NewSession(const LoadedEvent& ev, int round) {
  for (int n : DrawSections(ev)) {
    if (ev.At(n).event.FirstRound == round) return true;
  }
  return false;
}

bool RoundComplete(const LoadedEvent& ev, int round, int* outstanding) {
  int count = 0;
  // Round 0 counts nothing and so reads complete, which lets round 1 be drawn without the
  // incomplete-results warning.
  if (round >= 1 && round <= kMaxRounds) {
    for (int n : RoundSections(ev, round)) {
      const EventRecords& recs = ev.At(n);
      const BoardRange boards = RoundBoards(recs.event, round);
      for (int b = std::max(boards.first, 1); b <= std::min(boards.last, kMaxBoards); ++b) {
        for (int t = 1; t <= TableCount(recs.event); ++t) {
          const BoardEntry& seat = recs.board.At(b, t);
          // A seat with both pairs and score code 1 counts as a score still awaited.
          if (seat.NSPair != 0 && seat.EWPair != 0 && recs.contract.At(b, t).ScoreCode == 1) ++count;
        }
      }
    }
  }
  if (outstanding != nullptr) *outstanding = count;
  return count == 0;
}

bool RoundStarted(const LoadedEvent& ev, int round) {
  if (round < 1 || round > kMaxRounds) return false;
  for (int n : RoundSections(ev, round)) {
    const EventRecords& recs = ev.At(n);
    const BoardRange boards = RoundBoards(recs.event, round);
    for (int b = std::max(boards.first, 1); b <= std::min(boards.last, kMaxBoards); ++b) {
      for (int t = 1; t <= TableCount(recs.event); ++t) {
        // Any score code other than 1 at any table on the round's boards, seated or not, marks the
        // round as started.
        if (recs.contract.At(b, t).ScoreCode != 1) return true;
      }
    }
  }
  return false;
}

// Builds the order for round 2 drawn in arrears, before any round is scored. Each first-session
// section gives a block from e to h, which is its pair count less its missing count. Odd numbers
// keep their place, and each even one drops by two. The block's second place then takes h, and for
// an odd h the last place takes h - 1. Six pairs from 1 turn 1,0,3,2,5,4 into 1,6,3,2,5,4, and
// five pairs give 1,5,3,2,4. Zeros pad out the missing count; FieldOrder later drops them along
// with any missing pair.
std::vector<int> RotationOrder(const LoadedEvent& ev) {
  std::vector<int> order;
  const std::vector<bool> missing = MissingFlags(ev.Master().event);
  int before = 0;
  for (int n : FirstSessionSections(ev)) {
    const EventRecord& rec = ev.At(n).event;
    const int pairs = PairCount(rec);
    const int e = before + 1;
    int missing_here = 0;
    for (int p = e; p < e + pairs && p <= kDrawPairs; ++p) {
      if (missing[static_cast<std::size_t>(p)]) ++missing_here;
    }
    const int h = e + pairs - 1 - missing_here;
    const std::size_t start = order.size();
    for (int o = e; o <= h; ++o) order.push_back(o % 2 == 1 ? o : o - 2);
    // A block of one pair has no second place to take the highest pair.
    if (order.size() - start >= 2) {
      order[start + 1] = h;
      if (h % 2 == 1) order.back() = h - 1;
    }
    for (int k = h + 1; k < e + pairs; ++k) order.push_back(0);
    before += pairs;
  }
  return order;
}

std::vector<DrawRow> StoredRound(const LoadedEvent& ev, int round) {
  std::vector<DrawRow> rows;
  if (round < 1 || round > kMaxRounds) return rows;
  for (int n : RoundSections(ev, round)) {
    const EventRecords& recs = ev.At(n);
    const EventRecord& rec = recs.event;
    const int tri1 = rec.TripleTable1[static_cast<std::size_t>(round - 1)];
    const int tri2 = rec.TripleTable2[static_cast<std::size_t>(round - 1)];
    for (int t = 1; t <= TableCount(rec); ++t) {
      const MovementEntry m = GetMovement(rec, round, t);
      DrawRow row;
      row.section_number = n;
      row.section = Trim(rec.SectionName);
      row.table = t;
      row.label = row.section + " " + std::to_string(t);
      row.ns = m.ns_pair;
      row.ew = m.ew_pair;
      row.board_set = m.board_set;
      // Triple tables come from the round's stored TripleTable slots, and only a table with an NS
      // pair can be one.
      if (m.ns_pair > 0 && tri1 == t) row.triple = 1;
      else if (m.ns_pair > 0 && tri2 == t) row.triple = 2;
      if (m.board_set >= 1 && m.board_set <= kMaxRounds) {
        const BoardRange boards = BoardSetBoards(rec, m.board_set);
        for (int b = std::max(boards.first, 1); b <= std::min(boards.last, kMaxBoards); ++b) {
          const BoardEntry& seat = recs.board.At(b, t);
          // Boards are listed only where the board grid seats the movement's pairs; an all-zero
          // seat never matches, so an unseated table lists no boards.
          if ((seat.NSPair != 0 || seat.EWPair != 0) && seat.NSPair == m.ns_pair && seat.EWPair == m.ew_pair) {
            row.boards.push_back(b);
          }
        }
      }
      rows.push_back(std::move(row));
    }
  }
  return rows;
}

DrawResult DrawRound(LoadedEvent& ev, int n, const DrawOptions& options, Standings& standings,
                     Prompter& prompter, DrawMode mode) {
  DrawResult result;
  // A missing master record or a round out of range gives the empty, not-ok result without a
  // message.
  if (ev.records.find(ev.current_event_number) == ev.records.end() || n < 1 || n > kMaxRounds) return result;
  const bool store = mode == DrawMode::kStore;
  EventRecord& master = ev.Master().event;

  // 1-4: warnings and refusals.
  const bool new_session = NewSession(ev, n);
  if (store) {
    // The warnings apply only when storing. A current-round draw checks round n - 1. A draw in
    // arrears checks round n - 2, and only from round 3 on, so round n - 1 need not be complete.
    if (!options.arrears && !RoundComplete(ev, n - 1)) {
      if (prompter.Ask("WARNING: Last Round results incomplete.\nAre you sure you wish to Assign (Current Round)?",
                       Buttons::YesNo, Answer::No, Icon::Warning) != Answer::Yes) {
        return result;
      }
    } else if (options.arrears && n > 2 && !RoundComplete(ev, n - 2)) {
      if (prompter.Ask("WARNING: Round " + std::to_string(n - 2) +
                           " results incomplete - Are you sure you wish to Assign (Round In Arrears)?",
                       Buttons::YesNo, Answer::No, Icon::Warning) != Answer::Yes) {
        return result;
      }
    }
  }
  // Refused in preview as well, before any history is built.
  if (new_session && options.within) {
    prompter.Message("Within Sections assign is not allowed at the start of a new session", Icon::Warning);
    return result;
  }
  if (store && master.LastAssignedRound >= n) {
    if (prompter.Ask("WARNING: Round " + std::to_string(n) +
                         " has already been assigned.\nAre you sure you wish to assign it again?",
                     Buttons::YesNo, Answer::No, Icon::Warning) != Answer::Yes) {
      return result;
    }
  }

  // 5: history.
  DrawHistory history;
  BuildHistory(ev, n, history);
  const std::vector<bool> missing = MissingFlags(master);
  const SitterMap sitters = StoredSitters(master, missing);
  const TableList tables = BuildTableList(ev);

  // 6: ranking order.
  bool within = options.within;
  std::vector<int> order;
  const int event_pairs = std::clamp<int>(master.Pairs, 0, kDrawPairs);
  // Round 1 is drawn in pair number order and always over all sections.
  if (n == 1) {
    for (int p = 1; p <= event_pairs; ++p) order.push_back(p);
    within = false;
  } else if (n == 2 && options.arrears) {
    order = RotationOrder(ev);
  } else {
    order = standings.Order(options.arrears ? n - 2 : n - 1);
  }
  const std::vector<int> field = FieldOrder(order, missing);

  // 7: the section of each pair.
  const std::vector<int> sections = RoundSections(ev, n);
  std::vector<int> section_of(kDrawPairs + 1, -1);  // index into `sections`
  // Within sections, each pair stays in the section where round n - 1 seated it. A pair not seated
  // in that round gets no section and is reported below.
  if (within) {
    for (std::size_t s = 0; s < sections.size(); ++s) {
      const EventRecord& rec = ev.At(sections[s]).event;
      if (n - 1 < 1) continue;
      for (int t = 1; t <= TableCount(rec); ++t) {
        const MovementEntry m = GetMovement(rec, n - 1, t);
        for (int p : {int(m.ns_pair), int(m.ew_pair)}) {
          // A pair seated in two sections belongs to the first.
          if (DrawHistory::Valid(p) && section_of[static_cast<std::size_t>(p)] < 0) {
            section_of[static_cast<std::size_t>(p)] = static_cast<int>(s);
          }
        }
      }
    }
  } else {
    // Over all sections, the ranked field is cut into consecutive blocks sized by each section's
    // Pairs, in section order. With 8 and 6 pairs, places 1-8 go to the first section and 9-14 to
    // the second, and any pair past the total gets none. In arrears from round 2 on, the blocks
    // follow the order after round n - 1, while each section's list keeps the field order chosen
    // above.
    const std::vector<int> blocks =
        options.arrears && n > 1 ? FieldOrder(standings.Order(n - 1), missing) : field;
    std::size_t next = 0;
    for (std::size_t s = 0; s < sections.size(); ++s) {
      const int size = PairCount(ev.At(sections[s]).event);
      for (int i = 0; i < size && next < blocks.size(); ++i, ++next) {
        section_of[static_cast<std::size_t>(blocks[next])] = static_cast<int>(s);
      }
    }
  }

  // Present pairs left out of every section are named, never dropped silently.
  {
    std::vector<bool> in_list(kDrawPairs + 1, false);
    for (int p : field) {
      if (section_of[static_cast<std::size_t>(p)] >= 0) in_list[static_cast<std::size_t>(p)] = true;
    }
    for (int p = 1; p <= event_pairs; ++p) {
      if (!missing[static_cast<std::size_t>(p)] && !in_list[static_cast<std::size_t>(p)]) {
        result.not_drawn.push_back(p);
      }
    }
    if (!result.not_drawn.empty()) {
      prompter.Message("Round " + std::to_string(n) + ": present pairs not drawn: " + JoinNumbers(result.not_drawn),
                       Icon::Warning);
    }
  }

  // 8: every section is drawn before anything is written.
  struct Drawn {
    AssignResult assign;
    int list_size = 0;
  };
  std::vector<Drawn> drawn;
  for (std::size_t s = 0; s < sections.size(); ++s) {
    const EventRecord& rec = ev.At(sections[s]).event;
    std::vector<int> list;
    for (int p : field) {
      if (section_of[static_cast<std::size_t>(p)] == static_cast<int>(s)) list.push_back(p);
    }
    AssignFlags flags;
    // A triple is allowed only for a section with an odd number of pairs.
    flags.triple = list.size() % 2 == 1 && options.allow_triple;
    flags.danish = options.danish;
    flags.unfix_top = options.unfix_top;
    flags.triples_again = options.triples_again;
    flags.sitters_in_triple = options.sitters_in_triple;
    flags.split_field = master.SplitField;
    flags.matching_check = options.matching_check;
    AssignContext context{history, sitters, tables, prompter, n, Trim(rec.SectionName), options.step_budget};
    AssignResult a = Assign(list, rec.FirstTable, flags, context);
    // A failed section gives the empty result; nothing has been written yet, so every record stays
    // as it was.
    if (!a.ok) return DrawResult{};
    drawn.push_back({std::move(a), static_cast<int>(list.size())});
  }

  for (std::size_t s = 0; s < sections.size(); ++s) {
    EventRecords& recs = ev.At(sections[s]);
    EventRecord& rec = recs.event;
    const AssignResult& a = drawn[s].assign;
    const int set = SessionRound(rec, n);
    const int tcount = TableCount(rec);
    const int per = rec.BoardsPerRound;
    const int half = per / 2;
    const BoardRange boards = RoundBoards(rec, n);
    const bool triple_section = drawn[s].list_size % 2 == 1 && options.allow_triple;
    const auto drawn_at = [&](int t) {
      // Assign's tables are indexed by running table number, FirstTable + t - 1; outside
      // 1..kDrawTables the table reads as empty.
      const int running = rec.FirstTable + t - 1;
      return running >= 1 && running <= kDrawTables ? a.drawn[static_cast<std::size_t>(running)] : DrawnTable{};
    };
    int tri1 = 0;
    for (int t = 1; t <= tcount; ++t) {
      const DrawnTable d = drawn_at(t);
      DrawRow row;
      row.section_number = sections[s];
      row.section = Trim(rec.SectionName);
      row.table = t;
      row.label = row.section + " " + std::to_string(t);
      row.ns = d.ns;
      row.ew = d.ew;
      row.board_set = set;
      int first = boards.first, last = boards.last;
      // Only tables with an NS pair can be triple tables.
      if (triple_section && d.ns > 0 && t < tcount && drawn_at(t + 1).ns == d.ns) {
        row.triple = 1;
        last = first + half - 1;
        if (tri1 == 0) tri1 = t;
      } else if (triple_section && d.ns > 0 && t > 1 && drawn_at(t - 1).ns == d.ns) {
        row.triple = 2;
        first = last - half + 1;
      }
      for (int b = std::max(first, 1); b <= std::min(last, kMaxBoards); ++b) row.boards.push_back(b);
      result.rows.push_back(std::move(row));
    }
    // A preview stops here, with the rows built and no record changed.
    if (!store) continue;

    if (new_session) {
      // At the start of a session, every earlier round's movement for this section is cleared as
      // well.
      for (int r = 1; r <= n; ++r) {
        for (int t = 1; t <= tcount; ++t) SetMovement(rec, r, t, MovementEntry{});
      }
    }
    for (int t = 1; t <= tcount; ++t) {
      SetMovement(rec, n, t, MovementEntry{});
      for (int b = std::max(boards.first, 1); b <= std::min(boards.last, kMaxBoards); ++b) {
        recs.board.At(b, t).NSPair = 0;
        recs.board.At(b, t).EWPair = 0;
      }
      // The next round's movement is also cleared while the section plays on, so a redraw of round
      // n voids any draw already made for round n + 1.
      if (n < rec.LastRound && n + 1 <= kMaxRounds) SetMovement(rec, n + 1, t, MovementEntry{});
    }
    const std::size_t first_row = result.rows.size() - static_cast<std::size_t>(tcount);
    for (int t = 1; t <= tcount; ++t) {
      const DrawRow& row = result.rows[first_row + static_cast<std::size_t>(t - 1)];
      SetMovement(rec, n, t,
                  MovementEntry{static_cast<std::int16_t>(row.ns), static_cast<std::int16_t>(row.ew),
                                static_cast<std::int16_t>(set)});
      // Only the listed boards are seated, so each half of a triple leaves the other half's boards
      // at the zero set above.
      for (int b : row.boards) {
        recs.board.At(b, t).NSPair = static_cast<std::int16_t>(row.ns);
        recs.board.At(b, t).EWPair = static_cast<std::int16_t>(row.ew);
      }
    }
    rec.TripleTable1[static_cast<std::size_t>(n - 1)] = static_cast<std::int16_t>(tri1);
    rec.TripleTable2[static_cast<std::size_t>(n - 1)] = static_cast<std::int16_t>(tri1 == 0 ? 0 : tri1 + 1);
  }

  // 9: the round is assigned.
  result.within = within && !new_session && n != 1;
  result.message = "Round " + std::to_string(n) + " Assignments complete" +
                   (result.within ? " (Within Sections," : " (Over All Sections,") +
                   (options.arrears ? " Round in Arrears)" : " Current Round)");
  result.ok = true;
  if (store) {
    master.LastAssignedRound = static_cast<std::uint8_t>(n);
    // RoundMethod is 2 for within and 1 for over all; it is copied into every draw section along
    // with LastAssignedRound and the master's DrawTiming.
    master.RoundMethod[static_cast<std::size_t>(n - 1)] = result.within ? 2 : 1;
    for (int number : DrawSections(ev)) {
      EventRecord& rec = ev.At(number).event;
      rec.LastAssignedRound = master.LastAssignedRound;
      rec.RoundMethod[static_cast<std::size_t>(n - 1)] = master.RoundMethod[static_cast<std::size_t>(n - 1)];
      rec.DrawTiming = master.DrawTiming;
    }
    prompter.Message(result.message);
  }
  return result;
}

// Picks the next round from LastAssignedRound L. When drawing the current round, it moves on once
// round L has any score, and otherwise offers round L again. In arrears, the round after 1 is 2.
// While L < Rounds, it moves on once round L - 1 is complete: with L = 4, a complete round 3 gives
// 5 and an incomplete one gives 4. At or past the last round it follows the current-round rule.
MovementState SetAssignDetails(const LoadedEvent& ev, bool arrears) {
  MovementState st;
  st.arrears = arrears;
  if (ev.records.find(ev.current_event_number) == ev.records.end()) return st;
  const EventRecord& master = ev.Master().event;
  const int L = master.LastAssignedRound;
  const int R = master.Rounds;
  int n = 1;
  if (L == 0) {
    n = 1;
  } else if (!arrears) {
    n = RoundStarted(ev, L) ? L + 1 : L;
  } else if (L == 1) {
    n = 2;
  } else if (L < R) {
    n = RoundComplete(ev, L - 1) ? L + 1 : L;
  } else {
    n = RoundStarted(ev, L) ? L + 1 : L;
  }
  st.next_round = n;

  const bool new_session = NewSession(ev, n);
  const bool one_section = FirstSessionSections(ev).size() <= 1;
  // Within is offered only after a session's first round and when there is more than one
  // first-session section.
  st.within_enabled = !(new_session || one_section);
  st.across_enabled = true;
  const auto across_text = [&] { return std::string(" over all Sections") + (new_session ? " (New Session)" : ""); };
  if (n == 1) {
    st.within = false;
    st.method_text.clear();
  } else if (!arrears) {
    // Index n - 1 holds round n's method as DrawRound stores it, so redrawing a round stored over
    // all sections keeps it over all; otherwise within is chosen whenever it is offered.
    const bool last_across = n <= kMaxRounds && master.RoundMethod[static_cast<std::size_t>(n - 1)] == 1;
    st.within = st.within_enabled && !last_across;
    st.method_text = st.within ? " within Sections" : across_text();
  } else if (n == 2) {
    // Round 2 in arrears is shown as " up one table" and offers within alone.
    st.within = true;
    st.within_enabled = true;
    st.across_enabled = false;
    st.method_text = " up one table";
  } else {
    st.within = st.within_enabled;
    st.method_text = st.within ? " within Sections" : across_text();
  }

  st.button = "Do Round " + std::to_string(n) + " Draw";
  // c becomes the last round of the unbroken run of complete rounds from 1, never past L: with
  // rounds 1 and 2 complete and round 3 not, c is 2.
  int c = 0;
  while (c < L && c < kMaxRounds && RoundComplete(ev, c + 1)) ++c;
  const std::vector<bool> missing = MissingFlags(master);
  const int pairs = std::clamp<int>(master.Pairs, 0, kDrawPairs);
  int missing_count = 0;
  for (int p = 1; p <= kDrawPairs; ++p) missing_count += missing[static_cast<std::size_t>(p)] ? 1 : 0;
  st.pairs = pairs - missing_count;
  st.last_complete = c;
  st.rounds = R;
  st.last_assigned = L > R ? R : L;

  // A next round below the last complete one is shown as an inconsistency, and state is left
  // unset.
  if (n < c) {
    st.inconsistency = "Inconsistency? NextAssignRd = " + std::to_string(n) +
                       " LastCompleteRound = " + std::to_string(c);
    return st;
  }
  if (n > R) {
    st.draw_enabled = false;
    // Past the last round, drawing is off: if every round is complete the state reads "Competition
    // Complete", and otherwise it names the first incomplete round as in progress.
    st.state = c == R ? "Competition Complete" : "Round " + std::to_string(c + 1) + " in progress";
    return st;
  }
  // A round is in progress when a current-round draw finds scores in round c + 1, or when a draw
  // in arrears is two rounds past the last complete one. The awaited count is taken only for an
  // assigned round c + 1, and otherwise reads 0.
  if ((!arrears && RoundStarted(ev, c + 1)) || (arrears && n - c >= 2)) {
    int s = 0;
    if (c + 1 <= L) RoundComplete(ev, c + 1, &s);
    st.state = "Round " + std::to_string(c + 1) + " in progress awaiting " + std::to_string(s) + " scores";
    return st;
  }
  st.state = "Round " + std::to_string(n) + (L < n ? " awaiting  Assignments" : " Assigned") + st.method_text;
  return st;
}

}  // namespace swisspairs
