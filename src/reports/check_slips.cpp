/*
 * Prints per-pair check slips for one requested round or for every drawn round. ReportCheckSlips
 * seats the drawn rounds and totals the ranking once up to the chosen round. Then, for each round,
 * it sets a multi-session event's session, ranks through that round and scores that session's
 * boards on first use, caching them by session. A SlipPrinter made for each round gathers the
 * round's match adjustments and orders its section's pairs by table or by number. It lays their
 * slips out side by side, stacked or in HTML tables, paged by CheckSlipPages.
 */
#include "reports/check_slips.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "draw/swiss_draw.h"
#include "common/text_case.h"
#include "reports/report_layout.h"
#include "scoring/board_scores.h"
#include "scoring/score_code.h"
#include "scoring/score_tables.h"
#include "scoring/scoring_view.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

// Width each text slip line is padded to when two slips share a line, and the width the expanded
// total is centred in.
constexpr std::size_t kSlipWidth = 70;

std::string Upper(std::string_view text) { return UpperText(text); }

std::string TrimRight(const std::string& text) {
  const std::size_t end = text.find_last_not_of(' ');
  return end == std::string::npos ? std::string() : text.substr(0, end + 1);
}

// Methods 0 and 1, labelled MPs and percent below; only these show a top and Max on the match
// line.
bool PairsMethod(const EventRecord& m) { return ReportMethod(m) <= 1; }

// Methods 2 and up index the array at method - 2, so 2 gives IMPs; VP conversion replaces the
// label for every method but 1.
std::string StandingLabel(const EventRecord& m) {
  const int method = ReportMethod(m);
  if (method == 0) return m.ConvertToVPs ? "CURRENT VPs " : "CURRENT MPs";
  if (method == 1) return "CURRENT PERCENT ";
  if (m.ConvertToVPs) return "CURRENT VPS = ";
  static const char* const kLabels[] = {"CURRENT IMPs ", "CURRENT XIMPCs ", "CURRENT XIMPQs ", "CURRENT XIMPNs "};
  return kLabels[method - 2];
}

std::string ExpandedUnit(const EventRecord& m) {
  const int method = ReportMethod(m);
  if (method == 0) return m.ConvertToVPs ? "VPs " : "MPs";
  if (method == 1) return "Prct";
  if (m.ConvertToVPs) return " VPs ";
  static const char* const kUnits[] = {"IMPs", "XMPc", "XMPq", "XMPn"};
  return kUnits[method - 2];
}

// Indexed by the method itself, so 0 gives MPs and 1 PERCNT; VP conversion replaces every label
// but the percent one.
std::string CompactUnit(const EventRecord& m) {
  const int method = ReportMethod(m);
  if (m.ConvertToVPs && method != 1) return " VPs";
  static const char* const kUnits[] = {" MPs", " PERCNT", " BIMPs", " XIMPc", " XIMPq", " XIMPn"};
  return kUnits[method];
}

std::string Percent2(int value) { return fmt::format("{:02}", value); }

// Board values of one session's sections, scored once for every round.
struct SessionBoards {
  // The session's sections; their ordinals are the s indices used by the scores and ViewIndex.
  ScoringEvent view;
  // Held by pointer so the entry can move into the session cache; sized to one slot per view
  // section.
  std::unique_ptr<BoardScores> scores;
};

// The section ordinal of record `rec` in the view, or -1.
int ViewIndex(const ScoringEvent& view, const EventRecord* rec) {
  for (std::size_t i = 0; i < view.sections.size(); ++i) {
    // Matches by address, so rec must be the very record object the view was built over.
    if (view.sections[i].event == rec) return static_cast<int>(i);
  }
  return -1;
}

// Prints one section's slips for one round. Print sets the round state (r_, n_, complete_,
// adjust_) that Slip and Boards read, and Slip is only called from Print.
class SlipPrinter {
 public:
  SlipPrinter(ReportContext& ctx, ReportWriter& w, const CheckSlipsOptions& o, const Ranking& ranking,
              const SeatTable& seats, SessionBoards& boards, const ScoreTables& tables)
      : ctx_(ctx), w_(w), o_(o), ranking_(ranking), seats_(seats), boards_(boards), tables_(tables),
        master_(ReportMaster(ctx.ev)) {}

  // The slips of section ordinal s (in the view) for round r.  Returns true
  // when the chosen single pair was printed (the report then stops).
  bool Print(int s, int r) {
    const EventRecord& rec = *boards_.view.sections[static_cast<std::size_t>(s)].event;
    const int rounds = std::clamp<int>(master_.Rounds, 0, kMaxRounds);
    const int last_assigned = std::clamp<int>(master_.LastAssignedRound, 0, kMaxRounds);
    r_ = r;
    // The round whose seating heads the slips: r + 1, or r itself when r is the last round or r +
    // 1 is not drawn; with 5 drawn, r = 4 and r = 5 both give 5.
    n_ = (r + 1 > rounds || r >= last_assigned) ? r : r + 1;
    // Read by Slip to mark the standing ESTIMATED.
    complete_ = RoundComplete(ctx_.ev, r);

    // Match adjustments of round r, by pair, over every section of the view.
    adjust_.clear();
    // Keyed by event-wide pair number, so a pair's adjustments add up across every section and
    // table; only InUse -1 entries at a valid table count, and non-finite amounts are skipped.
    for (const ScoringSection& sec : boards_.view.sections) {
      const EventRecord& e = *sec.event;
      const int tables = std::clamp<int>(e.Tables, 0, kMaxSectionTables);
      for (const MatchAdjust& a : e.MatchAdjusts) {
        if (a.InUse != -1 || a.Round != r || a.Table < 1 || a.Table > tables) continue;
        const MovementEntry m = GetMovement(e, r, a.Table);
        if (EventPair(m.ns_pair) && std::isfinite(a.NSAdjust)) adjust_[m.ns_pair] += a.NSAdjust;
        if (EventPair(m.ew_pair) && std::isfinite(a.EWAdjust)) adjust_[m.ew_pair] += a.EWAdjust;
      }
    }

    // Slip rows from the next round's seating.
    std::vector<std::pair<int, int>> rows;
    // One row per table of this section, holding the NS and EW pairs of round n_ at the running
    // table number; a number outside the event becomes 0.
    const int tables = std::clamp<int>(rec.Tables, 0, kMaxSectionTables);
    for (int t = 1; t <= tables; ++t) {
      const int running = RunningTableNumber(rec, t);
      rows.emplace_back(EventPair(seats_.NSAt(n_, running)), EventPair(seats_.EWAt(n_, running)));
    }
    // Repacks by pair number, two to a row, with the last right side 0 on an odd count: seats
    // (5,2),(3,5),(1,0) give 1,2,3,5 and rows (1,2),(3,5).
    if (o_.pair_order) {
      std::vector<int> list;
      for (const auto& [a, b] : rows) {
        if (a) list.push_back(a);
        if (b) list.push_back(b);
      }
      // The shared pair of a triple sits at two tables: listed once, so it
      // neither pairs with itself nor loses its slip.
      std::sort(list.begin(), list.end());
      list.erase(std::unique(list.begin(), list.end()), list.end());
      rows.clear();
      for (std::size_t k = 0; k < list.size(); k += 2) {
        rows.emplace_back(list[k], k + 1 < list.size() ? list[k + 1] : 0);
      }
    }

    // Single-pair mode prints only o_.pair's slip, and only if this section's rows hold it; false
    // lets the caller try the next section.
    if (o_.pair > 0) {
      for (const auto& [a, b] : rows) {
        if (a != o_.pair && b != o_.pair) continue;
        const std::vector<std::string> slip = Slip(o_.pair);
        if (slip.empty()) return false;
        PrintRow(slip, {});
        return true;
      }
      return false;
    }

    // Rows per page apply only to collated line printing; the count is halved when each row stacks
    // its two slips, and such pages are filled in order, not collated.
    int p = o_.line_print && o_.collated ? o_.per_page : 0;
    if (o_.one_per_row) p /= 2;
    const auto pages = CheckSlipPages(static_cast<int>(rows.size()), p, p > 0 && !o_.one_per_row);
    // Each page lists 1-based row numbers, and every page after the first begins with a forced
    // break.
    for (std::size_t g = 0; g < pages.size(); ++g) {
      if (g > 0) {
        w_.ForcedBreak();
        w_.EndLine();
      }
      for (std::size_t k = 0; k < pages[g].size(); ++k) {
        if (o_.line_print) w_.BreakPoint();
        if (k > 0 && w_.mode() == ReportMode::Text) {
          for (int i = 0; i < 3; ++i) w_.EndLine();
        }
        const auto [a, b] = rows[static_cast<std::size_t>(pages[g][k] - 1)];
        const std::vector<std::string> left = a ? Slip(a) : std::vector<std::string>{};
        // b == a is skipped so one pair never gets two slips in one row.
        const std::vector<std::string> right = b && b != a ? Slip(b) : std::vector<std::string>{};
        // Neither pair has a slip: in paged text the row's place is kept with ten blank lines,
        // otherwise the row is dropped.
        if (left.empty() && right.empty()) {
          if (p > 0 && w_.mode() == ReportMode::Text) {
            for (int i = 0; i < 10; ++i) w_.EndLine();
          }
          continue;
        }
        PrintRow(left, right);
        w_.EndLine();
      }
    }
    return false;
  }

 private:
  // 0 stands for no pair throughout this class; numbers beyond the clamped pair count map to it.
  int EventPair(int pair) const {
    const int pairs = std::clamp<int>(master_.Pairs, 0, kMaxEventPairs);
    return pair >= 1 && pair <= pairs ? pair : 0;
  }

  // HTML gives each row its own table, one table row per slip line, with the first line coloured
  // and a second column only when a right slip exists. Text moves a lone right slip left and
  // stacks both when one_per_row; otherwise it merges them line by line.
  void PrintRow(const std::vector<std::string>& left, const std::vector<std::string>& right) {
    if (w_.mode() == ReportMode::Html) {
      w_.TableStart(false);
      const std::size_t lines = std::max(left.size(), right.size());
      for (std::size_t i = 0; i < lines; ++i) {
        w_.StartRow(i == 0 ? w_.style().table_colour : w_.style().column_colour);
        w_.DataLeft(i < left.size() ? left[i] : "");
        if (!right.empty()) w_.DataLeft(i < right.size() ? right[i] : "");
        w_.EndRow();
      }
      w_.TableEnd();
      return;
    }
    const std::vector<std::string>& first = left.empty() ? right : left;
    const std::vector<std::string>& second = left.empty() ? left : right;
    if (o_.one_per_row || second.empty()) {
      for (const std::string& line : first) w_.Line(line);
      if (o_.one_per_row && !second.empty()) {
        w_.EndLine();
        for (const std::string& line : second) w_.Line(line);
      }
      return;
    }
    const std::size_t lines = std::max(first.size(), second.size());
    for (std::size_t i = 0; i < lines; ++i) {
      // Trailing blanks do not count towards the width.
      const std::string a = i < first.size() ? TrimRight(first[i]) : "";
      const std::string b = i < second.size() ? TrimRight(second[i]) : "";
      // Padded to the slip's width, never cut: a longer line pushes its
      // neighbour along.
      w_.Line(AlignLeft(a, kSlipWidth) + "  " + AlignLeft(b, kSlipWidth) + "  ");
    }
  }

  // The figures of `pair` on one board: the table it was read at, the code
  // and whether it is scored.
  struct BoardView {
    int board = 0;
    int table = 0;
    // Ordinal of the seat's section in the view, the index into boards_.scores.
    int s = -1;
    std::int16_t code = ScoreCode::kNotEntered;
    // True when the table has a pair recorded and the code is valid and entered.
    bool scored = false;
    bool held_ns = true;    // the cards the pair held on the board
    bool switched = false;  // held the other direction's cards
    const ContractEntry* contract = nullptr;
    const BoardEntry* entry = nullptr;
  };

  // The pair's board set in round r_, clipped to the record's boards and to 1..kMaxBoards; empty
  // when the pair is unseated, its section is not in the view, or no board set is found.
  std::vector<BoardView> Boards(int pair, const PairSeat& seat) const {
    std::vector<BoardView> out;
    if (!seat.seated()) return out;
    const auto rec_it = ctx_.ev.records.find(seat.section_number);
    if (rec_it == ctx_.ev.records.end()) return out;
    const EventRecord& rec = rec_it->second.event;
    const int s = ViewIndex(boards_.view, &rec);
    if (s < 0 || seat.table < 1 || seat.table > kMaxSectionTables) return out;
    const MovementEntry m = GetMovement(rec, r_, seat.table);
    if (m.board_set < 1 || m.board_set > kMaxRounds) return out;
    const BoardRange b = BoardSetBoards(rec, m.board_set);
    const BoardRange all = RecordBoards(rec);
    // A pair shared by a triple reads the boards past mid at its second table: boards 1..6 give
    // mid 3, so 4..6 come from second_table.
    const int mid = b.first + (b.last - b.first) / 2;
    const ScoringSection& sec = boards_.view.sections[static_cast<std::size_t>(s)];
    for (int board = std::max({b.first, 1, static_cast<int>(all.first)});
         board <= std::min({b.last, kMaxBoards, static_cast<int>(all.last)}); ++board) {
      BoardView v;
      v.board = board;
      v.s = s;
      v.table = seat.second_table != 0 && board > mid ? seat.second_table : seat.table;
      if (v.table < 1 || v.table > kMaxSectionTables) continue;
      v.entry = &sec.boards->At(board, v.table);
      v.contract = &sec.contracts->At(board, v.table);
      v.code = v.contract->ScoreCode;
      v.scored = (v.entry->NSPair != 0 || v.entry->EWPair != 0) && CheckSlipScored(v.code);
      // The direction comes from the pair numbers stored on the board, falling back on the seat's
      // direction when neither matches.
      v.held_ns = v.entry->NSPair == pair ? true : v.entry->EWPair == pair ? false : seat.ns;
      v.switched = v.held_ns != seat.ns;
      out.push_back(v);
    }
    return out;
  }

  float Value(const BoardView& v, bool ns) const {
    return ns ? boards_.scores->NS(v.s, v.board, v.table) : boards_.scores->EW(v.s, v.board, v.table);
  }

  std::string Names(int pair) const {
    const auto [first, second] = ctx_.names.PairPlayerNames(pair);
    return TrimText(first) + " & " + TrimText(second);
  }

  // An empty slip means the pair sat nowhere in round r_. Otherwise the lines run: next seating,
  // standing, round scores, match line, board block, arrears seating.
  std::vector<std::string> Slip(int pair) const {
    std::vector<std::string> lines;
    const PairSeat& seat = seats_.Seat(r_, pair);
    if (!seat.seated()) return lines;
    const PairSeat& next = seats_.Seat(n_, pair);
    const MatchTables& mt = ranking_.match_tables();

    // n_ equals r_ when no later round is drawn, so the heading then repeats this round's seat.
    lines.push_back(Upper(fmt::format("MATCH {} {} TABLE {} {} {} {}", n_, next.section_name, next.table,
                                      next.direction(), pair, Names(pair))));

    std::string standing = StandingLabel(master_) + " " + AlignLeft(FormatShortest(ranking_.PairTotal(pair)), 6);
    if (!o_.no_leader) {
      if (!complete_) standing += " ESTIMATED";
      // The = marks a rank that EqualCompRank counts as shared; the leading score is the total of
      // CompRanked(1).
      const int rank = ranking_.RankTied(pair);
      standing += " RANK " + std::to_string(rank);
      if (ranking_.EqualCompRank(rank) > 1) standing += "=";
      standing += " LEADING SCORE " + FormatShortest(ranking_.PairTotal(ranking_.CompRanked(1)));
    }
    lines.push_back(standing);

    std::string rounds = "ROUND";
    // Both labels are five wide like ROUND, so the 4-wide round columns line up.
    std::string scores = ReportMethod(master_) == 1 ? "PRCNT" : "VPs  ";
    for (int k = 1; k <= r_; ++k) {
      rounds += AlignRight(std::to_string(k), 4);
      scores += AlignRight(FormatDecimals(ranking_.RoundScore(k, pair), 0), 4);
    }
    lines.push_back(rounds + "  ADJ");
    lines.push_back(scores + AlignRight(FormatShortest(ranking_.Adjustment(pair)), 5));

    const auto rec_it = ctx_.ev.records.find(seat.section_number);
    const EventRecord* rec = rec_it == ctx_.ev.records.end() ? nullptr : &rec_it->second.event;
    const int tri1 = rec ? rec->TripleTable1[static_cast<std::size_t>(r_ - 1)] : 0;
    const int tri2 = rec ? rec->TripleTable2[static_cast<std::size_t>(r_ - 1)] : 0;
    const int s = rec ? ViewIndex(boards_.view, rec) : -1;
    std::string match = fmt::format("Match {} {} Table {}", r_, seat.section_name, seat.table);
    if (seat.second_table) match += "/" + std::to_string(seat.second_table);
    if (seat.opponent == 0) {
      match += " Sit Out";
    } else {
      match += fmt::format(" {} v Pair {}", seat.direction(), seat.opponent);
      if (seat.second_opponent) match += "/" + std::to_string(seat.second_opponent);
    }
    const bool pairs_method = PairsMethod(master_);
    if (pairs_method) {
      // The section top when sections score separately and the section is in the view, else the
      // event top; Max is the pair's match top.
      const float top = s >= 0 && master_.InSections ? boards_.scores->SectionTop(s) : boards_.scores->top();
      match += ".   Top " + FormatShortest(top) + " Max " + std::to_string(mt.match_top(r_, pair));
    }
    const auto own_adj = adjust_.find(pair);
    if (own_adj != adjust_.end()) match += " Adj " + FormatShortest(own_adj->second);
    lines.push_back(match);

    const std::vector<BoardView> boards = Boards(pair, seat);
    const bool at_tri1 = tri1 != 0 && seat.table == tri1;
    const bool at_tri2 = tri2 != 0 && seat.table == tri2;
    const bool shared = seat.second_table != 0;
    std::string match_score;
    // The first triple table gives half 1, plus half 2 when the pair plays both tables; the second
    // gives half 2; otherwise the whole match, one decimal each.
    if (at_tri1) {
      match_score = FormatDecimals(mt.half_score1(r_, pair), 1);
      if (shared) match_score += "/" + FormatDecimals(mt.half_score2(r_, pair), 1);
    } else if (at_tri2) {
      match_score = FormatDecimals(mt.half_score2(r_, pair), 1);
    } else {
      match_score = FormatDecimals(mt.match_score(r_, pair), 1);
    }

    if (o_.expanded) {
      // The headings stand over their columns: the score cells are 12
      // wide, the datum 6 and the board values 8.
      std::string head = "Board Contract Dec Lead" + AlignRight("NS+", 12) + AlignRight("NS-", 12);
      // Method 2 adds a DATUM heading; methods 3 and up name their columns by the letter at method
      // - 3.
      const int method = ReportMethod(master_);
      if (method == 2) {
        head += " DATUM" + AlignRight("NS-MPs", 8) + AlignRight("EW-MPs", 8);
      } else if (method >= 3) {
        static const char* const kX[] = {"C", "Q", "N"};
        head += std::string(6, ' ') + AlignRight(fmt::format("NSXMP{}", kX[method - 3]), 8) +
                AlignRight(fmt::format("EWXMP{}", kX[method - 3]), 8);
      } else {
        head += std::string(6, ' ') + AlignRight("NS-MPs", 8) + AlignRight("EW-MPs", 8);
      }
      lines.push_back(head);
      for (const BoardView& v : boards) {
        std::string line = " " + AlignRight(std::to_string(v.board), 2) + "  ";
        if (v.scored) {
          const std::string contract =
              std::string(tables_.ContractText(v.contract->ContractCode)) +
              std::string(tables_.ResultText(v.entry->ResultCode));
          line += " " + AlignLeft(contract, 8);
          line += "  " + AlignLeft(TrimText(v.contract->Declarer).substr(0, 1), 1) + " ";
          line += " " + AlignLeft(tables_.LeadText(v.contract->LeadCode), 4);
          const auto [plus, minus] = CheckSlipCells(v.code);
          line += plus + minus;
          // The NS datum appears for method 2 only, taken from the section when sections score
          // separately; other methods keep six blanks.
          if (method == 2 && s >= 0) {
            const Datums d = master_.InSections ? boards_.scores->SectionDatum(v.s, v.board)
                                                : boards_.scores->BoardDatum(v.board);
            line += RightAfterBlank(std::to_string(d.ns), 6);
          } else {
            line += std::string(6, ' ');
          }
          // Both sides' values are shown whatever the direction; A flags a board the pair played
          // the other way round.
          line += RightAfterBlank(FormatDecimals(Value(v, true), 2), 8) + (v.switched ? "A" : "");
          line += RightAfterBlank(FormatDecimals(Value(v, false), 2), 8) + (v.switched ? "A" : "");
        } else {
          // 18 blanks span the contract, declarer and lead cells (1+8, 2+1+1, 1+4); the score
          // cells still show whatever the code holds.
          line += std::string(18, ' ');
          const auto [plus, minus] = CheckSlipCells(v.code);
          line += plus + minus + std::string(13, ' ');
        }
        lines.push_back(line);
      }
      // Adj= appears when either side has an adjustment, the missing one shown as 0, own first and
      // then the opponent's.
      std::string total = "Total " + match_score;
      const auto opp_adj = adjust_.find(seat.opponent);
      if (own_adj != adjust_.end() || opp_adj != adjust_.end()) {
        total += AlignLeft("Adj=" + FormatShortest(own_adj != adjust_.end() ? own_adj->second : 0.0f) + "/" +
                               FormatShortest(opp_adj != adjust_.end() ? opp_adj->second : 0.0f),
                           9);
      }
      const int top = mt.match_top(r_, pair);
      // Percentages appear only for MPs or percent scoring with a positive top; pct gives -- for a
      // non-positive top, and 12 of 20 gives 60.00%.
      if (pairs_method && top > 0) {
        auto pct = [](float v, int of) {
          return of > 0 ? FormatDecimals(v * 100.0f / static_cast<float>(of), 2) + "%" : std::string("--");
        };
        if (at_tri1 && shared) {
          // Each half is a share of its own half-match's top, the one its
          // opponent there has.
          total += "," + pct(mt.half_score1(r_, pair), mt.match_top(r_, seat.opponent)) + "/" +
                   pct(mt.half_score2(r_, pair), mt.match_top(r_, seat.second_opponent));
        } else {
          const float ms = at_tri1 ? mt.half_score1(r_, pair) : at_tri2 ? mt.half_score2(r_, pair)
                                                                         : mt.match_score(r_, pair);
          total += "," + pct(ms, top);
        }
      }
      // A sit-out shows only the pair's own round score; otherwise own then opponent's VPs, per
      // half at triple tables.
      total += " " + ExpandedUnit(master_) + " ";
      if (seat.opponent == 0) {
        total += FormatShortest(mt.round_score(r_, pair));
      } else if (at_tri1) {
        total += FormatShortest(mt.half_vps1(r_, pair)) + " - " + FormatShortest(mt.half_vps1(r_, seat.opponent));
        if (shared) {
          total += "/" + FormatShortest(mt.half_vps2(r_, pair)) + "-" +
                   FormatShortest(mt.half_vps2(r_, seat.second_opponent));
        }
      } else if (at_tri2) {
        total += FormatShortest(mt.half_vps2(r_, pair)) + " - " + FormatShortest(mt.half_vps2(r_, seat.opponent));
      } else {
        total += FormatShortest(mt.round_score(r_, pair)) + " - " + FormatShortest(mt.round_score(r_, seat.opponent));
      }
      lines.push_back(AlignCentre(total, kSlipWidth));
    } else {
      // Compact layout: rows of board numbers, the pair's scores, datums for method 2, then values
      // ending in the totals.
      std::string brd = "BRD", scr = "SCR", dat = "DAT", val;
      const int method = ReportMethod(master_);
      val = method == 2 ? "IMP" : method >= 3 ? "XMP" : "MPs";
      for (const BoardView& v : boards) {
        brd += AlignRight(std::to_string(v.board), 6);
        // The pair's own score and value: by the cards it held, so a board
        // played the other way round still adds up to its total.
        scr += v.scored ? AlignRight(" " + PairViewScore(v.code, v.held_ns), 6) : "    --";
        if (method == 2) {
          const Datums d = master_.InSections ? boards_.scores->SectionDatum(v.s, v.board)
                                              : boards_.scores->BoardDatum(v.board);
          dat += RightAfterBlank(std::to_string(d.ns), 6);
        }
        // Values follow the direction held, matching the scores above; -- marks unscored boards,
        // six wide like every cell.
        val += v.scored ? AlignRight(FormatDecimals(Value(v, v.held_ns), 2), 6) : "    --";
      }
      lines.push_back(brd + "  TOTAL" + CompactUnit(master_));
      lines.push_back(scr);
      if (method == 2) lines.push_back(dat);
      // The match total comes first. Then a sit-out gets --, percent scoring with a positive top
      // gets the round percentage, and VP conversion adds the round score.
      val += RightAfterBlank(match_score, 7);
      if (seat.opponent == 0) {
        val += "     --";
      } else if (method == 1 && mt.match_top(r_, pair) > 0) {
        val += " " + AlignRight(FormatShortest(mt.round_score(r_, pair)) + "%", 5);
      }
      if (method != 1 && master_.ConvertToVPs) val += RightAfterBlank(FormatShortest(mt.round_score(r_, pair)), 4);
      lines.push_back(val);
    }

    // Round in arrears: the seat two rounds on is already drawn.
    const int last_assigned = std::clamp<int>(master_.LastAssignedRound, 0, kMaxRounds);
    // With r_ = 3, round 5 must be drawn (LastAssignedRound 5 or more) and within kMaxRounds.
    if (master_.DrawTiming == 0 && r_ + 1 < last_assigned && r_ + 2 <= kMaxRounds) {
      const PairSeat& later = seats_.Seat(r_ + 2, pair);
      if (later.seated()) {
        std::string line = fmt::format("Round {} at {} {}{}", r_ + 2, later.section_name, later.table,
                                       later.direction());
        if (later.opponent == 0) {
          line += "Sit out";
        } else {
          line += fmt::format(" v Pair {} {}", later.opponent, Names(later.opponent));
        }
        lines.push_back(Upper(line));
      }
    }
    return lines;
  }

  ReportContext& ctx_;
  ReportWriter& w_;
  const CheckSlipsOptions& o_;
  const Ranking& ranking_;
  const SeatTable& seats_;
  SessionBoards& boards_;
  const ScoreTables& tables_;
  // The record ReportMaster picks; its settings decide labels, methods and round counts.
  const EventRecord& master_;
  // Set by Print for each section: r_ is the round reported, n_ the round whose seating heads the
  // slips, complete_ whether r_ is complete, adjust_ the adjustments of r_ by pair.
  int r_ = 0;
  int n_ = 0;
  bool complete_ = false;
  std::map<int, float> adjust_;
};

}  // namespace

bool CheckSlipScored(std::int16_t code) {
  const ScoreCode c(code);
  return c.IsValid() && !c.IsNotEntered();
}

// Tests run in order and the first match wins. A bridge score is signed for the pair's side, so
// 420 shows 420 to NS and -420 to EW; a percentage puts the pair's own share first, so NS 60 shows
// 40/60 to EW.
std::string PairViewScore(std::int16_t code, bool ns) {
  const ScoreCode c(code);
  if (c.IsNotEntered()) return "--";
  if (c.IsPassedOut()) return "Pass";
  if (c.IsArtificial()) return "Art";
  if (c.IsPercentage()) {
    const std::string n = Percent2(c.NsPercent()), e = Percent2(c.EwPercent());
    return ns ? n + "/" + e : e + "/" + n;
  }
  if (c.IsFouled()) return "F" + std::to_string(code + ScoreCode::kFoulOffset);
  if (c.IsBridgeScore()) return std::to_string(ns ? code : -code);
  return "?";
}

// Returns two 12-wide cells, NS plus and NS minus. A positive bridge score sits right in the plus
// cell (420 gives six blanks, then "   420"); zero and negatives go to the minus cell; a fouled
// score goes right when negative, left otherwise.
std::pair<std::string, std::string> CheckSlipCells(std::int16_t code) {
  const std::string blank6(6, ' ');
  const std::string blank12(12, ' ');
  const ScoreCode c(code);
  if (c.IsNotEntered()) return {blank12, blank12};
  if (c.IsPassedOut()) return {"     Pass   ", blank12};
  if (c.IsArtificial()) return {"      Art   ", blank12};
  if (c.IsPercentage()) return {"     " + Percent2(c.NsPercent()) + "/" + Percent2(c.EwPercent()) + "  ", blank12};
  if (c.IsFouled()) {
    const int score = code + ScoreCode::kFoulOffset;
    const std::string mark = "F" + std::to_string(score);
    if (score < 0) return {blank6 + AlignRight(mark, 6), blank12};
    return {AlignRight(mark, 6) + blank6, blank12};
  }
  if (c.IsBridgeScore()) {
    if (code > 0) return {blank6 + AlignRight(std::to_string(code), 6), blank12};
    return {blank12, blank6 + AlignRight(std::to_string(code), 6)};
  }
  return {blank6 + AlignRight("?", 6), blank12};
}

// Collated pages are dealt so that each position reads consecutively down the stack: 7 rows at 3
// per page give pages 1,4,6 / 2,5,7 / 3, so the positions hold 1-3, 4-5 and 6-7.
std::vector<std::vector<int>> CheckSlipPages(int rows, int per_page, bool collated) {
  std::vector<std::vector<int>> pages;
  // No rows give no pages; a non-positive page size puts every row on one page.
  if (rows <= 0) return pages;
  if (per_page <= 0) {
    pages.emplace_back();
    for (int t = 1; t <= rows; ++t) pages.back().push_back(t);
    return pages;
  }
  const int page_count = (rows + per_page - 1) / per_page;
  if (!collated) {
    for (int g = 0; g < page_count; ++g) {
      pages.emplace_back();
      for (int t = g * per_page + 1; t <= std::min(rows, (g + 1) * per_page); ++t) pages.back().push_back(t);
    }
    return pages;
  }
  const int m = rows % per_page;
  // Strip k (position k on every page) holds P rows when k <= m or m = 0,
  // else P - 1: page g has a row at position k while g fits in the strip.
  for (int g = 1; g <= page_count; ++g) {
    pages.emplace_back();
    int t = g;
    for (int k = 1; k <= per_page; ++k) {
      const int strip = (m == 0 || k <= m) ? page_count : page_count - 1;
      if (g > strip || t > rows) break;
      pages.back().push_back(t);
      t += (m == 0 || k <= m) ? page_count : page_count - 1;
    }
  }
  return pages;
}

// Returns false only when the ranking totals fail; otherwise true, even when a requested pair was
// never found.
bool ReportCheckSlips(ReportContext& ctx, ReportWriter& w, const CheckSlipsOptions& o, Ranking& ranking,
                      SeatTable& seats) {
  LoadedEvent& ev = ctx.ev;
  const EventRecord& master = ReportMaster(ev);
  const bool multi = master.EventKind == kKindMultiSession;
  ReportPageHead(ctx, w, "CheckSlips", "CheckSlips", false);
  const int rounds = std::clamp<int>(master.Rounds, 0, kMaxRounds);
  const int last_assigned = std::clamp<int>(master.LastAssignedRound, 0, kMaxRounds);
  // Seats every drawn round up front, so slips can read rounds r, r + 1 and r + 2.
  for (int r = 1; r <= std::min(rounds, last_assigned); ++r) seats.SetArrayPair(ev, r);
  // A requested round is capped at the last drawn one; with none requested, every drawn round is
  // printed.
  const int at = o.round > 0 ? std::min(o.round, last_assigned) : last_assigned;
  if (!ranking.GetTotals(ev, 1, at, false)) return false;

  const ScoreTables tables;
  std::map<int, SessionBoards> by_session;
  bool printed_all = false;
  for (int r = o.round > 0 ? at : 1; r <= at; ++r) {
    RestoreComponentsGuard guard(ev);
    int session = 0;
    // The round's session is that of the first listed section playing round r, or 0 when none
    // does.
    if (multi) {
      for (const int n : SectionsOfSession(ev, 0)) {
        if (HasRound(ev.At(n).event, r)) {
          session = ev.At(n).event.Session;
          break;
        }
      }
      SetSession(ev, session);
    }
    // Ranks rounds 1..r before this round's slips read the ranking.
    ranking.GetRankVPs(ev, 1, r);
    // Board values are scored once per session for every board and reused by later rounds of that
    // session.
    auto it = by_session.find(session);
    if (it == by_session.end()) {
      SessionBoards b;
      b.view = MakeScoringEvent(ev, session);
      b.scores = std::make_unique<BoardScores>(static_cast<int>(b.view.sections.size()));
      for (int board = 1; board <= kMaxBoards; ++board) b.scores->SetBoardMPs(b.view, board, 0, &ctx.prompter);
      it = by_session.emplace(session, std::move(b)).first;
    }
    SlipPrinter printer(ctx, w, o, ranking, seats, it->second, tables);
    for (int s = 0; s < static_cast<int>(it->second.view.sections.size()); ++s) {
      const EventRecord& rec = *it->second.view.sections[static_cast<std::size_t>(s)].event;
      // Sections without round r are skipped, as are those whose trimmed name differs from a
      // requested section.
      if (!HasRound(rec, r) || (!o.section.empty() && TrimText(rec.SectionName) != o.section)) continue;
      // When printing every pair in line-print mode, each section after a printed one starts on a
      // new page.
      if (o.line_print && printed_all) w.ForcedBreak();
      if (printer.Print(s, r)) {
        w.PageEnd();
        return true;
      }
      printed_all = o.pair == 0;
    }
  }
  w.PageEnd();
  return true;
}

}  // namespace swisspairs
