// swisspairs-cli draw / draw preview / draw status / draw show, missing,
// sitters: the Assignments screen's draw, movement state and pair lists.

#include <algorithm>
#include <fstream>
#include <iomanip>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <ostream>
#include <sstream>

#include "cli/cli_store.h"
#include "cli/commands.h"
#include "draw/manual_assign.h"
#include "draw/pair_lists.h"
#include "draw/ranking_standings.h"
#include "draw/swiss_draw.h"

namespace swisspairs::cli {
namespace {

// Shown for any malformed draw command. The explicit error text from ParseDrawArgs goes out in its
// place when one is set.
constexpr const char* kDrawUsage =
    "draw N [--round R] [--current|--arrears] [--across|--within] [--triple|--no-triple] "
    "[--danish|--no-danish] [--triples-again] [--sitters-in-triple] [--unfix-top] [--sitter-match reassign|keep]\n"
    "       draw preview N [--round R] [--order P,P,...] [options]\n"
    "       draw status N | draw show N --round R | draw check N --round R";

// Accepts only a word of one to six digits, so std::stoi cannot overflow; the value must lie in
// low..high inclusive. "07" gives 7; "", "-1" and "+3" give nothing.
std::optional<int> ParseNumber(const std::string& text, int low, int high) {
  if (text.empty() || text.size() > 6 ||
      !std::all_of(text.begin(), text.end(), [](unsigned char c) { return std::isdigit(c); })) {
    return std::nullopt;
  }
  const int v = std::stoi(text);
  if (v < low || v > high) return std::nullopt;
  return v;
}

// An event loaded from the data folder, refused when the slot is empty.
struct EventRun {
  // The store comes from OpenEventStore, so beside a running program every write through it is
  // refused.
  explicit EventRun(CliContext& ctx) : store(OpenEventStore(ctx)) {}
  // A failed LoadNewEvent returns false with no message added here. A slot whose EventNumber is 0,
  // or whose kind is kKindNew, is reported as not in use. number is set only on success.
  bool Load(CliContext& ctx, int n) {
    if (!store.LoadNewEvent(ev, n)) return false;
    const EventRecord& m = ev.Master().event;
    if (m.EventNumber == 0 || m.EventKind == kKindNew) {
      ctx.err << "Event " << n << " is not in use\n";
      return false;
    }
    number = n;
    return true;
  }
  EventStore store;
  LoadedEvent ev;
  int number = 0;
};

// Answers the two-sitter question from --sitter-match, every other
// question and message as the command line does.
class DrawPrompter : public Prompter {
 public:
  DrawPrompter(CliPrompter& inner, std::optional<Answer> sitter_answer)
      : inner_(inner), sitter_answer_(sitter_answer) {}
  void Message(std::string_view text, Icon icon) override { inner_.Message(text, icon); }
  // The sitter question is recognised by a substring of its text. Without --sitter-match, it goes
  // to the command line's prompter like every other question.
  Answer Ask(std::string_view text, Buttons buttons, Answer default_answer, Icon icon) override {
    if (sitter_answer_ && text.find("is between two Sitter Pairs") != std::string_view::npos) {
      return *sitter_answer_;
    }
    return inner_.Ask(text, buttons, default_answer, icon);
  }

 private:
  CliPrompter& inner_;
  std::optional<Answer> sitter_answer_;
};

// Empty optionals mean "not given on the command line"; RunDrawOrPreview then fills them from the
// event's stored values or from the settings.
struct DrawArgs {
  int event = 0;
  std::optional<int> round;
  std::optional<bool> arrears, within, triple, danish;
  bool triples_again = false, sitters_in_triple = false, unfix_top = false;
  std::optional<Answer> sitter_answer;
  // Set only by --order, which the parser accepts only for a preview.
  std::optional<std::vector<int>> order;
};

// Parses the words after "draw" / "draw preview".  Returns false on a
// usage error.
bool ParseDrawArgs(const std::vector<std::string>& args, std::size_t from, bool preview, DrawArgs& out,
                   std::string& error) {
  // from is 1 for a preview, skipping the word "preview". A false result with error still empty
  // means a plain usage error; a non-empty error is a specific message shown instead.
  if (from >= args.size()) return false;
  auto n = ParseEventNumber(args[from]);
  if (!n) return false;
  out.event = *n;
  for (std::size_t i = from + 1; i < args.size(); ++i) {
    const std::string& a = args[i];
    // A --round with no value falls through to the usage error at the end of the chain.
    if (a == "--round" && i + 1 < args.size()) {
      auto r = ParseNumber(args[++i], 1, kMaxRounds);
      if (!r) {
        error = "Round " + args[i] + " is not a round (1 to 40)";
        return false;
      }
      out.round = *r;
    } else if (a == "--current" || a == "--arrears") {
      // Each pair of opposite flags sets one field, so the later flag wins: "--current --arrears"
      // gives arrears.
      out.arrears = a == "--arrears";
    } else if (a == "--across" || a == "--within") {
      out.within = a == "--within";
    } else if (a == "--triple" || a == "--no-triple") {
      out.triple = a == "--triple";
    } else if (a == "--danish" || a == "--no-danish") {
      out.danish = a == "--danish";
    } else if (a == "--triples-again") {
      out.triples_again = true;
    } else if (a == "--sitters-in-triple") {
      out.sitters_in_triple = true;
    } else if (a == "--unfix-top") {
      out.unfix_top = true;
    } else if (a == "--sitter-match" && i + 1 < args.size()) {
      const std::string& v = args[++i];
      if (v != "reassign" && v != "keep") return false;
      // "reassign" answers the sitter question Yes and "keep" answers it No.
      out.sitter_answer = v == "reassign" ? Answer::Yes : Answer::No;
    } else if (preview && a == "--order" && i + 1 < args.size()) {
      // The value is a comma-separated list. A leading comma or a doubled comma gives an empty
      // item, which ParseNumber refuses, while a trailing comma adds nothing, because getline
      // yields no empty last item.
      std::vector<int> order;
      std::stringstream text(args[++i]);
      std::string item;
      while (std::getline(text, item, ',')) {
        auto p = ParseNumber(item, 1, kMaxEventPairs);
        if (!p) {
          error = "--order: \"" + item + "\" is not a pair number";
          return false;
        }
        order.push_back(*p);
      }
      out.order = std::move(order);
    } else {
      return false;
    }
  }
  return true;
}

std::string Timing(bool arrears) { return arrears ? "arrears" : "current"; }

// One JSON object per drawn table, holding the same fields that PrintRows shows plus the board
// set, the triple mark and the boards.
nlohmann::ordered_json RowsJson(const std::vector<DrawRow>& rows) {
  auto tables = nlohmann::ordered_json::array();
  for (const DrawRow& r : rows) {
    tables.push_back({{"section", r.section},
                      {"table", r.table},
                      {"label", r.label},
                      {"ns", r.ns},
                      {"ew", r.ew},
                      {"board_set", r.board_set},
                      {"triple", r.triple},
                      {"boards", r.boards}});
  }
  return tables;
}

// The grid's text: label padded to 11, the triple mark, then NS and EW.
void PrintRows(std::ostream& out, const std::vector<DrawRow>& rows) {
  // The TABLE column is left-aligned in 19 characters; NS and EW are right-aligned in 5 each.
  out << std::left << std::setw(19) << "TABLE" << std::right << std::setw(5) << "NS" << std::setw(5) << "EW" << '\n';
  for (const DrawRow& r : rows) {
    std::string label = r.label;
    // Padding the label to 11 characters makes the triple mark start in the same column: "A 3"
    // becomes "A 3" followed by eight spaces and then ": Tri-1", 18 characters in all. A longer
    // label is not cut.
    if (label.size() < 11) label.resize(11, ' ');
    if (r.triple == 1) label += ": Tri-1";
    if (r.triple == 2) label += ": Tri-2";
    out << std::left << std::setw(19) << label << std::right << std::setw(5) << r.ns << std::setw(5) << r.ew << '\n';
  }
}

// The row label up to its first colon, with trailing spaces removed: "A 3        : Tri-1" gives "A
// 3". A label without a colon is kept whole, less any trailing spaces.
std::string PlainRowLabel(const GridRow& row) {
  std::string label = row.label.substr(0, row.label.find(':'));
  while (!label.empty() && label.back() == ' ') label.pop_back();
  return label;
}

// Rounds run from 1 to the event's Rounds field. Outside that range the round is refused with a
// message naming the range.
bool RoundOfEvent(CliContext& ctx, const LoadedEvent& ev, int round) {
  const int rounds = ev.Master().event.Rounds;
  if (round < 1 || round > rounds) {
    ctx.err << "Round " << round << " is not a round of this event (1 to " << rounds << ")\n";
    return false;
  }
  return true;
}

// Draws a round and stores it, or with preview only shows it. A preview takes no lock, and its
// store refuses writes beside a running program.
int RunDrawOrPreview(CliContext& ctx, bool preview) {
  DrawArgs a;
  std::string error;
  if (!ParseDrawArgs(ctx.args, preview ? 1 : 0, preview, a, error)) {
    if (!error.empty()) {
      ctx.err << "swisspairs-cli: " << error << '\n';
      return kExitRefused;
    }
    return UsageError(ctx, kDrawUsage);
  }
  // The lock is taken before the event is read, so a second copy is refused before anything is
  // loaded or asked.
  if (!preview && !LockForWriting(ctx)) return kExitRefused;
  EventRun run(ctx);
  if (!run.Load(ctx, a.event)) return kExitRefused;
  // A section of a combined event cannot be drawn on its own; only its master can.
  if (run.store.MultiPart(a.event)) {
    ctx.err << "Event " << a.event << " is a section of a combined event: draw its master\n";
    return kExitRefused;
  }
  LoadedEvent& ev = run.ev;
  EventRecord& master = ev.Master().event;
  // Field warnings are shown, but they never stop the draw.
  for (const std::string& warning : CheckDrawFields(ev)) ctx.prompter.Message(warning, Icon::Warning);

  // A stored DrawTiming of 0 means arrears and any other value means current. The choice is
  // written back into the loaded master as 0 or -1, so SetAssignDetails and DrawRound both see it.
  const bool arrears = a.arrears.value_or(master.DrawTiming == 0);
  master.DrawTiming = arrears ? 0 : -1;
  const MovementState st = SetAssignDetails(ev, arrears);
  int n = st.next_round;
  // An explicit --round skips the draw_enabled check and the within/across availability checks
  // below, which allows a round to be drawn again; that is why a stored draw with --round asks for
  // confirmation further on.
  if (a.round) {
    if (!RoundOfEvent(ctx, ev, *a.round)) return kExitRefused;
    n = *a.round;
  } else if (!st.draw_enabled) {
    ctx.err << st.state << '\n';
    return kExitRefused;
  }
  if (!a.round) {
    if (a.within && *a.within && !st.within_enabled) {
      ctx.err << "Within Sections is not available for Round " << n << '\n';
      return kExitRefused;
    }
    if (a.within && !*a.within && !st.across_enabled) {
      ctx.err << "Across the Field is not available for Round " << n << st.method_text << '\n';
      return kExitRefused;
    }
  }

  DrawOptions options;
  options.arrears = arrears;
  // Unless a flag says otherwise, the draw is within sections only when the event's method says
  // so, the round is after round 1 and it does not start a new session.
  options.within = a.within.value_or(st.within && n > 1 && !NewSession(ev, n));
  // Both settings count as on only when stored as "1"; a missing key reads as "0".
  options.allow_triple = a.triple.value_or(ctx.settings.Get("SP", "Assigns", "AllowTriple", "0") == "1");
  options.danish = a.danish.value_or(ctx.settings.Get("SP", "Assigns", "Danish", "0") == "1");
  options.triples_again = a.triples_again;
  options.sitters_in_triple = a.sitters_in_triple;
  options.unfix_top = a.unfix_top;

  std::unique_ptr<Standings> standings;
  if (a.order) {
    // Every present pair once.
    std::vector<int> sorted = *a.order;
    std::sort(sorted.begin(), sorted.end());
    const std::vector<int> missing = MissingPairs(ev);
    std::vector<int> present;
    for (int p = 1; p <= EventPairs(ev); ++p) {
      if (!std::binary_search(missing.begin(), missing.end(), p)) present.push_back(p);
    }
    if (sorted != present) {
      ctx.err << "--order must name every present pair once (" << present.size() << " pairs)\n";
      return kExitRefused;
    }
    // The standings use the order as typed, not the sorted copy.
    standings = std::make_unique<GivenStandings>(*a.order);
  } else {
    standings = MakeRankingStandings(ev, ctx.prompter);
  }

  DrawPrompter prompter(ctx.prompter, a.sitter_answer);
  // Asked only when a stored draw names its round explicitly. The default is No, and any answer
  // other than Yes refuses the command.
  if (!preview && a.round) {
    if (prompter.Ask("Are you absolutely certain you wish to do a Round " + std::to_string(n) + " Draw?",
                     Buttons::YesNo, Answer::No, Icon::Question) != Answer::Yes) {
      return kExitRefused;
    }
  }
  const DrawResult r = DrawRound(ev, n, options, *standings, prompter, preview ? DrawMode::kPreview : DrawMode::kStore);
  // A question that the command line's prompter refused during the draw also makes the command
  // fail, even when the draw itself reports success.
  if (!r.ok || ctx.prompter.refused_question()) return kExitRefused;
  // Only a stored draw is saved; a preview never writes the event.
  if (!preview && !run.store.BackupEvent(ev, run.number)) return kExitRefused;

  if (ctx.json) {
    nlohmann::ordered_json j;
    j["round"] = n;
    j["timing"] = Timing(arrears);
    j["method"] = r.within ? "within" : "across";
    // A preview has no stored-draw message, so its JSON carries null.
    j["message"] = preview ? nlohmann::ordered_json(nullptr) : nlohmann::ordered_json(r.message);
    j["tables"] = RowsJson(r.rows);
    j["not_drawn"] = r.not_drawn;
    ctx.out << j.dump() << '\n';
  } else {
    if (!preview) ctx.out << r.message << '\n';
    PrintRows(ctx.out, r.rows);
  }
  return kExitOk;
}

// Read-only and takes no lock. It accepts exactly "status N" and reports the movement state under
// the event's stored timing, without changing it.
int RunDrawStatus(CliContext& ctx) {
  if (ctx.args.size() != 2) return UsageError(ctx, kDrawUsage);
  auto number = ParseEventNumber(ctx.args[1]);
  if (!number) return UsageError(ctx, kDrawUsage);
  EventRun run(ctx);
  if (!run.Load(ctx, *number)) return kExitRefused;
  const bool arrears = run.ev.Master().event.DrawTiming == 0;
  const MovementState st = SetAssignDetails(run.ev, arrears);
  // The inconsistency is only shown as a warning; the state is still printed.
  if (st.inconsistency) ctx.prompter.Message(*st.inconsistency, Icon::Warning);
  if (ctx.json) {
    nlohmann::ordered_json j{{"next_round", st.next_round},   {"button", st.button},
                             {"draw_enabled", st.draw_enabled}, {"state", st.state},
                             {"pairs", st.pairs},               {"last_complete", st.last_complete},
                             {"rounds", st.rounds},             {"last_assigned", st.last_assigned},
                             {"timing", Timing(arrears)},       {"method", st.within ? "within" : "across"},
                             {"method_text", st.method_text},   {"across_enabled", st.across_enabled},
                             {"within_enabled", st.within_enabled}};
    ctx.out << j.dump() << '\n';
  } else {
    ctx.out << st.button << (st.draw_enabled ? "" : " (disabled)") << '\n'
            << st.state << '\n'
            << "Number Of Pairs: " << st.pairs << '\n'
            << "Last complete round: " << st.last_complete << '\n'
            << "Rounds: " << st.rounds << '\n'
            << "Last assigned round: " << st.last_assigned << '\n';
  }
  return kExitOk;
}

// "N --round R" of draw show and draw check: event N loaded, R one of its
// rounds; when either fails, no run and the exit code to return.
struct RoundRun {
  // run is null whenever exit holds the code to return.
  std::unique_ptr<EventRun> run;
  int round = 0;
  int exit = kExitOk;
};

RoundRun LoadRoundRun(CliContext& ctx) {
  // Exactly four words are required: the subcommand, N, "--round" and R.
  if (ctx.args.size() != 4 || ctx.args[2] != "--round") return {nullptr, 0, UsageError(ctx, kDrawUsage)};
  auto number = ParseEventNumber(ctx.args[1]);
  // The round is parsed before the event is loaded but checked after it, so an unused event is
  // reported ahead of a bad round. An unparseable round gets its own message here; an out-of-range
  // round is reported by RoundOfEvent.
  auto round = ParseNumber(ctx.args[3], 1, kMaxRounds);
  if (!number) return {nullptr, 0, UsageError(ctx, kDrawUsage)};
  auto run = std::make_unique<EventRun>(ctx);
  if (!run->Load(ctx, *number)) return {nullptr, 0, kExitRefused};
  if (!round || !RoundOfEvent(ctx, run->ev, *round)) {
    if (!round) ctx.err << "Round " << ctx.args[3] << " is not a round of this event\n";
    return {nullptr, 0, kExitRefused};
  }
  return {std::move(run), *round, kExitOk};
}

int RunDrawShow(CliContext& ctx) {
  RoundRun rr = LoadRoundRun(ctx);
  if (!rr.run) return rr.exit;
  EventRun& run = *rr.run;
  const int round = rr.round;
  for (const std::string& warning : CheckDrawFields(run.ev)) ctx.prompter.Message(warning, Icon::Warning);
  const std::vector<DrawRow> rows = StoredRound(run.ev, round);
  // RoundMethod is indexed from 0, and round is already known to be within 1..Rounds. A value of 1
  // is shown as across, 2 as within, and anything else as null.
  const int method = run.ev.Master().event.RoundMethod[static_cast<std::size_t>(round - 1)];
  if (ctx.json) {
    nlohmann::ordered_json j;
    j["round"] = round;
    j["method"] = method == 1 ? nlohmann::ordered_json("across")
                              : method == 2 ? nlohmann::ordered_json("within") : nlohmann::ordered_json(nullptr);
    j["tables"] = RowsJson(rows);
    ctx.out << j.dump() << '\n';
  } else {
    PrintRows(ctx.out, rows);
  }
  return kExitOk;
}

nlohmann::ordered_json ReportJson(int round, const std::filesystem::path& report,
                                  const std::vector<std::string>& lines) {
  return {{"round", round}, {"report", report.string()}, {"lines", lines}};
}

// draw check N --round R: the manual-assignment check of the stored round.
int RunDrawCheck(CliContext& ctx) {
  RoundRun rr = LoadRoundRun(ctx);
  if (!rr.run) return rr.exit;
  EventRun& run = *rr.run;
  const int round = rr.round;
  // ReadGrid's messages go to a silent scripted prompter. When the grid cannot be read, those
  // collected texts become the report lines instead of the check's findings.
  const std::vector<GridRow> rows = AssignmentGrid(run.ev, round);
  std::vector<std::string> lines;
  ScriptedPrompter quiet;
  if (auto pairs = ReadGrid(run.ev, rows, quiet)) {
    std::unique_ptr<Standings> standings = MakeRankingStandings(run.ev, ctx.prompter);
    lines = CheckAssignments(run.ev, round, rows, *pairs, *standings);
  } else {
    lines = quiet.Texts();
  }
  const std::filesystem::path report = run.store.paths().Reports() / "AssignReport.txt";
  // The report file is written even though this command takes no lock. It is the same file that
  // assign writes.
  WriteAssignReport(report, lines);
  if (ctx.json) {
    ctx.out << ReportJson(round, report, lines).dump() << '\n';
  } else {
    for (const auto& l : lines) ctx.out << l << '\n';
    ctx.out << report.string() << '\n';
  }
  return kExitOk;
}

}  // namespace

// Sets the assignments of a round by hand. The grid starts from the round's stored grid, then
// takes the pasted --grid file, then each --table cell, so a --table overrides the file for its
// table.
int RunAssign(CliContext& ctx) {
  const std::string usage = "assign N --round R [--grid FILE] [--table SECTION TABLE NS EW]...";
  if (ctx.args.empty()) return UsageError(ctx, usage);
  auto number = ParseEventNumber(ctx.args[0]);
  if (!number) return UsageError(ctx, usage);
  std::optional<int> round;
  std::optional<std::string> grid_file;
  struct Cell {
    std::string section;
    std::string table, ns, ew;
  };
  std::vector<Cell> cells;
  for (std::size_t i = 1; i < ctx.args.size(); ++i) {
    const std::string& a = ctx.args[i];
    if (a == "--round" && i + 1 < ctx.args.size()) {
      round = ParseNumber(ctx.args[++i], 1, kMaxRounds);
      if (!round) {
        ctx.err << "Round " << ctx.args[i] << " is not a round (1 to 40)\n";
        return kExitRefused;
      }
    } else if (a == "--grid" && i + 1 < ctx.args.size()) {
      grid_file = ctx.args[++i];
    } else if (a == "--table" && i + 4 < ctx.args.size()) {
      cells.push_back({ctx.args[i + 1], ctx.args[i + 2], ctx.args[i + 3], ctx.args[i + 4]});
      i += 4;
    } else {
      return UsageError(ctx, usage);
    }
  }
  // --round is required, although it may appear anywhere among the options.
  if (!round) return UsageError(ctx, usage);
  // The lock is taken before loading, so a second copy is refused before any file is read.
  if (!LockForWriting(ctx)) return kExitRefused;
  EventRun run(ctx);
  if (!run.Load(ctx, *number)) return kExitRefused;
  if (!RoundOfEvent(ctx, run.ev, *round)) return kExitRefused;
  std::vector<GridRow> rows = AssignmentGrid(run.ev, *round);
  if (grid_file) {
    std::error_code ec;
    const auto size = std::filesystem::file_size(*grid_file, ec);
    // A file that cannot be sized, or one larger than 1 MiB, is refused before it is opened.
    if (ec || size > 1024 * 1024) {
      ctx.err << "swisspairs-cli: cannot read " << *grid_file << '\n';
      return kExitRefused;
    }
    std::ifstream in(*grid_file, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    PasteGrid(rows, 0, 1, text.str());
  }
  for (const Cell& c : cells) {
    auto it = std::find_if(rows.begin(), rows.end(), [&](const GridRow& r) {
      // The section and table are joined with one space and matched against the label with its
      // triple mark removed, so "--table A 3 ..." finds the row labelled "A 3".
      return PlainRowLabel(r) == c.section + " " + c.table;
    });
    if (it == rows.end()) {
      ctx.err << "Table " << c.section << " " << c.table << " is not a table of round " << *round << '\n';
      return kExitRefused;
    }
    it->ns = c.ns;
    it->ew = c.ew;
  }
  std::unique_ptr<Standings> standings = MakeRankingStandings(run.ev, ctx.prompter);
  const std::filesystem::path report = run.store.paths().Reports() / "AssignReport.txt";
  // SetManualAssignments checks the grid, writes the report and tells whether the round was
  // written. That flag decides both the save and the exit code.
  const ManualOutcome out = SetManualAssignments(run.ev, *round, rows, *standings, ctx.prompter, report);
  if (out.written && !run.store.BackupEvent(run.ev, run.number)) return kExitRefused;
  if (ctx.json) {
    nlohmann::ordered_json j = ReportJson(*round, report, out.lines);
    j["written"] = out.written;
    ctx.out << j.dump() << '\n';
  } else {
    for (const auto& l : out.lines) ctx.out << l << '\n';
  }
  // The check's lines are printed even when nothing was written; the command then exits refused.
  return out.written ? kExitOk : kExitRefused;
}

// Any first word other than the four subcommands is taken as the event number of a stored draw.
int RunDraw(CliContext& ctx) {
  if (ctx.args.empty()) return UsageError(ctx, kDrawUsage);
  const std::string& sub = ctx.args[0];
  if (sub == "preview") return RunDrawOrPreview(ctx, true);
  if (sub == "status") return RunDrawStatus(ctx);
  if (sub == "show") return RunDrawShow(ctx);
  if (sub == "check") return RunDrawCheck(ctx);
  return RunDrawOrPreview(ctx, false);
}

int RunMissing(CliContext& ctx) {
  const std::string usage = "missing N [--add P]... [--remove P]...";
  if (ctx.args.empty()) return UsageError(ctx, usage);
  auto number = ParseEventNumber(ctx.args[0]);
  if (!number) return UsageError(ctx, usage);
  std::vector<int> add, remove;
  for (std::size_t i = 1; i < ctx.args.size(); ++i) {
    if ((ctx.args[i] == "--add" || ctx.args[i] == "--remove") && i + 1 < ctx.args.size()) {
      // Any number from 0 to 999999 is accepted here; whether it is a real pair is left to
      // SetMissingPairs.
      auto p = ParseNumber(ctx.args[i + 1], 0, 999999);
      if (!p) {
        ctx.err << "\"" << ctx.args[i + 1] << "\" is not a pair number\n";
        return kExitRefused;
      }
      (ctx.args[i] == "--add" ? add : remove).push_back(*p);
      ++i;
    } else {
      return UsageError(ctx, usage);
    }
  }
  // A list that changes is saved; without --add or --remove it is only shown.
  if (!(add.empty() && remove.empty()) && !LockForWriting(ctx)) return kExitRefused;
  EventRun run(ctx);
  if (!run.Load(ctx, *number)) return kExitRefused;
  std::vector<int> missing = MissingPairs(run.ev);
  // Additions are appended before removals are applied, so a pair named by both --add and --remove
  // ends up not missing. Adding a pair that is already missing passes a duplicate on to
  // SetMissingPairs.
  for (int p : add) missing.push_back(p);
  std::erase_if(missing, [&](int p) { return std::find(remove.begin(), remove.end(), p) != remove.end(); });
  // Called even when nothing changes; a refusal there fails the command.
  if (!SetMissingPairs(run.ev, missing, ctx.prompter)) return kExitRefused;
  if (!(add.empty() && remove.empty()) && !run.store.BackupEvent(run.ev, run.number)) return kExitRefused;
  // The list is read back after setting, so what is printed is what the event now holds. Number Of
  // Pairs is the event's pairs minus the missing ones.
  missing = MissingPairs(run.ev);
  const int pairs = EventPairs(run.ev) - static_cast<int>(missing.size());
  if (ctx.json) {
    ctx.out << nlohmann::ordered_json{{"missing", missing}, {"pairs", pairs}}.dump() << '\n';
  } else {
    ctx.out << "Missing:";
    for (int p : missing) ctx.out << ' ' << p;
    ctx.out << "\nNumber Of Pairs: " << pairs << '\n';
  }
  return kExitOk;
}

int RunSitters(CliContext& ctx) {
  const std::string usage = "sitters N [--add P TABLE]... [--remove P]...";
  if (ctx.args.empty()) return UsageError(ctx, usage);
  auto number = ParseEventNumber(ctx.args[0]);
  if (!number) return UsageError(ctx, usage);
  std::vector<Sitter> add;
  std::vector<int> remove;
  for (std::size_t i = 1; i < ctx.args.size(); ++i) {
    if (ctx.args[i] == "--add" && i + 2 < ctx.args.size()) {
      auto p = ParseNumber(ctx.args[i + 1], 0, 999999);
      auto t = ParseNumber(ctx.args[i + 2], 0, 999999);
      if (!p || !t) {
        ctx.err << "--add needs a pair number and a table number\n";
        return kExitRefused;
      }
      add.push_back({*p, *t});
      i += 2;
    } else if (ctx.args[i] == "--remove" && i + 1 < ctx.args.size()) {
      auto p = ParseNumber(ctx.args[i + 1], 0, 999999);
      if (!p) {
        ctx.err << "\"" << ctx.args[i + 1] << "\" is not a pair number\n";
        return kExitRefused;
      }
      remove.push_back(*p);
      ++i;
    } else {
      return UsageError(ctx, usage);
    }
  }
  // A list that changes is saved; without --add or --remove it is only shown.
  if (!(add.empty() && remove.empty()) && !LockForWriting(ctx)) return kExitRefused;
  EventRun run(ctx);
  if (!run.Load(ctx, *number)) return kExitRefused;
  std::vector<Sitter> sitters = StoredSitterList(run.ev);
  // Unlike missing, removals come before additions here, so "--remove 4 --add 4 2" moves pair 4 to
  // table 2.
  std::erase_if(sitters, [&](const Sitter& s) {
    return std::find(remove.begin(), remove.end(), s.pair) != remove.end();
  });
  for (const Sitter& s : add) sitters.push_back(s);
  // SetSitters judges the new list; a refusal fails the command before any save.
  if (!SetSitters(run.ev, sitters, ctx.prompter)) return kExitRefused;
  if (!(add.empty() && remove.empty()) && !run.store.BackupEvent(run.ev, run.number)) return kExitRefused;
  // Each sitter's table number is shown by its label from the event's table list.
  const TableList tables = BuildTableList(run.ev);
  auto list = nlohmann::ordered_json::array();
  for (const Sitter& s : StoredSitterList(run.ev)) {
    if (ctx.json) {
      list.push_back({{"pair", s.pair}, {"table", s.table}, {"label", tables.Label(s.table)}});
    } else {
      // In text, the pair number is right-aligned in four columns, followed by two spaces and the
      // table label.
      ctx.out << std::setw(4) << s.pair << "  " << tables.Label(s.table) << '\n';
    }
  }
  if (ctx.json) ctx.out << nlohmann::ordered_json{{"sitters", list}}.dump() << '\n';
  return kExitOk;
}

}  // namespace swisspairs::cli
