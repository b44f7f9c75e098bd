/*
 * Builds the rankings report of an event, as HTML or text. ReportRanks chooses the last round to
 * rank (from a session, a given round or the last assigned one), loads totals into the Ranking,
 * switches its match options for the run, optionally finds one section, and has RankTablePrinter
 * print one table, or two for a split field (odd pairs under NS, even under EW). RankTablePrinter
 * builds a list of columns, each a heading plus a function that formats one pair's cell. It then
 * prints the caption, the heading line, one row per shown pair and a closing rule or table end.
 */
#include "reports/rank_report.h"

#include <algorithm>
#include <functional>
#include <set>

#include <fmt/format.h>

#include "common/text_case.h"
#include "common/text_concat.h"
#include "draw/swiss_draw.h"
#include "reports/report_layout.h"
#include "store/numbering.h"

namespace swisspairs {
namespace {

enum class Field { Whole, NSHalf, EWHalf };

// Method 0 gives MPs, or VPs when converting; method 1 is always Pcent; higher methods show VPs
// when converting, else their own heading, with any method past 4 taking XIMPs. Each heading is
// five characters wide.
std::string ScoreHeading(const EventRecord& m) {
  const int method = ReportMethod(m);
  if (method == 0) return m.ConvertToVPs ? "  VPs" : "  MPs";
  if (method == 1) return "Pcent";
  if (m.ConvertToVPs) return "  VPs";
  switch (method) {
    case 2: return " IMPs";
    case 3: return "XMPsC";
    case 4: return "XMPsQ";
    default: return "XIMPs";
  }
}

// First and last round of the first section of `session` in master order;
// nothing when the event has no such session.
struct SessionRounds {
  int first = 0;
  int last = 0;
};
// The first matching section in the list wins; later sections of the same session are not looked
// at.
std::optional<SessionRounds> RoundsOfSession(const LoadedEvent& ev, int session) {
  for (const int n : SectionsOfSession(ev, 0)) {
    const EventRecord& rec = ev.At(n).event;
    if (rec.Session == session) return SessionRounds{rec.FirstRound, rec.LastRound};
  }
  return std::nullopt;
}

// The first section (master order) whose rounds include `round`.
const EventRecord* SectionPlaying(const LoadedEvent& ev, int round) {
  for (const int n : SectionsOfSession(ev, 0)) {
    const EventRecord& rec = ev.At(n).event;
    if (HasRound(rec, round)) return &rec;
  }
  return nullptr;
}

// Pairs seated NS or EW at the section's tables in `round`.
std::set<int> PairsAtSection(const EventRecord& rec, int round) {
  std::set<int> pairs;
  // Rounds outside the section or outside 1..kMaxRounds give no pairs; the table count is clamped,
  // and pair numbers outside 1..kRankPairs are left out.
  if (!HasRound(rec, round) || round < 1 || round > kMaxRounds) return pairs;
  const int tables = std::clamp<int>(rec.Tables, 0, kMaxSectionTables);
  for (int t = 1; t <= tables; ++t) {
    const MovementEntry m = GetMovement(rec, round, t);
    if (m.ns_pair >= 1 && m.ns_pair <= kRankPairs) pairs.insert(m.ns_pair);
    if (m.ew_pair >= 1 && m.ew_pair <= kRankPairs) pairs.insert(m.ew_pair);
  }
  return pairs;
}

struct Column {
  std::string heading;
  bool left = false;
  // Called once per shown pair at print time, after RankSubset, so it reads the ranking as ranked
  // for this table.
  std::function<std::string(int pair)> cell;
};

class RankTablePrinter {
 public:
  // master_ is declared before format_ and categories_, and members are initialised in declaration
  // order, so format_ can be built from master_.
  RankTablePrinter(ReportContext& ctx, ReportWriter& w, const RanksOptions& o, Ranking& ranking,
                   const SeatTable& seats, AwardColumns* awards, int r)
      : ctx_(ctx), w_(w), o_(o), ranking_(ranking), seats_(seats), awards_(awards), r_(r),
        master_(ReportMaster(ctx.ev)), format_(RankScoreFormat(master_)), categories_(LoadCategories(ctx.ev)) {}

  // One rank table: the whole field or a half, of a section when given.
  void Print(Field field, const EventRecord* section) {
    const std::string section_name = section ? TrimText(section->SectionName) : std::string();
    w_.PrintHeader(MakeHeaderScope(master_, o_.session, section_name));
    // The staff line is left out only for a section table printed without a header.
    if (!(section != nullptr && !o_.header)) StaffLine();

    const std::vector<int> shown = ShownPairs(field, section);
    const std::set<int> shown_set(shown.begin(), shown.end());
    // Ranking has to happen here, before the rank and order reads below and in the cells.
    ranking_.RankSubset(ctx_.ev, [&](int p) { return shown_set.count(p) != 0; });
    // The Adj column appears only when adjustments are included and some shown pair has a nonzero
    // one.
    const bool show_adjust = !o_.exclude_adjustments &&
                             std::any_of(shown.begin(), shown.end(), [&](int p) { return ranking_.Adjustment(p) != 0; });
    const bool show_category =
        std::any_of(shown.begin(), shown.end(), [&](int p) { return !categories_.Category(p).empty(); });
    // Prepare runs for every table; when it returns false, that table has no award columns.
    const bool award_columns = awards_ != nullptr && awards_->Prepare(ranking_);

    int outstanding = 0;
    const bool complete = RoundComplete(ctx_.ev, r_, &outstanding);
    // Section tables and complete rounds read "Rankings after Round 5"; an incomplete whole-field
    // round reads "Rankings - Round 5 awaiting 3 scores".
    const std::string caption = section != nullptr || complete
                                    ? fmt::format("Rankings after Round {}", r_)
                                    : fmt::format("Rankings - Round {} awaiting {} scores", r_, outstanding);

    const std::vector<Column> columns = Columns(field, show_adjust, show_category, award_columns);
    if (w_.mode() == ReportMode::Html) {
      w_.TableStart(true);
      w_.Caption(caption);
      w_.EndLine();
      w_.StartRow(w_.style().table_colour);
    } else {
      w_.Caption(caption);
      w_.EndLine();
    }
    for (const Column& c : columns) {
      if (c.left) {
        w_.BufferHeadingLeft(c.heading);
      } else {
        w_.BufferHeadingCentre(c.heading);
      }
    }
    // Width of the buffered headings, taken before they are printed, for the closing rule of a
    // text table.
    const std::size_t rule = TextWidth(w_.heading_line());
    if (w_.mode() == ReportMode::Html) {
      w_.EndRow();
    } else {
      w_.PrintHeadingLine();
    }

    std::vector<int> order;
    if (o_.pair_order) {
      order = shown;  // ascending pair numbers
    } else {
      // CompRanked(j) is the pair in place j, for j from 1 to the number shown.
      for (int j = 1; j <= static_cast<int>(shown.size()); ++j) order.push_back(ranking_.CompRanked(j));
    }
    bool odd = true;
    for (const int pair : order) {
      // A pair that CompRanked returns but that is not shown is skipped.
      if (shown_set.count(pair) == 0) continue;
      // Rows alternate, starting with the column colour.
      w_.StartRow(odd ? w_.style().column_colour : w_.style().row_colour);
      odd = !odd;
      for (const Column& c : columns) {
        if (c.left) {
          w_.DataLeft(c.cell(pair));
        } else {
          w_.DataCentre(c.cell(pair));
        }
      }
      w_.EndRow();
    }
    if (w_.mode() == ReportMode::Html) {
      w_.TableEnd();
    } else if (w_.mode() == ReportMode::Text) {
      w_.Line(std::string(rule, '='));
    }
  }

 private:
  // Joins the parts that are set, e.g. "Director: X  Scorer: Y"; nothing is written when all three
  // are blank.
  void StaffLine() {
    std::string staff;
    const std::string director = TrimText(master_.Director);
    const std::string scorer = TrimText(master_.Scorer);
    const std::string note = TrimText(master_.ReportNote);
    if (!director.empty()) staff += "Director: " + director;
    if (!scorer.empty()) staff += "  Scorer: " + scorer;
    if (!note.empty()) staff += "  Note: " + note;
    if (staff.empty()) return;
    w_.Title(4, staff);
    if (w_.mode() == ReportMode::Text) w_.EndLine();
  }

  std::vector<int> ShownPairs(Field field, const EventRecord* section) const {
    std::vector<int> pairs;
    const std::set<int> at_section = section ? PairsAtSection(*section, r_) : std::set<int>();
    // The filter is matched upper-cased: a category shows when it occurs anywhere in the filter,
    // so filter "ab,c" shows categories "AB" and "C" and hides pairs with no category.
    const std::string filter = UpperText(o_.filter);
    for (int p = 1; p <= ranking_.pairs(); ++p) {
      if (section != nullptr && at_section.count(p) == 0) continue;
      if (ranking_.Missing(p)) continue;
      // An NS half takes odd pair numbers, an EW half even ones.
      if (field == Field::NSHalf && p % 2 == 0) continue;
      if (field == Field::EWHalf && p % 2 == 1) continue;
      if (!TrimText(o_.filter).empty()) {
        const std::string cat = UpperText(categories_.Category(p));
        if (cat.empty() || filter.find(cat) == std::string::npos) continue;
      }
      pairs.push_back(p);
    }
    return pairs;
  }

  std::string Score(float v) const { return AlignRight(format_.Format(v), static_cast<std::size_t>(format_.width)); }
  // Six wide, two decimals when the score columns have them.
  std::string Six(float v) const {
    // Two decimals when the score format has fixed decimals, otherwise the shortest form.
    return AlignRight(format_.decimals >= 0 ? FormatDecimals(v, 2) : FormatShortest(v), 6);
  }
  bool InPlay(int round, int pair) const {
    return o_.omit_in_play && ranking_.match_tables().incomplete(round, pair) != 0;
  }
  std::string RoundCell(int round, int pair) const {
    // A match still in play shows "--" in place of its score.
    if (InPlay(round, pair)) return AlignRight("--", static_cast<std::size_t>(format_.width));
    return Score(ranking_.RoundScore(round, pair));
  }
  std::string Heading(const std::string& text) const {
    return AlignRight(text, static_cast<std::size_t>(format_.width));
  }

  std::vector<Column> Columns(Field field, bool show_adjust, bool show_category, bool award_columns) const {
    std::vector<Column> cols;
    cols.push_back({"Rank", false, [this](int p) {
                      // Four characters: the tied rank in three, then "=" when two or more pairs
                      // share it, as in "  3=" or "  3 ".
                      const int rank = ranking_.RankTied(p);
                      return AlignRight(std::to_string(rank), 3) + (ranking_.EqualCompRank(rank) >= 2 ? "=" : " ");
                    }});
    cols.push_back({" Pair", false, [](int p) { return Concat(" ", AlignRight(std::to_string(p), 4)); }});
    if (show_category) {
      cols.push_back({" Cat ", false, [this](int p) { return Concat(" ", AlignRight(categories_.Category(p), 4)); }});
    }
    if (master_.Stratified) {
      cols.push_back({" St", false, [this](int p) { return AlignRight(categories_.Strat(p), 3); }});
    }
    const char* names = field == Field::NSHalf ? " NS-Names" : field == Field::EWHalf ? " EW-Names" : " Names   ";
    // The heading is 9 characters plus 37 blanks, 46 in all, the width of a cell: a blank, 44
    // characters of names and a blank.
    cols.push_back({std::string(names) + std::string(37, ' '), true, [this](int p) {
                      // A blank first, so the names stand under their heading.
                      return Concat(" ", AlignLeft(CutTo(PairNamesText(ctx_.names, p), 44), 44), " ");
                    }});
    if (ranking_.carry_forward_present()) {
      // With carry-forward, the score column shows PairTotal, then C/F, then Total from Score; a
      // zero carry is blank.
      cols.push_back({ScoreHeading(master_), false, [this](int p) { return Six(ranking_.PairTotal(p)); }});
      cols.push_back({"    C/F", false, [this](int p) {
                        const float c = ranking_.CarryForward(p);
                        return AlignRight(c == 0 ? std::string() : FormatShortest(c), 7);
                      }});
      cols.push_back({"    Total", false, [this](int p) { return Six(ranking_.Score(p)); }});
    } else {
      cols.push_back({ScoreHeading(master_), false, [this](int p) { return Six(ranking_.Score(p)); }});
    }
    if (o_.boards) {
      cols.push_back({" Bds", false, [this](int p) {
                        return AlignRight(std::to_string(ranking_.match_tables().boards_played(r_, p)), 4);
                      }});
    }
    RoundColumns(cols);
    if (show_adjust) {
      cols.push_back({"   Adj", false, [this](int p) {
                        const float a = ranking_.Adjustment(p);
                        return AlignRight(a == 0 ? std::string() : FormatShortest(a), 6);
                      }});
    }
    // Only while a later round has been assigned; the heading and each cell are 17 wide.
    if (o_.assigns && r_ < master_.LastAssignedRound) {
      cols.push_back({AlignLeft(fmt::format("  R{}-Assignment", r_ + 1), 17), true, [this](int p) {
                        const PairSeat& s = seats_.Seat(r_ + 1, p);
                        std::string text;
                        if (s.seated()) {
                          // The direction, up to 7 upper-case characters of section name and the
                          // table, plus "/n" when the pair has a second table.
                          text = fmt::format("{} {} {}", s.direction(), CutTo(UpperText(s.section_name), 7), s.table);
                          if (s.second_table != 0) text += fmt::format("/{}", s.second_table);
                        }
                        // The two blanks first, as in the heading.
                        return "  " + AlignLeft(text, 15);
                      }});
    }
    if (o_.swiss_points) {
      cols.push_back({" SwissPts", false,
                      [this](int p) {
                        return Concat(" ", AlignRight(FormatShortest(ranking_.TieBreakPoints(p)), 8));
                      }});
    }
    if (o_.win_draw) {
      cols.push_back({" Win", false,
                      [this](int p) { return Concat(" ", AlignRight(std::to_string(ranking_.Wins(p)), 3)); }});
      cols.push_back(
          {" Draw", false, [this](int p) { return "  " + AlignRight(std::to_string(ranking_.Draws(p)), 3); }});
    }
    if (award_columns) {
      const std::vector<std::string> headings = awards_->Headings();
      for (std::size_t i = 0; i < headings.size(); ++i) {
        // i is captured by value so each column keeps its own index; the award cells are fetched
        // again for every column, and a short list leaves the cell blank.
        cols.push_back({headings[i], false, [this, i](int p) {
                          const std::vector<std::string> cells = awards_->Cells(p);
                          return i < cells.size() ? cells[i] : std::string();
                        }});
      }
    }
    if (o_.nbo_numbers) {
      cols.push_back({" NBO-No 1  ", false, [this](int p) { return NboCell(ctx_.names.Pair(p).player1); }});
      cols.push_back({" NBO-No 2  ", false, [this](int p) { return NboCell(ctx_.names.Pair(p).player2); }});
    }
    return cols;
  }

  static std::string NboCell(const NameTableEntry& e) {
    // Eleven characters, like the heading; a number of 0 or less is blank.
    return Concat(" ", AlignRight(e.number > 0 ? std::to_string(e.number) : std::string(), 10));
  }

  void RoundColumns(std::vector<Column>& cols) const {
    // The first option that is set chooses the round columns: all sessions, then session
    // carry-forward, then every match, then only the last round.
    if (o_.all_sessions) {
      const int sessions = std::clamp<int>(master_.Sessions, 1, kMaxComponents);
      for (int n = 1; n <= sessions; ++n) {
        cols.push_back({Heading(fmt::format(" Sess{}", n)), false, [this, n](int p) { return SessionCell(n, p); }});
      }
      return;
    }
    if (o_.session_cf) {
      const EventRecord* playing = SectionPlaying(ctx_.ev, r_);
      // A section playing rounds 4 to 6 with r 5 gets SessCF, the cumulative score through round
      // 3, then M4 and M5.
      if (playing != nullptr && playing->FirstRound > 1) {
        const int first = playing->FirstRound;
        cols.push_back({Heading(" SessCF"), false,
                        [this, first](int p) { return Score(ranking_.Cumulative(first - 1, p)); }});
        for (int k = first; k <= r_; ++k) {
          cols.push_back({Heading(fmt::format(" M{}", k)), false, [this, k](int p) { return RoundCell(k, p); }});
        }
      } else if (playing != nullptr) {
        // When no section plays round r, no round columns are added.
        for (int k = std::max<int>(playing->FirstRound, 1); k <= r_; ++k) {
          cols.push_back({Heading(fmt::format(" M{}", k)), false, [this, k](int p) { return RoundCell(k, p); }});
        }
      }
      return;
    }
    if (o_.match_scores) {
      for (int k = 1; k <= r_; ++k) {
        cols.push_back({Heading(fmt::format(" M{}", k)), false, [this, k](int p) { return RoundCell(k, p); }});
      }
      return;
    }
    if (o_.last_round) {
      const bool started = RoundStarted(ctx_.ev, r_);
      cols.push_back({Heading(fmt::format(" M{}", r_)), false, [this, started](int p) {
                        // Before round r has started, the column is blank rather than zero.
                        return started ? RoundCell(r_, p) : std::string(static_cast<std::size_t>(format_.width), ' ');
                      }});
    }
  }

  std::string SessionCell(int n, int pair) const {
    const std::string blank(static_cast<std::size_t>(format_.width), ' ');
    const auto rounds = RoundsOfSession(ctx_.ev, n);
    // Blank when the session has no section or starts after round r.
    if (!rounds || rounds->first > r_ || rounds->first < 1) return blank;
    const int last = std::min(rounds->last, r_);
    const float at_last = ranking_.Cumulative(last, pair);
    if (ReportMethod(master_) == 1 || n == 1) return Score(at_last);
    const auto previous = RoundsOfSession(ctx_.ev, n - 1);
    // Later sessions show only their own part: session 2 of rounds 4 to 6 with r 5 is
    // Cumulative(5) minus Cumulative(3). Percentages and session 1 show the cumulative score.
    const float before = previous ? ranking_.Cumulative(std::min(previous->last, r_), pair) : 0.0f;
    return Score(at_last - before);
  }

  ReportContext& ctx_;
  ReportWriter& w_;
  const RanksOptions& o_;
  // Not const: RankSubset re-ranks it for each table.
  Ranking& ranking_;
  const SeatTable& seats_;
  AwardColumns* awards_;
  int r_;
  const EventRecord& master_;
  ScoreFormat format_;
  PairCategories categories_;
};

}  // namespace

// Returns false, after a warning where one is given, when the session has no sections, a total
// cannot be loaded, or the section is not found.
bool ReportRanks(ReportContext& ctx, ReportWriter& w, const RanksOptions& o, const LocalTime& now, Ranking& ranking,
                 SeatTable& seats, AwardColumns* awards) {
  LoadedEvent& ev = ctx.ev;
  EventRecord& master = ReportMaster(ev);
  const std::string country = TrimText(master.Country);

  if (w.mode() == ReportMode::Html) {
    w.PrintHTMHeader("Ranks", o.htm_refresh, country);
    if (o.header) w.Title(2, ev.report_heading);
    if (o.club_print) {
      w.ClubPrintLinks("Ranks", true);
    } else if (o.header) {
      w.Title(2, "Ranks");
    }
  } else if (o.header) {
    w.Title(2, ev.report_heading);
  }

  const std::string note = TrimText(o.note);
  // A changed note is stored in the master record and saved through ctx.save when one is set; both
  // sides are trimmed before comparing.
  if (note != TrimText(master.ReportNote)) {
    master.ReportNote = note;
    if (ctx.save) ctx.save(ev);
  }

  // Award columns need a masterpoint scale; "NO" warns, and the report prints without them.
  if (o.masterpoints && UpperText(TrimText(master.MPScale)) == "NO") {
    ctx.prompter.Message("Warning - No MP Scale specified", Icon::Warning);
    awards = nullptr;
  }
  if (!o.masterpoints) awards = nullptr;

  MatchOptions options = ranking.match_options();
  const MatchOptions saved_options = options;
  options.omit_matches_in_play = o.omit_in_play;
  ranking.set_match_options(options);
  // Puts the saved match options back on every exit, including the early false returns and any
  // throw.
  struct OptionsBack {
    Ranking& r;
    MatchOptions o;
    ~OptionsBack() { r.set_match_options(o); }
  } options_back{ranking, saved_options};

  int r = 0;
  int r0 = 0;
  // A session ranks through its last round; otherwise the given round is used, or the last
  // assigned one when no round above 0 is given.
  if (o.session > 0) {
    const auto rounds = RoundsOfSession(ev, o.session);
    if (!rounds) {
      ctx.prompter.Message(fmt::format("Session {} has no sections", o.session), Icon::Warning);
      return false;
    }
    r = rounds->last;
    r0 = rounds->first;
  } else {
    r = o.round > 0 ? o.round : master.LastAssignedRound;
  }
  if (!ranking.GetTotals(ev, 1, r, o.exclude_adjustments)) return false;
  // A session that starts after round 1 also has its VPs ranked from its first round to r.
  if (r0 > 1 && !ranking.GetRankVPs(ev, r0, r)) return false;
  if (o.include_missing) {
    EventRecord none;  // an empty missing list
    ranking.SetArrayMissing(none);
  }
  // Seats of round r + 1 feed the assignment column.
  if (o.assigns) seats.SetArrayPair(ev, r + 1);

  RankTablePrinter printer(ctx, w, o, ranking, seats, awards, r);
  if (!o.section.empty()) {
    RestoreComponentsGuard guard(ev);
    const EventRecord* playing = SectionPlaying(ev, r);
    const int session = playing != nullptr ? playing->Session : 1;
    if (master.EventKind == kKindMultiSession) SetSession(ev, session);
    // The section of that name among the sections playing round r; in a
    // multi-session event, the same place in that session's list as the
    // chosen one has among session 1's.
    const std::vector<int> sections = SectionsOfSession(ev, master.EventKind == kKindMultiSession ? session : 0);
    const EventRecord* chosen = nullptr;
    for (const int n : sections) {
      // The loop does not stop at a match, so the last section of that name wins.
      if (TrimText(ev.At(n).event.SectionName) == o.section) chosen = &ev.At(n).event;
    }
    if (chosen == nullptr && master.EventKind == kKindMultiSession) {
      const std::vector<int> first = SectionsOfSession(ev, 1);
      // If the chosen name is second in session 1's list, the second section of this session's
      // list is taken.
      for (std::size_t i = 0; i < first.size() && i < sections.size(); ++i) {
        if (TrimText(ev.At(first[i]).event.SectionName) == o.section) chosen = &ev.At(sections[i]).event;
      }
    }
    if (chosen == nullptr) {
      ctx.prompter.Message(fmt::format("Section {} not found", o.section), Icon::Warning);
      return false;
    }
    if (master.SplitField) {
      printer.Print(Field::NSHalf, chosen);
      printer.Print(Field::EWHalf, chosen);
    } else {
      printer.Print(Field::Whole, chosen);
    }
  } else if (master.SplitField) {
    printer.Print(Field::NSHalf, nullptr);
    printer.Print(Field::EWHalf, nullptr);
  } else {
    printer.Print(Field::Whole, nullptr);
  }

  if (o.header) w.Footer(now);
  if (o.club_print) {
    // Club prints close with a forced break for line printing and a page end otherwise; other HTML
    // reports get a page end, other text reports nothing.
    if (o.line_print) {
      w.ForcedBreak();
    } else {
      w.PageEnd();
    }
  } else if (w.mode() == ReportMode::Html) {
    w.PageEnd();
  }
  return true;
}

bool ReportRanksAtRound(ReportContext& ctx, ReportWriter& writer, int round, const LocalTime& now, Ranking& ranking,
                        SeatTable& seats) {
  RanksOptions o;
  o.round = round;
  o.last_round = true;
  // Passing the stored note means ReportRanks finds it unchanged, so nothing is saved.
  o.note = ReportMaster(ctx.ev).ReportNote;
  return ReportRanks(ctx, writer, o, now, ranking, seats);
}

}  // namespace swisspairs
