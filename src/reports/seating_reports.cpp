/*
 * Writes the seating reports: movement cards per section, line-ups per round, round-1 draw slips
 * and the round assignments. ForEachSession drives the section loops. For a multi-session master
 * it narrows the event to each session in turn and restores it afterwards. Assignments first load
 * totals and ranks into a Ranking, then fill a SeatTable for each round, and AssignsPrinter lays
 * that round out. All output goes through ReportWriter cells and rows, so each layout serves text,
 * HTML and CSV files alike.
 */
#include "reports/seating_reports.h"

#include <algorithm>

#include <fmt/format.h>

#include "draw/draw_state.h"
#include "reports/match_score_report.h"
#include "common/text_case.h"
#include "common/text_concat.h"
#include "reports/report_layout.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

std::string Upper(std::string_view text) { return UpperText(text); }

// The sections of each session in master order: one pass with the whole
// list, or for a multi-session master one pass per session with the master
// narrowed to it.  `each` gets the session (0 for a single pass) and the
// section numbers; the full list is back when this returns or throws.
template <typename Each>
void ForEachSession(LoadedEvent& ev, Each each) {
  // Only a multi-session master is split by session; every other kind gets one pass over all draw
  // sections, reported as session 0.
  const EventRecord& master = ReportMaster(ev);
  if (master.EventKind != kKindMultiSession) {
    each(0, DrawSections(ev));
    return;
  }
  // The guard restores the event's components when the loop ends or a callback throws, undoing the
  // SetSession calls below.
  RestoreComponentsGuard guard(ev);
  const int sessions = std::clamp<int>(master.Sessions, 0, kMaxComponents);
  for (int s = 1; s <= sessions; ++s) {
    // The session has to be set before SectionsOfSession lists its sections.
    SetSession(ev, s);
    const std::vector<int> sections = SectionsOfSession(ev, s);
    each(s, sections);
  }
}

// A pair number from the movement, or 0 when it is not a pair of the event.
int EventPair(const EventRecord& master, int pair) {
  // With Pairs = 24, pairs 1..24 pass; 0, 25 or a negative value give 0, which the reports print
  // as blank.
  const int pairs = std::clamp<int>(master.Pairs, 0, kMaxEventPairs);
  return pair >= 1 && pair <= pairs ? pair : 0;
}

int SectionTables(const EventRecord& rec) { return std::clamp<int>(rec.Tables, 0, kMaxSectionTables); }

bool Chosen(const EventRecord& rec, const std::string& section) {
  // An empty section choice selects every section; otherwise the trimmed section name must match
  // exactly.
  return section.empty() || TrimText(rec.SectionName) == section;
}

// ---- Movement --------------------------------------------------------------

void PrintMovement(ReportContext& ctx, ReportWriter& w, const EventRecord& rec, int session) {
  // Prints one section's movement card: a table heading for each table, then one row per round
  // with the NS pair, the EW pair and the boards played.
  const EventRecord& master = ReportMaster(ctx.ev);
  w.PrintHeader(MakeHeaderScope(master, session, TrimText(rec.SectionName)));
  w.TableStart(false);
  const int tables = SectionTables(rec);
  const BoardRange boards = RecordBoards(rec);
  // Each table takes 15 columns of rule (a blank, twelve '=' and two blanks), so the text rules
  // run under each table's block.
  const std::string rule = Concat(" ", std::string(12, '='), "  ");
  // Tables are laid out eight across. With 19 tables the blocks are 1-8, 9-16 and 17-19, and each
  // block repeats the headings and every round.
  for (int from = 1; from <= tables; from += 8) {
    const int to = std::min(tables, from + 7);
    auto rule_line = [&] {
      if (w.mode() != ReportMode::Text) return;
      std::string line;
      for (int t = from; t <= to; ++t) line += rule;
      w.Line(line);
    };
    rule_line();
    w.StartRow(w.style().table_colour);
    for (int t = from; t <= to; ++t) {
      // Spacer cells separate the tables of a block; the first table of a block gets none.
      if (t > from) w.DataLeft("     ");
      // The two-column heading plus an empty cell covers the three cells each table uses below:
      // NS, EW and Set.
      w.ColSpanHeadingLeft(2, " Table " + AlignLeft(std::to_string(t), 3));
      w.DataLeft("");
    }
    w.EndRow();
    w.StartRow(w.style().column_colour);
    for (int t = from; t <= to; ++t) {
      if (t > from) w.DataLeft("  ");
      w.HeadingLeft(" NS");
      w.HeadingLeft("  EW");
      w.HeadingLeft("   Set");
    }
    w.EndRow();
    rule_line();
    // Rounds are held to 1..kMaxRounds, so a stored range outside that cannot index TripleTable
    // past its end.
    const int first_round = std::max<int>(rec.FirstRound, 1);
    const int last_round = std::min<int>(rec.LastRound, kMaxRounds);
    for (int r = first_round; r <= last_round; ++r) {
      w.StartRow(w.style().row_colour);
      const int tri1 = rec.TripleTable1[static_cast<std::size_t>(r - 1)];
      const int tri2 = rec.TripleTable2[static_cast<std::size_t>(r - 1)];
      for (int t = from; t <= to; ++t) {
        if (t > from) w.DataLeft("  ");
        const MovementEntry m = GetMovement(rec, r, t);
        const int ns = EventPair(master, m.ns_pair);
        const int ew = EventPair(master, m.ew_pair);
        w.DataLeft(ns ? AlignRight(std::to_string(ns), 3) + " " : "    ");
        w.DataLeft(ew ? AlignRight(std::to_string(ew), 3) + " " : "    ");
        // At a triple's table the NS pair plays only half of the set: the first half at Tri-1, the
        // second at Tri-2. A table with no NS pair keeps the whole set.
        TriplePart part = TriplePart::None;
        if (ns != 0 && t == tri1) part = TriplePart::First;
        if (ns != 0 && t == tri2) part = TriplePart::Second;
        std::optional<BoardRange> played = MovementBoards(rec.LowBoard, rec.BoardsPerRound, m.board_set, part);
        // A set whose boards are not the section's is left out.
        if (played && (m.board_set > kMaxRounds || played->first < boards.first || played->last > boards.last)) {
          played.reset();
        }
        w.DataLeft(MovementBoardsText(played));
      }
      w.EndRow();
    }
  }
  w.TableEnd();
}

// ---- Line-up ---------------------------------------------------------------

void PrintLineUp(ReportContext& ctx, ReportWriter& w, int round, const std::string& section) {
  const EventRecord& master = ReportMaster(ctx.ev);
  const bool multi = master.EventKind == kKindMultiSession;
  w.TableStart(false);
  // In HTML the table opens with an empty heading-coloured row before any section.
  if (w.mode() == ReportMode::Html) {
    w.StartRow(w.style().table_colour);
    w.EndRow();
  }
  ForEachSession(ctx.ev, [&](int session, const std::vector<int>& sections) {
    for (const int n : sections) {
      const EventRecord& rec = ctx.ev.At(n).event;
      // Sections that were not chosen, or that do not play this round, print nothing.
      if (!Chosen(rec, section) || !HasRound(rec, round)) continue;
      const std::string rule(110, '=');
      // In text mode each section starts after a blank line and a 110-'=' rule, and its headings
      // are closed by the same rule.
      if (w.mode() == ReportMode::Text) {
        w.EndLine();
        w.Line(rule);
      }
      // The SESSION heading appears only for a multi-session master; the session number comes from
      // ForEachSession.
      if (multi) {
        w.StartRow(w.style().table_colour);
        w.ColSpanHeadingLeft(5, fmt::format("SESSION {}", session));
        w.EndRow();
      }
      w.StartRow(w.style().table_colour);
      w.ColSpanHeadingLeft(5, fmt::format("{} Section Round {}", TrimText(rec.SectionName), round));
      w.EndRow();
      w.StartRow(w.style().column_colour);
      w.HeadingLeft("Table");
      w.HeadingLeft(" Pair");
      // The 48-blank heading pads over the names column so that the second "Pair" heading lines up
      // with the EW pair.
      w.HeadingLeft(std::string(48, ' '));
      w.HeadingLeft("Pair");
      w.HeadingLeft("");
      w.EndRow();
      if (w.mode() == ReportMode::Text) w.Line(rule);
      for (int t = 1; t <= SectionTables(rec); ++t) {
        const MovementEntry m = GetMovement(rec, round, t);
        w.StartRow(w.style().row_colour);
        w.DataLeft(AlignRight(std::to_string(t), 3) + "   ");
        // NS then EW each take two cells, number and names. A missing pair writes two empty cells
        // so that the EW columns stay in place.
        for (const int raw : {static_cast<int>(m.ns_pair), static_cast<int>(m.ew_pair)}) {
          const int p = EventPair(master, raw);
          if (p == 0) {
            w.DataLeft("");
            w.DataLeft("");
            continue;
          }
          w.DataLeft(AlignRight(std::to_string(p), 3) + " ");
          w.DataLeft(AlignLeft(PairNamesText(ctx.names, p), 48));
        }
        w.EndRow();
      }
    }
  });
  w.TableEnd();
}

void PrintDrawSlips(ReportContext& ctx, ReportWriter& w, const LineUpOptions& options) {
  // Prints a start slip for each pair of round 1. Each table gives a three-line slip pair, NS on
  // the left and EW on the right.
  const EventRecord& master = ReportMaster(ctx.ev);
  const std::string event_name = Upper(TrimText(master.EventName));
  const bool multi = master.EventKind == kKindMultiSession;
  w.TableStart(false);
  ForEachSession(ctx.ev, [&](int session, const std::vector<int>& sections) {
    // For a multi-session event only session 1 is printed, since the slips show round-1 starting
    // seats.
    if (multi && session != 1) return;
    for (const int n : sections) {
      const EventRecord& rec = ctx.ev.At(n).event;
      // Only sections that start at round 1 and have a last round set get slips.
      if (rec.FirstRound != 1 || rec.LastRound == 0 || !Chosen(rec, options.section)) continue;
      for (int t = 1; t <= SectionTables(rec); ++t) {
        const MovementEntry m = GetMovement(rec, 1, t);
        const int ns = EventPair(master, m.ns_pair);
        const int ew = EventPair(master, m.ew_pair);
        if (ns == 0 && ew == 0) continue;
        auto slip = [&](int pair, const char* direction) -> std::vector<std::string> {
          // A missing pair gets three empty lines, so its partner slip keeps the same rows.
          if (pair == 0) return {"", "", ""};
          return {event_name, fmt::format("PAIR {} start at TABLE {}{}", pair, t, direction),
                  "SECTION - " + TrimText(rec.SectionName)};
        };
        const auto left = slip(ns, "NS");
        const auto right = slip(ew, "EW");
        for (std::size_t i = 0; i < left.size(); ++i) {
          w.StartRow(w.style().row_colour);
          // Text mode joins both slips in one cell, each padded to 35 columns; other modes give
          // each slip its own cell.
          if (w.mode() == ReportMode::Text) {
            w.DataLeft(AlignLeft(left[i], 35) + " " + AlignLeft(right[i], 35));
          } else {
            w.DataLeft(left[i]);
            w.DataLeft(right[i]);
          }
          w.EndRow();
        }
        // Two blank lines follow each table's slips. With line_print a break point follows as
        // well, so each table's slips fall on their own page.
        w.EndLine();
        w.EndLine();
        if (options.line_print) w.BreakPoint();
      }
    }
  });
  w.TableEnd();
}

// ---- Assignments -----------------------------------------------------------

class AssignsPrinter {
 public:
  // scroll_ is set for file types 4 and 7. span_ is the heading width: 9 cells when condensed,
  // which puts two pairs on a row, otherwise 4.
  AssignsPrinter(ReportContext& ctx, ReportWriter& w, const AssignsOptions& o, const Ranking& ranking,
                 const SeatTable& seats, int round)
      : ctx_(ctx), w_(w), o_(o), ranking_(ranking), seats_(seats), round_(round),
        scroll_(w.file_type() == 4 || w.file_type() == 7), span_(o.condensed ? 9 : 4) {}

  void Print() {
    const EventRecord& master = ReportMaster(ctx_.ev);
    w_.TableStart(false);
    // File type 7 wraps the whole assignment table in a scrolling MARQUEE, which is closed after
    // the last row.
    if (w_.file_type() == 7) {
      w_.Raw("<MARQUEE SCROLLAMOUNT=\"2\" SCROLLDELAY=\"20\" ONMOUSEDOWN=this.stop() ONMOUSEUP=this.start() "
             "TRUESPEED=TRUE ALIGN=MIDDLE DIRECTION=UP HEIGHT=100% WIDTH='100%' >");
      w_.EndLine();
    }
    Headings();
    const int pairs = std::clamp<int>(master.Pairs, 0, kMaxEventPairs);
    // Page breaks apply only when printing lines; per_page 0 turns them off.
    const int per_page = o_.line_print ? o_.per_page : 0;
    bool page_due = false;
    for (int p = 1; p <= pairs; ++p) {
      // Breaks are counted on pair numbers, not on printed rows. With per_page 20 a break falls
      // due at pairs 21, 41 and so on, but it is taken before the next pair actually printed.
      // Pairs that are skipped still count.
      if (per_page > 0 && p > 1 && (p - 1) % per_page == 0) page_due = true;
      const PairSeat& seat = seats_.Seat(round_, p);
      if (!seat.seated() || (!o_.section.empty() && seat.section_name != o_.section)) continue;
      if (page_due) {
        page_due = false;
        // A half-filled condensed row is closed before the break so that it does not run onto the
        // next page.
        FlushHalf();
        w_.EndLine();
        w_.BreakPoint();
        Headings();
      }
      if (o_.condensed) {
        Condensed(p, seat);
      } else {
        Normal(p, seat);
      }
    }
    FlushHalf();
    w_.EndLine();
    if (w_.file_type() == 7) {
      w_.Raw("</MARQUEE>");
      w_.EndLine();
    }
    w_.TableEnd();
  }

 private:
  void HeadingRow(const std::string& text) {
    w_.StartRow(w_.style().table_colour);
    w_.ColSpanHeadingLeft(span_, text);
    w_.EndRow();
  }

  void Headings() {
    // Scrolling pages leave out the report heading and start with the round heading.
    if (!scroll_) HeadingRow(ctx_.ev.report_heading);
    HeadingRow(fmt::format("ROUND {} ASSIGNMENTS", round_));
    HeadingRow(o_.section.empty() ? "Overall" : "SECTION " + Upper(o_.section));
    w_.StartRow(w_.style().column_colour);
    w_.HeadingLeft("Pair");
    if (o_.condensed) {
      w_.ColSpanHeadingLeft(3, "  Names");
      w_.HeadingLeft("");
      w_.HeadingLeft(std::string(52, ' ') + "Pair");
      w_.ColSpanHeadingLeft(3, "  Names");
    } else {
      // Rank and total columns appear only from round 2; Print's caller ranks round r on rounds
      // 1..r-1, so round 1 has nothing to rank.
      if (round_ >= 2) {
        w_.HeadingLeft(" Rank");
        w_.HeadingLeft("  Total");
      }
      w_.ColSpanHeadingLeft(3, "  Names");
    }
    w_.EndRow();
  }

  std::string SeatText(const PairSeat& seat) const {
    // For example, an NS pair in section "East" at tables 3 and 5 of a triple gives "NS EAST 3/5",
    // padded to 15 columns.
    std::string s = Concat(seat.direction(), " ", Upper(CutTo(seat.section_name, 7)), " ", std::to_string(seat.table));
    if (seat.second_table != 0) s += Concat("/", std::to_string(seat.second_table));
    return AlignLeft(s, 15);
  }

  std::string OpponentText(int pair, const PairSeat& seat) const {
    // A bye, or a pair the ranking marks missing, prints "Sitting Out" in place of an opponent.
    if (seat.opponent == 0 || ranking_.Missing(pair)) return "  Sitting Out";
    std::string s = Concat(" v Pair ", std::to_string(seat.opponent));
    if (seat.second_opponent != 0) s += Concat("/", std::to_string(seat.second_opponent));
    return AlignLeft(s, 13);
  }

  void Normal(int p, const PairSeat& seat) {
    // Rows alternate colour, starting with column_colour because odd_ starts true.
    w_.StartRow(odd_ ? w_.style().column_colour : w_.style().row_colour);
    odd_ = !odd_;
    w_.DataLeft(AlignRight(std::to_string(p), 4));
    if (round_ >= 2) {
      w_.DataLeft("  " + AlignRight(std::to_string(ranking_.RankTied(p)), 5));
      w_.DataLeft(RightAfterBlank(FormatShortest(ranking_.PairTotal(p)), 7));
    }
    w_.DataLeft("  " + AlignLeft(PairNamesText(ctx_.names, p), 45));
    w_.DataLeft(SeatText(seat));
    w_.DataLeft(OpponentText(p, seat));
    w_.EndRow();
    // Text mode adds a blank line after each pair.
    if (w_.mode() == ReportMode::Text) w_.EndLine();
  }

  // Two pairs share a row. The first opens it and sets half_open_; the second adds a spacer cell
  // and closes it. Only the first player's name is printed.
  void Condensed(int p, const PairSeat& seat) {
    if (!half_open_) {
      w_.StartRow(odd_ ? w_.style().column_colour : w_.style().row_colour);
      odd_ = !odd_;
    } else {
      w_.DataLeft("  ");
    }
    const auto [first, second] = ctx_.names.PairPlayerNames(p);
    (void)second;
    w_.DataLeft(AlignRight(std::to_string(p), 4));
    w_.DataLeft(Concat(" ", AlignLeft(Upper(TrimText(first)), 28)));
    w_.DataLeft(SeatText(seat));
    w_.DataLeft(OpponentText(p, seat));
    if (half_open_) {
      w_.EndRow();
      half_open_ = false;
    } else {
      half_open_ = true;
    }
  }

  // Closes a row holding only one condensed pair; it is called before each page break and at the
  // end.
  void FlushHalf() {
    if (!half_open_) return;
    w_.EndRow();
    half_open_ = false;
  }

  ReportContext& ctx_;
  ReportWriter& w_;
  const AssignsOptions& o_;
  const Ranking& ranking_;
  const SeatTable& seats_;
  int round_;
  bool scroll_;
  int span_;
  bool odd_ = true;
  bool half_open_ = false;
};

}  // namespace

// For example, with low board 1, 4 boards a round and set 3 the boards are 9-12. Tri-1 (First)
// halves this to 9-10 and Tri-2 (Second) to 11-12. With 3 boards half is 1, so First gives 1-1 and
// Second 3-3.
std::optional<BoardRange> MovementBoards(int low_board, int boards_per_round, int set, TriplePart part) {
  // A set of 0 or below, or no boards per round, means no boards: the caller prints blanks.
  if (set <= 0 || boards_per_round <= 0) return std::nullopt;
  BoardRange b{low_board + boards_per_round * (set - 1), 0};
  b.last = b.first + boards_per_round - 1;
  const int h = (b.last - b.first + 1) / 2;
  if (part == TriplePart::First) b.last = b.first + h - 1;
  if (part == TriplePart::Second) b.first = b.last - h + 1;
  return b;
}

std::string MovementBoardsText(const std::optional<BoardRange>& boards) {
  // No range prints six blanks. Otherwise each end is right-aligned to two places, so 9-12 prints
  // as " 9-12".
  if (!boards) return std::string(6, ' ');
  return AlignRight(std::to_string(boards->first), 2) + "-" + AlignRight(std::to_string(boards->last), 2);
}

namespace {

void MovementOfSections(ReportContext& ctx, ReportWriter& w, const MovementOptions& options) {
  // With line_print, every section after the first starts on a new page, across all sessions.
  bool first = true;
  ForEachSession(ctx.ev, [&](int session, const std::vector<int>& sections) {
    for (const int n : sections) {
      const EventRecord& rec = ctx.ev.At(n).event;
      if (!Chosen(rec, options.section)) continue;
      if (!first && options.line_print) w.BreakPoint();
      first = false;
      PrintMovement(ctx, w, rec, session);
    }
  });
}

}  // namespace

void ReportMovement(ReportContext& ctx, ReportWriter& w, const MovementOptions& options) {
  ReportPageHead(ctx, w, "Movement", "Movement");
  MovementOfSections(ctx, w, options);
  w.PageEnd();
}

// Returns false with a warning when no round has been assigned. Otherwise it writes the heading,
// the opponents up to the last assigned round and every section's movement with default options.
bool WriteAllAssignments(ReportContext& ctx, ReportWriter& w, Ranking& ranking) {
  const EventRecord& master = ReportMaster(ctx.ev);
  const int last = std::clamp<int>(master.LastAssignedRound, 0, kMaxRounds);
  if (last < 1) {
    ctx.prompter.Message("No assignments yet made", Icon::Warning);
    return false;
  }
  w.Title(2, ctx.ev.report_heading);
  w.TableStart(false);
  PrintOpponents(ctx, w, ranking, last);
  w.EndLine();
  MovementOfSections(ctx, w, {});
  return true;
}

// Always writes a plain-text file (file type 1) named MoveCards.txt in the reports folder,
// creating the folder first. Gives no path when nothing is assigned; Save throws when the file
// cannot be written.
std::optional<std::filesystem::path> PrintAllAssignments(ReportContext& ctx,
                                                         const std::filesystem::path& reports_folder,
                                                         Ranking& ranking) {
  ReportWriter w(1);
  if (!WriteAllAssignments(ctx, w, ranking)) return std::nullopt;
  std::filesystem::create_directories(reports_folder);
  const std::filesystem::path file = reports_folder / "MoveCards.txt";
  w.Save(file);
  return file;
}

void ReportLineUp(ReportContext& ctx, ReportWriter& w, const LineUpOptions& options) {
  const EventRecord& master = ReportMaster(ctx.ev);
  ReportPageHead(ctx, w, "LineUp", "LineUp", !options.draw_slips);
  if (options.draw_slips) {
    PrintDrawSlips(ctx, w, options);
  } else {
    // A chosen round prints only itself and only if it has been assigned: round 5 with 3 assigned
    // gives from 5 to 3, so nothing is printed. Round 0 prints rounds 1 to the last assigned.
    const int last = std::clamp<int>(master.LastAssignedRound, 0, kMaxRounds);
    const int from = options.round > 0 ? options.round : 1;
    const int to = options.round > 0 ? std::min(options.round, last) : last;
    for (int r = from; r <= to; ++r) PrintLineUp(ctx, w, r, options.section);
  }
  w.PageEnd();
}

bool ReportAssigns(ReportContext& ctx, ReportWriter& w, const AssignsOptions& options, Ranking& ranking,
                   SeatTable& seats) {
  const EventRecord& master = ReportMaster(ctx.ev);
  if (w.mode() == ReportMode::Html) {
    // File type 7 gets the HTML header without the titles, matching the scrolling page that leaves
    // its headings out.
    w.PrintHTMHeader("Assigns", false, TrimText(master.Country));
    if (w.file_type() != 7) {
      w.Title(2, ctx.ev.report_heading);
      w.Title(2, "Assignments");
    }
  }
  const int last = std::clamp<int>(master.LastAssignedRound, 0, kMaxRounds);
  // A chosen round is capped at the last assigned round; round 0 means the last assigned round.
  const int at = options.round > 0 ? std::min(options.round, last) : last;
  // Totals are loaded up to `at` before any round is printed; on failure nothing more is written,
  // not even the page end.
  if (!ranking.GetTotals(ctx.ev, 1, at, false)) return false;
  // A chosen round prints alone; otherwise every round from 1 to `at` is printed in turn.
  const int from = options.round > 0 ? at : 1;
  for (int r = from; r <= at; ++r) {
    if (r > 1) ranking.GetRankVPs(ctx.ev, 1, r - 1);
    // The guard restores the components at the end of each round, so the next round's SetSession
    // starts from the full event.
    RestoreComponentsGuard guard(ctx.ev);
    // For a multi-session event the event is narrowed to the session of the first draw section
    // that plays round r before its seats are read.
    if (master.EventKind == kKindMultiSession) {
      for (const int n : DrawSections(ctx.ev)) {
        const EventRecord& rec = ctx.ev.At(n).event;
        if (HasRound(rec, r)) {
          SetSession(ctx.ev, rec.Session);
          break;
        }
      }
    }
    seats.SetArrayPair(ctx.ev, r);
    AssignsPrinter(ctx, w, options, ranking, seats, r).Print();
  }
  w.PageEnd();
  return true;
}

}  // namespace swisspairs
