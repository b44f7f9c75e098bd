/*
 * Writes three per-round score reports (travellers, frequency charts and table scores) as text,
 * CSV or HTML through a ReportWriter. Each public report first works out which rounds to cover.
 * ForEachScoredRound then narrows a multi-session master to each round's session, builds a scoring
 * view and its BoardScores once per session, and hands the round's board range to a lambda that
 * scores the boards and prints each chosen section. KindOf and its printers turn stored score
 * codes into cells, Order sets the row order of a traveller, and HandRecords reads each deal file
 * at most once per report. The printer classes hold references to the context, writer and options,
 * so they live only within the report call that makes them.
 */
#include "reports/traveller_report.h"

#include <algorithm>
#include <cmath>
#include <map>
#include <memory>
#include <optional>
#include <sstream>

#include <fmt/format.h>

#include "deals/deal_readers.h"
#include "deals/deal_writers.h"
#include "reports/report_layout.h"
#include "scoring/board_scores.h"
#include "scoring/score_code.h"
#include "scoring/score_tables.h"
#include "scoring/scoring_view.h"
#include "scoring/split_scores.h"
#include "scoring/vulnerability.h"
#include "store/numbering.h"

namespace swisspairs {

// --- the score cell ----------------------------------------------------------

namespace {

// Classes of a stored score code. KindOf tests them in a fixed order, and any value outside its
// ranges is Damaged.
enum class CellKind { NotEntered, Percent, Artificial, Plus, Pass, FoulPlus, FoulMinus, Minus, Damaged };

// The tests are: 1 is not entered; 10000 and up is a percentage; 8001..8005 is artificial;
// 10..7600 is plus; 0 is a pass; -20000..-12400 is foul plus; below -20000 is foul minus;
// -7600..-10 is minus. That leaves 2..9, -9..-1, 7601..8000, 8006..9999 and -12399..-7601 as
// Damaged. Because the code is int16, Percent covers 10000..32767 and FoulMinus covers
// -32768..-20001.
CellKind KindOf(std::int16_t code) {
  const int c = code;
  if (c == 1) return CellKind::NotEntered;
  if (c >= 10000) return CellKind::Percent;
  if (c >= 8001 && c <= 8005) return CellKind::Artificial;
  if (c >= 10 && c <= 7600) return CellKind::Plus;
  if (c == 0) return CellKind::Pass;
  if (c >= -20000 && c <= -12400) return CellKind::FoulPlus;
  if (c < -20000) return CellKind::FoulMinus;
  if (c >= -7600 && c <= -10) return CellKind::Minus;
  return CellKind::Damaged;
}

// Digits 2-3 "/" digits 4-5 of a percentage code.
std::string PercentText(int code) {
  // Called only for Percent codes, which are 10000..32767 and so always have five digits; the
  // leading digit is dropped. Example: 12575 gives "25" + "/" + "75".
  const std::string digits = std::to_string(code);
  return digits.substr(1, 2) + "/" + digits.substr(3, 2);
}

}  // namespace

// True for every kind that prints a value, Pass and Artificial included. The reports use it to
// decide whether the contract, lead and both score values are shown.
bool TravellerScoreEntered(std::int16_t code) {
  const CellKind k = KindOf(code);
  return k != CellKind::NotEntered && k != CellKind::Damaged;
}

// Gives a fixed 11-character cell for text reports: a plus score right-aligned in the first 6, a
// minus score right-aligned in the last 6 after 5 blanks. Example: 420 gives "   420" and 5
// blanks; -19580 is FoulPlus and gives "  F420" and 5 blanks; -20420 is FoulMinus and gives 5
// blanks and "  F420"; a Damaged code gives "     ?" and 5 blanks.
std::string PrintTScore(std::int16_t code) {
  const int c = code;
  const std::string five(5, ' ');
  switch (KindOf(code)) {
    case CellKind::Percent: return "    " + PercentText(c) + "  ";
    case CellKind::Artificial: return "    Art    ";
    case CellKind::Plus: return AlignRight(std::to_string(c), 6) + five;
    case CellKind::NotEntered: return std::string(11, ' ');
    case CellKind::Pass: return "    Pass   ";
    case CellKind::FoulPlus: return AlignRight("F" + std::to_string(c + 20000), 6) + five;
    case CellKind::FoulMinus: return five + AlignRight("F" + std::to_string(-(c + 20000)), 6);
    case CellKind::Minus: return five + AlignRight(std::to_string(-c), 6);
    case CellKind::Damaged: break;
  }
  return AlignRight("?", 6) + five;
}

// The same cell split into a (plus, minus) pair for CSV and HTML, where each part is its own
// column. NotEntered gives a single blank in both parts rather than empty strings, and Damaged
// gives "?" in the plus part.
std::pair<std::string, std::string> PrintTScoreHTM(std::int16_t code) {
  const int c = code;
  switch (KindOf(code)) {
    case CellKind::Percent: return {PercentText(c), ""};
    case CellKind::Artificial: return {"Art", ""};
    case CellKind::Plus: return {std::to_string(c), ""};
    case CellKind::NotEntered: return {" ", " "};
    case CellKind::Pass: return {"Pass", ""};
    case CellKind::FoulPlus: return {"F" + std::to_string(c + 20000), ""};
    case CellKind::FoulMinus: return {"", "F" + std::to_string(-(c + 20000))};
    case CellKind::Minus: return {"", std::to_string(-c)};
    case CellKind::Damaged: break;
  }
  return {"?", ""};
}

// --- row order -------------------------------------------------------------------

TravellerOrder Order(const std::vector<TravellerTable>& tables, bool ns_order, bool suit_order) {
  // Rows are first put in table order with a stable sort, so every later stable sort keeps table
  // order among equal keys. In the result, tables holds the table printed at each row in turn, and
  // starred holds the tables that get a mark.
  TravellerOrder out;
  std::vector<TravellerTable> rows = tables;
  std::stable_sort(rows.begin(), rows.end(), [](const auto& a, const auto& b) { return a.table < b.table; });
  // Suit order puts first the contracts whose second character is C, D, H, S or N, grouped by that
  // denomination in that order. Within one denomination they are ordered by declarer N, S, E, W,
  // with any other declarer last. Contracts without a readable denomination follow, in table
  // order.
  if (suit_order) {
    static constexpr std::string_view kDenominations = "CDHSN";
    static constexpr std::string_view kDeclarers = "NSEW";
    auto denomination = [](const TravellerTable& t) -> int {
      if (t.contract.size() < 2) return -1;
      const auto d = kDenominations.find(t.contract[1]);
      return d == std::string_view::npos ? -1 : static_cast<int>(d);
    };
    auto declarer = [](const TravellerTable& t) -> int {
      if (t.declarer.empty()) return 4;
      const auto d = kDeclarers.find(t.declarer[0]);
      return d == std::string_view::npos ? 4 : static_cast<int>(d);
    };
    std::vector<const TravellerTable*> bid, other;
    // Counts, for each denomination, how many tables declared it from NS and how many from EW. Any
    // declarer other than N or S, an empty one included, counts as EW.
    int ns_count[5] = {}, ew_count[5] = {};
    for (const TravellerTable& t : rows) {
      const int d = denomination(t);
      if (d < 0) {
        other.push_back(&t);
        continue;
      }
      bid.push_back(&t);
      if (t.declarer == "N" || t.declarer == "S") {
        ++ns_count[d];
      } else {
        ++ew_count[d];
      }
    }
    std::stable_sort(bid.begin(), bid.end(), [&](const TravellerTable* a, const TravellerTable* b) {
      const int da = denomination(*a), db = denomination(*b);
      if (da != db) return da < db;
      return declarer(*a) < declarer(*b);
    });
    for (const TravellerTable* t : bid) {
      out.tables.push_back(t->table);
      const int d = denomination(*t);
      // A table is starred when its denomination was declared by both sides somewhere on the
      // board. Example: 3N by N at table 1 and 3N by E at table 4 star both tables, while a lone
      // 4S by S stars nothing.
      if (ns_count[d] > 0 && ew_count[d] > 0) out.starred.push_back(t->table);
    }
    for (const TravellerTable* t : other) out.tables.push_back(t->table);
    return out;
  }
  // NS order drops the tables with no NS pair (unplayed rows carry 0) and sorts the rest by NS
  // pair number, with ties kept in table order; starred stays empty.
  if (ns_order) {
    std::vector<TravellerTable> played;
    for (const TravellerTable& t : rows) {
      if (t.ns_pair != 0) played.push_back(t);
    }
    std::stable_sort(played.begin(), played.end(),
                     [](const auto& a, const auto& b) { return a.ns_pair < b.ns_pair; });
    for (const TravellerTable& t : played) out.tables.push_back(t.table);
    return out;
  }
  // With neither order chosen, every table is listed in table-number order and nothing is starred.
  for (const TravellerTable& t : rows) out.tables.push_back(t.table);
  return out;
}

// --- shared by the reports ---------------------------------------------------------

namespace {

// A single ScoreTables is built on first use and shared by every later call.
const ScoreTables& Tables() {
  static const ScoreTables tables;
  return tables;
}

bool IsButler(const EventRecord& m) { return ReportMethod(m) == kButler; }

class WriterSink : public LineSink {
 public:
  explicit WriterSink(ReportWriter& w) : w_(w) {}
  // In HTML mode the line is written with Raw and ended with EndLine instead of going through
  // Line; every other mode uses Line. PrintAssignedScores and PrintAssignedScoresHtml write their
  // output through this sink.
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

// One session's view and board values; boards are scored once per round.
struct Scored {
  ScoringEvent view;
  // Held by unique_ptr and built with the view's section count, so that a Scored can be moved into
  // the per-session map.
  std::unique_ptr<BoardScores> scores;
};

struct RoundSpan {
  // The range is inclusive. A last below first makes the round loops do nothing, which is the
  // result when no round has been assigned.
  int first = 1;
  int last = 0;
};

// Rounds covered: a chosen session's rounds, else the chosen round, else
// every assigned round.
std::optional<RoundSpan> CoveredRounds(ReportContext& ctx, int session, int round) {
  const EventRecord& master = ReportMaster(ctx.ev);
  // By default the span runs from round 1 to the last assigned round, capped at kMaxRounds.
  RoundSpan span{1, std::min<int>(master.LastAssignedRound, kMaxRounds)};
  // A chosen session spans from the earliest FirstRound to the latest LastRound of its sections,
  // then is clipped to 1..kMaxRounds and to the last assigned round. Example: sections playing
  // rounds 4..6 and 4..7, with 5 rounds assigned, give 4..5.
  if (session > 0) {
    const std::vector<int> sections = SectionsOfSession(ctx.ev, session);
    if (sections.empty()) {
      ctx.prompter.Message(fmt::format("Session {} has no sections", session), Icon::Warning);
      // A session with no sections shows a warning and returns nothing, so the calling report
      // returns false.
      return std::nullopt;
    }
    span.first = kMaxRounds;
    span.last = 0;
    for (const int n : sections) {
      const EventRecord& rec = ctx.ev.At(n).event;
      span.first = std::min<int>(span.first, rec.FirstRound);
      span.last = std::max<int>(span.last, rec.LastRound);
    }
    span.first = std::max(span.first, 1);
    span.last = std::min({span.last, kMaxRounds, static_cast<int>(master.LastAssignedRound)});
  } else if (round > 0) {
    // A chosen round is only capped at kMaxRounds, not at the last assigned round.
    span.first = span.last = std::min(round, kMaxRounds);
  }
  return span;
}

// Narrows a multi-session master to the session of `round` (the guard puts
// the full list back) and returns that session (0 for other events).
int NarrowToRound(LoadedEvent& ev, int round) {
  const EventRecord& master = ReportMaster(ev);
  // Only a multi-session master is narrowed. The session is taken from the first section, among
  // those listed for session 0, whose record has the round. If none has it, session stays 0 and
  // SetSession is still called with 0.
  if (master.EventKind != kKindMultiSession) return 0;
  int session = 0;
  for (const int n : SectionsOfSession(ev, 0)) {
    if (HasRound(ev.At(n).event, round)) {
      session = ev.At(n).event.Session;
      break;
    }
  }
  SetSession(ev, session);
  return session;
}

// The round's boards from the first section that plays the round.
std::optional<BoardRange> RoundBoards(const ScoringEvent& view, int round) {
  // Only the first section that has the round decides. If its boards per round is below 1, or its
  // range falls outside 1..kMaxBoards, the result is empty without trying later sections.
  for (const ScoringSection& s : view.sections) {
    const EventRecord& rec = *s.event;
    if (!HasRound(rec, round)) continue;
    const int per_round = std::clamp<int>(rec.BoardsPerRound, 0, kMaxBoards);
    if (per_round < 1) return std::nullopt;
    // The long arithmetic keeps the product from overflowing int before the range check. Example:
    // LowBoard 1, FirstRound 1, 4 boards per round and round 3 give first = 1 + 2*4 = 9 and last =
    // 12.
    const long first = static_cast<long>(rec.LowBoard) + static_cast<long>(round - rec.FirstRound) * per_round;
    const long last = first + per_round - 1;
    if (first < 1 || last > kMaxBoards) return std::nullopt;
    return BoardRange{static_cast<int>(first), static_cast<int>(last)};
  }
  return std::nullopt;
}

bool SectionChosen(const EventRecord& rec, const std::string& section) {
  // An empty choice matches every section; otherwise the trimmed section name must equal the
  // choice exactly.
  return section.empty() || TrimText(rec.SectionName) == section;
}

std::vector<std::string> SplitLines(const std::string& text) {
  std::vector<std::string> lines;
  std::istringstream in(text);
  for (std::string line; std::getline(in, line);) lines.push_back(line);
  return lines;
}

// Hand records of the report: read once per deal file; a missing file
// warns once and turns them off for the rest of the report.
class HandRecords {
 public:
  HandRecords(bool wanted, DataPaths paths, Prompter& prompter)
      : on_(wanted), paths_(std::move(paths)), prompter_(prompter) {}
  bool on() const { return on_; }

  // The hands of the section's deal file, or null (hand records now off).
  const DealSet* For(const EventRecord& section) {
    // Once hand records are off, every later call returns null without reading or warning again.
    if (!on_) return nullptr;
    const std::string name = DealFileNamePart(section.DealFile);
    // Sets are cached by deal file name. A std::map keeps its elements in place, so a returned
    // pointer stays valid for the life of this object.
    const auto cached = sets_.find(name);
    if (cached != sets_.end()) return &cached->second;
    std::error_code ec;
    // A blank name, or a name that is not a regular file in the deals folder, shows one warning
    // naming the section's session and turns hand records off for the rest of the report. The
    // error_code overload keeps is_regular_file from throwing.
    if (name.empty() || !std::filesystem::is_regular_file(paths_.Deals() / name, ec)) {
      prompter_.Message(fmt::format("Warning: No Hand Records imported for Session {}?", section.Session),
                        Icon::Warning);
      on_ = false;
      return nullptr;
    }
    bool ok = false;
    DealSet set = SetDeal(paths_, name, 0, 0, prompter_, &ok);
    // A failed read turns hand records off without any warning from this class.
    if (!ok) {
      on_ = false;
      return nullptr;
    }
    return &sets_.emplace(name, std::move(set)).first->second;
  }

 private:
  bool on_;
  DataPaths paths_;
  Prompter& prompter_;
  std::map<std::string, DealSet> sets_;
};

// The text diagrams of `boards`, side by side.
void WriteHandsText(ReportWriter& w, const DealSet& set, const std::vector<int>& boards, int across) {
  // Diagrams are written only in Text mode. CSV writes none, and HTML prints its hands per board
  // inside each board's table instead.
  if (w.mode() != ReportMode::Text) return;
  // Copying only the present boards of this line into a fresh set makes PrintDealTXT print just
  // those boards. If none of them is present, nothing is written.
  DealSet line;
  for (const int b : boards) {
    if (!set.IsPresent(b)) continue;
    line.hands[static_cast<std::size_t>(b)] = set.hands[static_cast<std::size_t>(b)];
    line.present[static_cast<std::size_t>(b)] = true;
  }
  line.SetRangeFromPresent();
  if (line.CountPresent() == 0) return;
  for (const std::string& text : SplitLines(PrintDealTXT(line, across, false))) w.Line(text);
}

std::string TravellerUnit(const EventRecord& m) {
  // Each label is 7 characters wide so the text heading lines up with the 7-wide score values
  // written by Fields. Any method not listed shows MP.
  switch (ReportMethod(m)) {
    case 2: return "   BIMP";
    case 3: return "  XIMPc";
    case 4: return "  XIMPq";
    case 5: return "  XIMPn";
    default: return "     MP";
  }
}

std::string TravellerUnitHtml(const EventRecord& m) {
  // The same labels for HTML headings, without padding.
  switch (ReportMethod(m)) {
    case 2: return "BImp";
    case 3: return "XImpc";
    case 4: return "XImpq";
    case 5: return "XImpn";
    default: return "MP";
  }
}

// --- travellers ------------------------------------------------------------------

class TravellerPrinter {
 public:
  TravellerPrinter(ReportContext& ctx, ReportWriter& w, const TravellerOptions& o, HandRecords& hands)
      : ctx_(ctx), w_(w), o_(o), hands_(hands), master_(ReportMaster(ctx.ev)) {}

  // `PrintTravellers` / `PrintTravellersHTM` of section ordinal s.
  void Print(Scored& scored, int s, int round, int first, int last, bool with_hands) {
    // The section is addressed by its ordinal s in the view, and s also indexes that section's
    // tops, datums and values in BoardScores.
    const ScoringSection& sec = scored.view.sections[static_cast<std::size_t>(s)];
    const EventRecord& rec = *sec.event;
    const BoardScores& scores = *scored.scores;
    const bool html = w_.mode() == ReportMode::Html;
    // Hands are fetched only when asked for. A failed fetch leaves deals null, and the traveller
    // prints without diagrams.
    const DealSet* deals = with_hands ? hands_.For(rec) : nullptr;

    w_.PrintHeader(MakeHeaderScope(master_, o_.session, TrimText(rec.SectionName)));
    // Within sections the section's own top is shown; otherwise the top of the whole field.
    const float top = master_.InSections ? scores.SectionTop(s) : scores.top();
    if (ReportMethod(master_) == kSwissPairs) {
      w_.Title(4, "Top = " + FormatShortest(top));
      if (!html) w_.EndLine();
    }
    w_.Title(4, "ROUND " + AlignLeft(std::to_string(round), 2));
    if (!html) w_.EndLine();

    // The table count is clamped to 0..kMaxSectionTables so that the board and contract lookups
    // stay inside their grids.
    const int tables = std::clamp<int>(rec.Tables, 0, kMaxSectionTables);
    std::map<int, TravellerOrder> orders;
    for (int b = first; b <= last; ++b) {
      std::vector<TravellerTable> rows;
      // Every table gets a row, played or not; an unplayed table carries NS pair 0, which NS order
      // then drops.
      for (int t = 1; t <= tables; ++t) {
        const BoardEntry& seats = sec.boards->At(b, t);
        const ContractEntry& c = sec.contracts->At(b, t);
        const bool played = seats.NSPair != 0 && seats.EWPair != 0;
        rows.push_back({t, played ? seats.NSPair : 0, std::string(Tables().ContractText(c.ContractCode)),
                        c.Declarer});
      }
      // The order is worked out for each board separately, because contracts and declarers differ
      // from board to board.
      orders[b] = Order(rows, o_.ns_order, o_.suit_order);
    }

    if (html) {
      Html(sec, s, scores, first, last, tables, orders, deals);
    } else {
      Text(sec, s, scores, first, last, tables, orders, deals);
    }
  }

 private:
  bool Played(const ScoringSection& sec, int b, int t) const {
    // A table outside 1..kMaxSectionTables counts as not played, including the 0 that TableAt
    // returns for a missing row.
    if (t < 1 || t > kMaxSectionTables) return false;
    const BoardEntry& e = sec.boards->At(b, t);
    return e.NSPair != 0 && e.EWPair != 0;
  }

  // The table of row j for board b (0 = none).
  static int TableAt(const std::map<int, TravellerOrder>& orders, int b, int j) {
    // Row j counts from 1, and a row past the end of the board's ordered list gives 0. Under NS
    // order the unplayed tables have been dropped, so the last rows give 0.
    const TravellerOrder& o = orders.at(b);
    return j >= 1 && j <= static_cast<int>(o.tables.size()) ? o.tables[static_cast<std::size_t>(j - 1)] : 0;
  }

  // The fields of one board's row at table t.
  std::vector<std::string> Fields(const ScoringSection& sec, int s, const BoardScores& scores, int b, int t,
                                  bool starred, bool html) const {
    // The text widths add up to Width(): table 5, NS 3 and EW 4, the 11-character score cell and
    // two values of 7 make 37. The full layout adds contract 10, declarer 3 and lead 6, for 56.
    // Pair names run past that width.
    const BoardEntry& seats = sec.boards->At(b, t);
    const ContractEntry& c = sec.contracts->At(b, t);
    const bool entered = TravellerScoreEntered(c.ScoreCode);
    // CSV and HTML both get one cell per field, and the score is split into plus and minus cells.
    // Only Text mode packs the full layout's contract, declarer and lead into fixed-width fields.
    const bool cells = w_.mode() != ReportMode::Text;  // one cell per field
    std::vector<std::string> f;
    if (html) {
      f.push_back(std::to_string(t));
      f.push_back(std::to_string(seats.NSPair));
      f.push_back(std::to_string(seats.EWPair));
    } else {
      f.push_back(AlignRight(std::to_string(t), 3) + "  ");
      f.push_back(AlignRight(std::to_string(seats.NSPair), 3));
      f.push_back(AlignRight(std::to_string(seats.EWPair), 4));
    }
    if (o_.full) {
      const std::string contract =
          std::string(Tables().ContractText(c.ContractCode)) + std::string(Tables().ResultText(seats.ResultCode));
      const std::string declarer = CutTo(c.Declarer, 1);
      const std::string lead = CutTo(Tables().LeadText(c.LeadCode), 3);
      if (cells) {
        // When no score is entered, contract, declarer and lead are left blank, as three empty
        // cells or as one 19-blank text field.
        f.push_back(entered ? contract : "");
        f.push_back(entered ? (starred ? "*" : "") + declarer : "");
        f.push_back(entered ? lead : "");
      } else if (entered) {
        f.push_back("  " + AlignLeft(contract, 8));
        // The star goes before the declarer. An unstarred text row gets a blank there instead,
        // which keeps the field 3 characters wide.
        f.push_back((starred ? "*" : " ") + AlignLeft(declarer, 1) + " ");
        f.push_back("  " + AlignLeft(lead, 3) + " ");
      } else {
        f.push_back(std::string(19, ' '));
      }
    }
    if (cells) {
      const auto [plus, minus] = PrintTScoreHTM(c.ScoreCode);
      f.push_back(plus);
      f.push_back(minus);
    } else {
      f.push_back(PrintTScore(c.ScoreCode));
    }
    if (entered) {
      // Values are written with 2 decimals. In HTML the width passed is 0, which leaves them
      // unpadded.
      f.push_back(AlignRight(FormatDecimals(scores.NS(s, b, t), 2), html ? 0 : 7));
      f.push_back(AlignRight(FormatDecimals(scores.EW(s, b, t), 2), html ? 0 : 7));
    } else if (cells) {
      f.push_back("");
      f.push_back("");
    } else {
      f.push_back(std::string(14, ' '));
    }
    if (o_.pair_names) {
      // In text, 5 blanks separate the scores from the names, and the NS names get 2 trailing
      // blanks.
      if (!html) f.push_back(std::string(5, ' '));
      f.push_back(PairNamesText(ctx_.names, seats.NSPair) + (cells ? "" : "  "));
      f.push_back(PairNamesText(ctx_.names, seats.EWPair));
    }
    return f;
  }

  // The text width of one board's block: 37, or 56 with the full layout. It sets the length of the
  // rules and of the blanks written where a board was not played at a row.
  std::size_t Width() const { return o_.full ? 56 : 37; }

  std::string DatumText(int s, const BoardScores& scores, int b) const {
    // Datums come from the section within sections and from the board otherwise. Only NS is
    // returned here; DatumEwText returns EW.
    const Datums d = master_.InSections ? scores.SectionDatum(s, b) : scores.BoardDatum(b);
    return std::to_string(d.ns);
  }
  std::string DatumEwText(int s, const BoardScores& scores, int b) const {
    const Datums d = master_.InSections ? scores.SectionDatum(s, b) : scores.BoardDatum(b);
    return std::to_string(d.ew);
  }

  void Text(const ScoringSection& sec, int s, const BoardScores& scores, int first, int last, int tables,
            const std::map<int, TravellerOrder>& orders, const DealSet* deals) {
    const bool csv = w_.mode() == ReportMode::Csv;
    // Boards per line are 1 with pair names or in CSV, 2 with the full layout, and 3 otherwise.
    // ReportTravellers groups sections by the same numbers.
    const int per_line = o_.pair_names || csv ? 1 : (o_.full ? 2 : 3);
    const std::string gap(5, ' ');
    for (int line_first = first; line_first <= last; line_first += per_line) {
      const int line_last = std::min(last, line_first + per_line - 1);
      std::vector<int> boards;
      for (int b = line_first; b <= line_last; ++b) boards.push_back(b);
      // With line printing, a break point is written before every board line except the first.
      if (o_.line_print && line_first != first) w_.BreakPoint();
      if (deals != nullptr) WriteHandsText(w_, *deals, boards, per_line);
      auto joined = [&](auto&& part) {
        std::string text;
        for (std::size_t k = 0; k < boards.size(); ++k) text += (k == 0 ? "" : gap) + part(boards[k]);
        return text;
      };
      const std::string rule(Width(), '=');
      if (!csv) w_.Line(joined([&](int) { return rule; }));
      const std::string names_heading = o_.pair_names ? "     NS" + std::string("EW") + std::string(42, ' ') : "";
      // CSV gives each board its own heading row and column-heading row instead of the joined text
      // headings, and it writes no rules.
      if (csv) {
        w_.DataLeft("BOARD " + std::to_string(line_first));
        if (IsButler(master_)) {
          w_.DataLeft("N" + DatumText(s, scores, line_first));
          if (master_.FixedDatums) w_.DataLeft("E" + DatumEwText(s, scores, line_first));
        }
        w_.EndRow();
        for (const char* h : {"Table", "NS", "EW"}) w_.DataLeft(h);
        if (o_.full) {
          for (const char* h : {"Contract", "Dec", "Lead"}) w_.DataLeft(h);
        }
        for (const char* h : {"NS+", "NS-"}) w_.DataLeft(h);
        w_.DataLeft(TrimText(TravellerUnit(master_)));
        w_.DataLeft(TrimText(TravellerUnit(master_)));
        if (o_.pair_names) {
          w_.DataLeft("NS");
          w_.DataLeft("EW");
        }
        w_.EndRow();
      } else {
        // Each board's heading is padded to 37, or 56 with the full layout: "BOARD " and 2 digits,
        // 14 for the datums or blanks, 19 more when full, then 15 blanks. This matches Width().
        w_.Line(joined([&](int b) {
          std::string h = "BOARD " + AlignLeft(std::to_string(b), 2);
          if (IsButler(master_)) {
            h += " N" + AlignLeft(DatumText(s, scores, b), 5);
            h += master_.FixedDatums ? " E" + AlignLeft(DatumEwText(s, scores, b), 5) : std::string(7, ' ');
          } else {
            h += std::string(14, ' ');
          }
          if (o_.full) h += std::string(19, ' ');
          return h + std::string(15, ' ');
        }));
        // "Table NS  EW" (12), the optional 19-character contract part, "   NS+  NS-" (11) and the
        // two 7-wide units also total 37 or 56.
        w_.Line(joined([&](int) {
          std::string h = "Table NS  EW";
          if (o_.full) h += "  Contract Dec Lead";
          h += "   NS+  NS-" + TravellerUnit(master_) + TravellerUnit(master_) + names_heading;
          return h;
        }));
        w_.Line(joined([&](int) { return rule; }));
      }
      // When an order is in use, j is a row number rather than a table number, so each board on
      // the line may show a different table on the same row.
      for (int j = 1; j <= tables; ++j) {
        bool any = false;
        // A row is skipped only when none of the line's boards was played at the table that row
        // maps to.
        for (const int b : boards) any = any || Played(sec, b, o_.ns_order || o_.suit_order ? TableAt(orders, b, j) : j);
        if (!any) continue;
        for (std::size_t k = 0; k < boards.size(); ++k) {
          const int b = boards[k];
          const int t = o_.ns_order || o_.suit_order ? TableAt(orders, b, j) : j;
          // Boards after the first on a row are separated by the 5-blank gap. CSV has one board
          // per line, so it never gets a gap.
          if (k > 0) w_.DataLeft(gap);
          if (!Played(sec, b, t)) {
            // In text, an unplayed board keeps its column as Width() blanks; CSV writes nothing
            // for it.
            if (!csv) w_.DataLeft(std::string(Width(), ' '));
            continue;
          }
          const auto& starred = orders.at(b).starred;
          const bool star = std::find(starred.begin(), starred.end(), t) != starred.end();
          for (const std::string& field : Fields(sec, s, scores, b, t, star, false)) w_.DataLeft(field);
        }
        w_.EndRow();
      }
    }
    // The section's assigned scores follow all of its board lines.
    AssignedScores(sec, first, last);
  }

  void AssignedScores(const ScoringSection& sec, int first, int last) {
    // HTML opens its own table before PrintAssignedScoresHtml writes through the sink. The colours
    // passed are the writer's table and row colours, with black for the other two.
    WriterSink sink(w_);
    if (w_.mode() == ReportMode::Html) {
      w_.Raw("<TABLE>");
      w_.EndLine();
      PrintAssignedScoresHtml(*sec.event, *sec.boards, first, last,
                              AssignedScoreColours{w_.style().table_colour, "#000000", w_.style().row_colour,
                                                   "#000000"},
                              sink);
    } else {
      w_.EndLine();
      PrintAssignedScores(*sec.event, *sec.boards, first, last, sink);
    }
  }

  void Html(const ScoringSection& sec, int s, const BoardScores& scores, int first, int last, int tables,
            const std::map<int, TravellerOrder>& orders, const DealSet* deals) {
    // Boards per HTML row are 1 with pair names, else 3. The column count matches the headings
    // below: Tbl, NS, EW, NS+, NS- and the unit twice make 7, plus 3 for the full layout and 2 for
    // pair names. The heading and hands cells span all of them.
    const int per_row = o_.pair_names ? 1 : 3;
    const int columns = 7 + (o_.full ? 3 : 0) + (o_.pair_names ? 2 : 0);
    for (int b = first; b <= last; ++b) {
      // PrintTrHTMTable is given the board, the range and the boards per row for every board. The
      // "</TR></TABLE>" after the loop closes what is left open after the last board.
      w_.PrintTrHTMTable(b, first, last, per_row);
      w_.Raw("<TD Width='33.3333333333333%'>");
      w_.EndLine();
      w_.Raw(
          "<TABLE  ALIGN=CENTER Width='100%'  CELLPADDING=1 STYLE=\"font-family:Arial;font-weight:normal;"
          "font-size:10pt\" >");
      w_.EndLine();
      std::string heading = "Board " + std::to_string(b) + "&nbsp;" + std::string(VulLongName(b)) +
                            "- Dealer&nbsp;" + std::string(DealerOf(b));
      if (IsButler(master_)) {
        heading += " Datum = " + DatumText(s, scores, b);
        if (master_.FixedDatums) heading += " EW " + DatumEwText(s, scores, b);
      }
      w_.Raw("<TR BGCOLOR=\"" + EscapeHtml(w_.style().table_colour) + "\"><TH COLSPAN=" + std::to_string(columns) +
             " WIDTH='100%'>" + heading + "</TH></TR>");
      w_.EndLine();
      // The hand diagram gets its own spanning row, and only when the deal file has the board.
      if (deals != nullptr && deals->IsPresent(b)) {
        w_.Raw("<TR><TH COLSPAN=" + std::to_string(columns) + ">" + PrintDealHTM(*deals, b));
        w_.EndLine();
      }
      w_.StartRow(w_.style().column_colour);
      for (const char* h : {"Tbl", "NS", "EW"}) w_.HeadingCentre(h);
      if (o_.full) {
        for (const char* h : {"Cont", "By", "Ld"}) w_.HeadingCentre(h);
      }
      w_.HeadingCentre("NS+");
      w_.HeadingCentre("NS-");
      w_.HeadingCentre(TravellerUnitHtml(master_));
      w_.HeadingCentre(TravellerUnitHtml(master_));
      if (o_.pair_names) {
        w_.HeadingCentre("NS");
        w_.HeadingCentre("EW");
      }
      w_.EndRow();
      w_.Raw("<TBODY ALIGN=CENTER>");
      w_.EndLine();
      for (int j = 1; j <= tables; ++j) {
        // Each board here is its own table, so unplayed rows are simply skipped instead of being
        // padded across a line.
        const int t = o_.ns_order || o_.suit_order ? TableAt(orders, b, j) : j;
        if (!Played(sec, b, t)) continue;
        const auto& starred = orders.at(b).starred;
        const bool star = std::find(starred.begin(), starred.end(), t) != starred.end();
        w_.StartRow(w_.style().row_colour);
        for (const std::string& field : Fields(sec, s, scores, b, t, star, true)) w_.HtmlData(field);
        w_.EndRow();
      }
      w_.Raw("</TBODY></TABLE></TD>");
      w_.EndLine();
    }
    w_.Raw("</TR></TABLE>");
    w_.EndLine();
    AssignedScores(sec, first, last);
  }

  ReportContext& ctx_;
  ReportWriter& w_;
  const TravellerOptions& o_;
  HandRecords& hands_;
  const EventRecord& master_;
};

Scored& ScoreSession(std::map<int, Scored>& by_session, LoadedEvent& ev, int session) {
  // Builds the view and an empty BoardScores for a session on its first request, and returns the
  // cached pair after that. ForEachScoredRound first builds it while the master is narrowed to
  // that session.
  auto it = by_session.find(session);
  if (it == by_session.end()) {
    Scored s;
    s.view = MakeScoringEvent(ev, session);
    s.scores = std::make_unique<BoardScores>(static_cast<int>(s.view.sections.size()));
    it = by_session.emplace(session, std::move(s)).first;
  }
  return it->second;
}

void ScoreBoards(Scored& scored, const BoardRange& boards, int section, Prompter& prompter) {
  // Scores each board of the range and passes the section argument on unchanged.
  // ReportFrequencyCharts passes s + 1 for one section within sections; the other reports pass 0.
  for (int b = boards.first; b <= boards.last; ++b) scored.scores->SetBoardMPs(scored.view, b, section, &prompter);
}

// Calls each(scored, round, boards) for every round of `span` that has
// boards, with the master narrowed to the round's session while it runs
// (put back after) and that session's scoring view, kept for the session's
// later rounds.
template <typename Each>
void ForEachScoredRound(LoadedEvent& ev, const RoundSpan& span, Each each) {
  // Views are cached by session, so later rounds of the same session reuse the view and its board
  // values.
  std::map<int, Scored> by_session;
  for (int round = span.first; round <= span.last; ++round) {
    // The guard is made inside the loop, so the full section list is put back at the end of each
    // round, before the next round narrows it again.
    RestoreComponentsGuard guard(ev);
    const int session = NarrowToRound(ev, round);
    Scored& scored = ScoreSession(by_session, ev, session);
    const std::optional<BoardRange> boards = RoundBoards(scored.view, round);
    // A round whose boards cannot be worked out is skipped without a message.
    if (!boards) continue;
    each(scored, round, *boards);
  }
}

}  // namespace

bool ReportTravellers(ReportContext& ctx, ReportWriter& w, const TravellerOptions& o) {
  LoadedEvent& ev = ctx.ev;
  // A club print writes the club-print links for Travellers in place of the page head.
  if (o.club_print) {
    w.ClubPrintLinks("Travellers", true);
  } else {
    ReportPageHead(ctx, w, "Travellers", "Travellers");
  }
  const std::optional<RoundSpan> span = CoveredRounds(ctx, o.session, o.round);
  // A session with no sections has already shown its warning, so the report stops with false.
  if (!span) return false;
  HandRecords hands(o.hand_records, DataPaths{o.data_folder}, ctx.prompter);
  TravellerPrinter printer(ctx, w, o, hands);
  bool first_section = true;
  ForEachScoredRound(ev, *span, [&](Scored& scored, int round, const BoardRange& boards) {
    ScoreBoards(scored, boards, 0, ctx.prompter);
    const int per_round = boards.last - boards.first + 1;
    // With grouped sections, the round's boards are cut into groups of the size Text prints per
    // line (1, 2 or 3), and every chosen section prints one group before the next group starts.
    // Without grouping, one group holds the whole round. Example: 4 boards in groups of 3 give
    // groups 1..3 and 4..4.
    const int group = o.group_sections ? (o.pair_names ? 1 : (o.full ? 2 : 3)) : per_round;
    for (int g = boards.first; g <= boards.last; g += group) {
      const int g_last = std::min(boards.last, g + group - 1);
      bool first_of_group = true;
      for (int s = 0; s < static_cast<int>(scored.view.sections.size()); ++s) {
        const EventRecord& rec = *scored.view.sections[static_cast<std::size_t>(s)].event;
        if (!HasRound(rec, round) || !SectionChosen(rec, o.section)) continue;
        // With line printing, a forced break separates every printed section from the one before
        // it, across rounds too.
        if (!first_section && o.line_print) w.ForcedBreak();
        first_section = false;
        // With grouping, hands are printed only for the first section printed in each group.
        printer.Print(scored, s, round, g, g_last, o.hand_records && (!o.group_sections || first_of_group));
        first_of_group = false;
      }
    }
  });
  // A club print does not end the page here.
  if (w.mode() == ReportMode::Html && !o.club_print) w.PageEnd();
  return true;
}

// --- frequency charts ------------------------------------------------------------------

namespace {

std::string FrequencyScore(float score) {
  // Scores arrive as floats and are rounded first. A value at or below -12400 is shifted by 20000
  // and marked F. A value in 10000..99999 prints as digits 2-3, "/", digits 4-5 and a blank.
  // Anything else is right-aligned in 5 with a blank, so every form is 6 wide. Example: -19580
  // gives "  420F", and 420 gives "  420 ".
  const long v = std::lround(score);
  if (v <= -12400) return AlignRight(std::to_string(v + 20000), 5) + "F";
  if (v >= 10000 && v <= 99999) {
    const std::string digits = std::to_string(v);
    return digits.substr(1, 2) + "/" + digits.substr(3, 2) + " ";
  }
  return AlignRight(std::to_string(v), 5) + " ";
}

std::string FrequencyValue(float v) {
  // kNotMeaningful becomes empty here; the callers print EWFrq or NSFrq in its place.
  if (v == kNotMeaningful) return "";
  return FormatDecimals(v, 2);
}

class FrequencyPrinter {
 public:
  FrequencyPrinter(ReportContext& ctx, ReportWriter& w, const FrequencyOptions& o, HandRecords& hands)
      : w_(w), o_(o), hands_(hands), master_(ReportMaster(ctx.ev)) {}

  void Chart(const Scored& scored, const EventRecord& deals_section, int round, int first, int last, int s) {
    const bool html = w_.mode() == ReportMode::Html;
    // Hands are always requested from the section given as deals_section. HandRecords returns null
    // when hand records were not wanted.
    const DealSet* deals = hands_.For(deals_section);
    w_.Title(4, "Round " + AlignLeft(std::to_string(round), 2));
    const float top = master_.InSections ? scored.scores->SectionTop(s) : scored.scores->top();
    // The top is shown for both Swiss pairs and Swiss percents, unlike travellers, which show it
    // only for Swiss pairs.
    if (ReportMethod(master_) == kSwissPairs || ReportMethod(master_) == kSwissPercents) {
      w_.Title(4, html ? " Top =" + FormatShortest(top) : "Top = " + FormatShortest(top));
    }
    // Boards below 1 are not charted.
    first = std::max(first, 1);
    if (html) {
      Html(scored, first, last, s, deals);
    } else {
      Text(scored, first, last, s, deals);
    }
  }

 private:
  std::string Unit() const {
    // The unit is 8 wide to match the 8-wide value columns in Text.
    if (IsButler(master_)) return "    IMPs";
    if (IsCrossImpMethod(ReportMethod(master_))) return "   XIMPs";
    return "      MP";
  }
  Datums DatumOf(const Scored& scored, int s, int b) const {
    return master_.InSections ? scored.scores->SectionDatum(s, b) : scored.scores->BoardDatum(b);
  }
  // The row count is clamped to 0..100. HasRow also needs a nonzero count, and every loop stops at
  // the first row that fails it.
  static int Rows(const FrequencyTable& f) { return std::clamp(f.size, 0, 100); }
  static bool HasRow(const FrequencyTable& f, int row) {
    return row < Rows(f) && f.rows[static_cast<std::size_t>(row)].count != 0;
  }

  // CSV: one board at a time, one cell per column.
  void Csv(const Scored& scored, int first, int last, int s) {
    for (int b = first; b <= last; ++b) {
      w_.DataLeft("Board " + std::to_string(b));
      if (IsButler(master_)) {
        const Datums d = DatumOf(scored, s, b);
        w_.DataLeft("DATUM NS " + std::to_string(d.ns));
        if (master_.FixedDatums) w_.DataLeft("EW " + std::to_string(d.ew));
      }
      w_.EndRow();
      for (const std::string& h : {std::string("Score"), std::string("Frq"), std::string("AJFrq"),
                                   TrimText(Unit()), TrimText(Unit())}) {
        w_.DataLeft(h);
      }
      w_.EndRow();
      const FrequencyTable& f = scored.scores->Frequencies(b);
      for (int row = 0; row < 100 && HasRow(f, row); ++row) {
        const FrequencyRow& r = f.rows[static_cast<std::size_t>(row)];
        w_.DataLeft(FrequencyScore(r.score));
        w_.DataLeft(FormatShortest(r.results));
        w_.DataLeft(FormatShortest(r.count));
        // A kNotMeaningful NS value prints "EWFrq" in the NS column, and a kNotMeaningful EW value
        // prints "NSFrq" in the EW column.
        w_.DataLeft(r.ns == kNotMeaningful ? "EWFrq" : FrequencyValue(r.ns));
        w_.DataLeft(r.ew == kNotMeaningful ? "NSFrq" : FrequencyValue(r.ew));
        w_.EndRow();
      }
    }
  }

  // `PrintFC`.
  void Text(const Scored& scored, int first, int last, int s, const DealSet* deals) {
    // CSV leaves out the hand diagrams and the three-across layout.
    if (w_.mode() == ReportMode::Csv) return Csv(scored, first, last, s);
    const std::string gap(6, ' ');
    // Boards go three across. Each board's block is 34 wide plus a 6-blank gap, so a board with no
    // entry at a row gets 40 blanks.
    for (int line_first = first; line_first <= last; line_first += 3) {
      const int line_last = std::min(last, line_first + 2);
      std::vector<int> boards;
      for (int b = line_first; b <= line_last; ++b) boards.push_back(b);
      // Unlike travellers, a break point is written before every line, the first included.
      if (o_.line_print) w_.BreakPoint();
      if (deals != nullptr) WriteHandsText(w_, *deals, boards, 3);
      auto joined = [&](auto&& part) {
        std::string text;
        for (const int b : boards) text += part(b) + gap;
        return text;
      };
      const std::string rule(34, '=');
      w_.Line(joined([&](int) { return rule; }));
      w_.Line(joined([&](int b) {
        std::string h = "Board " + AlignLeft(std::to_string(b), 2);
        if (IsButler(master_)) {
          const Datums d = DatumOf(scored, s, b);
          h += " DATUM NS " + AlignLeft(std::to_string(d.ns), 6);
          h += master_.FixedDatums ? "  EW " + std::to_string(d.ew) : std::string(10, ' ');
        } else {
          h += std::string(26, ' ');
        }
        return h;
      }));
      w_.Line(joined([&](int) { return "Score    Frq AJFrq" + Unit() + Unit(); }));
      w_.Line(joined([&](int) { return rule; }));
      // Row r of every board on the line prints on one text line. The lines stop at the first row
      // that no board has, and at 100 at most.
      for (int row = 0; row < 100; ++row) {
        bool any = false;
        for (const int b : boards) any = any || HasRow(scored.scores->Frequencies(b), row);
        if (!any) break;
        std::string line;
        for (const int b : boards) {
          const FrequencyTable& f = scored.scores->Frequencies(b);
          if (!HasRow(f, row)) {
            line += std::string(40, ' ');
            continue;
          }
          const FrequencyRow& r = f.rows[static_cast<std::size_t>(row)];
          // The score (6), the results and count (6 each) and the two values (8 each) fill the 34
          // columns of the rule.
          line += FrequencyScore(r.score);
          line += RightAfterBlank(FormatShortest(r.results), 6);
          line += RightAfterBlank(FormatShortest(r.count), 6);
          line += r.ns == kNotMeaningful ? "   EWFrq" : AlignRight(FrequencyValue(r.ns), 8);
          line += r.ew == kNotMeaningful ? "   NSFrq" : AlignRight(FrequencyValue(r.ew), 8);
          line += gap;
        }
        w_.Line(line);
      }
    }
  }

  // `PrintFCHTM`.
  void Html(const Scored& scored, int first, int last, int s, const DealSet* deals) {
    for (int b = first; b <= last; ++b) {
      // Each board gets its own five-column table, and 3 is passed to PrintTrHTMTable as the
      // boards per row.
      w_.PrintTrHTMTable(b, first, last, 3);
      w_.Raw("<TD>");
      w_.EndLine();
      w_.Raw(
          "<TABLE  ALIGN=CENTER Width=\"100\"  CELLPADDING=1 STYLE=\"font-family:Times New Roman;"
          "font-weight:normal;font-size:11pt\">");
      w_.EndLine();
      std::string heading = "Board " + std::to_string(b) + "&nbsp;";
      if (IsButler(master_)) {
        const Datums d = DatumOf(scored, s, b);
        heading += " Datum NS " + std::to_string(d.ns);
        if (master_.FixedDatums) heading += " Datum EW " + std::to_string(d.ew);
      }
      w_.Raw("<TR BGCOLOR=\"" + EscapeHtml(w_.style().table_colour) + "\"><TH COLSPAN=5 WIDTH='100%'>" + heading +
             "</TH></TR>");
      w_.EndLine();
      if (deals != nullptr && deals->IsPresent(b)) {
        w_.Raw("<TR><TH COLSPAN=5>" + PrintDealHTM(*deals, b));
        w_.EndLine();
      }
      w_.StartRow(w_.style().column_colour);
      for (const std::string& h : {std::string("Score"), std::string("Frq"), std::string("AJFrq"),
                                   TrimText(Unit()) == "MP" ? std::string("MP") : TrimText(Unit()),
                                   TrimText(Unit()) == "MP" ? std::string("MP") : TrimText(Unit())}) {
        w_.HeadingCentre(h);
      }
      w_.EndRow();
      const FrequencyTable& f = scored.scores->Frequencies(b);
      for (int row = 0; row < 100 && HasRow(f, row); ++row) {
        const FrequencyRow& r = f.rows[static_cast<std::size_t>(row)];
        w_.StartRow(w_.style().row_colour);
        w_.HtmlData(FrequencyScore(r.score));
        w_.HtmlData(FormatShortest(r.results));
        w_.HtmlData(FormatShortest(r.count));
        w_.HtmlData(r.ns == kNotMeaningful ? "EWFrq" : FrequencyValue(r.ns));
        w_.HtmlData(r.ew == kNotMeaningful ? "NSFrq" : FrequencyValue(r.ew));
        w_.EndRow();
      }
      w_.Raw("</TABLE></TD>");
      w_.EndLine();
    }
    w_.Raw("</TR></TABLE>");
    w_.EndLine();
  }

  ReportWriter& w_;
  const FrequencyOptions& o_;
  HandRecords& hands_;
  const EventRecord& master_;
};

}  // namespace

bool ReportFrequencyCharts(ReportContext& ctx, ReportWriter& w, const FrequencyOptions& o) {
  LoadedEvent& ev = ctx.ev;
  const EventRecord& master = ReportMaster(ev);
  ReportPageHead(ctx, w, "Frequency Charts", "Frequency Chart");
  const std::optional<RoundSpan> span = CoveredRounds(ctx, o.session, o.round);
  if (!span) return false;
  HandRecords hands(o.hand_records, DataPaths{o.data_folder}, ctx.prompter);
  FrequencyPrinter printer(ctx, w, o, hands);
  bool first_chart = true;
  ForEachScoredRound(ev, *span, [&](Scored& scored, int round, const BoardRange& boards) {
    // A round whose view has no sections prints nothing.
    if (scored.view.sections.empty()) return;
    // Hands always come from the first section of the view, whichever section is being charted.
    const EventRecord& deals_section = *scored.view.sections.front().event;
    bool scored_field = false;
    for (int s = 0; s < static_cast<int>(scored.view.sections.size()); ++s) {
      const EventRecord& rec = *scored.view.sections[static_cast<std::size_t>(s)].event;
      if (!HasRound(rec, round) || !SectionChosen(rec, o.section)) continue;
      if (!first_chart && o.line_print) w.ForcedBreak();
      first_chart = false;
      // Within sections each section is its own field; otherwise the
      // whole field is scored once for the round.
      if (master.InSections) {
        // Scoring is given a one-based section number here, s + 1.
        ScoreBoards(scored, boards, s + 1, ctx.prompter);
      } else if (!scored_field) {
        ScoreBoards(scored, boards, 0, ctx.prompter);
        // scored_field keeps the whole field from being scored again for later sections of the
        // same round.
        scored_field = true;
      }
      printer.Chart(scored, deals_section, round, boards.first, boards.last, s);
      // With no session chosen, only the first chosen section of each round is charted; with a
      // session chosen, every chosen section is.
      if (o.session == 0) break;
    }
  });
  if (w.mode() == ReportMode::Html) w.PageEnd();
  return true;
}

// --- table scores ------------------------------------------------------------------

namespace {

std::string TableUnit(const EventRecord& m) {
  // A VP conversion takes precedence over the method. Every label is 4 wide, so the header keeps
  // its layout.
  if (m.ConvertToVPs) return "VPs ";
  switch (ReportMethod(m)) {
    case 1: return "Prct";
    case 2: return "IMPs";
    case 3: return "XMPc";
    case 4: return "XMPq";
    case 5: return "XMPn";
    default: return "MPs ";
  }
}

class TableScorePrinter {
 public:
  TableScorePrinter(ReportContext& ctx, ReportWriter& w, const TableScoresOptions& o, const Ranking& ranking)
      : ctx_(ctx), w_(w), o_(o), ranking_(ranking), master_(ReportMaster(ctx.ev)), format_(RankScoreFormat(master_)) {}

  // `PrintTableScores` of section ordinal s.
  void Print(const Scored& scored, int s, int round) {
    // Prints one section's round as blocks of two tables side by side. Each block has a header
    // with match and VP totals, the two pairs' names, and one row for each board of that table's
    // board set.
    const ScoringSection& sec = scored.view.sections[static_cast<std::size_t>(s)];
    const EventRecord& rec = *sec.event;
    const BoardScores& scores = *scored.scores;
    const bool text = w_.mode() == ReportMode::Text;
    w_.PrintHeader(MakeHeaderScope(master_, o_.session, TrimText(rec.SectionName)));
    const float top = master_.InSections ? scores.SectionTop(s) : scores.top();
    if (ReportMethod(master_) == kSwissPairs) {
      // Max is the top times the master's boards per round, clamped to 0..kMaxBoards. Example: a
      // top of 10 with 3 boards gives Max 30.
      w_.Title(4, "Top = " + FormatShortest(top) + "  Max = " +
                      FormatShortest(top * static_cast<float>(std::clamp<int>(master_.BoardsPerRound, 0, kMaxBoards))));
    }
    w_.Title(4, "ROUND " + AlignLeft(std::to_string(round), 2));
    w_.TableStart(false);

    const int tables = std::clamp<int>(rec.Tables, 0, kMaxSectionTables);
    std::map<int, std::pair<float, float>> adjust;  // by pair: NS or EW adjustment given
    std::map<int, std::pair<float, float>> table_adjust;  // by table
    for (const MatchAdjust& a : rec.MatchAdjusts) {
      // Only adjustments with InUse -1, this round, a table in range and finite values count.
      // Several adjustments for one table are summed.
      if (a.InUse != -1 || a.Round != round || a.Table < 1 || a.Table > tables) continue;
      if (!std::isfinite(a.NSAdjust) || !std::isfinite(a.EWAdjust)) continue;
      table_adjust[a.Table].first += a.NSAdjust;
      table_adjust[a.Table].second += a.EWAdjust;
    }
    // The triple table numbers are indexed by round - 1, so round must be at least 1. A 0 means no
    // triple table.
    const int tri1 = rec.TripleTable1[static_cast<std::size_t>(round - 1)];
    const int tri2 = rec.TripleTable2[static_cast<std::size_t>(round - 1)];

    // Tables print in twos, side by side. A table is shown only when both its movement pairs are
    // in 1..kMaxEventPairs; an odd last table prints alone.
    for (int t = 1; t <= tables; t += 2) {
      // An odd last table stands alone.
      std::vector<int> pair_of_tables;
      for (const int u : {t, t + 1}) {
        if (u > tables) continue;
        const MovementEntry m = GetMovement(rec, round, u);
        if (ValidPair(m.ns_pair) && ValidPair(m.ew_pair)) pair_of_tables.push_back(u);
      }
      // A blank line (outside HTML) and, with line printing, a break point come before each pair
      // of tables, even when neither table is shown.
      if (w_.mode() != ReportMode::Html) w_.EndLine();
      if (o_.line_print) w_.BreakPoint();
      if (pair_of_tables.empty()) continue;
      const std::string rule(64, '=');
      auto rules = [&] {
        if (!text) return;
        // The rules are written only in text: 64 "=" for each table, with 3 blanks between two
        // tables.
        w_.Line(pair_of_tables.size() == 2 ? rule + "   " + rule : rule);
      };
      rules();
      // Header line.
      w_.StartRow(w_.style().column_colour);
      for (std::size_t k = 0; k < pair_of_tables.size(); ++k) {
        const int u = pair_of_tables[k];
        const MovementEntry m = GetMovement(rec, round, u);
        // Each header spans 9 columns, matching the nine headings written below it for the table.
        w_.ColSpanHeadingLeft(9, AlignLeft(HeaderText(round, u, m, tri1, tri2, table_adjust), 64) +
                                     (text && k + 1 < pair_of_tables.size() ? "   " : ""));
      }
      w_.EndRow();
      for (const bool ns_line : {true, false}) {
        w_.StartRow(w_.style().row_colour);
        for (std::size_t k = 0; k < pair_of_tables.size(); ++k) {
          const MovementEntry m = GetMovement(rec, round, pair_of_tables[k]);
          const int pair = ns_line ? m.ns_pair : m.ew_pair;
          // The pair number in 3, a blank and names cut to 53 make at most 57 characters, padded
          // to 57. In text, 10 blanks before the next table give 67, the 64 of a rule plus its
          // 3-blank gap.
          std::string line = AlignRight(std::to_string(pair), 3) + " " + CutTo(PairNamesText(ctx_.names, pair), 53);
          line = AlignLeft(line, 57);
          if (text && k + 1 < pair_of_tables.size()) line += std::string(10, ' ');
          w_.ColSpanHeadingLeft(9, line);
        }
        w_.EndRow();
      }
      rules();
      w_.StartRow(w_.style().column_colour);
      for (std::size_t k = 0; k < pair_of_tables.size(); ++k) {
        for (const char* h : {"Board", " Contract", " Dec", " Lead", "   NS+", "  NS-"}) w_.HeadingLeft(h);
        const int method = ReportMethod(master_);
        // The last three headings depend on the method: the datum and MPs for Butler, the
        // cross-IMP unit for cross-IMP methods, and MPs otherwise.
        if (method == kButler) {
          w_.HeadingLeft(" DATUM");
          w_.HeadingLeft("   NSMPs");
          w_.HeadingLeft(" EWMPs   ");
        } else if (IsCrossImpMethod(method)) {
          const std::string u = method == 3 ? "XMPC" : (method == 4 ? "XMPQ" : "XMPN");
          w_.HeadingLeft("");
          w_.HeadingLeft("       NS" + u);
          w_.HeadingLeft(" EW" + u + "   ");
        } else {
          w_.HeadingLeft("");
          w_.HeadingLeft("       NS-MPs");
          w_.HeadingLeft(" EW-MPs   ");
        }
        if (text && k + 1 < pair_of_tables.size()) w_.HeadingLeft(std::string(9, ' '));
      }
      w_.EndRow();
      rules();
      // Board rows of each table's board set.
      std::vector<std::vector<int>> boards(pair_of_tables.size());
      std::size_t rows = 0;
      for (std::size_t k = 0; k < pair_of_tables.size(); ++k) {
        const MovementEntry m = GetMovement(rec, round, pair_of_tables[k]);
        // Only board sets in 1..kMaxRounds give boards, and those are clipped to 1..kMaxBoards. A
        // table with any other set prints no board rows.
        if (m.board_set >= 1 && m.board_set <= kMaxRounds) {
          const BoardRange r = BoardSetBoards(rec, m.board_set);
          for (int b = std::max(r.first, 1); b <= std::min(r.last, kMaxBoards); ++b) boards[k].push_back(b);
        }
        // A pair of tables prints as many rows as the longer board list; in text, the shorter list
        // gets blank fields.
        rows = std::max(rows, boards[k].size());
      }
      for (std::size_t row = 0; row < rows; ++row) {
        w_.StartRow(w_.style().row_colour);
        for (std::size_t k = 0; k < pair_of_tables.size(); ++k) {
          const bool gap = text && k + 1 < pair_of_tables.size();
          if (row >= boards[k].size()) {
            if (text) w_.DataLeft(std::string(64 + (gap ? 3 : 0), ' '));
            continue;
          }
          BoardRow(sec, s, scores, boards[k][row], pair_of_tables[k], round);
          if (gap) w_.DataLeft(std::string(12, ' '));
        }
        w_.EndRow();
      }
    }
    w_.TableEnd();
  }

 private:
  // Pairs outside 1..kMaxEventPairs leave a table out of the report.
  static bool ValidPair(int p) { return p >= 1 && p <= kMaxEventPairs; }

  std::string HeaderText(int round, int t, const MovementEntry& m, int tri1, int tri2,
                         const std::map<int, std::pair<float, float>>& table_adjust) const {
    // Match and VP totals come from the ranking's match tables, which GetTotals fills before
    // printing starts. A triple's first and second tables use the half scores and half VPs; every
    // other table uses the match score and round score.
    const MatchTables& mt = ranking_.match_tables();
    const bool at1 = tri1 != 0 && t == tri1;
    const bool at2 = tri2 != 0 && t == tri2;
    const float ms = at1 ? mt.half_score1(round, m.ns_pair)
                         : (at2 ? mt.half_score2(round, m.ns_pair) : mt.match_score(round, m.ns_pair));
    auto vps = [&](int pair) {
      return at1 ? mt.half_vps1(round, pair) : (at2 ? mt.half_vps2(round, pair) : mt.round_score(round, pair));
    };
    std::string h = "TABLE " + AlignLeft(std::to_string(t), 3) + "NS-MPs" + " " + AlignLeft(FormatDecimals(ms, 1), 6);
    const auto a = table_adjust.find(t);
    // An adjustment is shown only when at least one of its two sums is nonzero.
    if (a != table_adjust.end() && (a->second.first != 0 || a->second.second != 0)) {
      // The whole " Adj n/e" in 13, near the 14 blanks of a table without one.
      h += AlignLeft(" Adj " + FormatShortest(a->second.first) + "/" + FormatShortest(a->second.second), 13);
    } else {
      h += std::string(14, ' ');
    }
    // The NS pair's value comes first, then the EW pair's. Both go through the master's score
    // format and are trimmed.
    h += TableUnit(master_) + " " + TrimText(format_.Format(vps(m.ns_pair))) + " - " +
         TrimText(format_.Format(vps(m.ew_pair)));
    // "(+7)" is added only to a triple's tables in a Swiss pairs event converted to VPs.
    if ((at1 || at2) && ReportMethod(master_) == kSwissPairs && master_.ConvertToVPs) h += "(+7)";
    return h;
  }

  void BoardRow(const ScoringSection& sec, int s, const BoardScores& scores, int b, int t, int round) {
    // Writes one board of one table's block. The movement entry is read again to learn the table's
    // seated EW pair, which the "A" mark needs.
    const ContractEntry& c = sec.contracts->At(b, t);
    const BoardEntry& seats = sec.boards->At(b, t);
    const MovementEntry m = GetMovement(*sec.event, round, t);
    const bool entered = TravellerScoreEntered(c.ScoreCode);
    const bool text = w_.mode() == ReportMode::Text;
    const std::string contract =
        entered ? std::string(Tables().ContractText(c.ContractCode)) + std::string(Tables().ResultText(seats.ResultCode))
                : "";
    // The text widths are board 6, contract 10, declarer 2, lead 6, the 11-character score cell,
    // datum 6 and two values of 7 each (8 with "A"). Outside text, the score is split into a plus
    // cell and a minus cell.
    w_.DataLeft(" " + AlignRight(std::to_string(b), 3) + "  ");
    w_.DataLeft(" " + AlignLeft(contract, 9));
    w_.DataLeft(" " + AlignLeft(entered ? CutTo(c.Declarer, 1) : "", 1));
    w_.DataLeft("  " + AlignLeft(entered ? CutTo(Tables().LeadText(c.LeadCode), 3) : "", 3) + " ");
    if (text) {
      w_.DataLeft(PrintTScore(c.ScoreCode));
    } else {
      const auto [plus, minus] = PrintTScoreHTM(c.ScoreCode);
      w_.DataLeft(plus);
      w_.DataLeft(minus);
    }
    if (IsButler(master_)) {
      // The datum is the section's within sections, otherwise the board's. Only NS is shown, and
      // non-Butler methods get 6 blanks.
      const Datums d = master_.InSections ? scores.SectionDatum(s, b) : scores.BoardDatum(b);
      w_.DataLeft(AlignRight(std::to_string(d.ns), 6));
    } else {
      w_.DataLeft(std::string(6, ' '));
    }
    // "A": the table's EW pair held the NS cards on this board.
    const std::string a = seats.NSPair != 0 && seats.NSPair == m.ew_pair ? "A" : "";
    if (entered) {
      // The mark is added to both values when the pairs sat the other way round on this board.
      w_.DataLeft(AlignRight(FormatDecimals(scores.NS(s, b, t), 2), 7) + a);
      w_.DataLeft(AlignRight(FormatDecimals(scores.EW(s, b, t), 2), 7) + a);
    } else {
      w_.DataLeft(std::string(7, ' '));
      w_.DataLeft(std::string(7, ' '));
    }
  }

  ReportContext& ctx_;
  ReportWriter& w_;
  const TableScoresOptions& o_;
  const Ranking& ranking_;
  const EventRecord& master_;
  ScoreFormat format_;
};

}  // namespace

bool ReportTableScores(ReportContext& ctx, ReportWriter& w, const TableScoresOptions& o, Ranking& ranking) {
  LoadedEvent& ev = ctx.ev;
  ReportPageHead(ctx, w, "Table Scores", "Table Scores", false);
  const std::optional<RoundSpan> span = CoveredRounds(ctx, o.session, o.round);
  if (!span) return false;
  // With no round to cover, an HTML page is still closed and the report counts as done.
  if (span->last < 1) {
    if (w.mode() == ReportMode::Html) w.PageEnd();
    return true;
  }
  // Totals for rounds 1..last must be worked out before any header prints, because HeaderText
  // reads the match tables. A failure stops the report with false.
  if (!ranking.GetTotals(ev, 1, span->last, false)) return false;
  TableScorePrinter printer(ctx, w, o, ranking);
  bool first_section = true;
  ForEachScoredRound(ev, *span, [&](Scored& scored, int round, const BoardRange& boards) {
    // The whole field is scored for each round (section argument 0), even within sections.
    ScoreBoards(scored, boards, 0, ctx.prompter);
    for (int s = 0; s < static_cast<int>(scored.view.sections.size()); ++s) {
      const EventRecord& rec = *scored.view.sections[static_cast<std::size_t>(s)].event;
      if (!HasRound(rec, round) || !SectionChosen(rec, o.section)) continue;
      if (!first_section && o.line_print) w.ForcedBreak();
      first_section = false;
      printer.Print(scored, s, round);
    }
  });
  if (w.mode() == ReportMode::Html) w.PageEnd();
  return true;
}

}  // namespace swisspairs
