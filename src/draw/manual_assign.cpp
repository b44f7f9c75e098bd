/*
 * Backs the manual assignment grid: AssignmentGrid fills one row per stored table of a round,
 * PasteGrid and CopyGrid move the two pair columns to and from tab/CR text, and
 * SetManualAssignments turns the edited grid into seating. That path runs ReadGrid to parse and
 * range-check every cell, then CheckAssignments to list duplicated, repeated and unassigned pairs
 * with their scores. It writes those lines as a report and asks for confirmation, and only after
 * that writes the movement and per-board pair numbers into each section. Grid rows are matched to
 * tables by position in StoredRound's order, so the grid must come from AssignmentGrid for the
 * same round.
 */
#include "draw/manual_assign.h"

#include <algorithm>
#include <charconv>
#include <map>

#include "common/atomic_file.h"
#include "draw/draw_state.h"
#include "draw/swiss_draw.h"
#include "store/numbering.h"

namespace swisspairs {

namespace {

std::string ScoreText(double score) {
  char buf[32];
  // Casting to float gives the shortest text that reads back as the same float, so a score of 12.5
  // prints as "12.5" without trailing digits.
  auto res = std::to_chars(buf, buf + sizeof buf, static_cast<float>(score));
  return std::string(buf, res.ptr);
}

std::string PlainLabel(const GridRow& row) {
  // Undoes AssignmentGrid's padding and triple suffix: "A 3        : Tri-1" becomes "A 3".
  std::string label = row.label.substr(0, row.label.find(':'));
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

}  // namespace

void PasteGrid(std::vector<GridRow>& rows, int row, int col, const std::string& text) {
  std::string clean;
  for (char ch : text) {
    // Dropping '\n' turns CRLF line ends into a lone '\r', the separator the loop below splits on.
    if (ch != '\n') clean += ch;
  }
  // A trailing line end is dropped so it does not add an empty row; empty text still makes one
  // empty cell, which blanks the cell at (row, col) when col is 1 or 2.
  if (!clean.empty() && clean.back() == '\r') clean.pop_back();
  std::size_t start = 0;
  for (int r = row; start <= clean.size(); ++r) {
    std::size_t end = clean.find('\r', start);
    if (end == std::string::npos) end = clean.size();
    const std::string line = clean.substr(start, end - start);
    if (r >= 0 && r < static_cast<int>(rows.size())) {
      std::size_t cell_start = 0;
      for (int c = col; cell_start <= line.size(); ++c) {
        std::size_t cell_end = line.find('\t', cell_start);
        if (cell_end == std::string::npos) cell_end = line.size();
        const std::string cell = line.substr(cell_start, cell_end - cell_start);
        // Column 1 is NS and column 2 is EW; cells landing in other columns are discarded. Pasting
        // "5\t6\r\n7\t8\r\n" at row 0, column 1 sets rows 0 and 1 to 5/6 and 7/8.
        if (c == 1) rows[static_cast<std::size_t>(r)].ns = cell;
        if (c == 2) rows[static_cast<std::size_t>(r)].ew = cell;
        cell_start = cell_end + 1;
      }
    }
    // When end is the text's size, start passes it and the loop stops after the last line.
    start = end + 1;
  }
}

std::string CopyGrid(const std::vector<GridRow>& rows, int first, int last) {
  std::string text;
  for (int r = std::max(first, 0); r <= last && r < static_cast<int>(rows.size()); ++r) {
    // Emits the same tab and '\r' layout that PasteGrid reads, so a copied range pastes back
    // unchanged.
    text += rows[static_cast<std::size_t>(r)].ns + "\t" + rows[static_cast<std::size_t>(r)].ew + "\r";
  }
  return text;
}

std::vector<GridRow> AssignmentGrid(const LoadedEvent& ev, int round) {
  std::vector<GridRow> rows;
  for (const DrawRow& r : StoredRound(ev, round)) {
    GridRow g;
    g.section_number = r.section_number;
    g.table = r.table;
    g.label = r.label;
    // Labels are padded to 11 characters so the triple suffixes line up.
    if (g.label.size() < 11) g.label.resize(11, ' ');
    if (r.triple == 1) g.label += ": Tri-1";
    if (r.triple == 2) g.label += ": Tri-2";
    g.ns = std::to_string(r.ns);
    g.ew = std::to_string(r.ew);
    rows.push_back(std::move(g));
  }
  return rows;
}

std::optional<long> CellNumber(const std::string& text) {
  std::string t = text;
  t.erase(std::remove(t.begin(), t.end(), ' '), t.end());
  // A blank or all-space cell reads as 0, an empty seat.
  if (t.empty()) return 0;
  std::size_t i = 0;
  if (t[0] == '+' || t[0] == '-') i = 1;
  // A lone sign, or more than 12 characters after spaces are removed, is rejected as non-numeric.
  if (i == t.size() || t.size() > 12) return std::nullopt;
  for (std::size_t k = i; k < t.size(); ++k) {
    if (t[k] < '0' || t[k] > '9') return std::nullopt;
  }
  long v = 0;
  std::from_chars(t.data() + i, t.data() + t.size(), v);
  return t[0] == '-' ? -v : v;
}

std::optional<std::vector<std::pair<int, int>>> ReadGrid(const LoadedEvent& ev, const std::vector<GridRow>& rows,
                                                         Prompter& prompter) {
  const int tables = ev.Master().event.Tables;
  std::vector<std::pair<int, int>> out;
  for (std::size_t r = 0; r < rows.size(); ++r) {
    int values[2] = {0, 0};
    for (int col = 0; col < 2; ++col) {
      const std::optional<long> v = CellNumber(col == 0 ? rows[r].ns : rows[r].ew);
      if (!v) {
        prompter.Message("Entries must be Numeric", Icon::Warning);
        return std::nullopt;
      }
      // Checks run in order and the first failure stops the whole read; the table named is the
      // grid row plus 1 and the column is 1 for NS, 2 for EW.
      if (*v > 32768 || *v < 0) {
        prompter.Message("Table " + std::to_string(r + 1) + " Col " + std::to_string(col + 1) + " entry invalid",
                         Icon::Warning);
        return std::nullopt;
      }
      // A pair must not exceed twice the master's table count nor kDrawPairs: with 10 tables, 20
      // passes and 21 is an invalid pair.
      if (*v > 2L * tables || *v > kDrawPairs) {
        prompter.Message("Invalid Pair " + std::to_string(*v), Icon::Warning);
        return std::nullopt;
      }
      values[col] = static_cast<int>(*v);
    }
    out.push_back({values[0], values[1]});
  }
  return out;
}

std::vector<std::string> CheckAssignments(const LoadedEvent& ev, int round, const std::vector<GridRow>& rows,
                                          const std::vector<std::pair<int, int>>& pairs, Standings& standings) {
  std::vector<std::string> lines;
  DrawHistory history;
  // The history holds only rounds before this one, so a repeat is judged against earlier seating.
  BuildHistory(ev, round, history);
  std::map<int, double> scores;
  const auto score = [&](int p) -> std::string {
    // Round 1 has no earlier score, and an empty seat has none, so both print "0".
    if (p <= 0 || round < 2) return "0";
    auto it = scores.find(p);
    // Each pair's score is fetched once from the standings of the previous round and cached.
    if (it == scores.end()) it = scores.emplace(p, standings.Score(p, round - 1)).first;
    return ScoreText(it->second);
  };
  const auto line = [&](int d, int e, const std::string& label) {
    return "Pair " + std::to_string(d) + " (" + score(d) + " VPs)" + " assigned against Pair " + std::to_string(e) +
           " (" + score(e) + " VPs)" + " at Table " + label;
  };
  struct Seen {
    std::string label;
    int opponent = 0;
  };
  std::map<int, Seen> seen;
  for (std::size_t r = 0; r < rows.size() && r < pairs.size(); ++r) {
    const std::string label = PlainLabel(rows[r]);
    for (int side = 0; side < 2; ++side) {
      const int d = side == 0 ? pairs[r].first : pairs[r].second;
      const int e = side == 0 ? pairs[r].second : pairs[r].first;
      if (d <= 0) continue;
      auto it = seen.find(d);
      // A pair seen before gives two lines, this placement and the one recorded last; since seen
      // is overwritten, a third appearance is paired with the second.
      if (it != seen.end()) {
        lines.push_back(line(d, e, label));
        lines.push_back(line(d, it->second.opponent, it->second.label));
      }
      seen[d] = {label, e};
      // Checked from each side, so a repeated match produces one line per pair.
      if (e > 0 && history.Met(d, e)) {
        lines.push_back("Pair " + std::to_string(d) + " (" + score(d) + " VPs)" + " already played Pair " +
                        std::to_string(e) + "(" + score(e) + " VPs)" + " at Table " + label);
      }
    }
  }
  const std::vector<bool> missing = MissingFlags(ev.Master().event);
  const int event_pairs = std::clamp<int>(ev.Master().event.Pairs, 0, kDrawPairs);
  // Pairs 1 to the event's pair count, clamped to kDrawPairs, that appear nowhere and are not
  // marked missing are listed as not assigned.
  for (int p = 1; p <= event_pairs; ++p) {
    if (!seen.count(p) && !missing[static_cast<std::size_t>(p)]) {
      lines.push_back("Pair " + std::to_string(p) + " (" + score(p) + " VPs)" + " - Not Assigned ");
    }
  }
  return lines;
}

void WriteAssignReport(const std::filesystem::path& path, const std::vector<std::string>& lines) {
  // The report is written even when there are no lines, leaving only the heading.
  std::string text = "Assignment Duplications and Omissions\r\n\r\n";
  for (const std::string& l : lines) text += l + "\r\n";
  // This overload of create_directories throws on failure, as WriteFileAtomically may for the
  // write itself.
  std::filesystem::create_directories(path.parent_path());
  WriteFileAtomically(path, text);
}

ManualOutcome SetManualAssignments(LoadedEvent& ev, int round, const std::vector<GridRow>& rows,
                                   Standings& standings, Prompter& prompter, const std::filesystem::path& report_path,
                                   const std::function<void(const std::filesystem::path&)>& open_report) {
  ManualOutcome outcome;
  if (round < 1 || round > kMaxRounds) {
    prompter.Message("Pls set Round number");
    return outcome;
  }
  const auto pairs = ReadGrid(ev, rows, prompter);
  if (!pairs) return outcome;
  outcome.lines = CheckAssignments(ev, round, rows, *pairs, standings);
  WriteAssignReport(report_path, outcome.lines);
  // The report is opened only when it has lines and a callback was given.
  if (!outcome.lines.empty() && open_report) open_report(report_path);
  // The default answer is No; on any other answer nothing is written and the outcome's written
  // flag stays as constructed.
  if (prompter.Ask("Confirm you wish to write these Round " + std::to_string(round) + " assignments?",
                   Buttons::YesNo, Answer::No) != Answer::Yes) {
    return outcome;
  }
  // Rows in the order of the sections whose rounds include the round.
  std::size_t row = 0;
  for (const DrawRow& stored : StoredRound(ev, round)) {
    // Grid rows pair with stored tables by position, so a shorter grid leaves the remaining tables
    // unchanged.
    if (row >= pairs->size()) break;
    EventRecords& recs = ev.At(stored.section_number);
    EventRecord& rec = recs.event;
    const int t = stored.table;
    const auto [ns, ew] = (*pairs)[row++];
    const int set = SessionRound(rec, round);
    SetMovement(rec, round, t,
                MovementEntry{static_cast<std::int16_t>(ns), static_cast<std::int16_t>(ew), static_cast<std::int16_t>(set)});
    const int per = rec.BoardsPerRound;
    // The round's board set picks the boards: LowBoard 1, 4 per round and set 3 give boards 9..12.
    int first = rec.LowBoard + (set - 1) * per;
    int last = first + per - 1;
    const int half = per / 2;
    // At a triple table the first triple table plays the first half and the second the second
    // half; in the example above, 9..10 and 11..12.
    if (rec.TripleTable1[static_cast<std::size_t>(round - 1)] == t) last = first + half - 1;
    else if (rec.TripleTable2[static_cast<std::size_t>(round - 1)] == t) first = last - half + 1;
    // Boards outside 1..kMaxBoards are skipped.
    for (int b = std::max(first, 1); b <= std::min(last, kMaxBoards); ++b) {
      recs.board.At(b, t).NSPair = static_cast<std::int16_t>(ns);
      recs.board.At(b, t).EWPair = static_cast<std::int16_t>(ew);
    }
  }
  EventRecord& master = ev.Master().event;
  // LastAssignedRound only grows; rewriting an earlier round leaves it where it was.
  if (master.LastAssignedRound < round) master.LastAssignedRound = static_cast<std::uint8_t>(round);
  outcome.written = true;
  prompter.Message("Assignments have been written");
  return outcome;
}

}  // namespace swisspairs
