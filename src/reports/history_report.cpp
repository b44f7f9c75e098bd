/*
 * Builds the history report and the player finder's file from one ranking pass. RankRounds must
 * run first: it fills the totals, every round's rank, the seats and the opponents, which
 * HistoryPrinter, RankHistoryTable and AscendersLines then only read. ReportHistory writes the
 * rank table, one HistoryPrinter block per pair that is not missing, the ascender lines, the
 * optional adjustments and the footer. FindPlayer reuses the same printer for the matched pairs at
 * the last assigned round and saves the output to a file.
 */
#include "reports/history_report.h"

#include <algorithm>
#include <tuple>

#include <fmt/format.h>

#include "common/text_case.h"
#include "common/text_concat.h"
#include "reports/report_layout.h"

namespace swisspairs {
namespace {

// Each round's cell of a history line: four blanks, then the value
// right-aligned in 5.
constexpr std::size_t kCellWidth = 5;

// Method 1 gives "Pct" even when scores are converted to VPs; for every other method conversion
// wins. Every unit is three characters, which keeps the labels that embed it at the 17-character
// width of the other row labels.
std::string HistoryUnit(const EventRecord& m) {
  const int method = ReportMethod(m);
  if (method == 1) return "Pct";
  if (m.ConvertToVPs) return "VPs";
  switch (method) {
    case 0: return "MPs";
    case 2: return "IMP";
    case 3: return "XMc";
    case 4: return "XMq";
    default: return "XMn";
  }
}

std::string Cell(const std::string& text) { return "    " + AlignRight(text, kCellWidth); }

// Name and, when known, national number of one player.
std::string PlayerWithNumber(const NameTableEntry& e) {
  return e.number > 0 ? e.name + " (" + std::to_string(e.number) + ")" : e.name;
}

// Ranks the event at `round` and at every round before it (the rank
// history), fills the seats of every assigned round and the opponents.
bool RankRounds(ReportContext& ctx, int round, Ranking& ranking, SeatTable& seats) {
  // A failed total or a failed round rank returns false before the seats and opponents are
  // touched.
  if (!ranking.GetTotals(ctx.ev, 1, round, false)) return false;
  // Round by round, the round itself last, so the tables describe it.
  for (int k = 1; k <= round; ++k) {
    if (!ranking.GetRankVPs(ctx.ev, 1, k)) return false;
  }
  // Seats are filled for every assigned round, capped at kMaxRounds, not only up to `round`, so a
  // history of an earlier round still finds its seat tables filled.
  const int assigned = std::min<int>(ReportMaster(ctx.ev).LastAssignedRound, kMaxRounds);
  for (int k = 1; k <= assigned; ++k) seats.SetArrayPair(ctx.ev, k);
  ranking.SetOpponents(ctx.ev);
  return true;
}

// Writes one pair's history as table rows: a title row spanning the label column and the r_ round
// columns, one row per figure with a cell for each round 1..r_, then the Swiss points line. It
// holds references only, so the context, writer, ranking and seats must outlive it and already
// hold RankRounds' results.
class HistoryPrinter {
 public:
  HistoryPrinter(ReportContext& ctx, ReportWriter& w, const Ranking& ranking, const SeatTable& seats, int r)
      : ctx_(ctx), w_(w), ranking_(ranking), seats_(seats), r_(r), master_(ReportMaster(ctx.ev)),
        format_(RankScoreFormat(master_)), unit_(HistoryUnit(master_)) {}

  void PairHistory(int pair) {
    const PairNameEntry& names = ctx_.names.Pair(pair);
    std::string title = "Pair " + std::to_string(pair);
    for (const NameTableEntry* e : {&names.player1, &names.player2}) {
      if (!e->name.empty()) title += "  " + PlayerWithNumber(*e);
    }
    w_.StartRow(w_.style().table_colour);
    w_.ColSpanHeadingLeft(r_ + 1, title);
    w_.EndRow();
    // Every label is 17 characters wide so the round cells line up in text output; the two unit
    // rows reach that width around the three-character unit.
    Line("     Round       ", [](int k) { return Concat("R", std::to_string(k)); });
    Line("     Opponents   ", [&](int k) { return std::to_string(ranking_.Opponent(k, pair)); });
    Line("     Section     ", [&](int k) { return CutTo(seats_.Seat(k, pair).section_name, 6); });
    Line("     Direction   ", [&](int k) {
      const PairSeat& s = seats_.Seat(k, pair);
      return s.seated() ? std::string(s.direction()) : std::string();
    });
    Line("     Table       ", [&](int k) {
      const PairSeat& s = seats_.Seat(k, pair);
      if (!s.seated()) return std::string();
      // A second table, when set, follows a slash, e.g. table 4 with second table 9 gives "4/9".
      return s.second_table != 0 ? fmt::format("{}/{}", s.table, s.second_table) : std::to_string(s.table);
    });
    Line(std::string(9, ' ') + unit_ + std::string(5, ' '),
         [&](int k) { return format_.Format(ranking_.RoundScore(k, pair)); });
    Line(" At Round" + unit_ + std::string(5, ' '), [&](int k) { return format_.Format(ranking_.Cumulative(k, pair)); });
    Line("     Ranking     ", [&](int k) { return std::to_string(ranking_.RankHistory(k, pair)); });
    w_.StartRow(w_.style().row_colour);
    w_.ColSpanLeft(r_ + 1, "     Swiss Points      " + fmt::format("R{} = ", r_) +
                               FormatShortest(ranking_.TieBreakPoints(pair)));
    w_.EndRow();
  }

 private:
  template <typename F>
  void Line(const std::string& label, F value) {
    w_.StartRow(w_.style().row_colour);
    w_.DataLeft(label);
    for (int k = 1; k <= r_; ++k) w_.DataCentre(Cell(value(k)));
    w_.EndRow();
  }

  ReportContext& ctx_;
  ReportWriter& w_;
  const Ranking& ranking_;
  const SeatTable& seats_;
  int r_;
  const EventRecord& master_;
  ScoreFormat format_;
  std::string unit_;
};

// The heading spans nine columns (pair, two name columns, rank, category, strat and three
// masterpoint columns) while each data row writes only the first six. Colours alternate over the
// shown pairs only, starting with the column colour, because a skipped missing pair does not
// toggle `odd`.
void RankHistoryTable(ReportContext& ctx, ReportWriter& w, const Ranking& ranking, int r) {
  const PairCategories categories = LoadCategories(ctx.ev);
  w.TableStart(false);
  w.StartRow(w.style().table_colour);
  w.ColSpanHeadingLeft(9, "RANK HISTORY");
  w.EndRow();
  w.StartRow(w.style().column_colour);
  w.HeadingCentre("PAIR");
  w.ColSpanHeadingLeft(2, std::string(51, ' ') + " NAMES");
  w.HeadingCentre(" RANK");
  w.HeadingCentre(" CATY");
  w.HeadingCentre(" STRL");
  w.ColSpanHeadingLeft(3, " MASTERPOINT RANKS");
  w.EndRow();
  bool odd = true;
  for (int p = 1; p <= ranking.pairs(); ++p) {
    if (ranking.Missing(p)) continue;
    const PairNameEntry& names = ctx.names.Pair(p);
    w.StartRow(odd ? w.style().column_colour : w.style().row_colour);
    odd = !odd;
    w.DataCentre(AlignRight(std::to_string(p), 4));
    w.DataLeft(Concat(" ", AlignLeft(PlayerWithNumber(names.player1), 28)));
    w.DataLeft(Concat(" ", AlignLeft(PlayerWithNumber(names.player2), 28)));
    w.DataCentre(AlignRight(std::to_string(ranking.RankHistory(r, p)), 5));
    w.DataCentre(AlignRight(categories.Category(p), 5));
    w.DataCentre(AlignRight(categories.Strat(p), 5));
    w.EndRow();
  }
  w.TableEnd();
}

// The pairs with the best climb from round `from` to round r, and the climb.
std::pair<std::vector<int>, int> BestClimb(const Ranking& ranking, int from, int r) {
  std::vector<int> best;
  int climb = 0;
  for (int p = 1; p <= ranking.pairs(); ++p) {
    if (ranking.Missing(p)) continue;
    // A climb is the drop in rank number, e.g. rank 10 at round `from` and rank 4 at round r is a
    // climb of 6. Only climbs above 0 count; equal best climbs are collected in pair order, and
    // when there is none the result is empty with climb 0.
    const int c = ranking.RankHistory(from, p) - ranking.RankHistory(r, p);
    if (c > climb) {
      climb = c;
      best = {p};
    } else if (c == climb && c > 0) {
      best.push_back(p);
    }
  }
  return {best, climb};
}

}  // namespace

bool ReportHistory(ReportContext& ctx, ReportWriter& w, int round, const LocalTime& now, Ranking& ranking,
                   SeatTable& seats, const AdjustmentsWriter& adjustments) {
  const EventRecord& master = ReportMaster(ctx.ev);
  ReportPageHead(ctx, w, "History", "History");
  const int r = round > 0 ? round : master.LastAssignedRound;
  if (!RankRounds(ctx, r, ranking, seats)) return false;

  RankHistoryTable(ctx, w, ranking, r);
  // Outside HTML an empty line separates the tables, as it does after each pair block below.
  if (w.mode() != ReportMode::Html) w.EndLine();

  w.TableStart(false);
  w.StartRow(w.style().table_colour);
  w.ColSpanHeadingLeft(r + 1, "Pair History");
  w.EndRow();
  HistoryPrinter printer(ctx, w, ranking, seats, r);
  for (int p = 1; p <= ranking.pairs(); ++p) {
    if (ranking.Missing(p)) continue;
    printer.PairHistory(p);
    if (w.mode() != ReportMode::Html) w.EndLine();
  }
  w.TableEnd();
  for (const std::string& line : AscendersLines(ranking, r)) w.Title(4, line);
  if (adjustments) adjustments(w);
  w.Footer(now);
  w.PageEnd();
  return true;
}

std::vector<std::string> AscendersLines(const Ranking& ranking, int r) {
  std::vector<std::string> lines;
  // The half-way round, e.g. r 7 gives h 3, so climbs are measured from round 3 and from round 4
  // to round 7; r 1 still gives h 1.
  const int h = std::max(1, r / 2);
  const auto [first, climb1] = BestClimb(ranking, h, r);
  const auto [second, climb2] = BestClimb(ranking, h + 1, r);
  // Both lines or neither: a starting round without a positive climb leaves the list empty.
  if (climb1 <= 0 || climb2 <= 0) return lines;
  for (const auto& [pairs, climb, from] : {std::tuple{first, climb1, h}, std::tuple{second, climb2, h + 1}}) {
    std::string text = "Ascenders Prize: Pair ";
    // Each pair number is followed by a comma, e.g. "Pair 3,5, climbed 4 places from Round 3 to
    // Round 7".
    for (const int p : pairs) text += std::to_string(p) + ",";
    text += fmt::format(" climbed {} places from Round {} to Round {}", climb, from, r);
    lines.push_back(std::move(text));
  }
  return lines;
}

std::vector<int> FindPlayerPairs(const NameTables& names, std::string_view text) {
  std::vector<int> pairs;
  const std::string wanted = UpperText(text);
  // An empty upper-cased text would be found in every name, so no pairs are returned for it.
  if (wanted.empty()) return pairs;
  for (int p = 1; p <= names.pair_count(); ++p) {
    const PairNameEntry& e = names.Pair(p);
    if (UpperText(e.player1.name).find(wanted) != std::string::npos ||
        UpperText(e.player2.name).find(wanted) != std::string::npos) {
      pairs.push_back(p);
    }
  }
  return pairs;
}

FindPlayerResult FindPlayer(ReportContext& ctx, std::string_view text, const std::filesystem::path& reports_folder,
                            Ranking& ranking, SeatTable& seats) {
  FindPlayerResult result;
  if (TrimText(text).empty()) {
    ctx.prompter.Message("Pls specify part of/full Player Name", Icon::Warning);
    return result;
  }
  result.pairs = FindPlayerPairs(ctx.names, TrimText(text));
  if (result.pairs.empty()) {
    ctx.prompter.Message("No match with any player name", Icon::Warning);
    return result;
  }
  const int r = ReportMaster(ctx.ev).LastAssignedRound;
  // A failed ranking returns with the matched pairs filled, found still false and no file written.
  if (!RankRounds(ctx, r, ranking, seats)) return result;
  ReportWriter w(1);
  HistoryPrinter printer(ctx, w, ranking, seats, r);
  for (const int p : result.pairs) {
    printer.PairHistory(p);
    w.EndLine();
  }
  result.file = reports_folder / "Player.txt";
  std::filesystem::create_directories(reports_folder);
  w.Save(result.file);
  result.found = true;
  return result;
}

}  // namespace swisspairs
