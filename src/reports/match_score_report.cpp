/*
 * Writes the match-score report. For each round in the chosen range and each section playing it,
 * MatchPrinter prints a board-by-board table for every table, or one result line per table,
 * followed by the round's assigned scores. ReportMatchScores ranks once at the last round of the
 * range and reads every match figure from that ranking. Board values come from a SessionScores
 * that is built once per session and reused for that session's later rounds. PrintOpponents writes
 * a separate grid from the ranking's refreshed opponent table.
 */
#include "reports/match_score_report.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>

#include <fmt/format.h>

#include "common/text_concat.h"
#include "reports/report_layout.h"
#include "scoring/board_scores.h"
#include "scoring/score_code.h"
#include "scoring/scoring_view.h"
#include "scoring/split_scores.h"
#include "scoring/vp_chart.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

// The unit after "TOTAL" in a table's heading line.
std::string TotalUnit(const EventRecord& m) {
  // Conversion to VPs overrides the method, except for method 1, which stays a percentage. Every
  // unit is four characters wide to fill its heading cell.
  const int method = ReportMethod(m);
  if (m.ConvertToVPs && method != 1) return " VPs";
  switch (method) {
    case 0: return " MPs";
    case 1: return "   %";
    case 2: return "IMPs";
    case 3: return "XMPc";
    case 4: return "XMPq";
    default: return "XMPn";
  }
}

// The word of the board-figure line.
std::string BoardUnit(const EventRecord& m) {
  // Method 0, method 1 and any unlisted method fall back to "MPs " with a trailing blank, which
  // keeps the four-character width.
  switch (ReportMethod(m)) {
    case 2: return "IMPs";
    case 3: return "XMPc";
    case 4: return "XMPq";
    case 5: return "XMPn";
    default: return "MPs ";
  }
}

// A board's NS score as the match table shows it.
std::string ScoreText(std::int16_t raw) {
  // The special codes are tested before IsBridgeScore, so a passed-out, percentage, artificial or
  // fouled board never shows its raw value. A plain bridge score shows the raw number itself, and
  // anything unrecognised shows "--".
  const ScoreCode code(raw);
  if (code.IsNotEntered()) return "--";
  if (code.IsPassedOut()) return "Pass";
  if (code.IsPercentage()) return fmt::format("{}/{}", code.NsPercent(), code.EwPercent());
  if (code.IsArtificial()) return "Art";
  if (code.IsFouled()) return Concat("F", std::to_string(*code.NsScore()));
  if (code.IsBridgeScore()) return std::to_string(raw);
  return "--";
}

// Adapts the assigned-score printers' line output to the writer: in HTML each line is passed to
// Raw and closed with EndLine, otherwise it goes through Line.
class WriterSink : public LineSink {
 public:
  explicit WriterSink(ReportWriter& w) : w_(w) {}
  void Line(std::string_view text) override {
    if (w_.mode() == ReportMode::Html) {
      w_.Raw(text);
      w_.EndLine();
    } else {
      w_.Line(text);
    }
  }

 private:
  ReportWriter& w_;
};

// Board values of one session's sections, scored once and kept for every
// round of the session.
struct SessionScores {
  // The session's scoring view; its section order gives the ordinals s used by Table and by
  // BoardScores.
  ScoringEvent view;
  std::unique_ptr<BoardScores> scores;
};

// Prints the tables of one section in one round. It only reads the ranking, which must already
// hold the totals for the report's rounds, and it keeps references to the context, writer and
// options.
class MatchPrinter {
 public:
  MatchPrinter(ReportContext& ctx, ReportWriter& w, const MatchScoresOptions& o, const Ranking& ranking)
      : ctx_(ctx), w_(w), o_(o), ranking_(ranking), master_(ReportMaster(ctx.ev)), format_(RankScoreFormat(master_)) {}

  // The match table of section ordinal s (0-based) of `session` in `round`.
  void Table(SessionScores& scored, int s, int round) {
    const ScoringSection& sec = scored.view.sections[static_cast<std::size_t>(s)];
    const EventRecord& rec = *sec.event;
    const BoardScores& scores = *scored.scores;
    const int method = ReportMethod(master_);
    const int per_round = std::clamp<int>(rec.BoardsPerRound, 0, kMaxBoards);

    w_.PrintHeader(MakeHeaderScope(master_, o_.session, TrimText(rec.SectionName)));
    // With sections scored separately the section's own top is used. Max is the top times the
    // boards per round, e.g. top 12 with 3 boards gives Max = 36.
    const float top = master_.InSections ? scores.SectionTop(s) : scores.top();
    const std::string caption = "ROUND " + AlignLeft(std::to_string(round), 2);
    const std::string top_line =
        "  Top = " + FormatShortest(top) + "  Max = " + FormatShortest(top * static_cast<float>(per_round));
    const bool pairs_method = method == 0 || method == 1;
    if (w_.mode() == ReportMode::Html) {
      // The caption belongs inside its table, the heading before it.
      if (pairs_method) w_.Title(4, top_line);
      w_.TableStart(false);
      w_.Caption(caption);
      w_.EndLine();
    } else {
      w_.Caption(caption);
      w_.EndLine();
      if (pairs_method) w_.Title(4, top_line);
    }

    // Match adjustments of the round, by pair.
    std::map<int, float> adjust;
    const int tables = std::clamp<int>(rec.Tables, 0, kMaxSectionTables);
    for (const MatchAdjust& a : rec.MatchAdjusts) {
      // Only adjustments with InUse -1, of this round and at an existing table are used. Each is
      // credited to the pair the movement seats there, a non-finite amount is skipped, and several
      // adjustments for one pair add up.
      if (a.InUse != -1 || a.Round != round || a.Table < 1 || a.Table > tables) continue;
      const MovementEntry m = GetMovement(rec, round, a.Table);
      if (ValidPair(m.ns_pair) && std::isfinite(a.NSAdjust)) adjust[m.ns_pair] += a.NSAdjust;
      if (ValidPair(m.ew_pair) && std::isfinite(a.EWAdjust)) adjust[m.ew_pair] += a.EWAdjust;
    }
    // The round's triple tables, 0 when there is none; `round` must be at least 1 for these
    // indexes.
    const int tri1 = rec.TripleTable1[static_cast<std::size_t>(round - 1)];
    const int tri2 = rec.TripleTable2[static_cast<std::size_t>(round - 1)];

    if (o_.vps_only) {
      ResultsOnly(rec, round, tables, tri1, tri2);
    } else {
      for (int t = 1; t <= tables; ++t) FullTable(s, sec, scores, round, t, tri1, tri2, adjust);
    }

    // End of the table, then the round's assigned scores.
    int first_board = kMaxBoards + 1, last_board = 0;
    // The boards of every table's set are merged into one range. Because the range starts empty
    // (kMaxBoards + 1 to 0), a round with no valid board set skips the assigned scores.
    for (int t = 1; t <= tables; ++t) {
      const MovementEntry m = GetMovement(rec, round, t);
      if (m.board_set < 1 || m.board_set > kMaxRounds) continue;
      const BoardRange b = BoardSetBoards(rec, m.board_set);
      first_board = std::min(first_board, b.first);
      last_board = std::max(last_board, b.last);
    }
    WriterSink sink(w_);
    if (w_.mode() == ReportMode::Html) {
      // In HTML, TableEnd is written only when no assigned scores follow.
      if (!o_.vps_only && last_board >= first_board) {
        PrintAssignedScoresHtml(rec, *sec.boards, std::max(first_board, 1), std::min(last_board, kMaxBoards),
                                AssignedScoreColours{w_.style().table_colour, "#000000", w_.style().row_colour,
                                                     "#000000"},
                                sink);
      } else {
        w_.TableEnd();
      }
    } else {
      w_.EndLine();
      w_.EndLine();
      if (!o_.vps_only && last_board >= first_board) {
        PrintAssignedScores(rec, *sec.boards, std::max(first_board, 1), std::min(last_board, kMaxBoards), sink);
      }
    }
  }

 private:
  static bool ValidPair(int p) { return p >= 1 && p <= kMaxEventPairs; }

  std::string Names(int pair, const char* joiner) const {
    const auto [first, second] = ctx_.names.PairPlayerNames(pair);
    return first + joiner + second;
  }
  std::string Score(float v) const { return format_.Format(v); }

  // Match score and round score of `pair` at a table, the triple's halves
  // at its two tables.
  std::pair<float, float> Figures(int round, int pair, int t, int tri1, int tri2) const {
    // A table equal to a non-zero tri1 or tri2 returns that half of the triple match; any other
    // table returns the pair's whole-round match score and round score, in that order.
    const MatchTables& m = ranking_.match_tables();
    if (t == tri1 && tri1 != 0) return {m.half_score1(round, pair), m.half_vps1(round, pair)};
    if (t == tri2 && tri2 != 0) return {m.half_score2(round, pair), m.half_vps2(round, pair)};
    return {m.match_score(round, pair), m.round_score(round, pair)};
  }

  void ResultsOnly(const EventRecord& rec, int round, int tables, int tri1, int tri2) {
    const std::string rule(101, '=');
    const std::string gap(34, ' ');
    if (w_.mode() == ReportMode::Text) {
      w_.Line(rule);
      w_.Line("Table NS Pair" + gap + "EW Pair" + gap + "Results");
      w_.Line(rule);
    } else {
      w_.StartRow(w_.style().table_colour);
      w_.HeadingCentre("Table");
      w_.HeadingLeft(" NS Pair");
      w_.HeadingLeft("EW Pair");
      w_.HeadingCentre("Results");
      w_.EndRow();
    }
    bool odd = true;
    for (int t = 1; t <= tables; ++t) {
      const MovementEntry m = GetMovement(rec, round, t);
      if (!ValidPair(m.ns_pair) || !ValidPair(m.ew_pair)) continue;
      const float ns = Figures(round, m.ns_pair, t, tri1, tri2).second;
      const float ew = Figures(round, m.ew_pair, t, tri1, tri2).second;
      std::string result;
      // The result uses the round scores: two decimals for method 1 and for scale-5 VP
      // conversions, otherwise the shortest form in two-character columns.
      if (ReportMethod(master_) == 1) {
        result = AlignRight(FormatDecimals(ns, 2), 6) + " - " + AlignRight(FormatDecimals(ew, 2), 6);
      } else if (master_.VPScale == 5 && master_.ConvertToVPs) {
        result = AlignLeft(FormatDecimals(ns, 2), 6) + " - " + AlignRight(FormatDecimals(ew, 2), 5);
      } else {
        result = AlignRight(FormatShortest(ns), 2) + " - " + AlignRight(FormatShortest(ew), 2);
      }
      w_.StartRow(odd ? w_.style().column_colour : w_.style().row_colour);
      odd = !odd;
      w_.DataCentre(Concat(" ", AlignRight(std::to_string(t), 3), " "));
      w_.DataLeft(AlignLeft(Names(m.ns_pair, " & "), 40));
      w_.DataLeft(AlignLeft(Names(m.ew_pair, " & "), 40));
      w_.DataCentre(result);
      w_.EndRow();
    }
    if (w_.mode() == ReportMode::Text) w_.Line(rule);
  }

  void FullTable(int s, const ScoringSection& sec, const BoardScores& scores, int round, int t, int tri1, int tri2,
                 const std::map<int, float>& adjust) {
    const EventRecord& rec = *sec.event;
    const MovementEntry m = GetMovement(rec, round, t);
    // An invalid pair becomes 0. A table with neither pair valid prints nothing, and one with only
    // a valid EW pair prints no score row.
    const int ns = ValidPair(m.ns_pair) ? m.ns_pair : 0;
    const int ew = ValidPair(m.ew_pair) ? m.ew_pair : 0;
    if (ns == 0 && ew == 0) return;
    const int per_round = std::clamp<int>(rec.BoardsPerRound, 0, kMaxBoards);
    std::vector<int> boards;
    if (m.board_set >= 1 && m.board_set <= kMaxRounds) {
      const BoardRange b = BoardSetBoards(rec, m.board_set);
      // Board numbers outside 1..kMaxBoards are dropped, and an invalid board set leaves the table
      // with no board columns.
      for (int board = std::max(b.first, 1); board <= std::min(b.last, kMaxBoards); ++board) boards.push_back(board);
    }
    const bool html = w_.mode() == ReportMode::Html;

    if (o_.line_print) w_.BreakPoint();
    if (!html) w_.EndLine();
    w_.StartRow(w_.style().column_colour);
    w_.HeadingLeft("TABLE " + AlignLeft(std::to_string(t), 3));
    w_.HeadingLeft(" BOARD  ");
    for (const int b : boards) w_.HeadingCentre("     " + AlignRight(std::to_string(b), 2));
    w_.HeadingCentre("   TOTAL   ");
    w_.HeadingCentre(TotalUnit(master_));
    w_.EndRow();

    // Writes a pair's total cells: the match score with one decimal in a width of 9, the round
    // score in 6, then the adjustment when non-zero and the names when asked for.
    auto totals = [&](int pair, bool plus7) {
      const auto [match, score] = Figures(round, pair, t, tri1, tri2);
      w_.DataCentre(AlignRight(FormatDecimals(match, 1), 9));
      std::string text = AlignRight(Score(score), 6);
      if (plus7) text += "(+7)";
      w_.DataCentre(text);
      const auto a = adjust.find(pair);
      if (a != adjust.end() && a->second != 0) w_.DataLeft(Concat("  Adj = ", FormatShortest(a->second)));
      if (o_.with_names) w_.DataLeft(Concat(" ", Names(pair, "/")));
    };

    if (ns != 0 && ew != 0) {
      w_.StartRow(w_.style().row_colour);
      w_.DataCentre(Concat(" ", AlignRight(std::to_string(ns), 4), "     "));
      w_.DataLeft("SCORE  ");
      for (const int b : boards) {
        const BoardEntry& seats = sec.boards->At(b, t);
        // A board counts as played when its entry records either pair; otherwise "--" is shown and
        // the contract is not read.
        const bool played = seats.NSPair != 0 || seats.EWPair != 0;
        w_.DataCentre(AlignRight(played ? ScoreText(sec.contracts->At(b, t).ScoreCode) : "--", 7));
      }
      totals(ns, false);
      w_.EndRow();
    }

    // Method 2 adds each board's NS datum, taken from the section when sections are scored
    // separately. The 10 blanks match the pair cell's width (1 + 4 + 5), so the text columns line
    // up.
    if (ReportMethod(master_) == 2) {
      w_.StartRow(w_.style().row_colour);
      w_.DataLeft(std::string(10, ' ') + "DATUM  ");
      for (const int b : boards) {
        const Datums d = master_.InSections ? scores.SectionDatum(s, b) : scores.BoardDatum(b);
        w_.DataCentre(AlignRight(std::to_string(d.ns), 7));
      }
      w_.EndRow();
    }

    if (ew != 0) {
      w_.StartRow(w_.style().row_colour);
      w_.DataCentre(Concat(" ", AlignRight(std::to_string(ew), 4), "     "));
      w_.DataLeft(BoardUnit(master_) + "   ");
      for (const int b : boards) {
        const BoardEntry& seats = sec.boards->At(b, t);
        const std::int16_t code = sec.contracts->At(b, t).ScoreCode;
        std::string text = "--";
        if ((seats.NSPair != 0 || seats.EWPair != 0) && !ScoreCode(code).IsNotEntered()) {
          // The EW pair's own figure, so the line adds up to its total;
          // "A" when it held the NS cards.
          const bool switched = seats.EWPair != ew;
          const float v = switched ? scores.NS(s, b, t) : scores.EW(s, b, t);
          text = Concat(switched ? "A" : "", FormatDecimals(v, 2));
        }
        w_.DataCentre(AlignRight(text, 7));
      }
      const bool triple_table = (t == tri1 && tri1 != 0) || (t == tri2 && tri2 != 0);
      // The "(+7)" mark goes on the EW total only at a triple table, with method 0 and VP
      // conversion.
      totals(ew, triple_table && ReportMethod(master_) == 0 && master_.ConvertToVPs);
      w_.EndRow();
    }
    if (!html) {
      // The closing rule has 7 characters per board plus 32, e.g. 3 boards give 53 '='.
      if (w_.mode() == ReportMode::Text) w_.Line(std::string(static_cast<std::size_t>(7 * per_round + 32), '='));
    }
  }

  ReportContext& ctx_;
  ReportWriter& w_;
  const MatchScoresOptions& o_;
  const Ranking& ranking_;
  const EventRecord& master_;
  ScoreFormat format_;
};

}  // namespace

bool ReportMatchScores(ReportContext& ctx, ReportWriter& w, const MatchScoresOptions& o, Ranking& ranking) {
  LoadedEvent& ev = ctx.ev;
  EventRecord& master = ReportMaster(ev);
  const bool multi = master.EventKind == kKindMultiSession;

  if (o.club_print) {
    w.ClubPrintLinks("MatchScores", false);
  } else {
    ReportPageHead(ctx, w, "MatchScores", "Match Scores");
  }

  int first_round = 1;
  int last_round = master.LastAssignedRound;
  // A session takes its rounds from the last of its sections, a single chosen round narrows the
  // range to that round, and otherwise rounds 1 to the last assigned round are printed.
  if (o.session > 0) {
    const std::vector<int> sections = SectionsOfSession(ev, o.session);
    if (sections.empty()) {
      ctx.prompter.Message(fmt::format("Session {} has no sections", o.session), Icon::Warning);
      return false;
    }
    const EventRecord& last = ev.At(sections.back()).event;
    first_round = last.FirstRound;
    last_round = last.LastRound;
  } else if (o.round > 0) {
    first_round = last_round = o.round;
  }
  last_round = std::min(last_round, kMaxRounds);
  // With no round to print, only the totals are made, and their result is returned without any
  // table.
  if (last_round < 1) return ranking.GetTotals(ev, 1, 0, false);
  // The match results do not depend on the round ranked at: one scoring
  // serves every round.
  if (!ranking.GetTotals(ev, 1, last_round, false)) return false;

  MatchPrinter printer(ctx, w, o, ranking);
  std::map<int, SessionScores> by_session;
  const int method = ReportMethod(master);
  for (int round = std::max(first_round, 1); round <= last_round; ++round) {
    // Created for each round so that whatever SetSession narrows is restored when the iteration
    // ends.
    RestoreComponentsGuard guard(ev);
    int session = 0;
    if (multi) {
      // A multi-session round belongs to the session of the first section that plays it; session
      // stays 0 when none does.
      for (const int n : SectionsOfSession(ev, 0)) {
        if (HasRound(ev.At(n).event, round)) {
          session = ev.At(n).event.Session;
          break;
        }
      }
      SetSession(ev, session);
    }
    auto it = by_session.find(session);
    // Scoring runs once per session over every board and is kept in by_session for later rounds; a
    // single-session event uses key 0.
    if (it == by_session.end()) {
      SessionScores s;
      s.view = MakeScoringEvent(ev, session);
      s.scores = std::make_unique<BoardScores>(static_cast<int>(s.view.sections.size()));
      for (int board = 1; board <= kMaxBoards; ++board) s.scores->SetBoardMPs(s.view, board, 0, &ctx.prompter);
      it = by_session.emplace(session, std::move(s)).first;
    }
    SessionScores& scored = it->second;
    bool first = true;
    for (int s = 0; s < static_cast<int>(scored.view.sections.size()); ++s) {
      const EventRecord& rec = *scored.view.sections[static_cast<std::size_t>(s)].event;
      if (!HasRound(rec, round)) continue;
      if (!o.section.empty() && TrimText(rec.SectionName) != o.section) continue;
      // With line_print, each section table after the first is preceded by a forced break.
      if (!first && o.line_print) w.ForcedBreak();
      first = false;
      printer.Table(scored, s, round);
    }
    const bool chosen_round = o.round > 0 || o.session > 0;
    // The VP scale chart follows a chosen round or session, or otherwise only the last assigned
    // round. It appears only for non-HTML output of converted, non-percentage results with full
    // tables, and the top is truncated to an int, e.g. 12.5 becomes 12.
    if ((chosen_round || round == master.LastAssignedRound) && !o.vps_only && method != 1 && master.ConvertToVPs &&
        w.mode() != ReportMode::Html) {
      if (o.line_print) w.ForcedBreak();
      const float top = scored.scores->top();
      const VPScaleChart chart = DisplayVPScalesSP(method, master.VPScale, master.BoardsPerRound,
                                                   static_cast<int>(top));
      for (const std::string& line : chart.Lines()) w.Line(line);
    }
  }
  if (o.club_print) w.ClubPrintLinks("", false);
  if (w.mode() == ReportMode::Html) w.PageEnd();
  return true;
}

void PrintOpponents(ReportContext& ctx, ReportWriter& w, Ranking& ranking, int round) {
  ranking.SetOpponents(ctx.ev);
  const EventRecord& master = ReportMaster(ctx.ev);
  // round is clamped to 0..kMaxRounds, and 0 leaves only the pair column. Every pair up to the
  // event's clamped count is listed, including missing ones.
  round = std::clamp(round, 0, kMaxRounds);
  const int pairs = std::clamp<int>(master.Pairs, 0, kMaxEventPairs);
  w.StartRow(w.style().row_colour);
  w.DataLeft("");
  w.DataLeft("");
  w.EndRow();
  w.StartRow(w.style().table_colour);
  w.HeadingLeft("OPPONENTS");
  w.EndRow();
  w.StartRow(w.style().table_colour);
  w.HeadingCentre("Pair/");
  for (int k = 1; k <= round; ++k) w.HeadingCentre("  Rd" + AlignRight(std::to_string(k), 2));
  w.EndRow();
  bool odd = true;
  for (int p = 1; p <= pairs; ++p) {
    w.StartRow(odd ? w.style().column_colour : w.style().row_colour);
    odd = !odd;
    w.DataCentre("  " + AlignRight(std::to_string(p), 3));
    for (int k = 1; k <= round; ++k) w.DataCentre("  " + AlignRight(std::to_string(ranking.Opponent(k, p)), 4));
    w.EndRow();
  }
  w.TableEnd();
}

}  // namespace swisspairs
