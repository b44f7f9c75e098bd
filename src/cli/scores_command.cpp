// swisspairs-cli scores show|enter|adjust|clear|missing|options: the
// score-entry screen driven from the command line.  Every entry goes
// through the same controller as the screen, so the same messages, checks
// and saves apply.

#include <algorithm>
#include <map>
#include <optional>
#include <ostream>
#include <set>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "cli/calc_args.h"
#include "cli/cli_store.h"
#include "cli/commands.h"
#include "common/rounding.h"
#include "scoring/score_code.h"
#include "scoring/score_entry.h"
#include "scoring/score_entry_store.h"
#include "store/event_checks.h"
#include "store/numbering.h"

namespace swisspairs::cli {
namespace {

using Json = nlohmann::ordered_json;

// Usage text for every scores subcommand and its flags. It is printed through UsageError whenever
// a word is malformed, a required flag is missing or the subcommand is unknown.
constexpr std::string_view kUsage =
    "scores show N --round R [--session K] [--section S] [--table T]\n"
    "  scores enter N --round R --table T [--session K] [--section S] [--board B] [--us-style]\n"
    "               [--omit-last-zero] [--omit-vul-check] [--auto-next] [--weighted PCT:SCORE:SIDE]...\n"
    "               [--] ENTRY...\n"
    "  scores adjust N --round R --table T [--session K] [--section S] NS EW\n"
    "  scores clear N --round R --table T [--session K] [--section S]\n"
    "  scores missing N [--round R] [--round-data] [--session K]\n"
    "  scores options [--omit-last-zero 0|1] [--auto-next 0|1] [--omit-vul-check 0|1] [--us-style 0|1]";

// Shared exit for malformed arguments: every subcommand returns through here, so the whole usage
// block is shown whichever word was wrong.
int Usage(CliContext& ctx) { return UsageError(ctx, std::string(kUsage)); }

// A decimal for JSON: the value rounded, as the nearest double to that
// decimal, so it prints as "3.5" and never as a float's binary tail.
double Decimal(float value, int places) { return DecimalValue(RoundHalfAway(value, places)); }

// Result of ParseArgs: the non-flag words in order, the value of each value flag, the switches
// that appeared, and each --weighted value in the order given.
struct Args {
  std::vector<std::string> positional;
  // A repeated value flag keeps only its last value, because each occurrence overwrites the map
  // entry.
  std::map<std::string, std::string, std::less<>> values;
  std::set<std::string, std::less<>> switches;
  // --weighted may repeat; each occurrence is appended, so the order of the box lines follows the
  // command line.
  std::vector<std::string> weighted;
};

// Words starting "--" are flags (until a bare "--"); everything else, also
// "-100", is positional.
std::optional<Args> ParseArgs(const std::vector<std::string>& words, const std::set<std::string, std::less<>>& value_flags,
                              const std::set<std::string, std::less<>>& switch_flags, std::string& error) {
  Args a;
  // Once set by a bare "--", every later word is positional, so entries that begin with "--" can
  // still be passed.
  bool rest = false;
  for (std::size_t i = 0; i < words.size(); ++i) {
    const std::string& w = words[i];
    if (rest || !w.starts_with("--")) {
      a.positional.push_back(w);
      continue;
    }
    if (w == "--") {
      rest = true;
      continue;
    }
    // Both "--flag=value" and "--flag value" are accepted. The name is the part before the first
    // '=', so "--round=3" gives name "--round" and value "3".
    std::string name = w, value;
    bool has_value = false;
    if (auto eq = w.find('='); eq != std::string::npos) {
      name = w.substr(0, eq);
      value = w.substr(eq + 1);
      has_value = true;
    }
    // A switch written with "=value" skips this branch. For example "--us-style=1" is then an
    // unknown flag, unless the caller lists that name as a value flag, as scores options does.
    if (switch_flags.contains(name) && !has_value) {
      a.switches.insert(name);
    } else if (value_flags.contains(name) || name == "--weighted") {
      if (!has_value) {
        // A value flag given as the last word has nothing left to take.
        if (i + 1 >= words.size()) {
          error = name + " needs a value";
          return std::nullopt;
        }
        // Takes the next word as the value even if it starts with "--". For example "--round
        // --table" sets round to "--table", and that word is not read again as a flag.
        value = words[++i];
      }
      // Only a caller that lists --weighted collects it, and repeats append rather than overwrite.
      if (name == "--weighted" && value_flags.contains(name)) {
        a.weighted.push_back(value);
      } else if (value_flags.contains(name)) {
        a.values[name] = value;
      } else {
        error = "unknown flag " + name;
        return std::nullopt;
      }
    } else {
      error = "unknown flag " + name;
      return std::nullopt;
    }
  }
  return a;
}

// Prints the reason on the error stream and returns the refused exit code rather than a usage
// error. Used for arguments that parse but name something the event does not offer.
int Refuse(CliContext& ctx, const std::string& text) {
  ctx.err << text << '\n';
  return kExitRefused;
}

// Range text for refusal messages: (1, 4) gives "1..4", and an empty range such as (1, 0) gives
// "none".
std::string RangeText(int first, int last) {
  return first > last ? "none" : std::to_string(first) + ".." + std::to_string(last);
}

// The controller opened on event N at the session, section, round (and
// table) asked for.
struct Opened {
  // Members are destroyed in reverse order, so the controller goes first and the loaded event it
  // was built on goes last.
  LoadedEvent ev;
  // Optional so it is emplaced only after the place arguments have parsed. It is passed to the
  // access object, which is declared after it.
  std::optional<EventStore> store;
  std::unique_ptr<StoreScoreEntryAccess> access;
  std::unique_ptr<ScoreTables> tables;
  std::unique_ptr<ScoreEntryController> controller;
  int event = 0;
  // Session label of the selected position, as a number, reported in the JSON header.
  int session = 0;
};

// Returns an exit code when the event cannot be opened as asked.
std::optional<int> OpenEvent(CliContext& ctx, const Args& a, Opened& o, const ScoreEntrySettings& settings,
                             bool need_round, bool need_table) {
  // The first positional word is the event number; when there is none, an empty string is parsed
  // and a failed parse gives usage.
  const auto n = ParseEventNumber(a.positional.empty() ? "" : a.positional[0]);
  if (!n) return Usage(ctx);
  std::optional<int> session, section, round, table;
  // Each place flag that is present must parse as an integer, or the usage text is shown; absent
  // flags stay empty.
  for (auto [flag, out] : {std::pair{"--session", &session}, std::pair{"--section", &section},
                           std::pair{"--round", &round}, std::pair{"--table", &table}}) {
    auto it = a.values.find(flag);
    if (it == a.values.end()) continue;
    *out = ParseIntArg(it->second);
    if (!*out) return Usage(ctx);
  }
  // enter, adjust and clear need both round and table; show needs only the round; missing needs
  // neither.
  if ((need_round && !round) || (need_table && !table)) return Usage(ctx);
  o.event = *n;
  o.store.emplace(OpenEventStore(ctx));
  // A failed load returns refused with no message of its own here.
  if (!o.store->LoadNewEvent(o.ev, *n)) return kExitRefused;
  const EventRecord& master = o.ev.Master().event;
  // An event number of 0 in the master record means the slot holds no event.
  if (master.EventNumber == 0) return Refuse(ctx, "Event " + std::to_string(*n) + " is not in use");
  // A non-master event that MultiPart reports as part of a combined event is refused, so its
  // scores go only through the master.
  if (!IsMasterKind(master.EventKind) && o.store->MultiPart(*n)) {
    return Refuse(ctx, "Event " + std::to_string(*n) + " is a component of a combined event; enter its scores through the master");
  }
  // Built in dependency order: access and tables feed the controller, and Open must run before any
  // session, section, round or table is selected.
  o.tables = std::make_unique<ScoreTables>();
  o.access = std::make_unique<StoreScoreEntryAccess>(o.ev, *o.store, ctx.prompter);
  o.controller = std::make_unique<ScoreEntryController>(*o.access, *o.tables, ctx.prompter, settings, nullptr);
  o.controller->Open();
  ScoreEntryController& c = *o.controller;
  const int sessions = static_cast<int>(c.sessions().size());
  int session_pos = 1;
  if (session) {
    // --session is matched against the controller's session labels as text, so --session 2 looks
    // for the label "2". The selection then uses that label's 1-based position in the list, not
    // the number itself.
    auto it = std::find(c.sessions().begin(), c.sessions().end(), std::to_string(*session));
    if (it == c.sessions().end()) {
      return Refuse(ctx, "--session " + std::to_string(*session) + " is not offered: sessions " +
                             (sessions == 1 ? c.sessions()[0] : RangeText(1, sessions)));
    }
    session_pos = static_cast<int>(it - c.sessions().begin()) + 1;
  }
  // SelectSession runs only when the requested position differs from the one the controller opened
  // on.
  if (session_pos != c.session_position()) c.SelectSession(session_pos);
  o.session = std::stoi(c.sessions()[static_cast<std::size_t>(session_pos - 1)]);
  const int sections = static_cast<int>(c.sections().size());
  // --section is a 1-based position among the offered sections and defaults to 1. It is selected
  // after the session, so the list checked is that session's.
  const int section_pos = section.value_or(1);
  if (section_pos < 1 || section_pos > sections) {
    return Refuse(ctx, "--section " + std::to_string(section_pos) + " is not offered: sections " + RangeText(1, sections));
  }
  c.SelectSection(section_pos);
  // --round must equal one of the offered round numbers. The refusal names the span from the first
  // to the last offered round.
  if (round) {
    if (std::find(c.rounds().begin(), c.rounds().end(), *round) == c.rounds().end()) {
      return Refuse(ctx, "--round " + std::to_string(*round) + " is not offered: rounds " +
                             (c.rounds().empty() ? "none" : RangeText(c.rounds().front(), c.rounds().back())));
    }
    c.SelectRound(*round);
  }
  if (table) {
    // Tables run from 1 to table_count for the selected section and round.
    if (*table < 1 || *table > c.table_count()) {
      return Refuse(ctx, "--table " + std::to_string(*table) + " is not offered: tables " + RangeText(1, c.table_count()));
    }
    c.SelectTable(*table);
  }
  // Empty means the controller now sits on the requested place and the caller may go on.
  return std::nullopt;
}

// Two-decimal JSON number, used for score values, VPs and adjustments.
Json Number2(float v) { return Decimal(v, 2); }

// Builds one table's JSON from the controller's current section, round and table: the movement,
// each row's screen cells, and the stored slot behind each row.
Json TableJson(const ScoreEntryController& c) {
  // section_ordinal is 1-based into the view's sections.
  const ScoringSection& sec = c.view().sections[static_cast<std::size_t>(c.section_ordinal() - 1)];
  const EventRecord& rec = *sec.event;
  const MovementEntry mv = GetMovement(rec, c.round(), c.table());
  // triple is 1 or 2 when this table is the round's first or second triple table, and 0 otherwise;
  // the first match is checked first.
  int triple = 0;
  if (rec.TripleTable1[static_cast<std::size_t>(c.round() - 1)] == c.table()) triple = 1;
  else if (rec.TripleTable2[static_cast<std::size_t>(c.round() - 1)] == c.table()) triple = 2;
  Json t;
  t["table"] = c.table();
  t["ns_pair"] = mv.ns_pair;
  t["ew_pair"] = mv.ew_pair;
  t["board_set"] = mv.board_set;
  t["triple"] = triple;
  Json rows = Json::array();
  for (const ScoreRow& row : c.rows()) {
    const BoardEntry& seats = sec.boards->At(row.board, c.table());
    const ContractEntry& slot = sec.contracts->At(row.board, c.table());
    // Values appear only for boards in play whose slot has a score entered; otherwise they are
    // null, so an unentered board does not read as 0.
    const bool shown = row.in_play && slot.ScoreCode != ScoreCode::kNotEntered;
    Json r;
    r["board"] = row.board;
    r["in_play"] = row.in_play;
    // Cell indexes follow the screen columns: 1 vulnerability, 2 contract, 3 declarer, 4 lead, and
    // 5 and 6 the NS plus and minus scores.
    r["vul"] = row.cells[1];
    r["contract"] = row.cells[2];
    r["declarer"] = row.cells[3];
    r["lead"] = row.cells[4];
    r["ns_plus"] = row.cells[5];
    r["ns_minus"] = row.cells[6];
    r["ns_value"] = shown ? Number2(row.ns_value) : Json(nullptr);
    r["ew_value"] = shown ? Number2(row.ew_value) : Json(nullptr);
    // arrow is false for a board not in play, whatever the row holds.
    r["arrow"] = row.in_play && row.arrow;
    r["datum"] = row.datum ? Json(*row.datum) : Json(nullptr);
    Json s;
    s["ns_pair"] = seats.NSPair;
    s["ew_pair"] = seats.EWPair;
    s["score_code"] = slot.ScoreCode;
    s["contract_code"] = slot.ContractCode;
    s["declarer"] = slot.Declarer;
    s["lead_code"] = slot.LeadCode;
    s["result_code"] = seats.ResultCode;
    s["artificial"] = nullptr;
    // An artificial score code points, 1-based, into the event's artificial slots. Lines with zero
    // percent are left out, so a slot holding a 50% line and a 0% line lists one line.
    const ScoreCode code(slot.ScoreCode);
    if (code.IsArtificial()) {
      const ArtificialScoreSlot& a = rec.ArtificialScores[static_cast<std::size_t>(code.ArtificialSlot() - 1)];
      Json lines = Json::array();
      for (const auto& e : a.Entries) {
        if (e.Percent != 0) lines.push_back({{"percent", e.Percent}, {"score", e.Score}, {"side", e.Side}});
      }
      s["artificial"] = {{"slot", code.ArtificialSlot()}, {"lines", lines}};
    }
    r["slot"] = s;
    rows.push_back(r);
  }
  t["rows"] = rows;
  // match is null unless the controller shows a match at this table. Otherwise entry 0 is NS and
  // entry 1 is EW, with MPs to one decimal and VPs and adjustment to two.
  if (c.match_shown()) {
    Json m;
    const char* sides[] = {"ns", "ew"};
    for (int i = 0; i < 2; ++i) {
      const MatchRow& mr = c.match_rows()[static_cast<std::size_t>(i)];
      m[sides[i]] = {{"pair", mr.pair}, {"mps", Decimal(mr.mps, 1)}, {"vps", Number2(mr.vps)}, {"adj", Number2(mr.adj)}};
    }
    t["match"] = m;
  } else {
    t["match"] = nullptr;
  }
  return t;
}

// Plain-text table: each column is padded to its widest heading or cell plus two spaces, and
// trailing spaces are trimmed from each line.
void PrintTableText(std::ostream& out, const ScoreEntryController& c) {
  out << "Table " << c.table() << '\n';
  const auto h = c.Headings();
  std::vector<std::size_t> width(h.size());
  for (std::size_t i = 0; i < h.size(); ++i) width[i] = h[i].size();
  for (const ScoreRow& r : c.rows()) {
    for (std::size_t i = 0; i < h.size(); ++i) width[i] = std::max(width[i], r.cells[i].size());
  }
  // Column 9 prints only for the Butler method and column 10 never does, though both still count
  // when widths are measured.
  auto line = [&](const std::array<std::string, 11>& cells) {
    std::string s;
    for (std::size_t i = 0; i < cells.size(); ++i) {
      if (i == 9 && c.method() != kButler) continue;
      if (i == 10) continue;
      s += cells[i] + std::string(width[i] - cells[i].size() + 2, ' ');
    }
    while (!s.empty() && s.back() == ' ') s.pop_back();
    out << s << '\n';
  };
  line(h);
  for (const ScoreRow& r : c.rows()) {
    auto cells = r.cells;
    // A board not in play shows its number followed by " -" in the first column, for example "7
    // -".
    if (!r.in_play) cells[0] = std::to_string(r.board) + " -";
    line(cells);
  }
  if (c.match_shown()) {
    const auto mh = c.MatchHeadings();
    out << "    " << mh[0] << "  " << mh[1] << "  " << mh[2] << "  " << mh[3] << '\n';
    const char* sides[] = {"NS", "EW"};
    for (int i = 0; i < 2; ++i) {
      const auto& cells = c.match_rows()[static_cast<std::size_t>(i)].cells;
      out << sides[i] << "  " << cells[0] << "  " << cells[1] << "  " << cells[2] << "  " << cells[3] << '\n';
    }
  }
  // The top label line is printed only when it is not empty.
  if (!c.TopLabel().empty()) out << c.TopLabel() << '\n';
}

// JSON header for show, describing where the controller sits: score_columns are headings 7 and 8,
// and vps_heading is the third match heading, as the controller currently labels them.
Json HeaderJson(const Opened& o) {
  const ScoreEntryController& c = *o.controller;
  Json j;
  j["event"] = o.event;
  j["session"] = o.session;
  j["section"] = c.section_position();
  j["section_name"] = c.sections()[static_cast<std::size_t>(c.section_position() - 1)];
  j["round"] = c.round();
  j["method"] = c.method();
  const auto h = c.Headings();
  j["score_columns"] = {h[7], h[8]};
  j["vps_heading"] = c.MatchHeadings()[2];
  j["top_label"] = c.TopLabel();
  return j;
}

// Value flags that pick the place; show, enter, adjust and clear each accept all four.
const std::set<std::string, std::less<>> kPlace = {"--session", "--section", "--round", "--table"};

// Stored score-entry settings with this command's switches laid on top. A switch can only turn an
// option on, and nothing here writes the settings back.
ScoreEntrySettings Settings(CliContext& ctx, const Args& a) {
  ScoreEntrySettings s = ReadScoreEntrySettings(ctx.settings);
  if (a.switches.contains("--us-style")) s.entry.us_style = true;
  if (a.switches.contains("--omit-last-zero")) s.entry.omit_last_zero = true;
  if (a.switches.contains("--omit-vul-check")) s.entry.omit_vul_check = true;
  if (a.switches.contains("--auto-next")) s.auto_next_table = true;
  return s;
}

// show needs a round. With --table only that table is output; otherwise every table from 1 to
// table_count is selected in turn.
int RunShow(CliContext& ctx, const std::vector<std::string>& words) {
  std::string error;
  auto a = ParseArgs(words, kPlace, {}, error);
  if (!a || a->positional.size() != 1) return Usage(ctx);
  Opened o;
  if (auto code = OpenEvent(ctx, *a, o, Settings(ctx, *a), true, false)) return *code;
  ScoreEntryController& c = *o.controller;
  std::vector<int> tables;
  if (a->values.contains("--table")) {
    tables.push_back(c.table());
  } else {
    for (int t = 1; t <= c.table_count(); ++t) tables.push_back(t);
  }
  Json list = Json::array();
  for (int t : tables) {
    // Selecting each table moves the controller, and both output forms read its current table.
    c.SelectTable(t);
    if (ctx.json) {
      list.push_back(TableJson(c));
    } else {
      PrintTableText(ctx.out, c);
    }
  }
  // In JSON the header is built after the loop and the tables are gathered into one object printed
  // once.
  if (ctx.json) {
    Json j = HeaderJson(o);
    j["tables"] = list;
    ctx.out << j.dump() << '\n';
  }
  return kExitOk;
}

// Single characters treated as keys rather than typed entries; each is sent to TypeKey with an
// empty editor.
bool IsCommandKey(const std::string& e) {
  return e.size() == 1 && std::string_view("R.*N/PDWSAFrnpdwsaf").find(e[0]) != std::string_view::npos;
}

// Checks every argument, including the weighted lines, before taking the write lock. It then feeds
// each entry word to the controller as the screen would.
int RunEnter(CliContext& ctx, const std::vector<std::string>& words) {
  std::string error;
  std::set<std::string, std::less<>> values = kPlace;
  values.insert("--board");
  values.insert("--weighted");
  auto a = ParseArgs(words, values, {"--us-style", "--omit-last-zero", "--omit-vul-check", "--auto-next"}, error);
  // Needs the event number and at least one entry.
  if (!a || a->positional.size() < 2) return Usage(ctx);
  std::optional<int> board;
  if (auto it = a->values.find("--board"); it != a->values.end()) {
    board = ParseIntArg(it->second);
    if (!board) return Usage(ctx);
  }
  // Weighted lines fill the box from its first line on; more lines than the box holds is a usage
  // error.
  WeightedBox box{};
  if (a->weighted.size() > box.size()) return Usage(ctx);
  for (std::size_t i = 0; i < a->weighted.size(); ++i) {
    const std::string& w = a->weighted[i];
    // Splits at the first two colons: "50:420:NS" gives percent "50", score "420" and side "NS",
    // and any later colons stay in the side.
    const auto c1 = w.find(':'), c2 = w.find(':', c1 == std::string::npos ? c1 : c1 + 1);
    if (c1 == std::string::npos || c2 == std::string::npos) return Usage(ctx);
    box[i] = {w.substr(0, c1), w.substr(c1 + 1, c2 - c1 - 1), w.substr(c2 + 1)};
    // Percent and side must match texts offered by the controller's lists exactly; the score is
    // only limited to five characters.
    const auto percents = ScoreEntryController::PercentTexts();
    const auto sides = ScoreEntryController::SideTexts();
    if (std::find(percents.begin(), percents.end(), box[i].percent) == percents.end()) {
      return Refuse(ctx, "--weighted percentage " + box[i].percent + " is not offered: 0..100 in steps of 5");
    }
    if (std::find(sides.begin(), sides.end(), box[i].side) == sides.end()) {
      return Refuse(ctx, "--weighted side " + box[i].side + " is not offered: Both, NS or EW");
    }
    if (box[i].score.size() > 5) return Refuse(ctx, "--weighted score " + box[i].score + " is longer than 5 characters");
  }
  // The lock is taken only after all arguments have passed, so a bad command line never holds it.
  if (!LockForWriting(ctx)) return kExitRefused;
  Opened o;
  if (auto code = OpenEvent(ctx, *a, o, Settings(ctx, *a), true, true)) return *code;
  ScoreEntryController& c = *o.controller;
  // --board must be a board among the table's rows. When a board number appears more than once,
  // its last row becomes current.
  if (board) {
    int row = -1;
    for (std::size_t i = 0; i < c.rows().size(); ++i) {
      if (c.rows()[i].board == *board) row = static_cast<int>(i);
    }
    if (row < 0) {
      return Refuse(ctx, "--board " + std::to_string(*board) + " is not offered: boards " +
                             (c.rows().empty() ? "none" : RangeText(c.rows().front().board, c.rows().back().board)));
    }
    c.SetCurrentRow(row);
  }
  // The whole box is replaced; lines not given keep their value-initialised contents.
  c.weighted_box() = box;
  bool refused = false;
  Json entries = Json::array();
  // Entries run in order from the second positional word. A refusal does not stop later entries,
  // but it makes the exit code refused.
  for (std::size_t i = 1; i < a->positional.size(); ++i) {
    const std::string& e = a->positional[i];
    // Table and board are captured before the entry because an entry can move the controller on;
    // board 0 means there is no current row.
    const int table = c.table();
    const int at_board = c.current_row() < static_cast<int>(c.rows().size()) && !c.rows().empty()
                             ? c.rows()[static_cast<std::size_t>(c.current_row())].board
                             : 0;
    EntryOutcome out;
    // Three paths: a command key; a run of digits ending in + or -, such as "420-", which puts the
    // digits in the editor and sends the sign as a key; or any other word, placed whole in the
    // editor and confirmed with Enter.
    if (IsCommandKey(e)) {
      c.SetEditor("");
      c.TypeKey(e[0], &out);
    } else if (e.size() > 1 && (e.back() == '-' || e.back() == '+') &&
               std::all_of(e.begin(), e.end() - 1, [](char ch) { return ch >= '0' && ch <= '9'; })) {
      c.SetEditor(e.substr(0, e.size() - 1));
      c.TypeKey(e.back(), &out);
    } else {
      c.SetEditor(e);
      out = c.PressEnter();
    }
    refused = refused || out.refused;
    Json j;
    j["input"] = e;
    j["table"] = table;
    j["board"] = at_board;
    j["messages"] = out.messages;
    j["refused"] = out.refused;
    j["score_code"] = out.score_code;
    entries.push_back(j);
    // Text output prints one line per entry with the outcome and each controller message in
    // brackets.
    if (!ctx.json) {
      ctx.out << "Table " << table << " board " << at_board << ": " << e << " -> "
              << (out.refused ? "refused" : "code " + std::to_string(out.score_code));
      for (const auto& m : out.messages) ctx.out << " [" << m << "]";
      ctx.out << '\n';
    }
  }
  // JSON output ends with the controller's final position, the weighted box as it stands after the
  // entries, and the full table.
  if (ctx.json) {
    Json j;
    j["entries"] = entries;
    const int at_board = c.rows().empty() ? 0 : c.rows()[static_cast<std::size_t>(c.current_row())].board;
    j["position"] = {{"table", c.table()}, {"board", at_board}};
    Json lines = Json::array();
    for (const WeightedLine& l : c.weighted_box()) lines.push_back({{"percent", l.percent}, {"score", l.score}, {"side", l.side}});
    j["weighted_box"] = lines;
    j["table"] = TableJson(c);
    ctx.out << j.dump() << '\n';
  } else {
    PrintTableText(ctx.out, c);
  }
  return refused ? kExitRefused : kExitOk;
}

// Takes NS then EW adjustments after the event number, e.g. "scores adjust 3 --round 2 --table 1
// 1.5 -0.5".
int RunAdjust(CliContext& ctx, const std::vector<std::string>& words) {
  std::string error;
  auto a = ParseArgs(words, kPlace, {}, error);
  if (!a || a->positional.size() != 3) return Usage(ctx);
  const auto ns = ParseFloatArg(a->positional[1]);
  const auto ew = ParseFloatArg(a->positional[2]);
  if (!ns || !ew) return Usage(ctx);
  if (!LockForWriting(ctx)) return kExitRefused;
  Opened o;
  if (auto code = OpenEvent(ctx, *a, o, Settings(ctx, *a), true, true)) return *code;
  ScoreEntryController& c = *o.controller;
  const auto texts = c.AdjustTexts();
  // Each value must format to one of the controller's adjustment texts and be a multiple of 0.5:
  // 1.5 passes because 3.0 has no fraction, and 1.25 fails because 2.5 does. The refusal quotes
  // texts[1] as the limit, or 0 when the list has one entry.
  for (float v : {*ns, *ew}) {
    if (std::find(texts.begin(), texts.end(), AdjustText(v)) == texts.end() || std::fmod(v * 2, 1.0f) != 0) {
      const std::string limit = texts.size() > 1 ? texts[1] : "0";
      return Refuse(ctx, "Adjustment " + AdjustText(v) + " is not offered: -" + limit + ".." + limit + " in steps of 0.5");
    }
  }
  // Adjustments belong to a match, so a table with no match shown is refused before anything is
  // picked.
  if (!c.match_shown()) return Refuse(ctx, "Table " + std::to_string(c.table()) + " has no match in this round");
  const EntryOutcome out = c.PickAdjust(*ns, *ew);
  if (ctx.json) {
    Json j;
    j["messages"] = out.messages;
    // adjust_lists reports the values the controller shows after PickAdjust.
    j["adjust_lists"] = {{"ns", AdjustText(c.adjust_shown().ns)}, {"ew", AdjustText(c.adjust_shown().ew)}};
    j["table"] = TableJson(c);
    ctx.out << j.dump() << '\n';
  } else {
    PrintTableText(ctx.out, c);
  }
  return out.refused ? kExitRefused : kExitOk;
}

// Clears every score at one table through the controller; cleared is the inverse of refused.
int RunClear(CliContext& ctx, const std::vector<std::string>& words) {
  std::string error;
  auto a = ParseArgs(words, kPlace, {}, error);
  if (!a || a->positional.size() != 1) return Usage(ctx);
  if (!LockForWriting(ctx)) return kExitRefused;
  Opened o;
  if (auto code = OpenEvent(ctx, *a, o, Settings(ctx, *a), true, true)) return *code;
  const EntryOutcome out = o.controller->ClearAllScores();
  if (ctx.json) {
    Json j;
    j["messages"] = out.messages;
    j["cleared"] = !out.refused;
    j["table"] = TableJson(*o.controller);
    ctx.out << j.dump() << '\n';
  } else {
    ctx.out << (out.refused ? "Not cleared" : "Cleared") << '\n';
  }
  return out.refused ? kExitRefused : kExitOk;
}

// Here --round only filters the listing. It is checked against 1..kMaxRounds rather than the
// event's rounds, and removed before OpenEvent so the controller is not moved to it.
int RunMissing(CliContext& ctx, const std::vector<std::string>& words) {
  std::string error;
  auto a = ParseArgs(words, {"--round", "--session"}, {"--round-data"}, error);
  if (!a || a->positional.size() != 1) return Usage(ctx);
  std::optional<int> round;
  if (auto it = a->values.find("--round"); it != a->values.end()) {
    round = ParseIntArg(it->second);
    if (!round) return Usage(ctx);
    if (*round < 1 || *round > kMaxRounds) {
      return Refuse(ctx, "--round " + std::to_string(*round) + " is not offered: rounds 1.." + std::to_string(kMaxRounds));
    }
  }
  Args place = *a;
  place.values.erase("--round");
  Opened o;
  if (auto code = OpenEvent(ctx, place, o, Settings(ctx, *a), false, false)) return *code;
  // --round-data switches the listing mode, reported back as mode.
  const bool round_data = a->switches.contains("--round-data");
  const auto rows = ListMissingScores(o.controller->view(), round, round_data);
  if (ctx.json) {
    Json list = Json::array();
    for (const MissingRow& r : rows) {
      // triple becomes "Triple1", "Triple2" or an empty string.
      list.push_back({{"section", r.section}, {"table", r.table}, {"round", r.round}, {"ns_pair", r.ns_pair},
                      {"ew_pair", r.ew_pair}, {"board", r.board},
                      {"triple", r.triple == 1 ? "Triple1" : r.triple == 2 ? "Triple2" : ""}});
    }
    Json j;
    j["mode"] = round_data ? "round_data" : "missing";
    j["round"] = round ? Json(*round) : Json(nullptr);
    j["entries"] = rows.size();
    j["rows"] = list;
    ctx.out << j.dump() << '\n';
  } else {
    // Text output is tab-separated under the headings and ends with an entry count line.
    const auto h = MissingHeadings();
    ctx.out << h[0] << "\t" << h[1] << "\t" << h[2] << "\t" << h[3] << "\t" << h[4] << "\t" << h[5] << '\n';
    for (const MissingRow& r : rows) {
      const auto cells = r.Cells();
      ctx.out << cells[0] << "\t" << cells[1] << "\t" << cells[2] << "\t" << cells[3] << "\t" << cells[4] << "\t"
              << cells[5] << '\n';
    }
    ctx.out << "Entries " << rows.size() << '\n';
  }
  return kExitOk;
}

// Each option is a value flag taking 0 or 1; any other value is a usage error.
int RunOptions(CliContext& ctx, const std::vector<std::string>& words) {
  std::string error;
  const std::vector<std::pair<const char*, bool ScoreEntrySettings::*>> none;
  auto a = ParseArgs(words, {"--omit-last-zero", "--auto-next", "--omit-vul-check", "--us-style"}, {}, error);
  if (!a || !a->positional.empty()) return Usage(ctx);
  ScoreEntrySettings s = ReadScoreEntrySettings(ctx.settings);
  // targets and flags pair by index, so both arrays must keep the same order.
  bool* targets[] = {&s.entry.omit_last_zero, &s.auto_next_table, &s.entry.omit_vul_check, &s.entry.us_style};
  const char* flags[] = {"--omit-last-zero", "--auto-next", "--omit-vul-check", "--us-style"};
  for (int i = 0; i < 4; ++i) {
    auto it = a->values.find(flags[i]);
    if (it == a->values.end()) continue;
    if (it->second != "0" && it->second != "1") return Usage(ctx);
    *targets[i] = it->second == "1";
  }
  // Settings are written only when at least one option was given; with none, the stored values are
  // just shown.
  if (!a->values.empty()) WriteScoreEntrySettings(ctx.settings, s);
  if (ctx.json) {
    Json j;
    j["omit_last_zero"] = s.entry.omit_last_zero;
    j["auto_next_table"] = s.auto_next_table;
    j["omit_vul_check"] = s.entry.omit_vul_check;
    j["us_style"] = s.entry.us_style;
    ctx.out << j.dump() << '\n';
  } else {
    // The bools stream as 1 or 0 in text output.
    ctx.out << "Omit Last Zero: " << s.entry.omit_last_zero << '\n'
            << "Auto Next Table: " << s.auto_next_table << '\n'
            << "Omit Vulny check: " << s.entry.omit_vul_check << '\n'
            << "US Style: " << s.entry.us_style << '\n';
  }
  return kExitOk;
}

}  // namespace

// The first argument picks the subcommand and the rest go to it; a missing or unknown subcommand
// gives usage.
int RunScores(CliContext& ctx) {
  if (ctx.args.empty()) return Usage(ctx);
  const std::string name = ctx.args.front();
  const std::vector<std::string> words(ctx.args.begin() + 1, ctx.args.end());
  if (name == "show") return RunShow(ctx, words);
  if (name == "enter") return RunEnter(ctx, words);
  if (name == "adjust") return RunAdjust(ctx, words);
  if (name == "clear") return RunClear(ctx, words);
  if (name == "missing") return RunMissing(ctx, words);
  if (name == "options") return RunOptions(ctx, words);
  return Usage(ctx);
}

}  // namespace swisspairs::cli
